#include "power_cut.h"

#include <QFile>

#include <sqlite3.h>

#include <map>
#include <optional>

namespace brivol::rehearsal {
namespace {

/// What the disk holds of each file that the engine has opened: nothing when it would not be there.
std::map<QString, std::optional<QByteArray>> durable;
int writesLeft = 0;
bool cut = false;

struct File {
    sqlite3_file base;
    sqlite3_file* real;
    QString* path;
};

constexpr int realOffset = (sizeof(File) + 15) & ~15;

File& file(sqlite3_file* base) {
    return *reinterpret_cast<File*>(base);
}
sqlite3_file* real(sqlite3_file* base) {
    return file(base).real;
}

/// False once the power is gone.
bool powered() {
    if (!cut && writesLeft > 0 && --writesLeft == 0)
        cut = true;
    return !cut;
}

QByteArray contentsOf(const QString& path) {
    QFile source(path);
    return source.open(QFile::ReadOnly) ? source.readAll() : QByteArray();
}

int closeFile(sqlite3_file* base) {
    const int code = real(base)->pMethods->xClose(real(base));
    delete file(base).path;
    return code;
}
int readFile(sqlite3_file* base, void* bytes, int size, sqlite3_int64 offset) {
    return real(base)->pMethods->xRead(real(base), bytes, size, offset);
}
int writeFile(sqlite3_file* base, const void* bytes, int size, sqlite3_int64 offset) {
    return powered() ? real(base)->pMethods->xWrite(real(base), bytes, size, offset) : SQLITE_IOERR_WRITE;
}
int truncateFile(sqlite3_file* base, sqlite3_int64 size) {
    return !cut ? real(base)->pMethods->xTruncate(real(base), size) : SQLITE_IOERR_TRUNCATE;
}
int syncFile(sqlite3_file* base, int flags) {
    if (cut)
        return SQLITE_IOERR_FSYNC;
    const int code = real(base)->pMethods->xSync(real(base), flags);
    // The system's VFS syncs the folder at a new file's first sync, so its creation lasts too.
    if (code == SQLITE_OK)
        durable[*file(base).path] = contentsOf(*file(base).path);
    return code;
}
int fileSize(sqlite3_file* base, sqlite3_int64* size) {
    return real(base)->pMethods->xFileSize(real(base), size);
}
int lockFile(sqlite3_file* base, int level) {
    return real(base)->pMethods->xLock(real(base), level);
}
int unlockFile(sqlite3_file* base, int level) {
    return real(base)->pMethods->xUnlock(real(base), level);
}
int checkReservedLock(sqlite3_file* base, int* reserved) {
    return real(base)->pMethods->xCheckReservedLock(real(base), reserved);
}
int controlFile(sqlite3_file* base, int operation, void* argument) {
    return real(base)->pMethods->xFileControl(real(base), operation, argument);
}
int sectorSize(sqlite3_file* base) {
    return real(base)->pMethods->xSectorSize(real(base));
}
int deviceCharacteristics(sqlite3_file* base) {
    return real(base)->pMethods->xDeviceCharacteristics(real(base));
}

const sqlite3_io_methods methods{
    1,
    closeFile,
    readFile,
    writeFile,
    truncateFile,
    syncFile,
    fileSize,
    lockFile,
    unlockFile,
    checkReservedLock,
    controlFile,
    sectorSize,
    deviceCharacteristics,
};

sqlite3_vfs* system() {
    static sqlite3_vfs* found = sqlite3_vfs_find(nullptr);
    return found;
}

int openFile(sqlite3_vfs*, const char* name, sqlite3_file* base, int flags, int* outFlags) {
    File& opened = file(base);
    opened.base.pMethods = nullptr;
    opened.real = reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(base) + realOffset);
    const int code = system()->xOpen(system(), name, opened.real, flags, outFlags);
    if (code != SQLITE_OK)
        return code;
    opened.path = new QString(name ? QFile::decodeName(name) : QString());
    // A file that was there before the first cut counts as on the disk.
    if (name && !durable.contains(*opened.path))
        durable[*opened.path] = QFile::exists(*opened.path) && QFile(*opened.path).size() > 0
                                    ? std::optional(contentsOf(*opened.path))
                                    : std::nullopt;
    opened.base.pMethods = &methods;
    return SQLITE_OK;
}

int deleteFile(sqlite3_vfs*, const char* name, int syncFolder) {
    if (cut)
        return SQLITE_IOERR_DELETE;
    const int code = system()->xDelete(system(), name, syncFolder);
    // Unless the folder is synced, the file comes back after a cut as it was last synced.
    if (code == SQLITE_OK && syncFolder)
        durable[QFile::decodeName(name)] = std::nullopt;
    return code;
}

int access(sqlite3_vfs*, const char* name, int flags, int* result) {
    return system()->xAccess(system(), name, flags, result);
}
int fullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
    return system()->xFullPathname(system(), name, size, out);
}
int randomness(sqlite3_vfs*, int size, char* out) {
    return system()->xRandomness(system(), size, out);
}
int sleep(sqlite3_vfs*, int microseconds) {
    return system()->xSleep(system(), microseconds);
}
int currentTime(sqlite3_vfs*, double* now) {
    return system()->xCurrentTime(system(), now);
}
int lastError(sqlite3_vfs*, int size, char* out) {
    return system()->xGetLastError(system(), size, out);
}

} // namespace

const QByteArray& PowerCut::vfs() {
    static const QByteArray name = [] {
        static sqlite3_vfs vfs{1,
                               int(realOffset + system()->szOsFile),
                               system()->mxPathname,
                               nullptr,
                               "power-cut",
                               nullptr,
                               openFile,
                               deleteFile,
                               access,
                               fullPathname,
                               nullptr,
                               nullptr,
                               nullptr,
                               nullptr,
                               randomness,
                               sleep,
                               currentTime,
                               lastError};
        sqlite3_vfs_register(&vfs, 0);
        return QByteArray(vfs.zName);
    }();
    return name;
}

void PowerCut::cutAtWrite(int write) {
    writesLeft = write;
    cut = false;
}

bool PowerCut::hasCut() {
    return cut;
}

void PowerCut::restore() {
    for (const auto& [path, content] : durable) {
        if (!content) {
            QFile::remove(path);
            continue;
        }
        QFile target(path);
        if (target.open(QFile::WriteOnly | QFile::Truncate))
            target.write(*content);
    }
    durable.clear();
    writesLeft = 0;
    cut = false;
}

} // namespace brivol::rehearsal

#include "data/locked_files.h"

#include <QDir>
#include <QFile>

#include <sqlite3.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <map>
#include <mutex>

namespace brivol {
namespace {

constexpr int setSiteControl = 0x62720001;
constexpr int problemControl = 0x62720002;

/// Shares whose kernel cache of a file can outlive another computer's write to it.
bool onShare(const QString& path) {
    struct statfs folder {};
    if (::statfs(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), &folder) != 0)
        return false;
    constexpr unsigned long fuse = 0x65735546, nfs = 0x6969, smb = 0x517b, cifs = 0xff534d42,
                            smb2 = 0xfe534d42, p9 = 0x01021997;
    for (const unsigned long kind : {fuse, nfs, smb, cifs, smb2, p9})
        if (static_cast<unsigned long>(folder.f_type) == kind)
            return true;
    return false;
}

/// The descriptor by which the engine reads `path`. Opening another would not do: closing it would drop
/// this process's byte-range locks on the file.
int descriptorOf(const QString& path) {
    const QString target = QFileInfo(path).canonicalFilePath();
    for (const QFileInfo& link : QDir("/proc/self/fd").entryInfoList(QDir::System | QDir::Files)) {
        if (link.symLinkTarget() == target)
            return link.fileName().toInt();
    }
    return -1;
}

struct State {
    State(const QString& path) : lock(path, LockSite::system()), path(path), shared(onShare(path)) {}

    LockFile lock;
    QString path;
    bool shared;
    int descriptor = -1;
    int level = SQLITE_LOCK_NONE;
};

/// What the engine holds: `base` first, as it reads the methods from there.
struct LockedFile {
    sqlite3_file base;
    State* state;
    sqlite3_file* real;
};

constexpr int realOffset = (sizeof(LockedFile) + 15) & ~15;

LockedFile& locked(sqlite3_file* file) {
    return *reinterpret_cast<LockedFile*>(file);
}

sqlite3_file* real(sqlite3_file* file) {
    return locked(file).real;
}

/// Writes stop once the lock file is lost: another computer may be writing now.
int guarded(sqlite3_file* file) {
    LockFile& lock = locked(file).state->lock;
    lock.refresh();
    return lock.lost() ? SQLITE_IOERR_LOCK : SQLITE_OK;
}

int closeFile(sqlite3_file* file) {
    State* state = locked(file).state;
    const int code = real(file)->pMethods->xClose(real(file));
    delete state;
    return code;
}

int readFile(sqlite3_file* file, void* bytes, int size, sqlite3_int64 offset) {
    locked(file).state->lock.refresh();
    return real(file)->pMethods->xRead(real(file), bytes, size, offset);
}

int writeFile(sqlite3_file* file, const void* bytes, int size, sqlite3_int64 offset) {
    const int code = guarded(file);
    return code != SQLITE_OK ? code : real(file)->pMethods->xWrite(real(file), bytes, size, offset);
}

int truncateFile(sqlite3_file* file, sqlite3_int64 size) {
    const int code = guarded(file);
    return code != SQLITE_OK ? code : real(file)->pMethods->xTruncate(real(file), size);
}

int syncFile(sqlite3_file* file, int flags) {
    const int code = guarded(file);
    return code != SQLITE_OK ? code : real(file)->pMethods->xSync(real(file), flags);
}

int fileSize(sqlite3_file* file, sqlite3_int64* size) {
    return real(file)->pMethods->xFileSize(real(file), size);
}

int lockFile(sqlite3_file* file, int level) {
    State& state = *locked(file).state;
    if (state.level == SQLITE_LOCK_NONE) {
        switch (state.lock.take()) {
        case LockFile::Outcome::Taken: break;
        case LockFile::Outcome::Busy: return SQLITE_BUSY;
        case LockFile::Outcome::Failed: return SQLITE_IOERR_LOCK;
        }
        if (state.shared && state.descriptor < 0)
            state.descriptor = descriptorOf(state.path);
        // Caching off on a share keeps pages read while the file stays open: another's write would not show.
        if (state.shared && state.descriptor >= 0)
            ::posix_fadvise(state.descriptor, 0, 0, POSIX_FADV_DONTNEED);
    } else if (const int code = guarded(file); code != SQLITE_OK) {
        return code;
    }
    const int code = real(file)->pMethods->xLock(real(file), level);
    if (code == SQLITE_OK)
        state.level = level;
    else if (state.level == SQLITE_LOCK_NONE)
        state.lock.release();
    return code;
}

int unlockFile(sqlite3_file* file, int level) {
    State& state = *locked(file).state;
    const int code = real(file)->pMethods->xUnlock(real(file), level);
    state.level = level;
    if (level == SQLITE_LOCK_NONE)
        state.lock.release();
    return code;
}

int checkReservedLock(sqlite3_file* file, int* reserved) {
    const LockFile& lock = locked(file).state->lock;
    // Where the byte-range locks are lost, only the lock file tells that another computer is writing.
    const bool another = lock.held() ? !lock.stillOurs() : QFile::exists(lock.path());
    if (another) {
        *reserved = 1;
        return SQLITE_OK;
    }
    return real(file)->pMethods->xCheckReservedLock(real(file), reserved);
}

int controlFile(sqlite3_file* file, int operation, void* argument) {
    State& state = *locked(file).state;
    switch (operation) {
    case setSiteControl:
        state.lock.setSite(*static_cast<std::shared_ptr<const LockSite>*>(argument));
        return SQLITE_OK;
    case problemControl: *static_cast<QString*>(argument) = state.lock.problem(); return SQLITE_OK;
    }
    return real(file)->pMethods->xFileControl(real(file), operation, argument);
}

int sectorSize(sqlite3_file* file) {
    return real(file)->pMethods->xSectorSize(real(file));
}

int deviceCharacteristics(sqlite3_file* file) {
    return real(file)->pMethods->xDeviceCharacteristics(real(file));
}

// Version 1: no shared memory and no memory map.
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

int openFile(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    auto* below = static_cast<sqlite3_vfs*>(vfs->pAppData);
    // Journals and temporary files need no lock of their own: they are the database's.
    if (!(flags & SQLITE_OPEN_MAIN_DB) || !name)
        return below->xOpen(below, name, file, flags, outFlags);
    LockedFile& opened = locked(file);
    opened.base.pMethods = nullptr;
    opened.real = reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(file) + realOffset);
    const int code = below->xOpen(below, name, opened.real, flags, outFlags);
    if (code != SQLITE_OK)
        return code;
    opened.state = new State(QFile::decodeName(name));
    opened.base.pMethods = &methods;
    return SQLITE_OK;
}

int deleteFile(sqlite3_vfs* vfs, const char* name, int syncFolder) {
    auto* below = static_cast<sqlite3_vfs*>(vfs->pAppData);
    return below->xDelete(below, name, syncFolder);
}

int access(sqlite3_vfs* vfs, const char* name, int flags, int* result) {
    auto* below = static_cast<sqlite3_vfs*>(vfs->pAppData);
    return below->xAccess(below, name, flags, result);
}

int fullPathname(sqlite3_vfs* vfs, const char* name, int size, char* out) {
    auto* below = static_cast<sqlite3_vfs*>(vfs->pAppData);
    return below->xFullPathname(below, name, size, out);
}

int randomness(sqlite3_vfs* vfs, int size, char* out) {
    auto* below = static_cast<sqlite3_vfs*>(vfs->pAppData);
    return below->xRandomness(below, size, out);
}

int sleep(sqlite3_vfs* vfs, int microseconds) {
    auto* below = static_cast<sqlite3_vfs*>(vfs->pAppData);
    return below->xSleep(below, microseconds);
}

int currentTime(sqlite3_vfs* vfs, double* now) {
    auto* below = static_cast<sqlite3_vfs*>(vfs->pAppData);
    return below->xCurrentTime(below, now);
}

int lastError(sqlite3_vfs* vfs, int size, char* out) {
    auto* below = static_cast<sqlite3_vfs*>(vfs->pAppData);
    return below->xGetLastError(below, size, out);
}

sqlite3_file* mainFile(sqlite3* connection) {
    sqlite3_file* file = nullptr;
    sqlite3_file_control(connection, "main", SQLITE_FCNTL_FILE_POINTER, &file);
    return file && file->pMethods == &methods ? file : nullptr;
}

} // namespace

const char* lockedFilesVfs(const QByteArray& below) {
    // The engine keeps its VFS in a list of its own, for the life of the process: these are never freed.
    static std::mutex guard;
    static std::map<QByteArray, std::pair<QByteArray, sqlite3_vfs>> registered;
    const std::scoped_lock lock(guard);
    auto found = registered.find(below);
    if (found != registered.end())
        return found->second.first.constData();

    sqlite3_vfs* under = sqlite3_vfs_find(below.isEmpty() ? nullptr : below.constData());
    Q_ASSERT(under);
    auto& [name, vfs] = registered[below];
    name = "brivol-locked" + (below.isEmpty() ? QByteArray() : '-' + below);
    // No loading of extensions, which the program never does.
    vfs = sqlite3_vfs{1,
                      realOffset + under->szOsFile,
                      under->mxPathname,
                      nullptr,
                      name.constData(),
                      under,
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
    return name.constData();
}

void setLockSite(sqlite3* connection, std::shared_ptr<const LockSite> site) {
    if (mainFile(connection))
        sqlite3_file_control(connection, "main", setSiteControl, &site);
}

QString lockProblem(sqlite3* connection) {
    QString problem;
    if (mainFile(connection))
        sqlite3_file_control(connection, "main", problemControl, &problem);
    return problem;
}

} // namespace brivol

#include "power_cut.h"

#include <QFile>

#include "data/file_shim.h"

#include <map>
#include <optional>

namespace brivol::rehearsal {
namespace {

/// What the disk holds of each file that the engine has opened: nothing when it would not be there.
std::map<QString, std::optional<QByteArray>> durable;
int writesLeft = 0;
bool cut = false;

using shim::real;

const QString& pathOf(sqlite3_file* file) {
    return *static_cast<QString*>(shim::fileOf(file).state);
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
    delete &pathOf(base);
    return code;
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
        durable[pathOf(base)] = contentsOf(pathOf(base));
    return code;
}
const sqlite3_io_methods methods = [] {
    sqlite3_io_methods methods = shim::forwardingMethods();
    methods.xClose = closeFile;
    methods.xWrite = writeFile;
    methods.xTruncate = truncateFile;
    methods.xSync = syncFile;
    return methods;
}();

sqlite3_vfs* system() {
    static sqlite3_vfs* found = sqlite3_vfs_find(nullptr);
    return found;
}

int openFile(sqlite3_vfs* vfs, const char* name, sqlite3_file* base, int flags, int* outFlags) {
    auto* path = new QString(name ? QFile::decodeName(name) : QString());
    // A file that was there before the first cut counts as on the disk.
    if (name && !durable.contains(*path))
        durable[*path] = QFile(*path).size() > 0 ? std::optional(contentsOf(*path)) : std::nullopt;
    const int code = shim::openBelow(vfs, name, base, flags, outFlags, &methods, path);
    if (code != SQLITE_OK)
        delete path;
    return code;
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

} // namespace

const QByteArray& PowerCut::vfs() {
    static const QByteArray name = [] {
        static sqlite3_vfs vfs = shim::forwardingVfs("power-cut", system());
        vfs.xOpen = openFile;
        vfs.xDelete = deleteFile;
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

#include "power_cut.h"

#include <QFile>
#include <QFileInfo>

#include "data/file_shim.h"

#include <map>
#include <optional>

namespace brivol::rehearsal {
namespace {

/// What the disk holds of one file that the engine has opened, beside what the file holds now.
struct Disk {
    bool lasts = false;    ///< The file itself is on the disk: it was there before, or has been synced.
    qint64 syncedSize = 0; ///< Its size at its last sync.
    /// The bytes that each write or truncation since the last sync has replaced, by offset, oldest first.
    std::vector<std::pair<qint64, QByteArray>> replaced;
    /// What comes back of a file that was deleted without its folder being synced.
    std::optional<QByteArray> deleted;
};

std::map<QString, Disk> disks;
int writesLeft = 0;
bool cut = false;

using shim::real;

const QString& pathOf(sqlite3_file* file) {
    return *static_cast<QString*>(shim::fileOf(file).state);
}

qint64 sizeOf(sqlite3_file* base) {
    sqlite3_int64 size = 0;
    return real(base)->pMethods->xFileSize(real(base), &size) == SQLITE_OK ? size : 0;
}

/// Keeps the bytes of `base` from `offset` that a write or truncation is about to replace.
void keepReplaced(sqlite3_file* base, qint64 offset, qint64 count) {
    const qint64 end = std::min(offset + count, sizeOf(base));
    QByteArray bytes(std::max<qint64>(0, end - offset), '\0');
    if (!bytes.isEmpty())
        real(base)->pMethods->xRead(real(base), bytes.data(), int(bytes.size()), offset);
    disks[pathOf(base)].replaced.emplace_back(offset, bytes);
}

/// What the disk holds of `path`, which holds `now`: the replaced bytes put back, newest first.
QByteArray synced(const Disk& disk, QByteArray now) {
    for (auto undo = disk.replaced.rbegin(); undo != disk.replaced.rend(); ++undo) {
        const auto& [offset, bytes] = *undo;
        if (now.size() < offset + bytes.size())
            now.resize(offset + bytes.size(), '\0');
        now.replace(offset, bytes.size(), bytes);
    }
    now.resize(disk.syncedSize, '\0');
    return now;
}

QByteArray contentsOf(const QString& path) {
    QFile source(path);
    return source.open(QFile::ReadOnly) ? source.readAll() : QByteArray();
}

void write(const QString& path, const QByteArray& contents) {
    QFile target(path);
    if (target.open(QFile::WriteOnly | QFile::Truncate))
        target.write(contents);
}

/// The power goes: every file becomes what the disk holds at once, while the engine still holds its locks,
/// so that no other computer ever reads what was not synced.
void loseUnsynced() {
    for (auto& [path, disk] : disks) {
        if (disk.lasts)
            write(path, synced(disk, contentsOf(path)));
        else if (disk.deleted)
            write(path, *disk.deleted);
        else
            QFile::remove(path);
    }
}

/// False once the power is gone.
bool powered() {
    if (!cut && writesLeft > 0 && --writesLeft == 0) {
        cut = true;
        loseUnsynced();
    }
    return !cut;
}

int closeFile(sqlite3_file* base) {
    const int code = real(base)->pMethods->xClose(real(base));
    delete &pathOf(base);
    return code;
}
int writeFile(sqlite3_file* base, const void* bytes, int size, sqlite3_int64 offset) {
    if (!powered())
        return SQLITE_IOERR_WRITE;
    keepReplaced(base, offset, size);
    return real(base)->pMethods->xWrite(real(base), bytes, size, offset);
}
int truncateFile(sqlite3_file* base, sqlite3_int64 size) {
    if (cut)
        return SQLITE_IOERR_TRUNCATE;
    keepReplaced(base, size, sizeOf(base) - size);
    return real(base)->pMethods->xTruncate(real(base), size);
}
int syncFile(sqlite3_file* base, int flags) {
    if (cut)
        return SQLITE_IOERR_FSYNC;
    const int code = real(base)->pMethods->xSync(real(base), flags);
    // The system's VFS syncs the folder at a new file's first sync, so its creation lasts too.
    if (code == SQLITE_OK)
        disks[pathOf(base)] = {.lasts = true, .syncedSize = sizeOf(base)};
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
    // A file that was there before it was first opened counts as on the disk.
    if (name && !disks.contains(*path)) {
        const QFileInfo file(*path);
        disks[*path] = {.lasts = file.exists(), .syncedSize = file.exists() ? file.size() : 0};
    }
    const int code = shim::openBelow(vfs, name, base, flags, outFlags, &methods, path);
    if (code != SQLITE_OK)
        delete path;
    return code;
}

int deleteFile(sqlite3_vfs*, const char* name, int syncFolder) {
    if (cut)
        return SQLITE_IOERR_DELETE;
    const QString path = QFile::decodeName(name);
    Disk gone;
    // Unless the folder is synced, the file comes back after a cut as it was last synced.
    if (const auto found = disks.find(path); found != disks.end() && !syncFolder && found->second.lasts)
        gone.deleted = synced(found->second, contentsOf(path));
    const int code = system()->xDelete(system(), name, syncFolder);
    if (code == SQLITE_OK)
        disks[path] = gone;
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
    disks.clear();
    writesLeft = 0;
    cut = false;
}

} // namespace brivol::rehearsal

#include "data/locked_files.h"

#include "data/file_shim.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <map>
#include <mutex>
#include <vector>

namespace brivol {
namespace {

constexpr int setSiteControl = 0x62720001;
constexpr int problemControl = 0x62720002;
constexpr int descriptorControl = 0x62720003;
constexpr int adviceControl = 0x62720004;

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

/// The descriptors of this process, with the file each is open on.
std::map<int, QString> openDescriptors() {
    std::map<int, QString> descriptors;
    for (const QFileInfo& link : QDir("/proc/self/fd").entryInfoList(QDir::System | QDir::Files))
        descriptors.emplace(link.fileName().toInt(), link.symLinkTarget());
    return descriptors;
}

/// The file's identity, to tell whether a descriptor is still on it.
std::pair<dev_t, ino_t> identityOf(int descriptor) {
    struct stat file {};
    if (descriptor < 0 || ::fstat(descriptor, &file) != 0)
        return {};
    return {file.st_dev, file.st_ino};
}

struct State {
    State(const QString& path) : lock(path, LockSite::system()), path(path), shared(onShare(path)) {}

    /// Finds the descriptor by which the engine reads the file: the one that its opening added. Opening
    /// another would not do: closing it would drop this process's byte-range locks on the file. Another
    /// connection's descriptor on the same path would not do either: it closes with that connection, and its
    /// number may then belong to another file.
    void findDescriptor(const std::map<int, QString>& before) {
        const QString target = QFileInfo(path).canonicalFilePath();
        std::vector<int> added, onFile;
        for (const auto& [number, file] : openDescriptors()) {
            if (file != target)
                continue;
            onFile.push_back(number);
            if (!before.contains(number) || before.at(number) != target)
                added.push_back(number);
        }
        // The engine may reuse a descriptor that a closed connection of this process left open on the file;
        // any on the file then serves, checked at each use.
        descriptor = added.size() == 1 ? added.front() : onFile.empty() ? -1 : onFile.front();
        identity = identityOf(descriptor);
    }
    /// The descriptor, while it is still on the file.
    int liveDescriptor() {
        if (descriptor >= 0 && identityOf(descriptor) != identity)
            findDescriptor({});
        return descriptor;
    }

    LockFile lock;
    QString path;
    bool shared;
    bool readOnly = false;
    /// Read without a lock file, which the folder takes from no one: no problem of it is the user's.
    bool withoutLockFile = false;
    int descriptor = -1;
    std::pair<dev_t, ino_t> identity;
    int level = SQLITE_LOCK_NONE;
};

State& stateOf(sqlite3_file* file) {
    return *static_cast<State*>(shim::fileOf(file).state);
}

using shim::real;

/// Writes stop once the lock file is lost: another computer may be writing now.
int guarded(sqlite3_file* file) {
    LockFile& lock = stateOf(file).lock;
    lock.refresh();
    return lock.lost() ? SQLITE_IOERR_LOCK : SQLITE_OK;
}

int closeFile(sqlite3_file* file) {
    State* state = &stateOf(file);
    const int code = real(file)->pMethods->xClose(real(file));
    delete state;
    return code;
}

int readFile(sqlite3_file* file, void* bytes, int size, sqlite3_int64 offset) {
    stateOf(file).lock.refresh();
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

int lockFile(sqlite3_file* file, int level) {
    State& state = stateOf(file);
    if (state.level == SQLITE_LOCK_NONE) {
        state.withoutLockFile = false;
        switch (state.lock.take()) {
        case LockFile::Outcome::Taken: break;
        case LockFile::Outcome::Busy: return SQLITE_BUSY;
        case LockFile::Outcome::Failed:
            // A file that this connection can only read, in a folder where it can make no file (read-only
            // media, a read-only share): no computer can write there either, since a write needs a journal
            // beside the file, so reading needs no lock file.
            if (!state.readOnly || !state.lock.refused())
                return SQLITE_IOERR_LOCK;
            state.withoutLockFile = true;
            break;
        }
        // Caching off on a share keeps pages read while the file stays open: another's write would not show.
        if (const int descriptor = state.shared ? state.liveDescriptor() : -1; descriptor >= 0)
            ::posix_fadvise(descriptor, 0, 0, POSIX_FADV_DONTNEED);
    } else if (level >= SQLITE_LOCK_RESERVED && !state.lock.check()) {
        // Before the first page is written, whatever the time since the last check: a transaction shorter
        // than the refresh would otherwise never look. Waiting cannot mend it (the transaction has read
        // under a lock file that another may hold now), so it is an error that ends the transaction.
        return SQLITE_IOERR_LOCK;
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
    State& state = stateOf(file);
    const int code = real(file)->pMethods->xUnlock(real(file), level);
    state.level = level;
    if (level == SQLITE_LOCK_NONE)
        state.lock.release();
    return code;
}

int checkReservedLock(sqlite3_file* file, int* reserved) {
    const LockFile& lock = stateOf(file).lock;
    // Where the byte-range locks are lost, only the lock file tells that another computer is writing.
    const bool another = lock.held() ? !lock.stillOurs() : QFile::exists(lock.path());
    if (another) {
        *reserved = 1;
        return SQLITE_OK;
    }
    return real(file)->pMethods->xCheckReservedLock(real(file), reserved);
}

int controlFile(sqlite3_file* file, int operation, void* argument) {
    State& state = stateOf(file);
    switch (operation) {
    case setSiteControl:
        state.lock.setSite(*static_cast<std::shared_ptr<const LockSite>*>(argument));
        return SQLITE_OK;
    case problemControl:
        *static_cast<QString*>(argument) = state.withoutLockFile ? QString() : state.lock.problem();
        return SQLITE_OK;
    case adviceControl:
        if (!state.withoutLockFile)
            *static_cast<std::optional<LockAdvice>*>(argument) = state.lock.advice();
        return SQLITE_OK;
    case descriptorControl: *static_cast<int*>(argument) = state.liveDescriptor(); return SQLITE_OK;
    }
    return real(file)->pMethods->xFileControl(real(file), operation, argument);
}

// Of version 1: no shared memory and no memory map.
const sqlite3_io_methods methods = [] {
    sqlite3_io_methods methods = shim::forwardingMethods();
    methods.xClose = closeFile;
    methods.xRead = readFile;
    methods.xWrite = writeFile;
    methods.xTruncate = truncateFile;
    methods.xSync = syncFile;
    methods.xLock = lockFile;
    methods.xUnlock = unlockFile;
    methods.xCheckReservedLock = checkReservedLock;
    methods.xFileControl = controlFile;
    return methods;
}();

int openFile(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    // Journals and temporary files need no lock of their own: they are the database's.
    if (!(flags & SQLITE_OPEN_MAIN_DB) || !name)
        return shim::below(vfs)->xOpen(shim::below(vfs), name, file, flags, outFlags);
    auto* state = new State(QFile::decodeName(name));
    const std::map<int, QString> before = openDescriptors();
    const int code = shim::openBelow(vfs, name, file, flags, outFlags, &methods, state);
    if (code != SQLITE_OK) {
        delete state;
        return code;
    }
    // As sqlite3_db_readonly() will say: opened so, or refused writing by the file below.
    state->readOnly = (flags & SQLITE_OPEN_READONLY) || (outFlags && (*outFlags & SQLITE_OPEN_READONLY));
    state->findDescriptor(before);
    return code;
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
    vfs = shim::forwardingVfs(name.constData(), under);
    vfs.xOpen = openFile;
    sqlite3_vfs_register(&vfs, 0);
    return name.constData();
}

void setLockSite(sqlite3* connection, std::shared_ptr<const LockSite> site) {
    if (mainFile(connection))
        sqlite3_file_control(connection, "main", setSiteControl, &site);
}

int fileDescriptor(sqlite3* connection) {
    int descriptor = -1;
    if (mainFile(connection))
        sqlite3_file_control(connection, "main", descriptorControl, &descriptor);
    return descriptor;
}

std::optional<LockAdvice> lockAdvice(sqlite3* connection) {
    std::optional<LockAdvice> advice;
    if (mainFile(connection))
        sqlite3_file_control(connection, "main", adviceControl, &advice);
    return advice;
}

QString lockProblem(sqlite3* connection) {
    QString problem;
    if (mainFile(connection))
        sqlite3_file_control(connection, "main", problemControl, &problem);
    return problem;
}

} // namespace brivol

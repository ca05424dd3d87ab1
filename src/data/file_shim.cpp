/*
 * Puts a layer between the SQLite engine and the VFS below it. The forwarding tables pass calls on
 * unchanged, and a user of the layer replaces just the entries it cares about. The lock watch does
 * so for opening, closing, locking and unlocking, and reports each change of a file's lock level.
 * openBelow() sets up what the other file methods rely on: the layer's own record at the start of
 * the engine's block, and the real file behind it.
 */
#include "data/file_shim.h"

#include <deque>
#include <utility>

namespace brivol::shim {
namespace {

// Like the file methods after it, this hands on the real file and not the one received, since the
// methods below expect their own structure at that address.
int closeFile(sqlite3_file* file) {
    return real(file)->pMethods->xClose(real(file));
}
int readFile(sqlite3_file* file, void* bytes, int size, sqlite3_int64 offset) {
    return real(file)->pMethods->xRead(real(file), bytes, size, offset);
}
int writeFile(sqlite3_file* file, const void* bytes, int size, sqlite3_int64 offset) {
    return real(file)->pMethods->xWrite(real(file), bytes, size, offset);
}
int truncateFile(sqlite3_file* file, sqlite3_int64 size) {
    return real(file)->pMethods->xTruncate(real(file), size);
}
int syncFile(sqlite3_file* file, int flags) {
    return real(file)->pMethods->xSync(real(file), flags);
}
int fileSize(sqlite3_file* file, sqlite3_int64* size) {
    return real(file)->pMethods->xFileSize(real(file), size);
}
int lockFile(sqlite3_file* file, int level) {
    return real(file)->pMethods->xLock(real(file), level);
}
int unlockFile(sqlite3_file* file, int level) {
    return real(file)->pMethods->xUnlock(real(file), level);
}
int checkReservedLock(sqlite3_file* file, int* reserved) {
    return real(file)->pMethods->xCheckReservedLock(real(file), reserved);
}
int controlFile(sqlite3_file* file, int operation, void* argument) {
    return real(file)->pMethods->xFileControl(real(file), operation, argument);
}
int sectorSize(sqlite3_file* file) {
    return real(file)->pMethods->xSectorSize(real(file));
}
int deviceCharacteristics(sqlite3_file* file) {
    return real(file)->pMethods->xDeviceCharacteristics(real(file));
}

// The VFS below must likewise receive itself as the first argument, not this layer.
int openFile(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    return below(vfs)->xOpen(below(vfs), name, file, flags, outFlags);
}
int deleteFile(sqlite3_vfs* vfs, const char* name, int syncFolder) {
    return below(vfs)->xDelete(below(vfs), name, syncFolder);
}
int access(sqlite3_vfs* vfs, const char* name, int flags, int* result) {
    return below(vfs)->xAccess(below(vfs), name, flags, result);
}
int fullPathname(sqlite3_vfs* vfs, const char* name, int size, char* out) {
    return below(vfs)->xFullPathname(below(vfs), name, size, out);
}
int randomness(sqlite3_vfs* vfs, int size, char* out) {
    return below(vfs)->xRandomness(below(vfs), size, out);
}
int sleep(sqlite3_vfs* vfs, int microseconds) {
    return below(vfs)->xSleep(below(vfs), microseconds);
}
int currentTime(sqlite3_vfs* vfs, double* now) {
    return below(vfs)->xCurrentTime(below(vfs), now);
}
int lastError(sqlite3_vfs* vfs, int size, char* out) {
    return below(vfs)->xGetLastError(below(vfs), size, out);
}

struct WatchingVfs {
    sqlite3_vfs vfs; // First, as the engine hands it back.
    LockWatch watch;
};

// The state of one open file: the level last reported, and a value that starts at 0 for each
// opening and goes to the watch with every report.
struct WatchedFile {
    LockWatch watch;
    int level = SQLITE_LOCK_NONE;
    std::int64_t own = 0;
};

WatchedFile& watched(sqlite3_file* file) {
    return *static_cast<WatchedFile*>(fileOf(file).state);
}

// Reports changes only. Going from SHARED (1) to RESERVED (2) gives the watch 1 and 2; a further
// request for 2 gives it nothing. The new level is recorded before the watch runs.
void tell(WatchedFile& file, int level) {
    if (level != file.level) {
        const int before = std::exchange(file.level, level);
        file.watch(file.own, before, level);
    }
}

int closeWatched(sqlite3_file* file) {
    const int code = real(file)->pMethods->xClose(real(file));
    // Deleted whatever the code, because the engine does not use a file again after xClose, even
    // when that fails.
    delete &watched(file);
    return code;
}

int lockWatched(sqlite3_file* file, int level) {
    const int code = real(file)->pMethods->xLock(real(file), level);
    // A refused request, such as one answered SQLITE_BUSY, leaves the recorded level as it was.
    if (code == SQLITE_OK)
        tell(watched(file), level);
    return code;
}

/// Told before the lock goes, so that a hold is timed up to its release.
int unlockWatched(sqlite3_file* file, int level) {
    tell(watched(file), level);
    return real(file)->pMethods->xUnlock(real(file), level);
}

// Static because every watched file points to this one table for as long as it is open.
const sqlite3_io_methods watchedMethods = [] {
    sqlite3_io_methods methods = forwardingMethods();
    methods.xClose = closeWatched;
    methods.xLock = lockWatched;
    methods.xUnlock = unlockWatched;
    return methods;
}();

int openWatched(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    // The cast relies on vfs being the first member of WatchingVfs. Each file gets its own copy of
    // the watch.
    auto* state = new WatchedFile{reinterpret_cast<WatchingVfs*>(vfs)->watch};
    const int code = openBelow(vfs, name, file, flags, outFlags, &watchedMethods, state);
    // After a failed open the file has no methods, so closeWatched() will not run and the state
    // must be freed here. After a successful one, closeWatched() frees it.
    if (code != SQLITE_OK)
        delete state;
    return code;
}

} // namespace

sqlite3_io_methods forwardingMethods() {
    // Version 1 of the table ends with xDeviceCharacteristics. The engine therefore finds no
    // shared-memory or memory-mapping methods, and cannot use a write-ahead log through this layer
    // except in exclusive locking mode.
    return {1,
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
            deviceCharacteristics};
}

// The engine allocates szOsFile bytes for each file, so the size must cover this layer's room and
// all that the VFS below asks for. The name is kept as a pointer and must outlive the VFS.
sqlite3_vfs forwardingVfs(const char* name, sqlite3_vfs* under) {
    // No loading of extensions, which the program never does.
    return {1,
            fileRoom + under->szOsFile,
            under->mxPathname,
            nullptr,
            name,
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
}

int openBelow(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags,
              const sqlite3_io_methods* methods, void* state) {
    File& opened = fileOf(file);
    // The engine calls xClose whenever pMethods is set, even after a failed open, so it stays null
    // until the real file is open.
    opened.base.pMethods = nullptr;
    opened.real = reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(file) + fileRoom);
    const int code = below(vfs)->xOpen(below(vfs), name, opened.real, flags, outFlags);
    if (code != SQLITE_OK)
        return code;
    opened.state = state;
    opened.base.pMethods = methods;
    return SQLITE_OK;
}

const char* registerLockWatch(const char* name, LockWatch watch) {
    // The engine keeps a registered VFS for as long as the program runs, and so does this list.
    static std::deque<WatchingVfs> registered;
    // A deque does not move its elements when it grows at the end, so the addresses registered
    // earlier stay valid. Looking up a null name gives the default VFS.
    WatchingVfs& watching = registered.emplace_back(forwardingVfs(name, sqlite3_vfs_find(nullptr)), watch);
    watching.vfs.xOpen = openWatched;
    // The 0 leaves the default VFS in place: only a database opened with this name is watched.
    sqlite3_vfs_register(&watching.vfs, 0);
    return watching.vfs.zName;
}

} // namespace brivol::shim

#pragma once

// The plumbing of a VFS over another: every call passes to the VFS below, and a shim replaces only the
// methods that it changes.

#include <sqlite3.h>

#include <cstdint>

namespace brivol::shim {

/// A file as the engine holds it: `base` first, as it reads the methods there; the file below follows.
struct File {
    sqlite3_file base;
    sqlite3_file* real;
    void* state; ///< The shim's own.
};

/// The room of a File before the file below.
inline constexpr int fileRoom = (sizeof(File) + 15) & ~15;

inline File& fileOf(sqlite3_file* file) {
    return *reinterpret_cast<File*>(file);
}
inline sqlite3_file* real(sqlite3_file* file) {
    return fileOf(file).real;
}
inline sqlite3_vfs* below(sqlite3_vfs* vfs) {
    return static_cast<sqlite3_vfs*>(vfs->pAppData);
}

/// Methods of version 1 (no shared memory, no memory map) that pass every call to the file below.
sqlite3_io_methods forwardingMethods();

/// A VFS of version 1 over `under` that passes every call to it; xOpen opens the file below as it is.
sqlite3_vfs forwardingVfs(const char* name, sqlite3_vfs* under);

/// Opens the file below in `file`'s room and gives it `methods` and `state`. On failure the engine sees no
/// methods, and closes nothing.
int openBelow(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags,
              const sqlite3_io_methods* methods, void* state);

/// Told of each change of a file's lock level that succeeds, from `before` to `after`. `own` is the file's
/// for the watcher to keep, 0 when the file opens.
using LockWatch = void (*)(std::int64_t& own, int before, int after);

/// Registers, under `name`, a VFS over the system's whose files tell `watch` of their locks, and returns the
/// name for DatabaseAccess::filesBelow. Call it once for each name; the name must outlive the program.
const char* registerLockWatch(const char* name, LockWatch watch);

} // namespace brivol::shim

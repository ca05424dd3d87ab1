#include "support/write_counter.h"

#include "data/file_shim.h"

namespace brivol::test {
namespace {

using shim::real;

int taken = 0;

/// Whether the file's write lock is held.
bool& isWriting(sqlite3_file* file) {
    return *static_cast<bool*>(shim::fileOf(file).state);
}

int closeFile(sqlite3_file* base) {
    const int code = real(base)->pMethods->xClose(real(base));
    delete &isWriting(base);
    return code;
}

int lockFile(sqlite3_file* base, int level) {
    const int code = real(base)->pMethods->xLock(real(base), level);
    if (code == SQLITE_OK && level >= SQLITE_LOCK_RESERVED && !std::exchange(isWriting(base), true))
        ++taken;
    return code;
}

int unlockFile(sqlite3_file* base, int level) {
    if (level < SQLITE_LOCK_RESERVED)
        isWriting(base) = false;
    return real(base)->pMethods->xUnlock(real(base), level);
}

const sqlite3_io_methods methods = [] {
    sqlite3_io_methods methods = shim::forwardingMethods();
    methods.xClose = closeFile;
    methods.xLock = lockFile;
    methods.xUnlock = unlockFile;
    return methods;
}();

int openFile(sqlite3_vfs* vfs, const char* name, sqlite3_file* base, int flags, int* outFlags) {
    auto* state = new bool(false);
    const int code = shim::openBelow(vfs, name, base, flags, outFlags, &methods, state);
    if (code != SQLITE_OK)
        delete state;
    return code;
}

} // namespace

const QByteArray& WriteCounter::vfs() {
    static const QByteArray name = [] {
        static sqlite3_vfs vfs = shim::forwardingVfs("write-counter", sqlite3_vfs_find(nullptr));
        vfs.xOpen = openFile;
        sqlite3_vfs_register(&vfs, 0);
        return QByteArray(vfs.zName);
    }();
    return name;
}

int WriteCounter::writes() {
    return taken;
}

void WriteCounter::reset() {
    taken = 0;
}

} // namespace brivol::test

#include "lock_timer.h"

#include "data/file_shim.h"

#include <algorithm>
#include <chrono>
#include <optional>

namespace brivol::bench {
namespace {

using Clock = std::chrono::steady_clock;
using shim::real;

double longest = 0;

/// When the file's write lock was taken; nothing while it is not held.
std::optional<Clock::time_point>& heldSince(sqlite3_file* file) {
    return *static_cast<std::optional<Clock::time_point>*>(shim::fileOf(file).state);
}

int closeFile(sqlite3_file* base) {
    const int code = real(base)->pMethods->xClose(real(base));
    delete &heldSince(base);
    return code;
}

int lockFile(sqlite3_file* base, int level) {
    const int code = real(base)->pMethods->xLock(real(base), level);
    if (code == SQLITE_OK && level >= SQLITE_LOCK_RESERVED && !heldSince(base))
        heldSince(base) = Clock::now();
    return code;
}

int unlockFile(sqlite3_file* base, int level) {
    if (level < SQLITE_LOCK_RESERVED && heldSince(base)) {
        longest = std::max(
            longest, std::chrono::duration<double, std::milli>(Clock::now() - *heldSince(base)).count());
        heldSince(base).reset();
    }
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
    auto* state = new std::optional<Clock::time_point>;
    const int code = shim::openBelow(vfs, name, base, flags, outFlags, &methods, state);
    if (code != SQLITE_OK)
        delete state;
    return code;
}

} // namespace

const QByteArray& LockTimer::vfs() {
    static const QByteArray name = [] {
        static sqlite3_vfs vfs = shim::forwardingVfs("lock-timer", sqlite3_vfs_find(nullptr));
        vfs.xOpen = openFile;
        sqlite3_vfs_register(&vfs, 0);
        return QByteArray(vfs.zName);
    }();
    return name;
}

double LockTimer::longestMs() {
    return longest;
}

void LockTimer::reset() {
    longest = 0;
}

} // namespace brivol::bench

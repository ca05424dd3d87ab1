/*
 * Measures how long a file's write lock is held: vfs() registers timeHold(), which is told of
 * changes in the lock level and keeps the longest hold in `longest`, shared by all files, until
 * reset() clears it.
 */
#include "lock_timer.h"

#include "data/file_shim.h"

#include <algorithm>
#include <chrono>

namespace brivol::bench {
namespace {

using Clock = std::chrono::steady_clock;

double longest = 0;

/// `heldSince` is when the file's write lock was taken, in the clock's ticks.
void timeHold(std::int64_t& heldSince, int before, int after) {
    // Only crossing RESERVED counts, so a climb from there to EXCLUSIVE does not restart the hold.
    if (before < SQLITE_LOCK_RESERVED && after >= SQLITE_LOCK_RESERVED) {
        heldSince = Clock::now().time_since_epoch().count();
    } else if (before >= SQLITE_LOCK_RESERVED && after < SQLITE_LOCK_RESERVED) {
        const Clock::time_point taken{Clock::duration(heldSince)};
        longest = std::max(longest, std::chrono::duration<double, std::milli>(Clock::now() - taken).count());
    }
}

} // namespace

const QByteArray& LockTimer::vfs() {
    static const QByteArray name = shim::registerLockWatch("lock-timer", timeHold);
    return name;
}

double LockTimer::longestMs() {
    return longest;
}

void LockTimer::reset() {
    longest = 0;
}

} // namespace brivol::bench

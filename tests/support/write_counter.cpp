/*
 * Counts each rise of a lock from below RESERVED to that level or higher, so climbing on to
 * EXCLUSIVE adds nothing; one tally serves all connections watched.
 */
#include "support/write_counter.h"

#include "data/file_shim.h"

namespace brivol::test {
namespace {

int taken = 0;

void countWrites(std::int64_t&, int before, int after) {
    if (before < SQLITE_LOCK_RESERVED && after >= SQLITE_LOCK_RESERVED)
        ++taken;
}

} // namespace

const QByteArray& WriteCounter::vfs() {
    static const QByteArray name = shim::registerLockWatch("write-counter", countWrites);
    return name;
}

int WriteCounter::writes() {
    return taken;
}

void WriteCounter::reset() {
    taken = 0;
}

} // namespace brivol::test

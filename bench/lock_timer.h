#pragma once

// How long a file's write lock is held: from the lock that a write transaction takes to its release.

#include <QByteArray>

namespace brivol::bench {

class LockTimer {
public:
    /// The VFS that times the locks, for DatabaseAccess::filesBelow.
    static const QByteArray& vfs();
    /// The longest hold since the last reset, in milliseconds, of any file opened through vfs().
    static double longestMs();
    static void reset();
};

} // namespace brivol::bench

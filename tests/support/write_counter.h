#pragma once

// How many write transactions the files opened through one VFS have begun.

#include <QByteArray>

namespace brivol::test {

class WriteCounter {
public:
    /// The VFS that counts them, for ComputerOptions::filesBelow.
    static const QByteArray& vfs();
    /// The write locks taken since the last reset, on every file opened through vfs().
    static int writes();
    static void reset();
};

} // namespace brivol::test

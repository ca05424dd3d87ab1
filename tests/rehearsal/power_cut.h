#pragma once

#include <QByteArray>

namespace brivol::rehearsal {

/// The engine's files as a disk that a power cut can stop. Every write and sync is recorded: what a file
/// holds durably is what it held at its last sync; a file's creation lasts once the engine has synced it
/// (which syncs its folder too), and a deletion only when the engine syncs the folder after it.
///
/// After cutAtWrite(n), the n-th write and every write, sync and deletion after it fail, as on a computer
/// that has lost its power. restore() then puts every file back as the disk would hold it after the cut.
class PowerCut {
public:
    /// The name under which it is registered, once, over the system's VFS.
    static const QByteArray& vfs();

    static void cutAtWrite(int write);
    static bool hasCut();
    /// Loses all that was not synced, and forgets every file: the next cut starts from the disk as it is.
    static void restore();
};

} // namespace brivol::rehearsal

#pragma once

#include <QByteArray>

namespace brivol::rehearsal {

/// The engine's files as a disk that a power cut can stop. Every write and sync is recorded: what a file
/// holds durably is what it held at its last sync; a file's creation lasts once the engine has synced it
/// (which syncs its folder too), and a deletion only when the engine syncs the folder after it. Only this
/// process's writes are recorded: those of other computers are theirs to sync, and never come while this one
/// writes, since it holds the file's locks.
///
/// After cutAtWrite(n), the n-th write and every write, sync and deletion after it fail, as on a computer
/// that has lost its power; at that write every file becomes at once what the disk holds, while the engine
/// still holds the file's locks, so that no other computer reads what was not synced. restore() then forgets
/// it all.
class PowerCut {
public:
    /// The name under which it is registered, once, over the system's VFS.
    static const QByteArray& vfs();

    static void cutAtWrite(int write);
    static bool hasCut();
    /// Forgets every file: the next cut starts from the disk as it is.
    static void restore();
};

} // namespace brivol::rehearsal

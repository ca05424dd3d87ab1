#pragma once

// The engine's files as the program opens them: the engine's own VFS, with the lock file of lock_file.h
// over the byte-range locks of every database file. Every file that a Connection opens goes through it:
// competitions and consultations, and the program's own stores, for which it costs nothing that matters.
//
// Contract, for each main database file:
//   - Taking the first lock (the shared one, which starts every transaction, reading or writing) first
//     takes the lock file, and only then the byte-range lock. While another holds the lock file the engine
//     is told BUSY, so that its busy handler waits for it as for any lock, and gives up as for any lock.
//   - The lock file is refreshed at each read, write and sync while it is held, and released with the last
//     byte-range lock. Raising the lock to reserved or exclusive, before any page is written, checks that
//     the lock file is still this connection's, however short the transaction. Once it is lost, every
//     write, truncation, sync and raise of the lock fails with SQLITE_IOERR_LOCK, so nothing more is stored.
//   - The reserved lock is reported as held while the lock file is not this connection's, so that no live
//     journal of another computer is taken for a hot one.
//   - On a share, the kernel's cache of the file is dropped on taking the lock file, so that the engine's
//     change counter, and every page after it, is read as the last holder wrote it.
// Failures: no lock file can be made: SQLITE_IOERR_LOCK; but a connection that can only read, in a folder
// that takes no file from it for lack of permission or a read-only file system, reads without one. One that
// the folder does not keep: SQLITE_BUSY, so a bounded wait. lockProblem() says why the lock file could not be
// taken. Journals and other files go straight to the engine's own VFS. The files offer no shared memory and
// no memory map, so that no WAL and no mapped page can go round the lock.

#include "data/lock_file.h"

#include <QByteArray>

struct sqlite3;

namespace brivol {

/// The name of this VFS over `below`, a registered VFS (the system's default when empty); registered at
/// first use.
const char* lockedFilesVfs(const QByteArray& below = {});

/// Sets who takes the lock file of a connection's main file. Call it before the first statement.
void setLockSite(sqlite3* connection, std::shared_ptr<const LockSite> site);

/// The descriptor by which the engine reads the connection's main file, which is this connection's own; -1
/// when it cannot be told.
int fileDescriptor(sqlite3* connection);

/// What the user must know of the lock file to act on the connection's last failure, if anything.
std::optional<LockAdvice> lockAdvice(sqlite3* connection);

/// Why the lock file could not be taken at the connection's last attempt; empty when it was.
QString lockProblem(sqlite3* connection);

} // namespace brivol

#pragma once

// What is done to this process from outside the program's code. A kill is reported as "killed" just before.

#include <QString>

#include <chrono>
#include <optional>

namespace brivol::rehearsal {

[[noreturn]] void killNow();
/// Kills the process after `delay`, whatever it is doing by then.
void killAfter(std::chrono::milliseconds delay);
/// Kills the process in place of its `count`-th write from now to a database or its journal. A commit is so
/// short that a kill by the clock would seldom fall inside one.
void killAtWrite(int count);

/// Reports for `file`, in milliseconds, as "waited" each wait for its lock that is the longest so far, with
/// the statement that waited; and as "held" each time this process has held it for longest so far, or for a
/// quarter of a second or more, with the statement that took it and the slowest one meanwhile. The lock is
/// timed by the byte-range lock that the engine takes once the lock file is this process's. It covers the
/// files that are opened afterwards.
void watchLockWaits(const QString& file);

/// Ends the process when its standard input closes, so that it never outlives the rehearsal. Takes the lines
/// that come on it meanwhile.
void endWithParent();
/// Waits for the rehearsal's next line.
QString awaitLine();
/// The rehearsal's next line, if one has come.
std::optional<QString> takeLine();

} // namespace brivol::rehearsal

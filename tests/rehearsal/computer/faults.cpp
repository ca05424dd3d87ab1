/*
 * Hooks the SQLite engine and standard input so that a rehearsal can kill the process at a chosen
 * write, time the waits for the competition's lock and its holds, and send lines. Replacements for
 * the write calls and fcntl go into the engine's system-call table, and a statement trace is added
 * to new connections. The trace notes when a statement began, and the fcntl hook measures the wait
 * from there. A detached thread queues the lines for awaitLine and takeLine.
 */
#include "faults.h"

#include "computer.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdarg>

#include <condition_variable>
#include <csignal>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

namespace brivol::rehearsal {
namespace {

/// The engine's hooks carry no context.
int writesLeft = 0;
// Starts below zero so that the first wait is reported even when it rounds down to 0 ms.
qint64 longestWait = -1;

/// The lines that the rehearsal has sent, and not yet been awaited.
std::mutex linesGuard;
std::condition_variable lineCame;
std::deque<std::string> lines;

// Counts down before the write is made, so the write that reaches 0 never gets to the file: with a
// count of 3, two go through and the process dies in place of the third. A count of 0 passes to -1
// and does not kill.
void countWrite() {
    if (--writesLeft == 0) {
        report("torn");
        killNow();
    }
}

ssize_t countedWrite(int file, const void* bytes, size_t size) {
    countWrite();
    return write(file, bytes, size);
}

ssize_t countedWriteAt(int file, const void* bytes, size_t size, off_t offset) {
    countWrite();
    return pwrite(file, bytes, size, offset);
}

/// The competition, as its connections may name it.
QByteArray watchedPath, watchedCanonicalPath;

bool watched(sqlite3* connection) {
    const char* name = sqlite3_db_filename(connection, "main");
    return name && (watchedPath == name || watchedCanonicalPath == name);
}

/// The competition's lock, as this process holds it: from the byte-range lock that the engine takes once the
/// lock file is this process's, to the unlock of the whole file. Statements are on one thread.
struct Lock {
    bool held = false;
    std::chrono::steady_clock::time_point since;
    QString takenBy; ///< The statement in which it was taken.
    qint64 slowest = 0;
    QString slowestSql;
};
Lock lock;
std::chrono::steady_clock::time_point statementBegan;
QString statementSql;
qint64 longestHold = -1;
std::pair<dev_t, ino_t> watchedIdentity;

// The hook gets only a descriptor, so the file is known by device and inode rather than by path.
bool isWatched(int descriptor) {
    struct stat file {};
    return ::fstat(descriptor, &file) == 0 && std::pair(file.st_dev, file.st_ino) == watchedIdentity;
}

qint64 millisecondsSince(std::chrono::steady_clock::time_point then) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - then)
        .count();
}

void lockTaken() {
    lock = {true, std::chrono::steady_clock::now(), statementSql};
    if (const qint64 wait = millisecondsSince(statementBegan); wait > longestWait) {
        longestWait = wait;
        report("waited", QString("%1 ms in %2").arg(wait).arg(statementSql.left(150)));
    }
}

void lockReleased() {
    const qint64 held = millisecondsSince(lock.since);
    lock.held = false;
    // Beside the longest so far, each that would make another computer wait noticeably.
    constexpr qint64 noticeable = 250;
    // With a longest hold of 400 ms, one of 300 is reported and leaves the record at 400, while
    // one of 100 is passed over.
    if (held <= longestHold && held < noticeable)
        return;
    longestHold = std::max(longestHold, held);
    report("held", QString("%1 ms, taken by %2; slowest %3 ms: %4")
                       .arg(held)
                       .arg(lock.takenBy.left(100))
                       .arg(lock.slowest)
                       .arg(lock.slowestSql.left(150)));
}

int lockingFcntl(int descriptor, int command, ...) {
    va_list arguments;
    va_start(arguments, command);
    void* argument = va_arg(arguments, void*);
    va_end(arguments);
    // The real call goes first, and a failed one returns before other system calls are made, so
    // the engine finds its errno untouched.
    const int result = ::fcntl(descriptor, command, argument);
    if (result != 0 || (command != F_SETLK && command != F_SETLKW) || !isWatched(descriptor))
        return result;
    const auto* range = static_cast<const struct flock*>(argument);
    // A length of 0 reaches to the end of the file. The engine also unlocks single ranges, as when
    // it steps down from a write lock to a read lock, and those must not end the hold.
    const bool whole = range->l_type == F_UNLCK && range->l_start == 0 && range->l_len == 0;
    if (!lock.held && range->l_type != F_UNLCK)
        lockTaken();
    else if (lock.held && whole)
        lockReleased();
    return result;
}

int onTrace(unsigned event, void*, void* statement, void* nanoseconds) {
    auto* prepared = static_cast<sqlite3_stmt*>(statement);
    const char* sql = sqlite3_sql(prepared);
    if (!sql || !watched(sqlite3_db_handle(prepared)))
        return 0;
    // The start event comes before the statement reaches for the lock, which lets lockTaken count
    // the wait from here.
    if (event == SQLITE_TRACE_STMT) {
        statementBegan = std::chrono::steady_clock::now();
        statementSql = QString::fromUtf8(sql);
    } else if (const qint64 took = *static_cast<sqlite3_int64*>(nanoseconds) / 1'000'000;
               lock.held && took > lock.slowest) {
        lock.slowest = took;
        lock.slowestSql = QString::fromUtf8(sql);
    }
    return 0;
}

int onOpen(sqlite3* connection, const char**, const sqlite3_api_routines*) {
    return sqlite3_trace_v2(connection, SQLITE_TRACE_STMT | SQLITE_TRACE_PROFILE, onTrace, nullptr);
}

} // namespace

void killNow() {
    report("killed");
    std::raise(SIGKILL);
    std::abort();
}

void killAfter(std::chrono::milliseconds delay) {
    std::thread([delay] {
        std::this_thread::sleep_for(delay);
        killNow();
    }).detach();
}

void killAtWrite(int count) {
    writesLeft = count;
    sqlite3_vfs* system = sqlite3_vfs_find(nullptr);
    // Which of them the engine calls depends on how it was built.
    system->xSetSystemCall(system, "write", reinterpret_cast<sqlite3_syscall_ptr>(countedWrite));
    for (const char* name : {"pwrite", "pwrite64"})
        system->xSetSystemCall(system, name, reinterpret_cast<sqlite3_syscall_ptr>(countedWriteAt));
}

void watchLockWaits(const QString& file) {
    watchedPath = QFile::encodeName(QFileInfo(file).absoluteFilePath());
    watchedCanonicalPath = QFile::encodeName(QFileInfo(file).canonicalFilePath());
    struct stat identity {};
    // Read once, so the file must exist by now; another put in its place later has a different
    // inode and is not timed.
    if (::stat(QFile::encodeName(file).constData(), &identity) == 0)
        watchedIdentity = {identity.st_dev, identity.st_ino};
    // The engine's own files, under the program's and any other of the rehearsal's.
    if (sqlite3_vfs* system = sqlite3_vfs_find("unix"); system && system->xSetSystemCall)
        system->xSetSystemCall(system, "fcntl", reinterpret_cast<sqlite3_syscall_ptr>(lockingFcntl));
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(onOpen));
}

void endWithParent() {
    std::thread([] {
        std::string line;
        for (;;) {
            char byte = 0;
            const ssize_t got = read(STDIN_FILENO, &byte, 1);
            if (got < 0 && errno == EINTR)
                continue;
            // End of input and read errors both end the process, without running destructors while
            // other threads still work; an unfinished line is dropped.
            if (got <= 0)
                std::_Exit(EXIT_FAILURE);
            if (byte != '\n') {
                line += byte;
                continue;
            }
            const std::scoped_lock hold(linesGuard);
            lines.push_back(std::exchange(line, {}));
            lineCame.notify_one();
        }
    }).detach();
}

QString awaitLine() {
    std::unique_lock hold(linesGuard);
    // The condition also covers a line that came before the wait. There is no time limit, but the
    // reader thread ends the process if the input closes.
    lineCame.wait(hold, [] { return !lines.empty(); });
    const std::string line = lines.front();
    lines.pop_front();
    return QString::fromStdString(line);
}

// Draws on the same queue as awaitLine, so a line goes to one caller only.
std::optional<QString> takeLine() {
    const std::scoped_lock hold(linesGuard);
    if (lines.empty())
        return std::nullopt;
    const std::string line = lines.front();
    lines.pop_front();
    return QString::fromStdString(line);
}

} // namespace brivol::rehearsal

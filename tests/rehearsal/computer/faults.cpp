#include "faults.h"

#include "computer.h"

#include <QFileInfo>

#include <sqlite3.h>
#include <unistd.h>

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
qint64 longestWait = -1;

/// The lines that the rehearsal has sent, and not yet been awaited.
std::mutex linesGuard;
std::condition_variable lineCame;
std::deque<std::string> lines;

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

/// The competition, as its connections name it.
QString watchedFile;

bool watched(sqlite3* connection) {
    const char* name = sqlite3_db_filename(connection, "main");
    return name && QFileInfo(QString::fromUtf8(name)).canonicalFilePath() == watchedFile;
}

/// A transaction of one connection while it is open: since when, and its slowest statement.
struct Holding {
    std::chrono::steady_clock::time_point since;
    bool writing = false;
    qint64 slowest = -1;
    QString slowestSql;
};
std::map<sqlite3*, Holding> holdings;
qint64 longestHold = -1;
qint64 longestReadWait = -1;

/// A write transaction holds the lock from the end of its BEGIN IMMEDIATE; a read one from its first read,
/// whose own wait is left out, so that its hold is counted from the end of that read.
void followHold(sqlite3* connection, const char* sql, qint64 milliseconds) {
    const auto now = std::chrono::steady_clock::now();
    const bool open = !sqlite3_get_autocommit(connection);
    const auto found = holdings.find(connection);
    if (found == holdings.end()) {
        if (open && std::strncmp(sql, "BEGIN", 5) == 0)
            holdings[connection] = {now, std::strcmp(sql, "BEGIN IMMEDIATE") == 0};
        return;
    }
    Holding& holding = found->second;
    if (!holding.writing && holding.slowest < 0 && std::strncmp(sql, "SAVEPOINT", 9) == 0)
        return; // It takes no lock.
    if (!holding.writing && holding.slowest < 0) {
        holding.since = now; // The first read, which took the lock.
        holding.slowest = 0;
        if (milliseconds > longestReadWait) {
            longestReadWait = milliseconds;
            report("readWaited", QString::number(milliseconds));
        }
        holding.slowestSql = QString::fromUtf8(sql);
    } else if (milliseconds > holding.slowest) {
        holding.slowest = milliseconds;
        holding.slowestSql = QString::fromUtf8(sql);
    }
    if (open)
        return;
    const qint64 held = std::chrono::duration_cast<std::chrono::milliseconds>(now - holding.since).count();
    // Beside the longest so far, each that would make another computer wait noticeably.
    constexpr qint64 noticeable = 250;
    if (held > longestHold || held >= noticeable) {
        longestHold = std::max(longestHold, held);
        report("held", QString("%1 %2, slowest %3 ms: %4")
                           .arg(held)
                           .arg(holding.writing ? "writing" : "reading")
                           .arg(holding.slowest)
                           .arg(holding.slowestSql.left(150)));
    }
    holdings.erase(found);
}

int onStatementEnd(unsigned, void*, void* statement, void* nanoseconds) {
    auto* prepared = static_cast<sqlite3_stmt*>(statement);
    const char* sql = sqlite3_sql(prepared);
    const qint64 wait = *static_cast<sqlite3_int64*>(nanoseconds) / 1'000'000;
    if (!sql || !watched(sqlite3_db_handle(prepared)))
        return 0;
    if (std::strcmp(sql, "BEGIN IMMEDIATE") == 0 && wait > longestWait) {
        longestWait = wait;
        report("waited", QString::number(wait));
    }
    followHold(sqlite3_db_handle(prepared), sql, wait);
    return 0;
}

int onOpen(sqlite3* connection, const char**, const sqlite3_api_routines*) {
    return sqlite3_trace_v2(connection, SQLITE_TRACE_PROFILE, onStatementEnd, nullptr);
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
    watchedFile = QFileInfo(file).canonicalFilePath();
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
    lineCame.wait(hold, [] { return !lines.empty(); });
    const std::string line = lines.front();
    lines.pop_front();
    return QString::fromStdString(line);
}

std::optional<QString> takeLine() {
    const std::scoped_lock hold(linesGuard);
    if (lines.empty())
        return std::nullopt;
    const std::string line = lines.front();
    lines.pop_front();
    return QString::fromStdString(line);
}

} // namespace brivol::rehearsal

#include "faults.h"

#include "computer.h"

#include <sqlite3.h>
#include <unistd.h>

#include <condition_variable>
#include <csignal>
#include <cstring>
#include <deque>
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

int onStatementEnd(unsigned, void*, void* statement, void* nanoseconds) {
    const char* sql = sqlite3_sql(static_cast<sqlite3_stmt*>(statement));
    const qint64 wait = *static_cast<sqlite3_int64*>(nanoseconds) / 1'000'000;
    if (sql && std::strcmp(sql, "BEGIN IMMEDIATE") == 0 && wait > longestWait) {
        longestWait = wait;
        report("waited", QString::number(wait));
    }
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

void watchLockWaits() {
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

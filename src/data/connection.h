#pragma once

#include "data/database.h"

#include <QHash>

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;
using sqlite3_int64 = long long;

namespace brivol {

/// The SQLCipher handle behind a Database, and the only code that calls the engine.
class Connection {
public:
    enum class Content { Existing, New };

    /// The file must exist; as Content::New it may be empty.
    Connection(QString path, DatabaseAccess access, Content content);
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection();

    const QString& path() const { return m_path; }
    const DatabaseAccess& access() const { return m_access; }
    /// The engine opens a file that cannot be written for reading only, and keeps it so.
    bool isReadOnly() const;
    /// Tells the handle's current opening of the file from every other in this process. The engine counts
    /// another handle's commits afresh for each opening, and the file is opened again after it has been
    /// replaced or before a handle that could only read writes.
    qint64 opening() const { return m_opening; }

    /// Runs one statement and returns at most `limit` of its rows.
    Rows run(const QString& sql, const Params& params = {}, std::size_t limit = SIZE_MAX);
    /// See Database::queryAgain().
    /// With `images`, see the overload of Database::queryAgain() that takes them.
    RowsAgain runAgain(const QString& sql, const Params& params, std::span<const Row* const> earlier,
                       std::optional<std::span<const RowImage>> images = std::nullopt);
    /// See Database::walk().
    void walk(const QString& sql, const Params& params,
              const std::function<bool(const Columns&, std::span<Value>)>& each);
    int changedRows() const;
    RowKey lastInsertedKey() const;
    void copyFrom(Connection& source);

    /// See Database::writeMark() and Database::writtenSince().
    WriteMark writeMark() const;
    std::optional<std::vector<RowKey>> writtenSince(const WriteMark& mark, std::string_view table) const;
    std::shared_ptr<void>& keptBeside(const std::string& name) { return m_kept[name]; }

    bool inTransaction() const { return m_depth > 0; }
    void begin(const QString& sql);
    void commit(const QString& sql);
    /// Undoes the innermost transaction.
    void rollBack() noexcept;

private:
    struct Close {
        void operator()(sqlite3* handle) const;
    };

    /// Who derives the key of an encrypted file from its password: this program, before the file is opened,
    /// or the engine, at its first read.
    enum class KeyFrom { Program, Engine };
    void attach(Content content, KeyFrom keyFrom = KeyFrom::Program);
    void detach();
    void followPath();
    void openForWriting();
    void growCache(qint64 fileBytes);
    void forgetStatements();
    sqlite3_stmt* prepared(const QString& sql);
    /// The statement of `sql`, prepared for a run and bound: reset it once done.
    sqlite3_stmt* started(const QString& sql, const Params& params);
    void bind(sqlite3_stmt* statement, const Params& params);
    static int waitForLock(void* connection, int attempts);
    static void recordWrite(void* connection, int operation, const char* schema, const char* table,
                            sqlite3_int64 key);
    /// What is recorded so far no longer tells what the file holds.
    void forgetWrites();
    [[noreturn]] void fail(int code) const;
    /// Steps a statement on: true at a row, false when it is done. Throws DatabaseError when it fails.
    bool stepped(sqlite3_stmt* statement) const;

    QString m_path;
    DatabaseAccess m_access;
    std::unique_ptr<sqlite3, Close> m_handle;
    QHash<QString, sqlite3_stmt*> m_statements;
    std::chrono::steady_clock::time_point m_lockDeadline;
    int m_depth = 0;
    qint64 m_opening = 0;
    qint64 m_cacheKibibytes = 0;

    /// The rows of the main file that this handle has written since the record began, by the index of their
    /// table in `m_writtenTables`, and how many rows of any file it has written meanwhile.
    std::vector<std::pair<int, RowKey>> m_written;
    std::vector<std::string> m_writtenTables;
    qint64 m_writeRecord = 0;
    int m_writesSeen = 0;
    std::vector<int> m_writesAtBegin; ///< m_writesSeen as each open transaction began, the innermost last.
    std::unordered_map<std::string, std::shared_ptr<void>> m_kept;
};

} // namespace brivol

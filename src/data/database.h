#pragma once

#include "data/database_error.h"
#include "data/lock_file.h"
#include "data/row.h"

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace brivol {

class Connection;

/// The values for the "?" of a statement, in order.
using Params = std::vector<Value>;

/// What opening a file needs besides its path.
struct DatabaseAccess {
    QString password;
    /// How long a statement waits for another computer's transaction before it fails as Locked.
    std::chrono::milliseconds lockWait{3000};
    /// Who takes the lock file beside the file, and by which clock: a test gives each computer its own.
    std::shared_ptr<const LockSite> lockSite = LockSite::system();
    /// The engine's VFS under the lock files, by its registered name; empty for the system's.
    QByteArray filesBelow;
    /// No lock file and the engine's own syncing: only for measuring what the two cost.
    bool plainFiles = false;
    /// A plain file without encryption, such as an unprotected copy, which takes no password. Only this
    /// opens or makes one: an empty password alone is refused, so that a lost setting never leaves a
    /// competition unencrypted.
    bool unencrypted = false;
};

/// A point in a handle's record of its own writes.
struct WriteMark {
    qint64 record = -1; ///< Which record: a rollback or a new opening starts another.
    std::size_t written = 0;
    int writesSeen = 0;
    int changesCounted = 0; ///< The engine's own count of the rows written.

    /// Equal marks of one handle: it has written nothing in between.
    bool operator==(const WriteMark&) const = default;
};

/// An open `.mdb` file. Every function throws DatabaseError when it fails.
///
/// Results are read whole, so no lock outlives a call or a Transaction. Name fields compare and sort by
/// compareNames(), and SQL can call `score(text)`: its thousandths, or Null when it is not scored.
/// When the file at the path has been replaced, the next use opens the new one.
class Database {
public:
    /// Opens an existing file; never creates one.
    static Database open(const QString& path, const DatabaseAccess& access);

    /// Makes a new file at `path`, which appears whole or not at all: `fill` works, in one transaction, on a
    /// file of another name. Never replaces an existing file (CannotWrite).
    static void create(const QString& path, const DatabaseAccess& access,
                       const std::function<void(Database&)>& fill);

    /// Like create(), but the new file starts as a copy of this one.
    void copyTo(const QString& path, const std::function<void(Database&)>& adjust = {});

    Database(Database&&) noexcept;
    Database& operator=(Database&&) noexcept;
    ~Database();

    const QString& path() const;
    const DatabaseAccess& access() const;
    /// Changes whenever the file is opened again under this handle, as after it has been replaced.
    qint64 opening() const;
    /// Whether the file could only be opened for reading, as when it cannot be written. Each write then opens
    /// it again first, so that it succeeds once the file can be written, and otherwise fails (CannotWrite).
    bool isReadOnly() const;
    /// Whether a Transaction on this file is open.
    bool inTransaction() const;

    Rows query(const QString& sql, const Params& params = {});
    /// The same, for a result read again: `earlier` holds rows that this statement gave before, in the order
    /// of their keys, as does the result. A row that holds exactly the cells of the earlier row of its key is
    /// not read into memory and is given by that row's index, so that a large result in which little has
    /// changed costs little more than the engine's walk. Each row needs a `RowKey`.
    RowsAgain queryAgain(const QString& sql, const Params& params, std::span<const Row* const> earlier);
    /// The same, which compares a row with the image of the earlier row of its key, where `images` gives one
    /// (one for each of `earlier`, empty or not, or none at all), and with its values otherwise; and gives
    /// the image of each row of the result (RowsAgain::images). An image stands for its row only while the
    /// row holds what was read: the caller drops it once it changes the row.
    RowsAgain queryAgain(const QString& sql, const Params& params, std::span<const Row* const> earlier,
                         std::span<const RowImage> images);
    /// Hands each row of the result to `each`, in order, as the values of its columns, until `each` returns
    /// false: for a large result of which the caller keeps a few fields, without a Row and its block of
    /// memory for each. The values are the current row's only; the next row overwrites them, so what is kept
    /// is moved out (Value::takeText()) or copied. The columns are the same for every row.
    void walk(const QString& sql, const Params& params,
              const std::function<bool(const Columns& columns, std::span<Value> values)>& each);
    /// The first row of the result, if it has one.
    std::optional<Row> queryRow(const QString& sql, const Params& params = {});
    /// The first column of the first row; Null when there is no row.
    Value queryValue(const QString& sql, const Params& params = {});
    /// The first column of every row.
    QStringList queryTexts(const QString& sql, const Params& params = {});
    /// The row of a table that holds exactly one. An empty table is a damaged file (NoSuchField).
    Row onlyRow(const QString& table);

    /// Runs a statement that gives no rows, and returns how many it changed.
    int execute(const QString& sql, const Params& params = {});
    RowKey insert(const QString& table, const Fields& fields);
    /// Writes `fields` into a row and tells whether any differed; when none does, the file is not touched.
    /// Throws RowGone when the row is no longer there.
    bool update(const QString& table, RowKey key, const Fields& fields);
    /// update() for the row of a table that holds exactly one.
    bool updateOnlyRow(const QString& table, const Fields& fields);
    /// Deletes a row, and tells whether it was still there.
    bool remove(const QString& table, RowKey key);

    /// Makes the file at `path` (existing, or empty to start a new one) part of this connection as
    /// `schemaName`, without encryption: its tables are then `schemaName.table`. Not inside a Transaction.
    void attachPlain(const QString& path, const QString& schemaName);
    void detach(const QString& schemaName);

    /// Where this handle's record of the rows that it writes stands, for writtenSince().
    WriteMark writeMark() const;
    /// The keys of the rows of `table` that this handle has inserted, updated or deleted since `mark`, each
    /// once, in no order, whether committed yet or not. Nothing when it cannot tell: after a rollback, a new
    /// opening of the file, a statement that writes more rows than it counts (as a table emptied whole), or a
    /// long record. Another handle's writes are not in it: othersVersion() tells of those.
    std::optional<std::vector<RowKey>> writtenSince(const WriteMark& mark, std::string_view table) const;
    /// What a caller keeps of its reading of the file beside this handle, under a name of its own, for as
    /// long as the handle lives; it holds only as long as writtenSince() and othersVersion() say so.
    std::shared_ptr<void>& keptBeside(const std::string& name);

    QStringList tables();
    /// In their stored order; none when there is no such table.
    QStringList fieldsOf(const QString& table);
    bool hasTable(const QString& table);
    bool hasField(const QString& table, const QString& field);
    /// Those of `wanted` that `table` has, in the order of `wanted`, each once whatever its capitals.
    QStringList presentFields(const QString& table, const QStringList& wanted);

private:
    friend class Transaction;
    explicit Database(std::unique_ptr<Connection> connection);

    static void build(const QString& path, const DatabaseAccess& access, Connection* source,
                      const std::function<void(Database&)>& fill);

    std::unique_ptr<Connection> m_connection;
    /// The fields of the tables asked for, under the schema's version and the opening that they were read in.
    struct KnownFields {
        qint64 opening = 0;
        qint64 schema = 0;
        std::map<QString, QStringList> byTable;
    };
    std::optional<KnownFields> m_knownFields;
};

/// All or nothing: what is written while it lives is undone unless commit() is called. It takes the write
/// lock at once, so what is read inside it stays true. One inside another becomes part of the outer one.
class Transaction {
public:
    enum class Mode {
        Write,
        Exclusive, ///< Shuts out readers too, so that no lock can stop the commit. Not inside another.
        Read,      ///< Only makes several queries see one state of the file, and needs no commit().
    };

    explicit Transaction(Database& database, Mode mode = Mode::Write);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();

    void commit();

private:
    Database& m_database;
    Connection& m_connection;
    Mode m_mode;
    bool m_nested;
    bool m_committed = false;
};

/// A table or field name as SQL needs it, whatever characters it holds.
QString quoted(const QString& identifier);

/// "?,?,?" for `count` values.
QString placeholders(qsizetype count);

/// The rows of `sql` for each of `values`, which its "IN (%1)" takes a few hundred at a time, in statements
/// of one shape. The rows for one value come in the order of `sql`; repeated values count once. `after` are
/// the values of the "?" that follow the list, the same in each statement.
Rows queryEach(Database& file, const QString& sql, std::vector<Value> values, const Params& after = {});

} // namespace brivol

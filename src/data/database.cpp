/*
 * Turns calls about tables, rows and fields into SQL text and hands it to the Connection that a
 * Database owns, which runs it. Names go into the text quoted, while values travel as bound
 * parameters. New files and copies share one path: a draft beside the target is filled in a
 * transaction, closed and then renamed. Field lists are cached in the Database under the schema
 * version and the opening, and a Transaction that ends uncommitted drops that cache unless it was
 * for reading. Transactions nest as savepoints, so whether one is already open decides which
 * statements begin and end the next.
 */
#include "data/database.h"

#include "data/connection.h"

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QUuid>

#include <algorithm>

namespace brivol {
namespace {

using Kind = DatabaseError::Kind;

// The values keep the order of the fields, which is also the order of their placeholders. The
// spare place is for the row key that update() appends.
Params valuesOf(const Fields& fields) {
    Params values;
    values.reserve(fields.size() + 1);
    for (const Field& field : fields)
        values.push_back(field.value);
    return values;
}

/// Not double quotes, in which a misspelt name becomes a string; nor brackets, which cannot be escaped.
void appendQuoted(QString& sql, const QString& identifier) {
    sql += u'`';
    // A backtick inside the name is doubled, so that a`b becomes `a``b` and cannot end the quoting
    // early.
    sql += identifier.contains(u'`') ? QString(identifier).replace(u'`', "``") : identifier;
    sql += u'`';
}

// Read gets a plain BEGIN, which in SQLite takes no lock until the first statement that reads.
const char* beginStatement(Transaction::Mode mode) {
    switch (mode) {
    case Transaction::Mode::Write: return "BEGIN IMMEDIATE";
    case Transaction::Mode::Exclusive: return "BEGIN EXCLUSIVE";
    case Transaction::Mode::Read: break;
    }
    return "BEGIN";
}

} // namespace

// The constructor, the moves and the destructor are defined here because the header only declares
// Connection, and unique_ptr needs the whole type to delete it.
Database::Database(std::unique_ptr<Connection> connection) : m_connection(std::move(connection)) {}
Database::Database(Database&&) noexcept = default;
Database& Database::operator=(Database&&) noexcept = default;
Database::~Database() = default;

Database Database::open(const QString& path, const DatabaseAccess& access) {
    return Database(std::make_unique<Connection>(path, access, Connection::Content::Existing));
}

void Database::create(const QString& path, const DatabaseAccess& access,
                      const std::function<void(Database&)>& fill) {
    build(path, access, nullptr, fill);
}

void Database::copyTo(const QString& path, const std::function<void(Database&)>& adjust) {
    build(path, m_connection->access(), m_connection.get(), adjust);
}

void Database::build(const QString& path, const DatabaseAccess& access, Connection* source,
                     const std::function<void(Database&)>& fill) {
    // The draft lies in the target's own directory, so that the final rename stays within it; the
    // random name keeps simultaneous drafts apart.
    const QString draftPath =
        QFileInfo(path).path() + "/." + QUuid::createUuid().toString(QUuid::Id128) + ".tmp";
    QFile draft(draftPath);
    // NewOnly fails when the name is taken, and opening leaves the empty file that Connection
    // requires to exist even for Content::New.
    if (!draft.open(QFile::WriteOnly | QFile::NewOnly))
        throw DatabaseError(Kind::CannotWrite, draft.errorString(), path);
    draft.close();
    // This runs on every way out. After a successful rename nothing is left under draftPath, so
    // the finished file is not touched.
    const auto discard = qScopeGuard([&] {
        QFile::remove(draftPath);
        QFile::remove(draftPath + "-journal");
    });

    try {
        // The handle lives inside the try block so that first the transaction and then the handle
        // are gone before the file is renamed.
        Database database(std::make_unique<Connection>(draftPath, access, Connection::Content::New));
        if (source)
            database.m_connection->copyFrom(*source);
        Transaction write(database);
        if (fill)
            fill(database);
        write.commit();
    } catch (const DatabaseError& error) {
        // The user knows the file by the name it was to have.
        throw DatabaseError(error.kind(), error.description(),
                            error.path() == draftPath ? path : error.path());
    }
    // QFile::rename() refuses a name that exists, so a file that appeared at `path` while the
    // draft was being filled is kept and the call fails.
    if (!draft.rename(path))
        throw DatabaseError(Kind::CannotWrite, draft.errorString(), path);
}

const QString& Database::path() const {
    return m_connection->path();
}

const DatabaseAccess& Database::access() const {
    return m_connection->access();
}

void Database::attachPlain(const QString& path, const QString& schemaName) {
    // Without a KEY the engine would encrypt the attached file with this one's key; an empty one leaves
    // it plain.
    m_connection->run("ATTACH DATABASE ? AS " + quoted(schemaName) + " KEY ''", {path});
}

void Database::detach(const QString& schemaName) {
    m_connection->run("DETACH DATABASE " + quoted(schemaName));
}

qint64 Database::opening() const {
    return m_connection->opening();
}

bool Database::isReadOnly() const {
    return m_connection->isReadOnly();
}

WriteMark Database::writeMark() const {
    return m_connection->writeMark();
}

std::optional<std::vector<RowKey>> Database::writtenSince(const WriteMark& mark,
                                                          std::string_view table) const {
    return m_connection->writtenSince(mark, table);
}

std::shared_ptr<void>& Database::keptBeside(const std::string& name) {
    return m_connection->keptBeside(name);
}

bool Database::inTransaction() const {
    return m_connection->inTransaction();
}

Rows Database::query(const QString& sql, const Params& params) {
    return m_connection->run(sql, params);
}

RowsAgain Database::queryAgain(const QString& sql, const Params& params,
                               std::span<const Row* const> earlier) {
    return m_connection->runAgain(sql, params, earlier);
}

RowsAgain Database::queryAgain(const QString& sql, const Params& params, std::span<const Row* const> earlier,
                               std::span<const RowImage> images) {
    return m_connection->runAgain(sql, params, earlier, images);
}

void Database::walk(const QString& sql, const Params& params,
                    const std::function<bool(const Columns&, std::span<Value>)>& each) {
    m_connection->walk(sql, params, each);
}

std::optional<Row> Database::queryRow(const QString& sql, const Params& params) {
    Rows rows = m_connection->run(sql, params, 1);
    return rows.empty() ? std::nullopt : std::optional(std::move(rows.front()));
}

Value Database::queryValue(const QString& sql, const Params& params) {
    const std::optional<Row> row = queryRow(sql, params);
    return row ? (*row)[0] : Value();
}

QStringList Database::queryTexts(const QString& sql, const Params& params) {
    QStringList texts;
    for (const Row& row : query(sql, params))
        texts << row[0].toText();
    return texts;
}

Row Database::onlyRow(const QString& table) {
    // Should the table hold several rows, the one with the lowest rowid is given; only an empty
    // table throws.
    std::optional<Row> row = queryRow("SELECT * FROM " + quoted(table) + " ORDER BY rowid");
    if (!row)
        throw DatabaseError(Kind::NoSuchField, "no row in table " + table, path());
    return std::move(*row);
}

int Database::execute(const QString& sql, const Params& params) {
    m_connection->run(sql, params);
    return m_connection->changedRows();
}

RowKey Database::insert(const QString& table, const Fields& fields) {
    QString sql = "INSERT INTO " + quoted(table);
    for (const Field& field : fields) {
        sql += &field == &fields.front() ? u'(' : u',';
        appendQuoted(sql, field.name);
    }
    // Fields a and b give "(`a`,`b`) VALUES (?,?)" after the table name. An empty field list has
    // no such form in SQLite, hence DEFAULT VALUES.
    sql +=
        fields.empty() ? QString(" DEFAULT VALUES") : ") VALUES (" + placeholders(std::ssize(fields)) + ")";
    execute(sql, valuesOf(fields));
    return m_connection->lastInsertedKey();
}

// One pass over the fields builds both the SET list and the condition that some field differs. For
// a and b the statement is UPDATE `t` SET `a` = ?1, `b` = ?2 WHERE (`a` IS NOT ?1 COLLATE BINARY
// OR `b` IS NOT ?2 COLLATE BINARY) AND rowid = ?.
bool Database::update(const QString& table, RowKey key, const Fields& fields) {
    QString sql = "UPDATE " + quoted(table);
    QString differences;
    int position = 0;
    for (const Field& field : fields) {
        // Numbered parameters let each value be bound once though it appears twice. The bare "?"
        // for the key takes the next number, ?3 after two fields, so the key must be last in
        // `params`.
        const QString value = QString::number(++position);
        sql += QStringView(position > 1 ? u", " : u" SET ");
        appendQuoted(sql, field.name);
        sql.append(u" = ?").append(value);
        differences += QStringView(position > 1 ? u" OR " : u" WHERE (");
        appendQuoted(differences, field.name);
        // IS NOT also compares Null, where <> would yield Null and miss the change. The binary
        // collation makes a change of capitals alone count as a difference.
        differences.append(u" IS NOT ?").append(value).append(u" COLLATE BINARY");
    }
    Params params = valuesOf(fields);
    params.emplace_back(key);
    if (!fields.empty() && execute(sql + differences + ") AND rowid = ?", params) > 0)
        return true;

    // No row changed means either that all values were equal or that the row is gone; this query
    // tells the two apart. An empty `fields` comes straight here.
    if (!queryRow("SELECT 1 FROM " + quoted(table) + " WHERE rowid = ?", {key}))
        throw DatabaseError(Kind::RowGone, "the row of " + table + " has been deleted", path());
    return false;
}

bool Database::updateOnlyRow(const QString& table, const Fields& fields) {
    return update(table, onlyRow(table).key(), fields);
}

bool Database::remove(const QString& table, RowKey key) {
    return execute("DELETE FROM " + quoted(table) + " WHERE rowid = ?", {key}) > 0;
}

QStringList Database::tables() {
    return queryTexts("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%' "
                      "ORDER BY rowid");
}

QStringList Database::fieldsOf(const QString& table) {
    // Every change to the schema, by any connection, changes the version that the file's header keeps.
    const qint64 schema = queryValue("PRAGMA schema_version").toInt64();
    // The version alone is not enough, since a replacement file can carry the same number.
    // opening() is asked after the version query because that query may itself open the file
    // again.
    if (!m_knownFields || m_knownFields->opening != opening() || m_knownFields->schema != schema)
        m_knownFields = KnownFields{opening(), schema, {}};
    if (const auto known = m_knownFields->byTable.find(table); known != m_knownFields->byTable.end())
        return known->second;
    // A pragma answers from the schema as last read; the query makes the engine read it again if it changed.
    QStringList names;
    if (hasTable(table)) {
        for (const Row& field : query("PRAGMA table_info(" + quoted(table) + ")"))
            names << field["name"].toText();
    }
    // A missing table is remembered too, with an empty list, until the schema version or the
    // opening changes.
    m_knownFields->byTable.emplace(table, names);
    return names;
}

bool Database::hasTable(const QString& table) {
    return tables().contains(table, Qt::CaseInsensitive);
}

bool Database::hasField(const QString& table, const QString& field) {
    return fieldsOf(table).contains(field, Qt::CaseInsensitive);
}

QStringList Database::presentFields(const QString& table, const QStringList& wanted) {
    const QStringList stored = fieldsOf(table);
    QStringList present;
    for (const QString& field : wanted) {
        // Capitals are ignored but the spelling of `wanted` is kept: with B stored, wanted b, B
        // and x give just b.
        if (stored.contains(field, Qt::CaseInsensitive) && !present.contains(field, Qt::CaseInsensitive))
            present << field;
    }
    return present;
}

// Only references are kept, so the Database must outlive the Transaction and not be moved
// meanwhile. m_nested is settled before begin(), while inTransaction() still speaks of the outer
// one alone.
Transaction::Transaction(Database& database, Mode mode)
    : m_database(database), m_connection(*database.m_connection), m_mode(mode),
      m_nested(m_connection.inTransaction()) {
    Q_ASSERT(!m_nested || mode != Mode::Exclusive);
    // Every nested level uses the same savepoint name; SQLite's RELEASE takes the most recent
    // match, which is the innermost.
    m_connection.begin(m_nested ? "SAVEPOINT nested" : beginStatement(mode));
}

Transaction::~Transaction() {
    if (m_committed)
        return;
    m_connection.rollBack();
    // An undone change to the schema takes its version back, and a later change can bring that version again
    // with other fields: what was read of them while this lasted no longer holds.
    if (m_mode != Mode::Read)
        m_database.m_knownFields.reset();
}

void Transaction::commit() {
    Q_ASSERT(!m_committed);
    m_connection.commit(m_nested ? "RELEASE nested" : "COMMIT");
    // Set only after the commit has succeeded: if it throws, the destructor still rolls back.
    m_committed = true;
}

QString quoted(const QString& identifier) {
    QString sql;
    appendQuoted(sql, identifier);
    return sql;
}

QString placeholders(qsizetype count) {
    // A count of 0 gives an empty string.
    return QStringList(count, "?").join(u',');
}

// Runs the statement once per 200 distinct values: 450 of them take three runs, the last with 50
// values and 150 Nulls. Without values nothing is run and no rows are returned. Across values the
// rows follow the sorted order, not the caller's.
Rows queryEach(Database& file, const QString& sql, std::vector<Value> values, const Params& after) {
    constexpr std::size_t perStatement = 200;
    const QString statement = sql.arg(placeholders(perStatement));
    // unique() drops only neighbouring equals, so sorting must come first. A repeat left in
    // another batch would return its rows twice.
    std::ranges::sort(values, {}, [](const Value& value) { return value.storage(); });
    values.erase(std::ranges::unique(values).begin(), values.end());
    Rows rows;
    for (std::size_t first = 0; first < values.size(); first += perStatement) {
        Params some(values.begin() + std::ptrdiff_t(first),
                    values.begin() + std::ptrdiff_t(std::min(first + perStatement, values.size())));
        some.resize(perStatement); // Null matches nothing.
        // Because the list is padded to full length, the values of `after` start at the 201st
        // placeholder in every run.
        some.insert(some.end(), after.begin(), after.end());
        Rows found = file.query(statement, some);
        rows.insert(rows.end(), std::make_move_iterator(found.begin()), std::make_move_iterator(found.end()));
    }
    return rows;
}

} // namespace brivol

/*
 * Reads competition files through sqlite3 calls alone, as a yardstick for the benchmarks of the
 * layer. RawFile owns the connection and copies its settings from a Database that is already open.
 * CategoryRead keeps a statement prepared on a RawFile that it only refers to, so it must be
 * destroyed before that file, while ListedRows owns its RawFile and keeps the text of its query.
 * Fetched values go to DoNotOptimize(), so that the compiler cannot drop the reads.
 */
#include "c_api.h"

#include "classification/standings.h"

namespace brivol::bench {
namespace {

void fetchCell(sqlite3_stmt* statement, int column) {
    // The type is asked for before any value is fetched, since a conversion can change it. Real
    // numbers and blobs take the default branch and are fetched as text, whose length in bytes is
    // valid only after that conversion.
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL: break;
    case SQLITE_INTEGER: benchmark::DoNotOptimize(sqlite3_column_int64(statement, column)); break;
    default:
        benchmark::DoNotOptimize(sqlite3_column_text(statement, column));
        benchmark::DoNotOptimize(sqlite3_column_bytes(statement, column));
    }
}

} // namespace

RawFile::RawFile(BenchComputer& pc) : RawFile(pc, pc.competition()) {}

RawFile::RawFile(BenchComputer& pc, Database& file) {
    open(file.path(), pc.settings.databasePassword().toUtf8(), file);
}

RawFile::RawFile(const QString& plainPath, Database& like) {
    open(plainPath, {}, like);
}

void RawFile::open(const QString& path, const QByteArray& key, Database& like) {
    // Without SQLITE_OPEN_CREATE a missing file is not created. With NOMUTEX the connection may be
    // used by only one thread at a time.
    sqlite3_open_v2(qUtf8Printable(path), &m_handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    QByteArray setUp =
        "PRAGMA temp_store = MEMORY; PRAGMA cache_size = " +
        QByteArray::number(like.queryValue("PRAGMA cache_size").toInt64()) +
        "; PRAGMA synchronous = " + QByteArray::number(like.queryValue("PRAGMA synchronous").toInt64());
    if (!key.isEmpty()) {
        sqlite3_key(m_handle, key.constData(), int(key.size()));
        setUp.prepend("PRAGMA cipher_compatibility = 3; ");
    }
    // The same cache and the same commits as the layer gives the file.
    execute(setUp.constData());
}

RawFile::~RawFile() {
    // sqlite3_close() refuses while a statement is still open, so whatever prepare() returned must
    // be finalized first.
    sqlite3_close(m_handle);
}

void RawFile::execute(const char* sql) {
    if (sqlite3_exec(m_handle, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        qFatal("%s", sqlite3_errmsg(m_handle));
}

int RawFile::read(const char* sql) {
    sqlite3_stmt* statement = prepare(sql);
    const int columns = sqlite3_column_count(statement);
    int rows = 0;
    for (; sqlite3_step(statement) == SQLITE_ROW; ++rows) {
        for (int column = 0; column < columns; ++column)
            fetchCell(statement, column);
    }
    sqlite3_finalize(statement);
    return rows;
}

// Compiles only the first statement in `sql`, while execute() runs several separated by
// semicolons.
sqlite3_stmt* RawFile::prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(m_handle, sql, -1, &statement, nullptr) != SQLITE_OK)
        qFatal("%s", sqlite3_errmsg(m_handle));
    return statement;
}

QByteArray rankedFields() {
    QStringList fields;
    for (const QString prefix : {"Ran", "Q"}) {
        fields << prefix + "Tot";
        for (const Apparatus apparatus : allApparatus)
            fields << prefix + namesOf(apparatus).suffix;
    }
    for (const Apparatus apparatus : allApparatus)
        fields << namesOf(apparatus).scoreField;
    fields << "Total"
           << "QConjun"
           << "Desempat"
           << "Categoria"
           << "Cognoms"
           << "Club"
           << "Dorsal"
           << "Conjunt"
           << "NoEquip"
           << "RowKey";
    return fields.join(", ").toUtf8();
}

// The statement is prepared once, so that repeated reads pay only for binding and stepping.
// (Conjunt <> 0) yields 0 or 1, which matches the value bound for `groups`.
CategoryRead::CategoryRead(RawFile& file)
    : m_file(file),
      m_entries(
          file.prepare(("SELECT " + rankedFields() +
                        " FROM gim WHERE Categoria = ? COLLATE BINARY AND (Conjunt <> 0) = ? ORDER BY RowKey")
                           .constData())) {}

CategoryRead::~CategoryRead() {
    sqlite3_finalize(m_entries);
}

int CategoryRead::read(const QByteArray& category, bool groups) {
    // IMMEDIATE takes the write lock at the start rather than at a first write, which never comes
    // here.
    m_file.execute("BEGIN IMMEDIATE");
    // SQLITE_STATIC makes no copy, so `category` has to stay unchanged until the stepping is over.
    sqlite3_bind_text(m_entries, 1, category.constData(), int(category.size()), SQLITE_STATIC);
    sqlite3_bind_int(m_entries, 2, groups ? 1 : 0);
    int rows = 0;
    for (; sqlite3_step(m_entries) == SQLITE_ROW; ++rows) {
        for (int column = 0; column < sqlite3_column_count(m_entries); ++column)
            benchmark::DoNotOptimize(sqlite3_column_text(m_entries, column));
    }
    // The reset ends the read before the commit, so that no lock outlasts the transaction, and
    // lets the next call bind new values.
    sqlite3_reset(m_entries);
    m_file.execute("COMMIT");
    return rows;
}

ListedRows::ListedRows(benchmark::State& run, BenchComputer& pc, const EntryFilter& filter,
                       std::optional<Apparatus> apparatus, bool withApparatus)
    : m_file(pc) {
    const GIM11& state = pc.state();
    const classification::ResultFields& result = classification::resultFields(apparatus);
    QStringList fields{"Cognoms", "Categoria", "Club", "Fed", "Conjunt", "Dorsal", result.score, result.rank};
    if (!apparatus && withApparatus) {
        for (const Apparatus each : allApparatus)
            fields << namesOf(each).scoreField << namesOf(each).rankField;
    }
    if (state.AmbQualificacio)
        fields << (apparatus ? namesOf(*apparatus).finalsField : "QTot");
    // What the list is ordered by, beside the fields that it shows.
    fields << result.score << "CAST(" + result.rank + " AS INTEGER)";
    if (apparatus)
        fields << "Total";
    fields << "Cognoms"
           << "RowKey";
    const Condition selection = filter.condition();
    // read() runs the query as text and binds nothing, so the condition must be complete in its
    // SQL.
    if (!selection.params.empty())
        run.SkipWithError("the list's selection is not the one read here");
    m_read = ("SELECT " + fields.join(", ") + " FROM gim WHERE (" + selection.sql + ") AND " + result.score +
              " <> '' AND " + result.rank + " IS NOT NULL AND Conjunt = 0")
                 .toUtf8();
    // Checked once, before any timing: if this query finds 480 rows and the standings hold 481,
    // the run is marked as failed.
    if (std::size_t(read()) !=
        classification::readStandings(pc.competition(), state, {filter, apparatus}).size())
        run.SkipWithError("these are not the rows that the list shows");
}

int ListedRows::read() {
    // A plain BEGIN takes no write lock, and a new transaction for each call lets it see what
    // another connection has committed since the last one.
    m_file.execute("BEGIN");
    const int rows = m_file.read(m_read.constData());
    m_file.execute("COMMIT");
    return rows;
}

} // namespace brivol::bench

#include "c_api.h"

namespace brivol::bench {
namespace {

void fetchCell(sqlite3_stmt* statement, int column) {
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
    const QByteArray key = pc.settings.databasePassword().toUtf8();
    sqlite3_open_v2(qUtf8Printable(file.path()), &m_handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                    nullptr);
    sqlite3_key(m_handle, key.constData(), int(key.size()));
    // The same cache and the same commits as the layer gives the file.
    const QByteArray setUp =
        "PRAGMA cipher_compatibility = 3; PRAGMA temp_store = MEMORY; PRAGMA cache_size = " +
        QByteArray::number(file.queryValue("PRAGMA cache_size").toInt64()) +
        "; PRAGMA synchronous = " + QByteArray::number(file.queryValue("PRAGMA synchronous").toInt64());
    execute(setUp.constData());
}

RawFile::~RawFile() {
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

sqlite3_stmt* RawFile::prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(m_handle, sql, -1, &statement, nullptr) != SQLITE_OK)
        qFatal("%s", sqlite3_errmsg(m_handle));
    return statement;
}

} // namespace brivol::bench

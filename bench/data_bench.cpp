#include "bench_computer.h"

#include <sqlite3.h>

namespace brivol::bench {
namespace {

constexpr std::array wholeCompetition{"SELECT * FROM gim", "SELECT * FROM Rot"};

void ReadThroughLayer(benchmark::State& run) {
    BenchComputer pc(run);
    for (auto _ : run) {
        for (const char* sql : wholeCompetition)
            benchmark::DoNotOptimize(pc.competition().query(sql));
    }
}
BENCHMARK(ReadThroughLayer)->Apply(largeOnly);

void fetchCell(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL: break;
    case SQLITE_INTEGER: benchmark::DoNotOptimize(sqlite3_column_int64(statement, column)); break;
    default:
        benchmark::DoNotOptimize(sqlite3_column_text(statement, column));
        benchmark::DoNotOptimize(sqlite3_column_bytes(statement, column));
    }
}

/// The yardstick: the same cells fetched and not kept, on a connection set up like the layer's.
void ReadThroughCApi(benchmark::State& run) {
    BenchComputer pc(run);
    const QByteArray key = pc.settings.databasePassword().toUtf8();
    sqlite3* handle = nullptr;
    sqlite3_open_v2(qUtf8Printable(pc.competition().path()), &handle,
                    SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    sqlite3_key(handle, key.constData(), int(key.size()));
    if (sqlite3_exec(handle, "PRAGMA cipher_compatibility = 3; PRAGMA cache_size = -16000", nullptr, nullptr,
                     nullptr) != SQLITE_OK)
        run.SkipWithError(sqlite3_errmsg(handle));

    for (auto _ : run) {
        for (const char* sql : wholeCompetition) {
            sqlite3_stmt* statement = nullptr;
            sqlite3_prepare_v2(handle, sql, -1, &statement, nullptr);
            const int columns = sqlite3_column_count(statement);
            while (sqlite3_step(statement) == SQLITE_ROW) {
                for (int column = 0; column < columns; ++column)
                    fetchCell(statement, column);
            }
            sqlite3_finalize(statement);
        }
    }
    sqlite3_close(handle);
}
BENCHMARK(ReadThroughCApi)->Apply(largeOnly);

} // namespace
} // namespace brivol::bench

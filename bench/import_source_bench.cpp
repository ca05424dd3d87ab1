// Reading an import source: listing a 20,000-row Access file's tables and columns, and reading that table's
// rows through the reader program, beside their floor: the Access library reading the same rows in-process.

#include "import_gymnasts.h"
#include "importing/source.h"
#include "support/access_writer.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

// The library declares its glib includes inside its C linkage, which glib's C++ parts do not allow.
#include <glib.h>
#include <mdbtools.h>

namespace brivol::bench {
namespace {

using namespace test;

constexpr int rowCount = 20'000;

/// A Jet 4 file whose exchange table holds 20,000 gymnasts, with a few tables beside it.
class SourceFile {
public:
    SourceFile() {
        AccessFile file{1, "", {exchangeTable(rowCount)}};
        for (int t = 0; t < 5; ++t)
            file.tables.push_back({QString("Other %1").arg(t),
                                   {{"A", AccessType::Text}, {"B", AccessType::LongInteger}},
                                   {{"a", 1}}});
        path = folder.filePath("Federation.mdb");
        writeAccessFile(path, file);
        reading.reader = importing::readerBesideProgram();
    }

    QTemporaryDir folder;
    QString path;
    importing::SourceReading reading;
};

void ImportSourceListing(benchmark::State& run) {
    SourceFile file;
    for (auto _ : run)
        benchmark::DoNotOptimize(importing::openSource(file.path, file.reading));
}
BENCHMARK(ImportSourceListing)->Unit(benchmark::kMillisecond);

void ImportSourceRows(benchmark::State& run) {
    SourceFile file;
    const importing::Source source = importing::openSource(file.path, file.reading);
    for (auto _ : run) {
        int count = 0;
        importing::forEachRow(source, "Import", file.reading, [&](const Row&) { ++count; });
        if (count != rowCount)
            run.SkipWithError("not every row was read");
    }
}
BENCHMARK(ImportSourceRows)->Unit(benchmark::kMillisecond);

void ImportSourceRowsFloor(benchmark::State& run) {
    SourceFile file;
    const QByteArray path = file.path.toLocal8Bit();
    for (auto _ : run) {
        MdbHandle* mdb = mdb_open(path.constData(), MDB_NOFLAGS);
        mdb_read_catalog(mdb, MDB_TABLE);
        MdbTableDef* table = mdb_read_table_by_name(mdb, const_cast<gchar*>("Import"), MDB_TABLE);
        mdb_read_columns(table);
        std::vector<std::vector<char>> values(table->num_cols, std::vector<char>(MDB_BIND_SIZE + 1));
        std::vector<int> lengths(table->num_cols);
        for (unsigned c = 0; c < table->num_cols; ++c)
            mdb_bind_column(table, int(c) + 1, values[c].data(), &lengths[c]);
        mdb_rewind_table(table);
        int count = 0;
        while (mdb_fetch_row(table))
            ++count;
        mdb_free_tabledef(table);
        mdb_close(mdb);
        if (count != rowCount)
            run.SkipWithError("not every row was read");
    }
}
BENCHMARK(ImportSourceRowsFloor)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace brivol::bench

// Importing the gymnasts of an Access table into an empty competition, against a master list as long, all
// exact code matches, beside its floor: the same entries added in one transaction and renumbered through the
// data layer alone. The argument is the number of rows: 2,000, 20,000 and 100,000.

#include "bench_computer.h"
#include "import_gymnasts.h"

#include "entries/entry_changes.h"
#include "entries/renumbering.h"
#include "importing/import_run.h"

namespace brivol::bench {
namespace {

using namespace test;

// Fills the dialog's place in the import context. Exact code matches need no answer, so a question
// means that the master list and the file no longer agree.
class NoDialog : public importing::ConflictDialog {
public:
    // Throwing ends the benchmark, where an answer would let it time an import that went through a
    // conflict.
    void ask(importing::Conflict&) override { throw std::logic_error("an exact match showed the dialog"); }
};

/// A computer whose competition is empty, whose master list holds `count` gymnasts, and an Access file whose
/// exchange table holds the same gymnasts.
class ImportBench {
public:
    explicit ImportBench(int count) : pc(samples::Size::Usual), count(count) {
        Database& general = pc.station.general();
        // Deleting and filling share one transaction, so the master list is committed once and not
        // once for each gymnast.
        Transaction write(general);
        general.execute("DELETE FROM Gimnasta");
        for (int i = 0; i < count; ++i) {
            const ImportedGymnast g = importedGymnast(i);
            // Surname first, then a comma: row 3 is "Surname3 Second3, Name 3". The code must be
            // the one that the exchange table gives the same row, or the matches are no longer
            // exact.
            general.insert("Gimnasta", {{"licencia", g.code},
                                        {"Gimnasta", g.Cognom1 + ", " + g.Nom},
                                        {"Nom", g.Nom},
                                        {"Cognom1", g.Cognom1},
                                        {"Club", g.Club},
                                        {"Fed", "FCG"},
                                        {"Categoria", g.Categoria},
                                        {"Dataneix", g.born},
                                        {"Rit", true}});
        }
        write.commit();
        path = pc.path("Federation.mdb");
        const AccessTable table = exchangeTable(count);
        writeAccessFile(path, {1, "", {table}});
        reading.reader = importing::readerBesideProgram();
        // The exchange table's columns stand in the fields' order.
        for (int field = 0; field < importing::fieldCount; ++field)
            mapping.columns[size_t(field)] = table.columns[size_t(field)].name;
        // The first import comes before the timed loop has emptied anything, so the competition
        // must be empty from here on.
        empty();
    }

    // One transaction clears both tables, so that the rows of Rot never outlive those of gim. The
    // benchmarks call it with the timer paused.
    void empty() {
        Database& competition = pc.competition();
        Transaction write(competition);
        competition.execute("DELETE FROM Rot");
        competition.execute("DELETE FROM gim");
        write.commit();
    }

    int entries() { return pc.competition().queryValue("SELECT COUNT(*) FROM gim").toInt(); }

    BenchComputer pc;
    int count;
    QString path;
    importing::SourceReading reading;
    importing::Mapping mapping;
};

void ImportRun(benchmark::State& run) {
    ImportBench bench(int(run.range(0)));
    // Opened once, ahead of the timing: listing a source is measured by a benchmark of its own.
    const importing::Source source = importing::openSource(bench.path, bench.reading);
    NoDialog dialog;
    // The context is built anew for each run, while the source, the mapping and the dialog are
    // shared by all of them.
    const auto import = [&] {
        importing::ImportContext context{
            bench.pc.competition(),
            bench.pc.station.general(),
            bench.pc.state(),
            bench.pc.station.prompts(),
            Language::English,
            bench.pc.station.locale(),
            u'.',
            dialog,
            {},
            [](bool, const QStringList& candidates) { return candidates.front(); },
            {},
            ListOrder::Number};
        // An import that left rows out would look fast, so a shortfall marks the run as failed.
        if (importing::importGymnasts(source, "Import", bench.reading, bench.mapping, context).written !=
            bench.count)
            run.SkipWithError("not every row was entered");
    };
    // The memory figures are taken before the timed loop, so they leave out its repeated rounds.
    run.counters["MB"] = addedMegabytes(import);
    run.counters["peak_MB"] = peakMegabytes();
    for (auto _ : run) {
        run.PauseTiming();
        // The previous round leaves its entries behind. They go off the clock, so each timed
        // import starts from an empty competition.
        bench.empty();
        run.ResumeTiming();
        import();
    }
}
// Wall-clock time, because the rows come through a separate reader program, whose work this
// thread's CPU time would not show.
BENCHMARK(ImportRun)->Arg(2'000)->Arg(20'000)->Arg(100'000)->Unit(benchmark::kMillisecond)->UseRealTime();

void ImportRunFloor(benchmark::State& run) {
    ImportBench bench(int(run.range(0)));
    std::vector<Fields> rows;
    for (int i = 0; i < bench.count; ++i) {
        const ImportedGymnast g = importedGymnast(i);
        // Composed before any timing, with the club in both Club and Institucio as in the exchange
        // table.
        rows.push_back({{"Cognoms", g.Cognom1 + ", " + g.Nom},
                        {"Licencia", g.code},
                        {"Club", g.Club},
                        {"Institucio", g.Club},
                        {"Fed", "FCG"},
                        {"Categoria", g.Categoria},
                        {"Dataneix", g.born},
                        {"NoEquip", g.noTeam},
                        {"Conjunt", false}});
    }
    Database& competition = bench.pc.competition();
    const auto add = [&] {
        // Adding and renumbering share one transaction, so a round pays for one commit whatever
        // its number of rows.
        Transaction write(competition);
        for (const Fields& fields : rows)
            entries::addEntry(competition, fields, u'.');
        entries::renumberEntries(competition, ListOrder::Number);
        write.commit();
    };
    run.counters["MB"] = addedMegabytes(add);
    run.counters["peak_MB"] = peakMegabytes();
    for (auto _ : run) {
        run.PauseTiming();
        bench.empty();
        run.ResumeTiming();
        add();
    }
    // One check after the loop is enough: each round empties the tables first, so 2,000 rows leave
    // 2,000 entries however many rounds ran.
    if (bench.entries() != bench.count)
        run.SkipWithError("not every entry was added");
}
BENCHMARK(ImportRunFloor)
    ->Arg(2'000)
    ->Arg(20'000)
    ->Arg(100'000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
} // namespace brivol::bench

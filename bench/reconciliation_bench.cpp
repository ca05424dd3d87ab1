// Reconciling 20,000 imported gymnasts, all exact code matches, against a master list of 20,000: the part of
// an import that runs for every row before anything is written.

#include "bench_computer.h"

#include "importing/reconciliation.h"

namespace brivol::bench {
namespace {

// Fills the Gimnasta table and builds the imported rows from the same index with the same
// formulas, so row i describes the same gymnast on both sides. Both are done once, outside the
// timed loop; each iteration then times a new Reconciliation and one pass over the rows. The two
// builders must change together: a row that stops matching exactly can reach NoDialog, which
// throws.
constexpr int gymnastCount = 20'000;

class NoDialog : public importing::ConflictDialog {
public:
    void ask(importing::Conflict&) override { throw std::logic_error("an exact match showed the dialog"); }
};

void fillMasterList(Database& general) {
    // The deletion and all the inserts are committed together; otherwise each insert would be a
    // commit of its own.
    Transaction write(general);
    general.execute("DELETE FROM Gimnasta");
    for (int i = 0; i < gymnastCount; ++i) {
        const QString Nom = QString("Name %1").arg(i);
        // The first number keeps each surname distinct while the second repeats: i = 100 gives
        // "Surname100 Second3".
        const QString Cognom1 = QString("Surname%1 Second%2").arg(i).arg(i % 97);
        // The remainders keep every date valid, with months 1 to 9 and days 10 to 18: i = 100
        // gives 11 February 2011.
        general.insert("Gimnasta", {{"licencia", qint64(100'000 + i)},
                                    {"Gimnasta", Cognom1 + ", " + Nom},
                                    {"Nom", Nom},
                                    {"Cognom1", Cognom1},
                                    {"Club", QString("Club %1").arg(i % 300)},
                                    {"Fed", "FCG"},
                                    {"Categoria", QString("Category %1").arg(i % 12)},
                                    {"Dataneix", QDate(2010 + i % 9, 1 + i % 9, 10 + i % 9)},
                                    {"Rit", true}});
    }
    write.commit();
}

std::vector<importing::ImportedRow> importedRows() {
    std::vector<importing::ImportedRow> rows;
    for (int i = 0; i < gymnastCount; ++i) {
        rows.push_back({true,
                        qint64(100'000 + i),
                        {true, QString("Name %1").arg(i)},
                        {true, QString("Surname%1 Second%2").arg(i).arg(i % 97)},
                        QString("Club %1").arg(i % 300),
                        {true, QString("Club %1").arg(i % 300)},
                        {true, "FCG"},
                        {true, QString("Category %1").arg(i % 12)},
                        true,
                        QDate(2010 + i % 9, 1 + i % 9, 10 + i % 9)});
    }
    return rows;
}

void BM_ReconcileExactMatches(benchmark::State& run) {
    BenchComputer pc(samples::Size::Usual);
    Database& general = pc.station.general();
    fillMasterList(general);
    const std::vector<importing::ImportedRow> rows = importedRows();
    NoDialog dialog;
    for (auto _ : run) {
        // Built anew in each iteration, so its construction is timed too.
        importing::Reconciliation reconciliation(general, pc.station.prompts(), Language::English,
                                                 pc.station.locale(), dialog, {});
        int entered = 0;
        for (const importing::ImportedRow& row : rows)
            entered += reconciliation.reconcile(row).entered;
        benchmark::DoNotOptimize(entered);
    }
}
BENCHMARK(BM_ReconcileExactMatches)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace brivol::bench

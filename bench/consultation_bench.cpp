// Building a consultation of 20 competitions of 500 entries each, without points or percentages, with both,
// and with both over whole competitions, for which each source, ranked per category, is ranked again in
// memory; beside its floor: the 20 files opened and their entries read. The identity check does nothing here.

#include "bench_computer.h"
#include "consultations/build.h"
#include "ranking/ranks.h"

namespace brivol::bench {
namespace {

constexpr int sources = 20;

/// The sources, ranked copies of the open competition, and the reference D scores of its categories.
consultations::Listing listSources(BenchComputer& pc) {
    ranking::CalcularRanquins(pc.competition(), ranking::storedOptions(pc.competition()));
    consultations::Listing listing;
    for (int index = 1; index <= sources; ++index) {
        const QString path = pc.path(QString("Source%1.mdb").arg(index));
        pc.competition().copyTo(path, [&](Database& copy) {
            copy.updateOnlyRow("Dades", {{"Titol", QString("CUP %1").arg(index)}});
        });
        listing.push_back({QString("CUP %1").arg(index), path});
    }
    Database& general = pc.station.general();
    Transaction write(general);
    for (const QString& category : pc.competition().queryTexts("SELECT DISTINCT Categoria FROM gim"))
        general.insert("Categoria", {{"Categoria", category},
                                     {"DCorda", "9"},
                                     {"DAro", "9"},
                                     {"DPilota", "9"},
                                     {"DMasses", "9"},
                                     {"DCinta", "9"},
                                     {"DMans", "9"}});
    write.commit();
    return listing;
}

void ConsultationBuild(benchmark::State& run) {
    BenchComputer pc(samples::Size::Usual);
    const bool pointsAndPercentages = run.range(0) != 0;
    consultations::BuildRequest request{.listing = listSources(pc)};
    request.options.ChPuntsCate = run.range(0) != 2;
    request.options.ChPunts = pointsAndPercentages;
    request.options.ChPercent = pointsAndPercentages;
    request.options.TxNum = "5";
    const consultations::BuildSteps steps{.identityCheck = [](Database&) {}};
    bool ranked = false;
    run.counters["MB"] =
        addedMegabytes([&] { ranked = consultations::buildConsultation(pc.station, request, steps).ranked; });
    for (auto _ : run)
        ranked = consultations::buildConsultation(pc.station, request, steps).ranked;
    if (!ranked)
        run.SkipWithError("nobody was ranked");
    run.counters["peak_MB"] = peakMegabytes();
}
BENCHMARK(ConsultationBuild)
    ->ArgName("points_percentages_whole")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void ConsultationBuildFloor(benchmark::State& run) {
    BenchComputer pc(samples::Size::Usual);
    const consultations::Listing listing = listSources(pc);
    const auto read = [&] {
        for (const consultations::ListedCompetition& listed : listing) {
            Database file = pc.station.open(listed.path);
            const Transaction reading(file, Transaction::Mode::Read);
            benchmark::DoNotOptimize(file.query("SELECT * FROM gim ORDER BY RowKey"));
        }
    };
    run.counters["MB"] = addedMegabytes(read);
    for (auto _ : run)
        read();
}
BENCHMARK(ConsultationBuildFloor)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace brivol::bench

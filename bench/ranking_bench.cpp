#include "bench_computer.h"
#include "ranking/teams.h"

namespace brivol::bench {
namespace {

/// Times `job` on a competition in which the `fields` that it fills are empty at each start.
void fromNothing(benchmark::State& run, BenchComputer& pc, const QStringList& fields,
                 const std::function<void()>& job) {
    for (auto _ : run) {
        run.PauseTiming();
        pc.competition().execute("UPDATE gim SET " + fields.join(" = NULL, ") + " = NULL");
        run.ResumeTiming();
        job();
    }
}

QStringList perApparatus(const QStringList& prefixes) {
    QStringList fields;
    for (const QString& prefix : prefixes) {
        fields << prefix + "Tot";
        for (const Apparatus apparatus : allApparatus)
            fields << prefix + namesOf(apparatus).suffix;
    }
    return fields;
}

/// The yardstick: `gim` and `Rot` read, and each entry written once.
void RankingYardstick(benchmark::State& run) {
    BenchComputer pc(run);
    fromNothing(run, pc, {"RanTot"}, [&] {
        Database& competition = pc.competition();
        Transaction write(competition);
        benchmark::DoNotOptimize(competition.query("SELECT * FROM Rot"));
        for (const Row& entry : competition.query("SELECT * FROM gim"))
            competition.update("gim", entry.key(), {{"RanTot", "1"}});
        write.commit();
    });
}
BENCHMARK(RankingYardstick)->Apply(usualAndLarge);

void RankingWithFinals(benchmark::State& run, bool perCategory) {
    BenchComputer pc(run);
    pc.competition().updateOnlyRow("Dades", {{"RanquinCat", perCategory}});
    pc.state().RanquinPerCategoria = perCategory;
    fromNothing(run, pc,
                perApparatus({"Ran", "Q"}) << "QConjun"
                                           << "Desempat",
                [&] { ranking::rankOpenFile(pc.station); });
}
BENCHMARK_CAPTURE(RankingWithFinals, perCategory, true)->Apply(usualAndLarge);
BENCHMARK_CAPTURE(RankingWithFinals, oneList, false)->Apply(usualAndLarge);

void RankingOfTeams(benchmark::State& run) {
    BenchComputer pc(run);
    const QStringList clubValues{"EquipTotal", "ClasMillor", "RanEquip", "QEquip", "Desempat"};
    fromNothing(run, pc, perApparatus({"Equip"}) + clubValues, [&] {
        ranking::CreraMillorEquipResultats(pc.competition(), ranking::teamWindowRun(pc.station));
    });
}
BENCHMARK(RankingOfTeams)->Apply(usualAndLarge);

void RankingUnchanged(benchmark::State& run) {
    BenchComputer pc(run);
    ranking::rankOpenFile(pc.station);
    const auto modified = [&] { return QFileInfo(pc.competition().path()).lastModified(); };
    const QDateTime before = modified();
    for (auto _ : run)
        ranking::rankOpenFile(pc.station);
    if (modified() != before)
        run.SkipWithError("the file was written");
}
BENCHMARK(RankingUnchanged)->Apply(largeOnly);

} // namespace
} // namespace brivol::bench

#include "bench_computer.h"
#include "c_api.h"

#include "classification/standings.h"
#include "classification/windows/classification_window.h"
#include "ranking/ranks.h"
#include "ranking/teams.h"

namespace brivol::bench {
namespace {

using classification::Subject;

/// What another computer changes before each tick of a following window.
constexpr auto changeElsewhere =
    "UPDATE gim SET Aro = CASE Aro WHEN '29.000' THEN '29.100' ELSE '29.000' END WHERE Dorsal = 1";

/// One tick of a window that lists every entry, up to its repainting. When `following`, another computer has
/// changed a score before each, so that the file is decrypted again and the team totals are stored.
void RefreshClassification(benchmark::State& run, Subject subject, bool following = false) {
    BenchComputer pc(run);
    ranking::rankOpenFile(pc.station);
    pc.state().NumClassificats = int(run.range(0));
    pc.settings.set("LlistatCompe/Actualitzar", 1);
    ui::Desktop desktop(pc.station);
    classification::ClassificationWindow window(desktop, subject);
    window.show();

    auto* timer = window.findChild<QTimer*>("Timer");
    const auto writes = [&] { return pc.competition().queryValue("SELECT total_changes()").toInt(); };
    Database elsewhere = pc.station.open(pc.competition().path());
    const auto tick = [&] {
        QTimerEvent event(timer->timerId());
        QCoreApplication::sendEvent(timer, &event);
        QCoreApplication::processEvents();
    };
    // The first change moves her team past others, whose members all take a new rank; the later ones move it
    // by a tenth. A huge competition runs one iteration, which must be one of those, as the smaller ones do.
    if (following) {
        elsewhere.execute(changeElsewhere);
        tick();
    }
    const int writesBefore = writes();
    for (auto _ : run) {
        if (following) {
            run.PauseTiming();
            elsewhere.execute(changeElsewhere);
            run.ResumeTiming();
        }
        tick();
    }
    run.counters["writes_per_tick"] = (writes() - writesBefore) / double(run.iterations());
}
BENCHMARK_CAPTURE(RefreshClassification, apparatus, Subject::on(Apparatus::Aro))->Apply(upToHuge);
BENCHMARK_CAPTURE(RefreshClassification, individual, Subject::individual())->Apply(upToHuge);
BENCHMARK_CAPTURE(RefreshClassification, teams, Subject::teams())->Apply(upToHuge);
BENCHMARK_CAPTURE(RefreshClassification, apparatusFollowing, Subject::on(Apparatus::Aro), true)
    ->Apply(upToHuge);
BENCHMARK_CAPTURE(RefreshClassification, individualFollowing, Subject::individual(), true)->Apply(upToHuge);
BENCHMARK_CAPTURE(RefreshClassification, teamsFollowing, Subject::teams(), true)->Apply(upToHuge);

/// The yardstick of a following tick: the fields that the window reads of the entries that it lists, read
/// through the engine alone after the other computer's write, in stored order; as many rows as the window
/// lists.
void ClassificationRows(benchmark::State& run, std::optional<Apparatus> apparatus) {
    BenchComputer pc(run);
    ranking::rankOpenFile(pc.station);
    ListedRows listed(run, pc, pc.state().FiltreGimnastes, apparatus);
    Database elsewhere = pc.station.open(pc.competition().path());
    for (auto _ : run) {
        run.PauseTiming();
        elsewhere.execute(changeElsewhere);
        run.ResumeTiming();
        benchmark::DoNotOptimize(listed.read());
    }
}
BENCHMARK_CAPTURE(ClassificationRows, apparatus, Apparatus::Aro)->Apply(upToHuge);
BENCHMARK_CAPTURE(ClassificationRows, individual, std::nullopt)->Apply(upToHuge);

/// The same for the teams: the fields that the window totals, ranks and lists, of every entry of a club that
/// it lists, read through the engine alone after the other computer's write.
void ClassificationTeamRows(benchmark::State& run) {
    BenchComputer pc(run);
    ranking::rankOpenFile(pc.station);
    ranking::CreraMillorEquipResultats(pc.competition(), ranking::teamWindowRun(pc.station));
    QStringList fields{"Cognoms",  "Categoria",  "Club",     "Dorsal",     "Conjunt",  "NoEquip",  "Total",
                       "EquipTot", "EquipTotal", "PenEquip", "ClasMillor", "RanEquip", "Desempat", "QEquip"};
    for (const Apparatus apparatus : allApparatus) {
        const ApparatusNames& names = namesOf(apparatus);
        fields << names.scoreField << names.rankField << names.teamField;
    }
    const Condition selection = pc.state().FiltreGimnastes.condition();
    if (!selection.params.empty())
        run.SkipWithError("the window's selection is not the one read here");
    const QByteArray read = ("SELECT " + fields.join(", ") + ", RowKey, (" + selection.sql +
                             ") AS InSelection FROM gim ORDER BY RowKey")
                                .toUtf8();
    RawFile file(pc);
    Database elsewhere = pc.station.open(pc.competition().path());
    for (auto _ : run) {
        run.PauseTiming();
        elsewhere.execute(changeElsewhere);
        run.ResumeTiming();
        file.execute("BEGIN");
        benchmark::DoNotOptimize(file.read(read.constData()));
        file.execute("COMMIT");
    }
}
BENCHMARK(ClassificationTeamRows)->Apply(upToHuge);

/// And that of the repaint: the window drawn again whole, into a picture, as a window that is not on a screen
/// is never painted.
void ClassificationRepaint(benchmark::State& run, Subject subject) {
    BenchComputer pc(run);
    ranking::rankOpenFile(pc.station);
    pc.state().NumClassificats = int(run.range(0));
    ui::Desktop desktop(pc.station);
    classification::ClassificationWindow window(desktop, subject);
    window.show();
    for (auto _ : run)
        benchmark::DoNotOptimize(window.grab());
}
BENCHMARK_CAPTURE(ClassificationRepaint, apparatus, Subject::on(Apparatus::Aro))->Apply(upToHuge);
BENCHMARK_CAPTURE(ClassificationRepaint, individual, Subject::individual())->Apply(upToHuge);
BENCHMARK_CAPTURE(ClassificationRepaint, teams, Subject::teams())->Apply(upToHuge);

} // namespace
} // namespace brivol::bench

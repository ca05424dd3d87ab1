#include "bench_computer.h"

#include "classification/windows/classification_window.h"
#include "ranking/ranks.h"

namespace brivol::bench {
namespace {

using classification::Subject;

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
    const int writesBefore = writes();
    Database elsewhere = pc.station.open(pc.competition().path());
    for (auto _ : run) {
        if (following) {
            run.PauseTiming();
            elsewhere.execute(
                "UPDATE gim SET Aro = CASE Aro WHEN '29.000' THEN '29.100' ELSE '29.000' END WHERE Dorsal = 1");
            run.ResumeTiming();
        }
        QTimerEvent tick(timer->timerId());
        QCoreApplication::sendEvent(timer, &tick);
        QCoreApplication::processEvents();
    }
    run.counters["writes"] = writes() - writesBefore;
}
BENCHMARK_CAPTURE(RefreshClassification, apparatus, Subject::on(Apparatus::Aro))->Apply(usualAndLarge);
BENCHMARK_CAPTURE(RefreshClassification, individual, Subject::individual())->Apply(usualAndLarge);
BENCHMARK_CAPTURE(RefreshClassification, teams, Subject::teams())->Apply(usualAndLarge);
BENCHMARK_CAPTURE(RefreshClassification, teamsFollowing, Subject::teams(), true)->Apply(usualAndLarge);

} // namespace
} // namespace brivol::bench

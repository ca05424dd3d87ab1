#include "bench_computer.h"

#include "organizer/windows/organizer_window.h"
#include "ranking/ranks.h"
#include "scoring/windows/follower.h"

#include <QApplication>
#include <QKeyEvent>

namespace brivol::bench {
namespace {

/// The last exercises of the competition, which each benchmark judges one by one.
constexpr int exercisesLeft = 41;

/// The control computer near the end of the day, with the register and the classification of one category.
class ControlComputer : public BenchComputer {
public:
    explicit ControlComputer(const benchmark::State& run, bool plainFiles = false)
        : BenchComputer(run, plainFiles) {
        const Rows last = competition().query(
            "SELECT RowKey, Num, Aparell FROM Rot ORDER BY OrdrePas DESC LIMIT ?", {exercisesLeft + 1});
        Transaction write(competition());
        for (const Row& sheet : last) {
            competition().update("Rot", sheet.key(), {{"Control", 0}, {"NumCon", {}}});
            competition().execute("UPDATE gim SET " +
                                      namesOf(Apparatus(sheet["Aparell"].toInt())).scoreField +
                                      " = NULL WHERE Dorsal = ?",
                                  {sheet["Num"]});
        }
        ranking::CalcularRanquins(competition(), ranking::sharedOptions(station));
        write.commit();
        state().NumActual = last.back()["Num"].toInt();

        for (const char* key : {"Actualitzar", "PasarOrdrePas", "RegistreNotes", "Classificacions"})
            settings.set(QString("LlistatCompe/") + key, 1);
        window.resize(1366, 740);
        window.show();
        QApplication::processEvents();
    }

    /// Returns once the window has been drawn again.
    void press(Qt::Key key, const QString& text = {}) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::KeypadModifier, text);
        QApplication::sendEvent(window.focusWidget(), &event);
        QApplication::processEvents();
    }

    ui::Desktop desktop{station};
    organizer::Form2 window = organizer::Form2(desktop);
};

/// Times `exercisesLeft` calls of `action`, each after `prepare`, and reports their median. The counter
/// leaves out the time spent waiting, for the disk or on a busy machine.
void timeMedian(benchmark::State& run, const std::function<void()>& prepare,
                const std::function<void()>& action) {
    std::vector<double> seconds;
    std::vector<std::clock_t> processorTicks;
    for (auto _ : run) {
        for (int exercise = 0; exercise < exercisesLeft; ++exercise) {
            prepare();
            const auto start = std::chrono::steady_clock::now();
            const std::clock_t processorStart = std::clock();
            action();
            processorTicks.push_back(std::clock() - processorStart);
            seconds.push_back(
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
        std::ranges::sort(seconds);
        std::ranges::sort(processorTicks);
        run.SetIterationTime(seconds[exercisesLeft / 2]);
        run.counters["processor_ms"] = 1000.0 * double(processorTicks[exercisesLeft / 2]) / CLOCKS_PER_SEC;
    }
}

void onceOnBoth(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(int(samples::Size::Usual))->Arg(int(samples::Size::Large))->Iterations(1)->UseManualTime();
}

/// From "+" to the score stored and ranked, and the next sheet on the screen.
void acceptScores(benchmark::State& run, bool plainFiles) {
    ControlComputer pc(run, plainFiles);
    pc.press(Qt::Key_Enter);
    timeMedian(
        run, [&] { pc.press(Qt::Key_9, "9"); }, [&] { pc.press(Qt::Key_Plus, "+"); });
    if (pc.competition().queryValue("SELECT count(*) FROM Rot WHERE Control = 0").toInt() != 1)
        run.SkipWithError("not every score was stored");
}

void DeskAcceptScore(benchmark::State& run) {
    acceptScores(run, false);
}
BENCHMARK(DeskAcceptScore)->Apply(onceOnBoth);

/// The same without the lock file and with the engine's own syncing: DeskAcceptScore may take 2 ms more.
void DeskAcceptScorePlainFiles(benchmark::State& run) {
    acceptScores(run, true);
}
BENCHMARK(DeskAcceptScorePlainFiles)->Apply(onceOnBoth);

/// The yardstick: one commit of a sheet and its entry.
void DeskBareCommit(benchmark::State& run) {
    BenchComputer pc(run);
    RowKey row = 0;
    timeMedian(
        run, [&] { ++row; },
        [&] {
            Transaction write(pc.competition());
            pc.competition().update("Rot", row, {{"TOTAL", "01.000"}});
            pc.competition().update("gim", row, {{"Total", " 01.000"}});
            write.commit();
        });
}
BENCHMARK(DeskBareCommit)->Apply(onceOnBoth);

void DeskIdleTick(benchmark::State& run) {
    ControlComputer pc(run);
    auto* follower = pc.window.findChild<scoring::Follower*>();
    for (auto _ : run)
        follower->ACTUALITZARMATRIU();
}
BENCHMARK(DeskIdleTick)->Apply(largeOnly);

} // namespace
} // namespace brivol::bench

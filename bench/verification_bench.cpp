// The verification of results: the window from its opening to its closing with the ranking, the check alone,
// and the check's floor, every row of `gim` and `Rot` read and rewritten in one transaction. Before each run
// another program has changed a tenth of the hoop scores, so that there is something to put right.

#include "bench_computer.h"
#include "data/competition_state.h"
#include "importing/verification.h"
#include "importing/windows/verification_window.h"
#include "ui/desktop.h"

#include <QApplication>

namespace brivol::bench {
namespace {

void changeBehindTheProgramsBack(Database& file) {
    file.execute("UPDATE gim SET Aro = '00.001' WHERE RowKey % 10 = 0");
}

importing::VerificationSwitches switchesOf(BenchComputer& pc) {
    return {pc.state().HiHaRotacions, pc.state().HiHaJutges, {}, u'.'};
}

/// The organizer has had the file open for a while: its pages are decrypted already, as at every later run.
/// Otherwise a size that runs once, the huge one, would be measured cold and the others warm.
void warmUp(BenchComputer& pc) {
    importing::verifyResults(pc.competition(), switchesOf(pc));
}

bool openAndClose(ui::Desktop& desktop) {
    importing::VeriRest window(desktop);
    window.show();
    QApplication::processEvents();
    window.close();
    return window.verification().has_value();
}

void VerifyResultsWindow(benchmark::State& run) {
    BenchComputer pc(run);
    ui::Desktop desktop(pc.station);
    openAndClose(desktop); // its ranking reads what the check does not
    for (auto _ : run) {
        run.PauseTiming();
        changeBehindTheProgramsBack(pc.competition());
        run.ResumeTiming();
        if (!openAndClose(desktop))
            run.SkipWithError("the file could not be read");
    }
}
BENCHMARK(VerifyResultsWindow)->Apply(upToHuge);

void VerifyResultsCheck(benchmark::State& run) {
    BenchComputer pc(run);
    const importing::VerificationSwitches switches = switchesOf(pc);
    warmUp(pc);
    for (auto _ : run) {
        run.PauseTiming();
        changeBehindTheProgramsBack(pc.competition());
        run.ResumeTiming();
        benchmark::DoNotOptimize(importing::verifyResults(pc.competition(), switches));
    }
}
BENCHMARK(VerifyResultsCheck)->Apply(upToHuge);

void VerifyResultsFloor(benchmark::State& run) {
    BenchComputer pc(run);
    Database& file = pc.competition();
    warmUp(pc);
    bool odd = false;
    for (auto _ : run) {
        run.PauseTiming();
        changeBehindTheProgramsBack(file);
        run.ResumeTiming();
        odd = !odd;
        Transaction write(file);
        for (const auto& [table, field] : {std::pair{"gim", "Total"}, {"Rot", "TOTAL"}}) {
            for (const Row& row : file.query(QString("SELECT * FROM ") + table))
                file.update(table, row.key(), {{field, odd ? Value("1") : Value("2")}});
        }
        write.commit();
    }
}
BENCHMARK(VerifyResultsFloor)->Apply(upToHuge);

} // namespace
} // namespace brivol::bench

// The verification of results: the window from its opening to its closing with the ranking, the check alone,
// and the check's floor, every row of `gim` and `Rot` read and the changed entries written back in one
// transaction. Before each run a tenth of the hoop scores are changed behind the check's back, so that there
// is something to put right: through the connection that each one uses, whose pages stay decrypted.

#include "bench_computer.h"
#include "c_api.h"
#include "data/competition_state.h"
#include "importing/verification.h"
#include "importing/windows/verification_window.h"
#include "ui/desktop.h"

#include <QApplication>

namespace brivol::bench {
namespace {

// Only the scores that there are: a hoop score given to an entry without one would be put right once, by the
// first run alone.
constexpr char behindTheProgramsBack[] =
    "UPDATE gim SET Aro = '00.001' WHERE RowKey % 10 = 0 AND Aro IS NOT NULL";

void changeBehindTheProgramsBack(Database& file) {
    file.execute(behindTheProgramsBack);
}

/// As the window has them: the check corrects the apparatus that this computer serves.
importing::VerificationSwitches switchesOf(BenchComputer& pc) {
    return importing::verificationSwitches(pc.station);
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

/// What the check must do at least: read, in one write transaction, the fields that it goes by of every entry
/// and every score sheet, and the clubs' team penalties, and write back the hoop score of each entry that was
/// changed: her total still holds, so the check leaves it. The change is made through the floor's own handle,
/// as the check's is through the check's, so that both find their pages as they left them.
void VerifyResultsFloor(benchmark::State& run) {
    BenchComputer pc(run);
    warmUp(pc);
    RawFile file(pc);
    struct Corrected {
        QByteArray Aro;
        sqlite3_int64 key;
    };
    std::vector<Corrected> corrected;
    sqlite3_stmt* stored = file.prepare("SELECT Aro, RowKey FROM gim WHERE RowKey % 10 = 0 AND EXISTS "
                                        "(SELECT 1 FROM Rot WHERE Num = Dorsal AND Aparell = 2)");
    while (sqlite3_step(stored) == SQLITE_ROW) {
        corrected.push_back({QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(stored, 0))),
                             sqlite3_column_int64(stored, 1)});
    }
    sqlite3_finalize(stored);
    const auto correct = [&] {
        file.execute("BEGIN IMMEDIATE");
        // The clubs and their team penalties, the scores; the sheets' totals. Nobody is listed, so no name.
        file.read("SELECT Club, VarPen FROM PenEquip WHERE length(Club) > 0");
        file.read(
            "SELECT RowKey, Dorsal, Club, PenEquip, Corda, Aro, Pilota, Masses, Cinta, Mans, Total, Salt1, "
            "Salt2, TotalSalt FROM gim");
        file.read("SELECT RowKey, Num, Aparell, TOTAL, Total2 FROM Rot");
        sqlite3_stmt* update = file.prepare("UPDATE gim SET Aro = ? WHERE RowKey = ?");
        for (const Corrected& row : corrected) {
            sqlite3_bind_text(update, 1, row.Aro.constData(), int(row.Aro.size()), SQLITE_STATIC);
            sqlite3_bind_int64(update, 2, row.key);
            sqlite3_step(update);
            sqlite3_reset(update);
        }
        sqlite3_finalize(update);
        file.execute("COMMIT");
    };
    // Its pages decrypted before it is measured, as warmUp() leaves the check's.
    file.execute(behindTheProgramsBack);
    correct();
    for (auto _ : run) {
        run.PauseTiming();
        file.execute(behindTheProgramsBack);
        run.ResumeTiming();
        correct();
    }
}
BENCHMARK(VerifyResultsFloor)->Apply(upToHuge);

} // namespace
} // namespace brivol::bench

#include "bench_computer.h"

#include "common/text.h"
#include "consultations/identity_check.h"
#include "consultations/windows/identity_check_window.h"
#include "ui/desktop.h"

#include <QPushButton>

namespace brivol::bench {
namespace {

using namespace consultations;

constexpr int competitions = 20;
constexpr int resultsPerCompetition = 500;

/// A work file of 10,000 results, 500 gymnasts in each of 20 competitions, whose data agree: a press of
/// Correct goes through every row to the end.
struct CheckedConsultation {
    CheckedConsultation() {
        const QString path = pc.path("temp.mdb");
        pc.station.open(pc.station.folder().consultationTemplate()).copyTo(path);
        work.emplace(pc.station.open(path));
        Transaction write(*work);
        for (int competition = 1; competition <= competitions; ++competition) {
            const QString title = QString("COMPETITION %1").arg(competition);
            listing.push_back({title, pc.path(title + ".mdb")});
            for (int gymnast = 0; gymnast < resultsPerCompetition; ++gymnast) {
                work->insert(
                    "Notes",
                    {{"Competicio", title},
                     {"Id_Compe", competition},
                     {"Cognoms",
                      QString("Surname%1 Name%2").arg(gymnast, 4, 10, QChar(u'0')).arg(gymnast % 37)},
                     {"Licencia", 10000 + gymnast},
                     {"Dataneix", QDate(2010 + gymnast % 6, 1 + gymnast % 12, 1 + gymnast % 28)},
                     {"Categoria", QString("Category %1").arg(gymnast % 8)},
                     {"Club", QString("Club %1").arg(gymnast % 50)},
                     {"Fed", "CAT"},
                     {"Total", " 12.500"}});
            }
        }
        write.commit();
    }

    BenchComputer pc{samples::Size::Usual};
    ui::Desktop desktop{pc.station};
    std::optional<Database> work;
    Listing listing;
    ConsultationOptions options;
};

/// The floor: the 10,000 rows of `Notes` read in the check's order.
void CorrectFloor(benchmark::State& run) {
    CheckedConsultation consultation;
    for (auto _ : run)
        benchmark::DoNotOptimize(readCheckRows(*consultation.work));
}
BENCHMARK(CorrectFloor)->UseRealTime();

/// A press of Correct that goes through the 10,000 rows, reads them again and says that all is well.
void PressCorrect(benchmark::State& run) {
    CheckedConsultation consultation;
    ConsulControl window(consultation.desktop, *consultation.work, consultation.listing,
                         consultation.options);
    window.show();
    auto* BtControl = window.findChild<QPushButton*>("BtControl");
    run.counters["MB"] = addedMegabytes([&] { BtControl->click(); });
    for (auto _ : run)
        BtControl->click();
    if (window.grid().recordCount() != competitions * resultsPerCompetition ||
        BtControl->text() != consultation.pc.station.text(Text::Correct))
        run.SkipWithError("the search stopped before the last row");
    window.close();
}
BENCHMARK(PressCorrect)->UseRealTime();

} // namespace
} // namespace brivol::bench

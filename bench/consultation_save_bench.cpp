#include "app/file_choice.h"
#include "app/records.h"
#include "bench_computer.h"
#include "consultations/build.h"

namespace brivol::bench {
namespace {

/// A consultation of 20 competitions of 500 entries, built without points or percentages, in the work file,
/// with a copy of it kept aside to put back before each save.
class BuiltConsultation {
public:
    BuiltConsultation() : pc(samples::Size::Usual) {
        app::saveOwnClub(pc.station.general(), {{"club", "Girona"}, {"Fotos", QByteArray(50'000, 'x')}});
        consultations::BuildRequest request;
        request.options.ChPunts = false;
        request.options.ChPercent = false;
        request.options.TxNum = "3";
        for (int number = 1; number <= 20; ++number) {
            const QString path = pc.path(QString("Competition %1.mdb").arg(number));
            pc.competition().copyTo(path);
            request.listing.push_back({QString::number(number), path});
        }
        const consultations::BuildOutcome outcome = consultations::buildConsultation(pc.station, request, {});
        if (!outcome.ranked)
            throw std::runtime_error("the consultation ranked nobody");
        options = request.options;
        listing = request.listing;
        QFile::copy(work(), pc.path("built.mdb"));
    }

    QString work() const { return consultations::workFile(pc.station); }
    void putBack() {
        QFile::remove(work());
        QFile::copy(pc.path("built.mdb"), work());
    }

    BenchComputer pc;
    consultations::ConsultationOptions options;
    consultations::Listing listing;
};

/// The save: the target looked at, the work file copied beside it with its fields and renamed over it, the
/// saved file opened and its marks read. Target: 0.3 s.
void SaveConsultation(benchmark::State& run) {
    BuiltConsultation built;
    app::RecentFiles recent(built.pc.settings);
    for (auto _ : run) {
        run.PauseTiming();
        built.putBack();
        run.ResumeTiming();
        if (!app::DESARCONSULTA(built.pc.station, recent, built.options, built.listing))
            run.SkipWithError("not saved");
    }
}
BENCHMARK(SaveConsultation)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

/// The floor of the save: copying the work file into a new file.
void CopyWorkFile(benchmark::State& run) {
    BuiltConsultation built;
    for (auto _ : run) {
        built.pc.station.open(built.work()).copyTo(built.pc.path("copy.mdb"));
        run.PauseTiming();
        QFile::remove(built.pc.path("copy.mdb"));
        run.ResumeTiming();
    }
}
BENCHMARK(CopyWorkFile)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

} // namespace
} // namespace brivol::bench

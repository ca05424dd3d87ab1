#include "app/records.h"
#include "app/windows/start_up.h"
#include "app/windows/wiring/wiring.h"
#include "bench_computer.h"
#include "data/file_key.h"
#include "ui/application.h"

#include <QBuffer>

namespace brivol::bench {
namespace {

/// Takes the computer through its first start, so that no later one asks anything.
void install(BenchComputer& pc) {
    ui::Desktop desktop(pc.station);
    app::startUp(desktop);
    QImage logo(400, 400, QImage::Format_RGB32);
    logo.fill(Qt::blue);
    QBuffer encoded;
    logo.save(&encoded, "PNG");
    app::saveOwnClub(pc.station.general(), {{"club", "Girona"}, {"Fotos", encoded.data()}});
}

void showAndPaint(QWidget& window) {
    window.showMaximized();
    QCoreApplication::processEvents();
}

void StartEmptyMainWindow(benchmark::State& run) {
    for (auto _ : run) {
        QMainWindow window;
        showAndPaint(window);
    }
}
BENCHMARK(StartEmptyMainWindow)->Iterations(1)->UseRealTime();

/// Run once, since only the first run loads the icons and the fonts. Target: 0.3 s over the empty window.
void StartProgram(benchmark::State& run) {
    BenchComputer pc(samples::Size::Usual);
    install(pc);
    for (auto _ : run) {
        forgetFileKeys(); // A start derives each file's key again.
        ui::applyLook();
        Settings settings(pc.path("settings.conf"));
        Workstation station({pc.station.folder(), pc.station.locale(), [] { return QDateTime(); }}, settings,
                            pc.station.prompts());
        ui::Desktop desktop(station);
        app::startUp(desktop);
        app::MDIForm1 mainWindow(desktop);
        app::wireWindows(mainWindow);
        showAndPaint(mainWindow);
    }
}
BENCHMARK(StartProgram)->Iterations(1)->UseRealTime();

/// From the recent list, two copies in turn. Target: 0.3 s for the large competition.
void OpenCompetition(benchmark::State& run) {
    BenchComputer pc(run);
    install(pc);
    pc.competition().copyTo(pc.path("Copy.mdb"));
    app::RecentFiles recent(pc.settings);
    recent.AfegirFitxerRecent(pc.path("Copy.mdb"));
    recent.AfegirFitxerRecent(pc.state().NomBaseDades);

    ui::Desktop desktop(pc.station);
    app::MDIForm1 mainWindow(desktop);
    app::wireWindows(mainWindow);
    showAndPaint(mainWindow);
    for (auto _ : run) {
        run.PauseTiming();
        // Each opening is the first of its file's; the stores' keys were derived at the start.
        for (const QString& path : {pc.path("Copy.mdb"), QString(pc.state().NomBaseDades)})
            forgetFileKey(path, pc.settings.databasePassword());
        run.ResumeTiming();
        mainWindow.findChild<QAction*>("MnuFitxerInsert(1)")->trigger();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(OpenCompetition)->Apply(usualAndLarge);

} // namespace
} // namespace brivol::bench

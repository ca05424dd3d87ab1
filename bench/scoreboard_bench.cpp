// The scoreboard on the hall's screen of 1920 x 1080, beside the yardsticks of the same work: the window's
// own picture (`grab()`), and the reading of a list's rows.

#include "bench_computer.h"
#include "c_api.h"
#include "classification/standings.h"
#include "data/entry_filter.h"
#include "ranking/ranks.h"
#include "ranking/teams.h"
#include "scoreboard/layout_store.h"
#include "scoreboard/resources.h"
#include "scoreboard/windows/scoreboard_tab.h"

#include <QApplication>
#include <QImageReader>
#include <QKeyEvent>
#include <QToolButton>

#include <malloc.h>
#include <sqlite3.h>

namespace brivol::bench {
namespace {

using namespace scoreboard;

/// Counts the statements and the connections of the engine while it lives.
class StatementCount {
public:
    StatementCount() {
        statements = opened = 0;
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(&onOpen));
    }
    ~StatementCount() { sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&onOpen)); }

    static inline std::atomic<int> statements = 0;
    static inline std::atomic<int> opened = 0;

private:
    static int onStatement(unsigned, void*, void*, void*) {
        ++statements;
        return 0;
    }
    static int onOpen(sqlite3* connection, const char**, const sqlite3_api_routines*) {
        ++opened;
        return sqlite3_trace_v2(connection, SQLITE_TRACE_STMT, onStatement, nullptr);
    }
};

/// The scoreboard over an organizer, on a screen of the hall's size, with the store of its layouts.
struct Hall {
    explicit Hall(const benchmark::State& run) : pc(run) {
        ranking::rankOpenFile(pc.station);
        generateLayoutStore(pc.station.folder(), pc.station.access());
        pc.settings.set("LlistatCompe/Monitor", 0);
        organizer.resize(1366, 768);
        organizer.show();
        tab.setParent(&organizer);
        tab.show();
        tab.OmplirCategories();
        tab.VISUALITZARPANEL(organizer, std::nullopt);
        panel().chooseCategory(0); // Every category.
        panel().showNormal();
        panel().setGeometry(0, 0, 1920, 1080);
        QApplication::processEvents();
    }

    Panel& panel() { return *tab.panel(); }
    void press(Qt::Key key) {
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(&panel(), &down);
    }
    void click(const QString& button) { tab.findChild<QToolButton*>(button)->click(); }

    BenchComputer pc;
    QWidget organizer;
    ScoreboardTab tab{pc.station};
};

/// The entries with a score on hoop, to announce one after another.
std::vector<int> scoredOnHoop(Database& competition) {
    std::vector<int> numbers;
    for (const Row& row : competition.query("SELECT Num FROM Rot WHERE Aparell = 2 AND Control = 1 "
                                            "AND TOTAL <> '' ORDER BY OrdrePas LIMIT 50"))
        numbers.push_back(row["Num"].toInt());
    return numbers;
}

/// From an accepted score to the score pane filled and the thumbnail taken.
void ScoreboardAnnounce(benchmark::State& run) {
    Hall hall(run);
    hall.press(Qt::Key_F2);
    const std::vector<int> numbers = scoredOnHoop(hall.pc.competition());
    size_t next = 0;
    for (auto _ : run)
        hall.tab.VISUALITZARPANEL(hall.organizer, numbers.at(next++ % numbers.size()), int(Apparatus::Aro));
}
BENCHMARK(ScoreboardAnnounce)->Apply(upToHuge);

/// Its floor, and that of every thumbnail: the window's picture.
void ScoreboardGrab(benchmark::State& run) {
    Hall hall(run);
    hall.tab.VISUALITZARPANEL(hall.organizer, scoredOnHoop(hall.pc.competition()).front(),
                              int(Apparatus::Aro));
    for (auto _ : run)
        benchmark::DoNotOptimize(hall.panel().grab());
}
BENCHMARK(ScoreboardGrab)->Apply(upToHuge);

/// The floor of a paging step: the picture of the list pane.
void ScoreboardListGrab(benchmark::State& run) {
    Hall hall(run);
    hall.click("TbPanelLlist(4)");
    for (auto _ : run)
        benchmark::DoNotOptimize(hall.panel().grab());
}
BENCHMARK(ScoreboardListGrab)->Apply(usualAndLarge);

/// A list of every category built and laid out on the list pane, without its thumbnail: its key, F3 for the
/// all-around, F4 for the teams and F6 for hoop.
void ScoreboardList(benchmark::State& run, Qt::Key key) {
    Hall hall(run);
    hall.press(key);
    for (auto _ : run)
        hall.press(key);
    run.counters["rows"] = double(hall.panel().listRows().size());
}
BENCHMARK_CAPTURE(ScoreboardList, allAround, Qt::Key_F3)->Apply(upToHuge);
BENCHMARK_CAPTURE(ScoreboardList, teams, Qt::Key_F4)->Apply(upToHuge);
BENCHMARK_CAPTURE(ScoreboardList, hoop, Qt::Key_F6)->Apply(upToHuge);

/// Their floors: the rows of the same lists read through the engine alone, with the one score that each row
/// shows, and the teams totalled for them as the list totals them: those of every category, kept in the file
/// only when they are the team window's own.
void ScoreboardListRows(benchmark::State& run, std::optional<Apparatus> apparatus, bool teams) {
    BenchComputer pc(run);
    ranking::rankOpenFile(pc.station);
    const EntryFilter all{{}, {}};
    if (!teams) {
        ListedRows listed(run, pc, all, apparatus, false);
        for (auto _ : run)
            benchmark::DoNotOptimize(listed.read());
        return;
    }
    const ranking::TeamRun everyCategory = ranking::categoryRun(pc.station, std::nullopt);
    const bool kept = everyCategory.selection == ranking::teamWindowRun(pc.station).selection;
    const auto total = [&] {
        return classification::totalTeams(pc.competition(), pc.state(), everyCategory, {all}, kept);
    };
    // The list has stored its totals at its first press, before it is measured: so have these.
    total();
    for (auto _ : run)
        benchmark::DoNotOptimize(total());
}
BENCHMARK_CAPTURE(ScoreboardListRows, allAround, std::nullopt, false)->Apply(upToHuge);
BENCHMARK_CAPTURE(ScoreboardListRows, teams, std::nullopt, true)->Apply(upToHuge);
BENCHMARK_CAPTURE(ScoreboardListRows, hoop, Apparatus::Aro, false)->Apply(upToHuge);

/// One page further through the all-around list, and its thumbnail; the counter is the statements it ran.
void ScoreboardPage(benchmark::State& run) {
    Hall hall(run);
    hall.click("TbPanelLlist(4)");
    const StatementCount count;
    for (auto _ : run) {
        hall.click("TbAvansar(13)");
        if (hall.panel().pager().FinalLlistat()) {
            run.PauseTiming();
            hall.click("TbPanelLlist(4)");
            count.statements = 0;
            run.ResumeTiming();
        }
    }
    run.counters["statements"] = double(count.statements);
}
BENCHMARK(ScoreboardPage)->Apply(usualAndLarge);

/// One second of the Go count on the score pane, and its thumbnail.
void ScoreboardClockTick(benchmark::State& run) {
    Hall hall(run);
    hall.tab.VISUALITZARPANEL(hall.organizer, scoredOnHoop(hall.pc.competition()).front(),
                              int(Apparatus::Aro));
    hall.tab.clocks().startExercise();
    const StatementCount count;
    for (auto _ : run)
        hall.tab.clocks().tick();
    run.counters["statements"] = double(count.statements);
}
BENCHMARK(ScoreboardClockTick)->Apply(usualAndLarge);

/// A look at a shared file that nobody has changed since; the counter is the connections it opened.
void ScoreboardFollowUpTick(benchmark::State& run) {
    Hall hall(run);
    hall.pc.competition().execute("UPDATE Rot SET Control = 0 WHERE RowKey % 10 = 0");
    hall.panel().followFile(5);
    hall.panel().followUpTick();
    const StatementCount count;
    for (auto _ : run)
        hall.panel().followUpTick();
    run.counters["opened"] = double(count.opened);
    run.counters["statements"] = double(count.statements);
}
BENCHMARK(ScoreboardFollowUpTick)->Apply(usualAndLarge);

/// A photograph of the hall's size as a resource of the key P, in a store written a while ago.
QString addPhotograph(Hall& hall, bool full) {
    const QString path = hall.pc.station.folder().dir().absoluteFilePath("podium.jpg");
    QImage photograph(1920, 1080, QImage::Format_RGB32);
    for (int y = 0; y < photograph.height(); ++y) {
        for (int x = 0; x < photograph.width(); ++x)
            photograph.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 256));
    }
    photograph.save(path, "JPG", 90);
    const QString store = layoutStorePath(hall.pc.station.folder());
    {
        Database layouts = hall.pc.station.open(store);
        addResource(
            layouts,
            {.Nom = "Podium", .Recurs = pictureKind, .Tecla = "P", .Direccio = path, .Completa = full});
    }
    std::filesystem::last_write_time(store.toStdU16String(),
                                     std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    return path;
}

/// A picture called up by its key letter, filling the screen or at its own size, and the thumbnail; the
/// counter is the connections it opened.
void ScoreboardPicture(benchmark::State& run, bool full) {
    Hall hall(run);
    addPhotograph(hall, full);
    hall.press(Qt::Key_P);
    const StatementCount count;
    for (auto _ : run)
        hall.press(Qt::Key_P);
    run.counters["opened"] = double(count.opened);
}
BENCHMARK_CAPTURE(ScoreboardPicture, full, true)->Arg(int(samples::Size::Usual))->UseRealTime();
BENCHMARK_CAPTURE(ScoreboardPicture, ownSize, false)->Arg(int(samples::Size::Usual))->UseRealTime();

/// Its floor: the file decoded.
void ScoreboardPictureDecode(benchmark::State& run) {
    Hall hall(run);
    const QString path = addPhotograph(hall, true);
    for (auto _ : run)
        benchmark::DoNotOptimize(QImageReader(path).read());
}
BENCHMARK(ScoreboardPictureDecode)->Arg(int(samples::Size::Usual))->UseRealTime();

/// What an activation of the organizer reads of the media resources: nothing while the store is as it was
/// last read, the store once after it has been written. The counter is the connections opened.
void ScoreboardResourceCombo(benchmark::State& run, bool changed) {
    Hall hall(run);
    addPhotograph(hall, true);
    hall.tab.BURCARRECURSPANEL();
    const std::filesystem::path store = layoutStorePath(hall.pc.station.folder()).toStdU16String();
    const StatementCount count;
    for (auto _ : run) {
        if (changed) {
            run.PauseTiming();
            last_write_time(store, last_write_time(store) + std::chrono::seconds(1));
            run.ResumeTiming();
        }
        hall.tab.BURCARRECURSPANEL();
    }
    run.counters["opened"] = benchmark::Counter(double(count.opened), benchmark::Counter::kAvgIterations);
}
BENCHMARK_CAPTURE(ScoreboardResourceCombo, unchanged, false)->Arg(int(samples::Size::Usual))->UseRealTime();
BENCHMARK_CAPTURE(ScoreboardResourceCombo, changed, true)->Arg(int(samples::Size::Usual))->UseRealTime();

/// What the scoreboard adds to a computer whose organizer has the file open: the all-around list of every
/// category, with the flags of 30 federations.
void ScoreboardMemory(benchmark::State& run) {
    BenchComputer pc(run);
    ranking::rankOpenFile(pc.station);
    generateLayoutStore(pc.station.folder(), pc.station.access());
    Database store = pc.station.open(layoutStorePath(pc.station.folder()));
    store.execute("UPDATE Llistats SET Visible = -1 WHERE NomObjecte IN ('Flags', 'Fed')");
    QDir().mkpath(pc.station.folder().flags());
    for (int federation = 0; federation < 30; ++federation) {
        const QString code = QString("F%1").arg(federation, 2, 10, QChar('0'));
        QImage flag(300, 200, QImage::Format_RGB32);
        flag.fill(QColor::fromHsv(federation * 12, 200, 220));
        flag.save(QDir(pc.station.folder().flags()).filePath(code + ".bmp"));
    }
    pc.competition().execute("UPDATE gim SET Fed = 'F' || substr('0' || (RowKey % 30), -2)");
    QWidget organizer;
    organizer.resize(1366, 768);
    organizer.show();
    QApplication::processEvents();
    malloc_trim(0);
    const double before = residentMegabytes();
    for (auto _ : run) {
        ScoreboardTab tab(pc.station);
        tab.VISUALITZARPANEL(organizer, std::nullopt);
        Panel& panel = *tab.panel();
        panel.chooseCategory(0);
        panel.showNormal();
        panel.setGeometry(0, 0, 1920, 1080);
        QKeyEvent allAround(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier);
        QCoreApplication::sendEvent(&panel, &allAround);
        benchmark::DoNotOptimize(panel.grab());
        run.counters["MB"] = residentMegabytes() - before;
        run.counters["rows"] = double(panel.listRows().size());
        tab.closePanel();
        QApplication::processEvents();
    }
}
BENCHMARK(ScoreboardMemory)->Apply(usualAndLarge)->Iterations(1);

} // namespace
} // namespace brivol::bench

// The layout editor over a scoreboard of 1920 x 1080, beside the yardsticks of the same work: opening the
// layout store with a bare commit, and opening it with a read of the pane's table.

#include "bench_computer.h"
#include "ranking/ranks.h"
#include "scoreboard/layout_editing.h"
#include "scoreboard/windows/layout_editor.h"
#include "scoreboard/windows/list_layout_tab.h"
#include "scoreboard/windows/panel.h"

#include <QApplication>

namespace brivol::bench {
namespace {

using namespace scoreboard;

/// The scoreboard on the pane of a table, with the store of its layouts: the list pane shows the all-around
/// list of every category of the usual competition.
struct Scoreboard {
    explicit Scoreboard(LayoutTable table = LayoutTable::Notes) {
        generateLayoutStore(pc.station.folder(), pc.station.access());
        panel->setDesktop(desktop);
        panel->setGeometry(0, 0, 1920, 1080);
        panel->show();
        if (table == LayoutTable::Llistats) {
            ranking::rankOpenFile(pc.station);
            panel->receive();
            panel->chooseCategory(0);
            panel->Tag = {Word::List, int(ListKind::AllAround)};
            panel->receive();
        }
        QApplication::processEvents();
    }
    ~Scoreboard() { delete panel; }

    LayoutEditorHost host(LayoutTable table) {
        return {.shown = table == LayoutTable::Crono      ? Pane::PnCrono
                         : table == LayoutTable::Llistats ? Pane::FrNotes
                                                          : Pane::PnLocal,
                .apply = [this](LayoutTable applied, const LayoutRows& stored) {
                    panel->applyEditedLayout(applied, stored);
                }};
    }

    BenchComputer pc{samples::Size::Usual};
    ui::Desktop desktop{pc.station};
    Clocks clocks;
    ListSwitches switches;
    formats::Pictures pictures{pc.station.folder()};
    Panel* panel = new Panel(pc.station, clocks, switches, pictures);
};

/// Save and Apply of a pane with one cell changed: the store written in one transaction and the pane laid
/// out again from it. Target: at most 15 ms over LayoutStoreCommit.
/// On the list pane, the list is built again too.
void LayoutSaveAndApply(benchmark::State& run, LayoutTable table) {
    Scoreboard hall(table);
    LayoutEditor editor(hall.desktop, hall.host(table));
    editor.show();
    QApplication::processEvents();
    ListLayoutTab* list = editor.listTab();
    LayoutGrid& grid = list                          ? *list->findChild<LayoutGrid*>("SgLlistat")
                       : table == LayoutTable::Crono ? editor.SgLlistatC()
                                                     : editor.SgNotes();
    int left = 1000;
    for (auto _ : run) {
        grid.setStoredValue(1, ColLeft, ++left);
        if (!(list ? list->saveAndApply() : editor.saveAndApply(table)))
            run.SkipWithError("The save failed.");
        QApplication::processEvents();
    }
    if (list)
        run.counters["rows"] = double(hall.panel->listRows().size());
}
BENCHMARK_CAPTURE(LayoutSaveAndApply, score, LayoutTable::Notes)->UseRealTime();
BENCHMARK_CAPTURE(LayoutSaveAndApply, list, LayoutTable::Llistats)->UseRealTime();
BENCHMARK_CAPTURE(LayoutSaveAndApply, clock, LayoutTable::Crono)->UseRealTime();

/// Its floor: the store opened, one value of a row written and committed.
void LayoutStoreCommit(benchmark::State& run, LayoutTable table) {
    Scoreboard hall;
    int left = 1000;
    for (auto _ : run) {
        Database store = openLayoutStore(hall.pc.station.folder(), hall.pc.station.access());
        Transaction write(store);
        store.update(tableName(table), liveRows(store, table)[1].key(), {{"Left", ++left}});
        write.commit();
    }
}
BENCHMARK_CAPTURE(LayoutStoreCommit, score, LayoutTable::Notes)->UseRealTime();
BENCHMARK_CAPTURE(LayoutStoreCommit, list, LayoutTable::Llistats)->UseRealTime();
BENCHMARK_CAPTURE(LayoutStoreCommit, clock, LayoutTable::Crono)->UseRealTime();

/// Opening the editor on a pane, until it is drawn. Target: at most twice LayoutStoreRead.
void LayoutEditorOpen(benchmark::State& run, LayoutTable table) {
    Scoreboard hall(table);
    for (auto _ : run) {
        LayoutEditor editor(hall.desktop, hall.host(table));
        editor.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(editor.grab());
        editor.close();
    }
}
BENCHMARK_CAPTURE(LayoutEditorOpen, score, LayoutTable::Notes)->UseRealTime();
BENCHMARK_CAPTURE(LayoutEditorOpen, list, LayoutTable::Llistats)->UseRealTime();
BENCHMARK_CAPTURE(LayoutEditorOpen, clock, LayoutTable::Crono)->UseRealTime();

/// Its floor: the store opened and the pane's table read.
void LayoutStoreRead(benchmark::State& run, LayoutTable table) {
    Scoreboard hall;
    for (auto _ : run)
        benchmark::DoNotOptimize(readLayout(hall.pc.station.folder(), hall.pc.station.access(), table));
}
BENCHMARK_CAPTURE(LayoutStoreRead, score, LayoutTable::Notes)->UseRealTime();
BENCHMARK_CAPTURE(LayoutStoreRead, list, LayoutTable::Llistats)->UseRealTime();
BENCHMARK_CAPTURE(LayoutStoreRead, clock, LayoutTable::Crono)->UseRealTime();

} // namespace
} // namespace brivol::bench

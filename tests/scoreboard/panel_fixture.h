#pragma once

#include "ranking/ranks.h"
#include "scoreboard/layout_store.h"
#include "scoreboard/windows/panel.h"
#include "support/windows/window_test.h"

namespace brivol::scoreboard {

/// A scoreboard of 1920 x 1080 on a competition of one entry, Ana, with a score on hoop, and the layout
/// store.
class PanelTest : public test::WindowTest {
protected:
    PanelTest() {
        generateLayoutStore(pc.station.folder(), pc.station.access());
        const int ana = samples::addEntry(file, {"Ana", "Junior", "Reus", {{Apparatus::Aro, "12.5"}}});
        samples::addSheet(file, ana, Apparatus::Aro,
                          {{"TOTAL", "12.500"}, {"TOTALD", "5.000"}, {"Control", 1}});
        ranking::CalcularRanquins(file, ranking::sharedOptions(pc.station));
        pc.reload();
        panel->resize(1920, 1080);
        panel->show();
    }

    Database& file = pc.newCompetition();
    Clocks clocks;
    ListSwitches switches;
    formats::Pictures pictures{pc.station.folder()};
    QPointer<Panel> panel = new Panel(pc.station, clocks, switches, pictures);
};

} // namespace brivol::scoreboard

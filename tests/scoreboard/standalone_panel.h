#pragma once

// A scoreboard of its own, with the clocks, switches and pictures that an organizer would lend it.

#include "scoreboard/windows/panel.h"
#include "support/test_computer.h"
#include "ui/desktop.h"

#include <QPointer>

namespace brivol::test {

struct StandalonePanel {
    explicit StandalonePanel(TestComputer& pc)
        : pictures(pc.station.folder()),
          panel(new scoreboard::Panel(pc.station, clocks, switches, pictures)) {}

    /// Shows it over the operator's screen, as its first start does.
    void show(ui::Desktop& desktop) {
        panel->setDesktop(desktop);
        panel->resize(1920, 1080);
        panel->show();
        panel->receive();
    }

    scoreboard::Clocks clocks;
    scoreboard::ListSwitches switches;
    formats::Pictures pictures;
    QPointer<scoreboard::Panel> panel;
};

} // namespace brivol::test

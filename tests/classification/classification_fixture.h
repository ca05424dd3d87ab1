#pragma once

#include "ranking/ranks.h"
#include "support/windows/window_test.h"
#include "ui/window.h"

#include <QMdiArea>

namespace brivol::test {

/// A frame with an area for the classification windows, and a small ranked competition to show in them.
class ClassificationTest : public WindowTest {
protected:
    ClassificationTest() {
        area->setActivationOrder(QMdiArea::ActivationHistoryOrder);
        frame.setCentralWidget(area);
        frame.resize(1366, 700);
        frame.show();
    }

    /// Girona has Ana, Berta and Eva, and a group; L'Escala has Cris and Dana, the only senior.
    Database& fillCompetition() {
        using enum Apparatus;
        Database& file = pc.newCompetition();
        file.updateOnlyRow("Dades", {{"NumGm", 3}, {"NumPar", 3}, {"NumNt", 2}, {"RanquinCat", false}});
        for (const samples::Entry& entry : std::initializer_list<samples::Entry>{
                 {"Ana", "Junior", "Girona", {{Aro, "12.5"}, {Pilota, "11"}}},
                 {"Berta", "Junior", "Girona", {{Aro, "12.5"}, {Pilota, "9.25"}}},
                 {"Cris", "Junior", "L'Escala", {{Aro, "9.5"}, {Pilota, "13"}}},
                 {"Dana", "Senior", "L'Escala", {{Aro, "0"}}},
                 {"Eva", "Junior", "Girona", {{Aro, "8"}}},
                 {"Girona A", "Junior", "Girona", {{Pilota, "15"}}, true}})
            samples::addEntry(file, entry);
        pc.reload();
        pc.state().NumClassificats = 6;
        ranking::rankOpenFile(pc.station);
        return pc.station.competition();
    }

    template <typename Child, typename... Arguments>
    Child& open(const Arguments&... arguments) {
        auto* child = new Child(desktop, arguments...);
        area->addSubWindow(child);
        child->bringForward();
        processEvents();
        return *child;
    }

    static QString caption(QWidget& window, const QString& label) {
        return find<QLabel>(window, label).text();
    }

    ui::FrameWindow frame{desktop, "MDIForm1"};
    QMdiArea* area = new QMdiArea;
};

} // namespace brivol::test

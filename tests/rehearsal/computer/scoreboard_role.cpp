#include "computer.h"
#include "faults.h"
#include "roles.h"
#include "scoreboard/windows/panel.h"
#include "support/windows/user.h"

#include <QDeadlineTimer>

#include <thread>

namespace brivol::rehearsal {
namespace {

using scoreboard::Panel;

/// What the score pane shows, as the rehearsal reads it: "Num|apparatus|LbPunts|LbExe|LbJut|LbEle|LbRan".
QString scorePane(const Panel& panel) {
    QStringList shown{QString::number(panel.state().NumGimnasta), QString::number(panel.shownApparatus())};
    for (const char* label : {"LbPunts", "LbExe", "LbJut", "LbEle", "LbRan"})
        shown << panel.caption(label);
    return shown.join(u'|');
}

/// Each category's all-around list as the scoreboard shows it: "Categoria:Dorsal place score,...".
void reportLists(Panel& panel) {
    for (int index = 1; index < std::ssize(panel.categories()); ++index) {
        panel.chooseCategory(index);
        panel.Tag = {scoreboard::Word::List, int(scoreboard::ListKind::AllAround)};
        panel.receive();
        test::processEvents();
        QStringList rows;
        for (const scoreboard::ListRow& row : panel.listRows())
            rows << QString("%1 %2 %3").arg(row.Dorsal.value_or(0)).arg(row.place).arg(row.score);
        report("listed", panel.categories().at(index) + u':' + rows.join(u','));
    }
}

/// Gives the follow-up's ticks, as often as a terminal may validate a score, until the rehearsal's line and
/// then three seconds with nothing new (a share may keep the file's time in whole seconds); then lists.
void follow(Panel& panel) {
    report("showing");
    QString last;
    std::optional<QDeadlineTimer> ending;
    while (!ending || !ending->hasExpired()) {
        if (!ending && takeLine())
            ending.emplace(std::chrono::seconds(3));
        panel.followUpTick();
        test::processEvents();
        if (const QString shown = scorePane(panel); shown != last) {
            last = shown;
            report("shown", shown);
            // What the file has validated meanwhile is still to be shown.
            if (ending)
                ending->setRemainingTime(std::chrono::seconds(3));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    reportLists(panel);
}

} // namespace

void runScoreboard(const QDir& home, const QString& path) {
    Computer computer(home, {.Terminal = TerminalRole::Control});
    organizer::Form2* window = computer.open(path) ? computer.openOrganizer().data() : nullptr;
    if (!window)
        throw std::runtime_error("the organizer did not open");
    bool shown = false;
    // Over the organizer it is modal: the whole follow-up is played in it.
    computer.modals.expect("Panel", [&](QWidget& scoreboard) {
        shown = true;
        follow(dynamic_cast<Panel&>(scoreboard));
        scoreboard.close();
    });
    test::trigger(*window, "MnuOpcionsMarcador");
    if (!shown)
        throw std::runtime_error("the scoreboard did not open");
}

} // namespace brivol::rehearsal

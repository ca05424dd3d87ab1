#include "computer.h"
#include "faults.h"
#include "roles.h"
#include "scoreboard/windows/panel.h"
#include "support/windows/user.h"

#include <QDeadlineTimer>

#include <map>
#include <set>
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

using Exercise = std::pair<int, int>; ///< Num, apparatus.

/// What `read` gives in a read transaction of `competition`, tried again while another computer holds it.
template <typename Read>
auto retried(Database& competition, const Read& read) {
    for (;;) {
        try {
            const Transaction transaction(competition, Transaction::Mode::Read);
            return read();
        } catch (const DatabaseError&) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }
}

/// The exercises that `competition` has not validated, in order of passage.
std::vector<Exercise> unvalidated(Database& competition) {
    return retried(competition, [&] {
        std::vector<Exercise> exercises;
        for (const Row& sheet : competition.query("SELECT Num, Aparell FROM Rot WHERE Control = 0 AND "
                                                  "Aparell BETWEEN 1 AND 6 ORDER BY +OrdrePas, RowKey"))
            exercises.emplace_back(sheet[0].toInt(), sheet[1].toInt());
        return exercises;
    });
}

std::set<Exercise> asSet(const std::vector<Exercise>& exercises) {
    return {exercises.begin(), exercises.end()};
}

/// The rehearsal's own account of what the follow-up had to show, read through a handle of its own: what was
/// validated before the scoreboard built its list is not awaited. The file is read just before the scoreboard
/// opens and again once it has built that list, so what was validated in between may be awaited or not.
struct Account {
    Account(Database& file, std::set<Exercise> unvalidatedBefore)
        : competition(file), before(std::move(unvalidatedBefore)), awaited(unvalidated(file)),
          sheets(retried(file, [&] {
              return file.queryValue("SELECT count(*) FROM Rot WHERE Aparell BETWEEN 1 AND 6").toInt();
          })) {
        for (int index = 0; index < std::ssize(awaited); ++index)
            position[awaited[index]] = index;
    }

    /// Before a tick, now and then, so that a score shown ahead of one validated earlier in the order of
    /// passage is found.
    void sample() { pendingAtSample = asSet(unvalidated(competition)); }
    void heard(Exercise exercise) {
        if (pendingAtSample && position.contains(exercise)) {
            for (int index = 0; index < position.at(exercise); ++index)
                if (!shown.contains(awaited[index]) && !pendingAtSample->contains(awaited[index]))
                    ++outOfOrder;
        }
        pendingAtSample.reset();
        shown.insert(exercise);
    }
    /// A tick that failed to read and showed nothing: the exercise that it was to show, if one is validated.
    void failed() {
        ++failedTicks;
        pendingAtSample.reset();
        const std::set<Exercise> now = asSet(unvalidated(competition));
        for (const Exercise& exercise : awaited)
            if (!shown.contains(exercise) && !now.contains(exercise)) {
                failedOn.insert(exercise);
                break;
            }
    }

    /// "awaited A required R shown S missing M lost L left F opening O before B shownOpening P shownBefore X
    /// failedTicks T outOfOrder U hidden H", and the first of those missing.
    QString figures() const {
        const std::set<Exercise> after = asSet(awaited);
        const std::set<Exercise> now = asSet(unvalidated(competition));
        int required = 0, missing = 0, lost = 0, opening = 0, shownBefore = 0, shownRequired = 0;
        QStringList first;
        for (const Exercise& exercise : awaited) {
            if (now.contains(exercise))
                continue;
            ++required;
            if (shown.contains(exercise)) {
                ++shownRequired;
                continue;
            }
            ++missing;
            lost += failedOn.contains(exercise);
            if (first.size() < 10)
                first << QString("%1/%2").arg(exercise.first).arg(exercise.second);
        }
        int shownOpening = 0;
        for (const Exercise& exercise : before) {
            opening += !after.contains(exercise);
            shownOpening += !after.contains(exercise) && shown.contains(exercise);
        }
        for (const Exercise& exercise : shown)
            shownBefore += !before.contains(exercise);
        return QString("awaited %1 required %2 shown %3 missing %4 lost %5 left %6 opening %7 before %8 "
                       "shownOpening %9 shownBefore %10 failedTicks %11 outOfOrder %12 hidden %13 first %14")
            .arg(awaited.size())
            .arg(required)
            .arg(shownRequired)
            .arg(missing)
            .arg(lost)
            .arg(missing - lost)
            .arg(opening)
            .arg(sheets - int(before.size()))
            .arg(shownOpening)
            .arg(shownBefore)
            .arg(failedTicks)
            .arg(outOfOrder)
            .arg(hiddenFromALook)
            .arg(first.join(u','));
    }

    Database& competition;
    std::set<Exercise> before;     ///< Not validated before the scoreboard opened.
    std::vector<Exercise> awaited; ///< Not validated once it follows.
    int sheets;
    std::map<Exercise, int> position;
    std::set<Exercise> shown;
    std::set<Exercise> failedOn;
    std::optional<std::set<Exercise>>
        pendingAtSample; ///< Not validated at the last sample, until the next show.
    int failedTicks = 0;
    int outOfOrder = 0;
    int hiddenFromALook = 0; ///< Shows that a look at the pane after each tick would not have seen.
};

/// Gives the follow-up's ticks, as often as a terminal may validate a score, until the rehearsal's line and
/// then three seconds with nothing new (a share may keep the file's time in whole seconds); then accounts
/// and lists. Each change of the score pane is heard as the panel makes it: its own timer ticks too, while
/// events are let run, and may show the next score before a look at the pane after the tick.
void follow(Panel& panel, Account& account) {
    report("showing");
    QString last;
    int shows = 0;
    const QMetaObject::Connection hearing = QObject::connect(&panel, &Panel::shown, [&] {
        if (const QString shown = scorePane(panel); shown != last) {
            last = shown;
            report("shown", shown);
            // Before any look-up, or on a sheet with no score yet, the pane shows no score.
            if (!panel.caption("LbPunts").isEmpty())
                account.heard({panel.state().NumGimnasta, panel.shownApparatus()});
            ++shows;
        }
    });
    std::optional<QDeadlineTimer> ending;
    QDeadlineTimer sampling;
    while (!ending || !ending->hasExpired()) {
        if (!ending && takeLine())
            ending.emplace(std::chrono::seconds(3));
        if (sampling.hasExpired()) {
            account.sample();
            sampling.setRemainingTime(std::chrono::milliseconds(250));
        }
        const int quiet = quietFailures();
        shows = 0;
        panel.followUpTick();
        test::processEvents();
        if (shows > 0) {
            account.hiddenFromALook += shows - 1;
            // What the file has validated meanwhile is still to be shown.
            if (ending)
                ending->setRemainingTime(std::chrono::seconds(3));
        } else if (quietFailures() != quiet) {
            account.failed();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    QObject::disconnect(hearing);
    report("account", account.figures());
    reportLists(panel);
}

} // namespace

void runScoreboard(const QDir& home, const QString& path) {
    Computer computer(home, {.Terminal = TerminalRole::Control});
    organizer::Form2* window = computer.open(path) ? computer.openOrganizer().data() : nullptr;
    if (!window)
        throw std::runtime_error("the organizer did not open");
    Database own = computer.station.open(path);
    std::set<Exercise> before = asSet(unvalidated(own));
    bool shown = false;
    // Over the organizer it is modal: the whole follow-up is played in it.
    computer.modals.expect("Panel", [&](QWidget& scoreboard) {
        shown = true;
        Account account(own, std::move(before));
        follow(dynamic_cast<Panel&>(scoreboard), account);
        scoreboard.close();
    });
    test::trigger(*window, "MnuOpcionsMarcador");
    if (!shown)
        throw std::runtime_error("the scoreboard did not open");
}

} // namespace brivol::rehearsal

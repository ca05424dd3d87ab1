/*
 * Plays operators at a judging desk: one types marks for the unscored sheets of an apparatus, one
 * types a single sheet that another computer may score meanwhile, and one follows the file until
 * nothing is left unvalidated. Each starts a whole Computer, gets its organizer from openDesk and
 * drives the window by typed keys or explicit ticks. The judging desk's accepted signal tells the
 * role that a score went in.
 */
#include "computer.h"
#include "faults.h"
#include "rehearsal/planned_marks.h"
#include "rehearsal/until_unlocked.h"
#include "roles.h"
#include "scoring/windows/follower.h"
#include "support/windows/user.h"

#include <QDeadlineTimer>

#include <thread>

namespace brivol::rehearsal {
namespace {

using scoring::AcceptedScore;
using scoring::JudgingDesk;

// A refused file and an organizer that closed again at once end in the same exception, so callers
// have no null to check.
organizer::Form2& openDesk(Computer& computer, const QString& path) {
    organizer::Form2* window = computer.open(path) ? computer.openOrganizer().data() : nullptr;
    if (!window)
        throw std::runtime_error("the organizer did not open");
    return *window;
}

// The flags are set for the apparatus to leave out: the comparison is false for the given one
// alone.
OrganizerOptions terminalOf(Apparatus apparatus) {
    OrganizerOptions options{.Terminal = TerminalRole::Apparatus};
    for (const Apparatus other : allApparatus)
        options.SenseAcces[other] = other != apparatus;
    return options;
}

/// The rehearsal's own look at the file, which meets the other computers as the program's does. Nothing
/// when another computer holds the file for longer than the program waits.
template <class Read>
auto lookAt(Read read, QString* holder = nullptr) -> std::optional<decltype(read())> {
    try {
        return read();
    } catch (const DatabaseError& error) {
        if (error.kind() != DatabaseError::Kind::Locked)
            throw;
        if (holder)
            *holder = error.what();
        return std::nullopt;
    }
}

} // namespace

void runTerminal(const QDir& home, const QString& path, Apparatus apparatus,
                 const std::optional<Fate>& fate) {
    Computer computer(home, terminalOf(apparatus));
    organizer::Form2& window = openDesk(computer, path);
    QObject::connect(&window.judgingDesk(), &JudgingDesk::accepted, [](const AcceptedScore& score) {
        report("accepted", QString::number(score.sheet.exercise.Num));
    });

    bool struck = false;
    const QStringList unscored = untilUnlocked([&] {
        return computer.station.competition().queryTexts(
            "SELECT Num FROM Rot WHERE Aparell = ? AND Control = 0 ORDER BY OrdrePas", {apparatus});
    });
    for (const QString& Num : unscored) {
        report("typing", Num);
        // The exchange is evaluated only once the number is reached, so the strike comes a single
        // time. With a fate at 12 and sheets 5, 14, 12 in order of passage, 5 is typed normally,
        // 14 strikes and 12 finds struck already set.
        if (fate && Num.toInt() >= fate->Num && !std::exchange(struck, true))
            fate->strike();
        test::type(window, Num + u'\n' + PlannedMarks(Num.toInt(), apparatus).keys() + u'+');
    }
    // The strike may only have armed a kill that has not come yet, or no number was high enough; a
    // terminal with a fate must still not close in the normal way.
    if (fate)
        killNow();
    window.close();
    test::processEvents();
}

void runRival(const QDir& home, const QString& path, Apparatus apparatus, int Num, int panel, bool replace) {
    Computer computer(home, terminalOf(apparatus));
    computer.user.toQuestions = replace ? Answer::Yes : Answer::No;
    organizer::Form2& window = openDesk(computer, path);
    bool accepted = false;
    QObject::connect(&window.judgingDesk(), &JudgingDesk::accepted, [&] { accepted = true; });
    test::type(window, QString::number(Num) + u'\n');
    report("loaded", QString::number(Num));
    // The sheet stays loaded here while the rehearsal lets another computer store its marks;
    // typing straight on could leave nothing to replace or keep.
    awaitLine();
    test::type(window, PlannedMarks(Num, apparatus, panel).keys() + u'+');
    report(accepted ? "accepted" : "kept", QString::number(Num));
    window.close();
    test::processEvents();
}

void runControl(const QDir& home, const QString& path, std::optional<int> closeAfter) {
    Computer computer(home, {.Terminal = TerminalRole::Control});
    QPointer window = &openDesk(computer, path);
    int idleTicks = 0;
    int taken = 0;
    // Must be called for each organizer that is opened: the connection and the follower belong to
    // one window and do not carry over to the next.
    const auto follow = [&] {
        QObject::connect(&window->judgingDesk(), &JudgingDesk::accepted, [&](const AcceptedScore& score) {
            idleTicks = 0;
            ++taken;
            const auto [Num, apparatus] = score.sheet.exercise;
            const QString exercise = QString("%1 %2").arg(Num).arg(int(apparatus));
            report("taken", exercise);
            if (score.totalChanged)
                report("corrected", exercise);
        });
        // The timer takes over one score a second at most, so its ticks are given here.
        return &test::find<scoring::Follower>(*window, "LbRefresh");
    };
    scoring::Follower* follower = follow();
    report("following");

    Database& file = computer.station.competition();
    constexpr int patience = 2 * scoring::FileWatch::extraPasses;
    QDeadlineTimer held(std::chrono::minutes(1));
    while (idleTicks < patience) {
        if (closeAfter && taken >= *closeAfter) {
            closeAfter.reset();
            report("closing");
            // Closing ranks everything, as it does once any score has changed.
            computer.station.state().HiHaCanviResultats = true;
            window->close();
            test::processEvents();
            if (window && window->isVisible())
                throw std::runtime_error("the organizer did not close");
            window = computer.openOrganizer();
            if (!window)
                throw std::runtime_error("the organizer did not open again");
            follower = follow();
            const QStringList awaited = untilUnlocked(
                [&] { return file.queryTexts("SELECT Num || ' ' || Aparell FROM Rot WHERE Control = 0"); });
            report("reopened", awaited.join(u','));
        }
        // Counted before the tick, so that a score taken during it leaves exactly 0: from 4 the
        // count goes to 5, the handler resets it, and the look at the file is skipped.
        ++idleTicks;
        follower->ACTUALITZARMATRIU();
        test::processEvents();
        if (idleTicks == 0)
            continue;
        // What another computer holds may still be unvalidated.
        QString holder;
        // Two layers: an empty outer value means that the file was held, an empty inner one that
        // no sheet is left to validate. Only the second lets idle ticks add up to the patience.
        const auto pending =
            lookAt([&] { return file.queryRow("SELECT 1 FROM Rot WHERE Control = 0"); }, &holder);
        if (pending)
            held.setRemainingTime(std::chrono::minutes(1));
        else if (held.hasExpired())
            throw std::runtime_error(qPrintable("held for a minute on end: " + holder));
        if (!pending || *pending)
            idleTicks = 0;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

} // namespace brivol::rehearsal

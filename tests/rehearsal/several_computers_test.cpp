// Six terminals score the same gymnasts into one file and are killed as they do, while a control computer
// follows and ranks. Each is a process that runs the whole program, worked from its keyboard, with the
// program's own lock wait. They share the file on one computer, and again on a share that passes no
// byte-range lock between computers.

#include "computer_process.h"
#include "hall_scoreboard.h"
#include "planned_marks.h"
#include "ranking/ranks.h"
#include "samples/loopback_share.h"
#include "support/test_computer.h"
#include "until_unlocked.h"

#include <deque>

namespace brivol::rehearsal {
namespace {

using testing::ElementsAre;

struct Terminal {
    Terminal(const QString& home, Apparatus served, QString seat)
        : process(home), apparatus(served), file(std::move(seat)) {}

    ComputerProcess process;
    Apparatus apparatus;
    QString file;               ///< The competition, as this computer reaches it.
    std::multiset<int> killsAt; ///< The gymnasts at which it is still to be killed.
    std::set<int> accepted;
    int typing = 1;
    bool killed = false;
};

class SeveralComputers : public testing::Test {
protected:
    /// How the control computer (0) and each terminal (from 1) reach the competition.
    virtual QString seat(int /*computer*/) const { return path; }
    /// Whether a long transaction may outlast the program's lock wait.
    virtual bool sharesAreSlow() const { return false; }

    /// Unscored gymnasts in categories of about forty, and at least two; each performs on every apparatus
    /// that is served.
    void enter(int gymnasts, std::span<const Apparatus> served = allApparatus) {
        samples::createCompetition(path, pc.station.access(), [&](Database& competition) {
            competition.updateOnlyRow("Dades", {{"RanquinCat", true}, {"Desempat", true}});
            samples::addJudges(competition, 2, 1, 2);
            const int categories = 2 + gymnasts / 45;
            for (int index = 0; index < gymnasts; ++index) {
                const int Num = samples::addEntry(
                    competition, {QString("Gymnast %1").arg(index + 1),
                                  QString("Level %1").arg(index * categories / gymnasts), "Girona"});
                for (const Apparatus apparatus : served)
                    samples::addSheet(competition, Num, apparatus, {{"Subdivisio", 1}});
            }
        });
        file = Database::open(path, {pc.station.access().password, std::chrono::seconds(90)});
    }

    void seatTerminals(int gymnasts, int kills) {
        for (const Apparatus apparatus : allApparatus) {
            Terminal& terminal = terminals.emplace_back(pc.path(namesOf(apparatus).scoreField), apparatus,
                                                        seat(1 + int(terminals.size())));
            terminal.process.onReport = std::bind_front(&SeveralComputers::hear, this, std::ref(terminal));
            terminal.process.onEnd = std::bind_front(&SeveralComputers::restart, this, std::ref(terminal));
        }
        for (int kill = 0; kill < kills; ++kill)
            terminals[kill % terminals.size()].killsAt.insert(1 + int(random() % gymnasts));
    }

    void play(int closeAfter) {
        control.onReport = std::bind_front(&SeveralComputers::hearControl, this);
        scoreboard.overhear = [this](const QString& event, const QString& detail) {
            remember("scoreboard", event, detail);
            if (event == "waited" || event == "held")
                note(event, detail);
            figures["scoreboard's lock messages"] += event == "locked";
        };
        control.onEnd = [this](bool sound) {
            EXPECT_TRUE(sound) << control.output();
            finishScoreboard();
        };
        control.start(seat(0), {"control", "closing", QString::number(closeAfter)});
        std::vector computers{&control, &scoreboard.process};
        for (Terminal& terminal : terminals)
            computers.push_back(&terminal.process);
        runUntilAllHaveEnded(computers);
    }

    /// Once the others have ended, the scoreboard shows what is left and its lists.
    void finishScoreboard() {
        if (!control.isRunning() && std::ranges::none_of(terminals, [](const Terminal& terminal) {
                return terminal.process.isRunning();
            }))
            scoreboard.finish();
    }

    void start(Terminal& terminal) {
        QStringList role{"terminal", QString::number(int(terminal.apparatus))};
        if (!terminal.killsAt.empty()) {
            const bool inWrite = random() % 2;
            role << QString::number(terminal.killsAt.extract(terminal.killsAt.begin()).value())
                 << (inWrite ? "writes" : "milliseconds")
                 << QString::number(1 + random() % (inWrite ? 50 : 200));
        }
        terminal.killed = false;
        terminal.process.start(terminal.file, role);
    }

    void restart(Terminal& terminal, bool sound) {
        if (!terminal.killed) {
            EXPECT_TRUE(sound) << terminal.process.output();
            finishScoreboard();
            return;
        }
        ++figures["kills"];
        // Now, since typing her marks again would cover up what the kill has left.
        expectWholeOrNothing(terminal.typing);
        start(terminal);
    }

    void hear(Terminal& terminal, const QString& event, const QString& detail) {
        remember(QString("terminal %1").arg(int(terminal.apparatus)), event, detail);
        if (event == "typing") {
            terminal.typing = detail.toInt();
            EXPECT_FALSE(terminal.accepted.contains(terminal.typing)) << "An accepted score is gone";
        } else if (event == "accepted") {
            terminal.accepted.insert(detail.toInt());
        }
        terminal.killed |= event == "killed";
        note(event, detail);
    }

    void hearControl(const QString& event, const QString& detail) {
        remember("control", event, detail);
        if (event == "following") {
            scoreboard.process.installLike(control);
            // On a share, from a mount of the terminals'.
            scoreboard.start(seat(1));
            for (Terminal& terminal : terminals) {
                terminal.process.installLike(control);
                start(terminal);
            }
        } else if (event == "taken") {
            EXPECT_TRUE(taken.insert(detail).second) << "Taken over twice: " << qPrintable(detail);
        } else if (event == "reopened") {
            awaitedOnReopening = detail.split(u',', Qt::SkipEmptyParts);
        }
        note(event, detail);
    }

    /// What each computer said and when, for the account of a gymnast whose sheets are found torn.
    void remember(const QString& computer, const QString& event, const QString& detail) {
        static const QStringList told{"typing", "accepted", "killed", "torn", "taken", "closing",
                                      "locked", "message",  "quiet",  "held", "waited"};
        if (told.contains(event))
            timeline.push_back(QTime::currentTime().toString("HH:mm:ss.zzz ") + computer + ": " + event +
                               u' ' + detail.left(400));
    }

    /// Keeps a copy of the file and tells what the computers said of gymnast `Num`, once a round.
    void keepEvidence(int Num) {
        if (std::exchange(evidenceKept, true))
            return;
        const QString copy = QDir::temp().filePath(
            QString("torn-gymnast-%1-%2.mdb").arg(Num).arg(QDateTime::currentSecsSinceEpoch()));
        QFile::copy(path, copy);
        std::cout << "The file is kept as " << qPrintable(copy) << "; what was said of gymnast " << Num
                  << ":\n";
        const QRegularExpression mentions(QString("\\b%1\\b").arg(Num));
        for (const QString& line : timeline)
            if (const QString said = line.section(": ", 1);
                said.contains(mentions) || said.startsWith("killed") || said.startsWith("closing"))
                std::cout << "  " << qPrintable(line) << '\n';
    }

    /// A lock message is counted as "locked"; any other fails the round.
    void note(const QString& event, const QString& detail) {
        EXPECT_TRUE(event != "message" && event != "corrected") << qPrintable(event + u' ' + detail);
        if (event == "waited" || event == "held") {
            const int milliseconds = detail.section(u' ', 0, 0).toInt();
            if (milliseconds > figures[event])
                (event == "held" ? longestHold : longestWait) = detail;
            figures[event] = std::max(figures[event], milliseconds);
        } else {
            ++figures[event];
        }
    }

    /// Each of her sheets has all that was typed, and its score in her entry, or nothing of it.
    void expectWholeOrNothing(int Num, int panel = 0) {
        const Transaction read(*file, Transaction::Mode::Read);
        const Row entry = file->queryRow("SELECT * FROM gim WHERE Dorsal = ?", {Num}).value();
        std::optional<Score> total;
        for (const Row& sheet : file->query("SELECT * FROM Rot WHERE Num = ?", {Num})) {
            const auto apparatus = Apparatus(sheet["Aparell"].toInt());
            const PlannedMarks marks(Num, apparatus, panel);
            const bool validated = sheet["Control"].toInt() == 1;
            const std::pair<Value, Score> cells[] = {{sheet["D1"], marks.D1},
                                                     {sheet["D2"], marks.D2},
                                                     {sheet["A1"], marks.A1},
                                                     {sheet["E1"], marks.E1},
                                                     {sheet["E2"], marks.E2},
                                                     {sheet["TOTAL"], marks.score()},
                                                     {entry[namesOf(apparatus).scoreField], marks.score()}};
            for (const auto& [stored, planned] : cells) {
                const std::optional<Score> expected = validated ? std::optional(planned) : std::nullopt;
                EXPECT_EQ(stored.toScore(), expected)
                    << "Gymnast " << Num << ", apparatus " << int(apparatus);
                if (stored.toScore() != expected)
                    keepEvidence(Num);
            }
            if (validated)
                total = total.value_or(Score()) + marks.score();
        }
        EXPECT_EQ(entry["Total"].toScore(), total) << "Gymnast " << Num;
        if (entry["Total"].toScore() != total)
            keepEvidence(Num);
    }

    /// What held the lock long, the long waits, the kills (which may leave a lock file) and the lock
    /// messages, in the order they came.
    void tellOfLocks() const {
        std::cout << "The lock messages, the long holds and waits, and the kills:\n";
        for (const QString& line : timeline)
            if (const QString said = line.section(": ", 1);
                said.startsWith("locked") || said.startsWith("held") || said.startsWith("waited") ||
                said.startsWith("killed"))
                std::cout << "  " << qPrintable(line) << '\n';
    }

    QStringList ranks() {
        QString fields = "RanTot";
        for (const Apparatus apparatus : allApparatus)
            fields += " || ' ' || " + namesOf(apparatus).rankField;
        return file->queryTexts("SELECT Dorsal || ': ' || " + fields + " FROM gim ORDER BY RowKey");
    }

    /// The control computer closes its organizer, which ranks everything, half-way through.
    void playTheRound() {
        const int gymnasts = isLongRound() ? 834 : 12;
        const int kills = isLongRound() ? 200 : 12;
        const int sheets = gymnasts * int(allApparatus.size());
        enter(gymnasts);
        seatTerminals(gymnasts, kills);
        play(sheets / 2);

        EXPECT_THAT(file->queryTexts("PRAGMA integrity_check"), ElementsAre("ok"));
        EXPECT_EQ(figures["kills"], kills);
        EXPECT_EQ(file->queryValue("SELECT count(*) FROM Rot WHERE Control = 1"), sheets);
        EXPECT_EQ(file->queryValue("SELECT count(DISTINCT NumCon) FROM Rot"), sheets);
        for (int Num = 1; Num <= gymnasts; ++Num)
            expectWholeOrNothing(Num);
        // What was validated while the organizer was closed is not waited for again.
        EXPECT_EQ(figures["closing"], 1);
        for (const QString& exercise : awaitedOnReopening)
            EXPECT_TRUE(taken.contains(exercise)) << "Never taken over: " << qPrintable(exercise);
        // On a loaded machine the short round may wait longer than the program does, and then tries again;
        // so may any round on a share, where a ranking of everything reads the whole file through it.
        if (isLongRound() && !sharesAreSlow()) {
            EXPECT_EQ(figures["locked"], 0)
                << "An acceptance waited for the file longer than the program does";
            EXPECT_EQ(scoreboard.lockedOpening(), 0)
                << "The scoreboard's opening waited longer than the program does";
        }
        if (figures["locked"] + figures["scoreboard's lock messages"] > 0)
            tellOfLocks();

        const QStringList live = ranks();
        ranking::CalcularRanquins(*file, ranking::storedOptions(*file));
        EXPECT_THAT(live, testing::ElementsAreArray(ranks()));
        // Each sheet is given its marks once, so what it holds now is what the scoreboard may have shown.
        scoreboard.expectShownHeld(
            [&](const ShownScore& shown) { return shown == scorePaneOf(*file, shown.Num, shown.Aparell); });
        EXPECT_GT(scoreboard.scoresShown(), 0) << "The scoreboard never followed a score";
        scoreboard.expectEveryAwaitedScoreShown();
        scoreboard.expectListsRanked(*file);

        std::cout << sheets << " scores, " << figures["accepted"] << " of them reported as accepted; "
                  << figures["kills"] << " kills, " << figures["torn"]
                  << " of them in the middle of a write; longest wait for the lock "
                  << qPrintable(longestWait) << "; longest hold " << qPrintable(longestHold) << "; "
                  << figures["locked"] << " lock messages, and " << scoreboard.lockedOpening()
                  << " at the scoreboard's opening; the scoreboard showed " << scoreboard.figure("shown")
                  << " of the " << scoreboard.figure("required") << " scores validated once it followed, "
                  << scoreboard.figure("before") << " validated before it opened and "
                  << scoreboard.figure("opening") << " while it opened (" << qPrintable(scoreboard.account())
                  << ")\n";
    }

    /// Two computers load the same sheet, and the second stores its marks over those of the first: for
    /// gymnast 1 its operator agrees to replace them, for gymnast 2 not.
    void letTwoComputersWriteOneSheet() {
        enter(2, std::array{Apparatus::Aro});
        struct Rival {
            Rival(const QString& home, int gymnast) : process(home), Num(gymnast) {}
            ComputerProcess process;
            int Num;
            bool loaded = false;
        };
        std::deque<Rival> rivals; // The first and the second of gymnast 1, then of gymnast 2.
        std::map<int, QString> outcome;
        std::vector<ComputerProcess*> computers;
        for (const int Num : {1, 2}) {
            for (const int panel : {1, 2}) {
                Rival& rival = rivals.emplace_back(pc.path(QString("Rival %1 %2").arg(Num).arg(panel)), Num);
                Rival& first = rivals[2 * Num - 2];
                rival.process.onReport = [&, panel](const QString& event, const QString& detail) {
                    note(event, detail);
                    Rival& second = rivals[2 * rival.Num - 1];
                    rival.loaded |= event == "loaded";
                    if (event == "loaded" && first.loaded && second.loaded)
                        first.process.tell("store");
                    else if (event == "accepted" && panel == 1)
                        second.process.tell("store");
                    else if (panel == 2 && (event == "accepted" || event == "kept"))
                        outcome[rival.Num] = event;
                };
                rival.process.onEnd = [&](bool sound) {
                    EXPECT_TRUE(sound) << rival.process.output();
                    // So that the others do not wait for a computer that is gone.
                    for (Rival& other : rivals)
                        if (!sound)
                            other.process.tell("store");
                };
                // On a share, each from a mount of its own.
                rival.process.start(seat(panel == 1 ? 1 : 4),
                                    {"rival", QString::number(int(Apparatus::Aro)), QString::number(Num),
                                     QString::number(panel), Num == 1 ? "replace" : "keep"});
                computers.push_back(&rival.process);
            }
        }
        runUntilAllHaveEnded(computers);

        EXPECT_THAT(outcome, ElementsAre(std::pair(1, "accepted"), std::pair(2, "kept")));
        expectWholeOrNothing(1, 2);
        expectWholeOrNothing(2, 1);
        EXPECT_THAT(file->queryTexts("PRAGMA integrity_check"), ElementsAre("ok"));
    }

    /// Another computer's transaction validates a score and holds the lock file for longer than the program
    /// waits. The control computer's follow-up meets it at its ticks, with no message, and takes the score
    /// over once, after the transaction has ended.
    void holdALockAgainstTheFollowUp() {
        enter(2, std::array{Apparatus::Aro});
        Database holder = Database::open(path, pc.station.access());
        const auto validate = [&](int Num) {
            const PlannedMarks marks(Num, Apparatus::Aro);
            holder.execute("UPDATE Rot SET D1 = ?, D2 = ?, A1 = ?, E1 = ?, E2 = ?, TOTAL = ?, Control = 1 "
                           "WHERE Num = ? AND Aparell = ?",
                           {marks.D1.partialText(), marks.D2.partialText(), marks.A1.partialText(),
                            marks.E1.partialText(), marks.E2.partialText(), marks.score().apparatusText(),
                            Num, int(Apparatus::Aro)});
            holder.execute("UPDATE gim SET " + namesOf(Apparatus::Aro).scoreField +
                               " = ?, Total = ? WHERE Dorsal = ?",
                           {marks.score().apparatusText(), marks.score().totalText(), Num});
        };
        std::optional<Transaction> held;
        bool met = false;
        control.onReport = [&](const QString& event, const QString& detail) {
            if (event == "following") {
                untilUnlocked([&] {
                    held.reset();
                    held.emplace(holder);
                    validate(1);
                });
            } else if (event == "quiet" && held && detail.contains("the file is used by process")) {
                met = true;
                held->commit();
                held.reset();
            } else if (event == "taken") {
                EXPECT_FALSE(held) << "Taken over through another computer's lock";
                if (detail.startsWith("1 ")) {
                    // The control computer may still hold the file for what follows the take-over.
                    untilUnlocked([&] {
                        Transaction write(holder);
                        validate(2);
                        write.commit();
                    });
                }
            }
            hearControl(event, detail);
        };
        control.onEnd = [this](bool sound) { EXPECT_TRUE(sound) << control.output(); };
        control.start(seat(0), {"control"});
        runUntilAllHaveEnded({&control});

        EXPECT_TRUE(met) << "The lock was never met";
        EXPECT_EQ(figures["locked"], 0) << "A timer's read that meets a lock tries again without a message";
        EXPECT_EQ(std::ssize(taken), 2);
        expectWholeOrNothing(1);
        expectWholeOrNothing(2);
    }

    test::TestComputer pc{{.installed = false}};
    QString path = pc.path("Trophy.mdb");
    std::optional<Database> file;
    std::mt19937 random{roundSeed()};
    ComputerProcess control{pc.path("Control")};
    HallScoreboard scoreboard{pc.path("Scoreboard")};
    std::deque<Terminal> terminals;
    std::set<QString> taken;
    QStringList awaitedOnReopening; ///< What the control computer waits for after closing its organizer.
    QStringList timeline;
    bool evidenceKept = false;
    std::map<QString, int> figures; ///< How often each event has come; for a wait or a hold, the longest.
    QString
        longestHold; ///< How long the lock was held longest, what took it, and the slowest statement then.
    QString longestWait; ///< How long the longest wait for the lock lasted, and its statement.
};

/// The same round with a loopback share: a mount for the control computer, and one for each three terminals.
class SeveralComputersOnAShare : public SeveralComputers {
protected:
    SeveralComputersOnAShare() { path = share.served("Trophy.mdb"); }

    void SetUp() override {
        if (!share.unavailable().isEmpty())
            GTEST_SKIP() << "No share without shared locks can be had here, so it is not tried: "
                         << qPrintable(share.unavailable());
    }

    QString seat(int computer) const override {
        return share.mounted(computer == 0 ? 0 : 1 + (computer - 1) / 3, "Trophy.mdb");
    }
    bool sharesAreSlow() const override { return true; }

    samples::LoopbackShare share{3};
};

TEST_F(SeveralComputers, NoKillLosesOrHalvesAScoreAndTheRanksComeOutRight) {
    playTheRound();
}

TEST_F(SeveralComputersOnAShare, NoKillLosesOrHalvesAScoreAndTheRanksComeOutRight) {
    playTheRound();
}

TEST_F(SeveralComputers, TwoComputersThatWriteOneSheetKeepTheMarksThatTheSecondChooses) {
    letTwoComputersWriteOneSheet();
}

TEST_F(SeveralComputersOnAShare, TwoComputersThatWriteOneSheetKeepTheMarksThatTheSecondChooses) {
    letTwoComputersWriteOneSheet();
}

TEST_F(SeveralComputers, TheControlComputerWaitsOutALockAndTakesTheScoreOverOnce) {
    holdALockAgainstTheFollowUp();
}

TEST_F(SeveralComputersOnAShare, TheControlComputerWaitsOutALockAndTakesTheScoreOverOnce) {
    holdALockAgainstTheFollowUp();
}

} // namespace
} // namespace brivol::rehearsal

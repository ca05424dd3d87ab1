// Six terminals score the same gymnasts into one file and are killed as they do, while a control computer
// follows and ranks. Each is a process that runs the whole program, worked from its keyboard.

#include "computer_process.h"
#include "planned_marks.h"
#include "ranking/ranks.h"
#include "support/test_computer.h"

#include <deque>

namespace brivol::rehearsal {
namespace {

using testing::ElementsAre;

struct Terminal {
    Terminal(const QString& home, Apparatus served) : process(home), apparatus(served) {}

    ComputerProcess process;
    Apparatus apparatus;
    std::multiset<int> killsAt; ///< The gymnasts at which it is still to be killed.
    std::set<int> accepted;
    int typing = 1;
    bool killed = false;
};

class SeveralComputers : public testing::Test {
protected:
    /// Unscored gymnasts in categories of about forty, and at least two; each performs on every apparatus.
    void enter(int gymnasts) {
        samples::createCompetition(path, pc.station.access(), [&](Database& competition) {
            competition.updateOnlyRow("Dades", {{"RanquinCat", true}, {"Desempat", true}});
            samples::addJudges(competition, 2, 1, 2);
            const int categories = 2 + gymnasts / 45;
            for (int index = 0; index < gymnasts; ++index) {
                const int Num = samples::addEntry(
                    competition, {QString("Gymnast %1").arg(index + 1),
                                  QString("Level %1").arg(index * categories / gymnasts), "Girona"});
                for (const Apparatus apparatus : allApparatus)
                    samples::addSheet(competition, Num, apparatus, {{"Subdivisio", 1}});
            }
        });
        file = Database::open(path, {pc.station.access().password, std::chrono::seconds(90)});
    }

    void seatTerminals(int gymnasts, int kills) {
        for (const Apparatus apparatus : allApparatus) {
            Terminal& terminal = terminals.emplace_back(pc.path(namesOf(apparatus).scoreField), apparatus);
            terminal.process.onReport = std::bind_front(&SeveralComputers::hear, this, std::ref(terminal));
            terminal.process.onEnd = std::bind_front(&SeveralComputers::restart, this, std::ref(terminal));
        }
        for (int kill = 0; kill < kills; ++kill)
            terminals[kill % terminals.size()].killsAt.insert(1 + int(random() % gymnasts));
    }

    void play() {
        control.onReport = std::bind_front(&SeveralComputers::hearControl, this);
        control.onEnd = [this](bool sound) { EXPECT_TRUE(sound) << control.output(); };
        control.start(path, {"control"});
        std::vector computers{&control};
        for (Terminal& terminal : terminals)
            computers.push_back(&terminal.process);
        runUntilAllHaveEnded(computers);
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
        terminal.process.start(path, role);
    }

    void restart(Terminal& terminal, bool sound) {
        if (!terminal.killed) {
            EXPECT_TRUE(sound) << terminal.process.output();
            return;
        }
        ++figures["kills"];
        // Now, since typing her marks again would cover up what the kill has left.
        expectWholeOrNothing(terminal.typing);
        start(terminal);
    }

    void hear(Terminal& terminal, const QString& event, const QString& detail) {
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
        if (event == "following") {
            for (Terminal& terminal : terminals) {
                terminal.process.installLike(control);
                start(terminal);
            }
        } else if (event == "taken") {
            EXPECT_TRUE(taken.insert(detail).second) << "Taken over twice: " << qPrintable(detail);
        }
        note(event, detail);
    }

    void note(const QString& event, const QString& detail) {
        EXPECT_TRUE(event != "message" && event != "corrected") << qPrintable(event + u' ' + detail);
        figures[event] = event == "waited" ? std::max(figures[event], detail.toInt()) : figures[event] + 1;
    }

    /// Each of her sheets has all that was typed, and its score in her entry, or nothing of it.
    void expectWholeOrNothing(int Num) {
        const Transaction read(*file, Transaction::Mode::Read);
        const Row entry = file->queryRow("SELECT * FROM gim WHERE Dorsal = ?", {Num}).value();
        std::optional<Score> total;
        for (const Row& sheet : file->query("SELECT * FROM Rot WHERE Num = ?", {Num})) {
            const auto apparatus = Apparatus(sheet["Aparell"].toInt());
            const PlannedMarks marks(Num, apparatus);
            const bool validated = sheet["Control"].toInt() == 1;
            const std::pair<Value, Score> cells[] = {{sheet["D1"], marks.D1},
                                                     {sheet["D2"], marks.D2},
                                                     {sheet["A1"], marks.A1},
                                                     {sheet["E1"], marks.E1},
                                                     {sheet["E2"], marks.E2},
                                                     {sheet["TOTAL"], marks.score()},
                                                     {entry[namesOf(apparatus).scoreField], marks.score()}};
            for (const auto& [stored, planned] : cells)
                EXPECT_EQ(stored.toScore(), validated ? std::optional(planned) : std::nullopt)
                    << "Gymnast " << Num << ", apparatus " << int(apparatus);
            if (validated)
                total = total.value_or(Score()) + marks.score();
        }
        EXPECT_EQ(entry["Total"].toScore(), total) << "Gymnast " << Num;
    }

    QStringList ranks() {
        QString fields = "RanTot";
        for (const Apparatus apparatus : allApparatus)
            fields += " || ' ' || " + namesOf(apparatus).rankField;
        return file->queryTexts("SELECT Dorsal || ': ' || " + fields + " FROM gim ORDER BY RowKey");
    }

    test::TestComputer pc{{.installed = false}};
    const QString path = pc.path("Trophy.mdb");
    std::optional<Database> file;
    std::mt19937 random{roundSeed()};
    ComputerProcess control{pc.path("Control")};
    std::deque<Terminal> terminals;
    std::set<QString> taken;
    std::map<QString, int> figures; ///< How often each event has come; for "waited", the longest.
};

TEST_F(SeveralComputers, NoKillLosesOrHalvesAScoreAndTheRanksComeOutRight) {
    const int gymnasts = isLongRound() ? 834 : 12;
    const int kills = isLongRound() ? 200 : 12;
    const int sheets = gymnasts * int(allApparatus.size());
    enter(gymnasts);
    seatTerminals(gymnasts, kills);
    play();

    EXPECT_THAT(file->queryTexts("PRAGMA integrity_check"), ElementsAre("ok"));
    EXPECT_EQ(figures["kills"], kills);
    EXPECT_EQ(file->queryValue("SELECT count(*) FROM Rot WHERE Control = 1"), sheets);
    EXPECT_EQ(file->queryValue("SELECT count(DISTINCT NumCon) FROM Rot"), sheets);
    for (int Num = 1; Num <= gymnasts; ++Num)
        expectWholeOrNothing(Num);
    EXPECT_EQ(std::ssize(taken), sheets);

    const QStringList live = ranks();
    ranking::CalcularRanquins(*file, ranking::storedOptions(*file));
    EXPECT_THAT(live, testing::ElementsAreArray(ranks()));

    std::cout << sheets << " scores, " << figures["accepted"] << " of them reported as accepted; "
              << figures["kills"] << " kills, " << figures["torn"]
              << " of them in the middle of a write; longest wait for the lock " << figures["waited"]
              << " ms\n";
}

} // namespace
} // namespace brivol::rehearsal

// The power goes at a chosen write, while a computer accepts, takes over, ranks and saves the order; all
// that was not synced is lost. Each time the file must come back sound, with every score that was reported
// as accepted, and no score stored by half. The hall's scoreboard never shows a score that the file has
// not held, and shows each that is validated once it follows the file.

#include "computer_process.h"
#include "entries/passage/stored_order.h"
#include "hall_scoreboard.h"
#include "power_cut.h"
#include "ranking/ranks.h"
#include "scoring/acceptance.h"
#include "support/test_computer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

namespace brivol::rehearsal {
namespace {

using samples::addEntry;
using samples::addSheet;

constexpr std::array served{Apparatus::Aro, Apparatus::Pilota};

scoring::Marks marksOf(const QString& TOTAL) {
    scoring::Marks marks{.results = {{TOTAL}}, .TOTAL = TOTAL};
    marks.judges[Jury::D][0] = TOTAL;
    return marks;
}

/// Every sheet with a score has it in its entry's field too: none is stored by half.
void expectWhole(Database& file) {
    for (const Row& sheet : file.query("SELECT Num, Aparell, TOTAL, Control FROM Rot WHERE Control <> 0")) {
        const QString field = namesOf(Apparatus(sheet["Aparell"].toInt())).scoreField;
        const Value stored =
            file.queryValue("SELECT " + quoted(field) + " FROM gim WHERE Dorsal = ?", {sheet["Num"]});
        EXPECT_EQ(Score::parse(stored.toText()), Score::parse(sheet["TOTAL"].toText()))
            << "entry " << sheet["Num"].toInt() << " on " << field.toStdString();
    }
}

/// Gives the other computers `time` to read the reports that have come.
void letOthersWork(std::chrono::milliseconds time) {
    const QDeadlineTimer deadline(time);
    do
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    while (!deadline.hasExpired());
}

/// A control computer that closes and opens its organizer half-way, and the hall's scoreboard, follow the
/// file meanwhile; the cuts are of this computer alone.
TEST(PowerCuts, NoCutLosesOrHalvesAnAcceptedScore) {
    test::TestComputer pc;
    Database& competition = pc.newCompetition();
    samples::addJudges(competition, 1, 1, 1);
    const int entries = 16;
    std::vector<RowKey> sheets;
    for (int index = 0; index < entries; ++index) {
        const int Num = addEntry(competition, {QString("Gymnast %1").arg(index + 1), index < 8 ? "A" : "B"});
        for (const Apparatus apparatus : served)
            sheets.push_back(addSheet(competition, Num, apparatus, {{"Subdivisio", 1}}));
    }
    pc.reload();
    // This computer's own looks at the file wait for the others as long as they must: the round is of cuts.
    DatabaseAccess patient = pc.station.access();
    patient.lockWait = std::chrono::seconds(90);
    Database file = Database::open(competition.path(), patient);
    const auto exerciseOf = [&](RowKey sheet) {
        const Row row = file.queryRow("SELECT Num, Aparell FROM Rot WHERE RowKey = ?", {sheet}).value();
        return std::pair(row["Num"].toInt(), row["Aparell"].toInt());
    };

    // What the score pane may show of each sheet: what the file has held of it.
    std::map<std::pair<int, int>, std::set<ShownScore>> held;
    const auto keepHeld = [&](Database& holder, RowKey sheet) {
        const auto [Num, Aparell] = exerciseOf(sheet);
        held[{Num, Aparell}].insert(scorePaneOf(holder, Num, Aparell));
    };
    ComputerProcess control(pc.path("Control"));
    HallScoreboard scoreboard(pc.path("Scoreboard"));
    int closings = 0;
    QStringList awaitedOnReopening;
    std::set<QString> taken;
    control.onReport = [&](const QString& event, const QString& detail) {
        EXPECT_TRUE(event != "message" && event != "corrected" && event != "locked")
            << "The control computer: " << qPrintable(event + u' ' + detail);
        if (event == "following") {
            scoreboard.process.installLike(control);
            scoreboard.start(competition.path());
        }
        closings += event == "closing";
        if (event == "reopened")
            awaitedOnReopening = detail.split(u',', Qt::SkipEmptyParts);
        if (event == "taken")
            taken.insert(detail);
    };
    // The scoreboard lists once the control computer has found every sheet validated and the cuts are over.
    bool cutsOver = false;
    control.onEnd = [&](bool sound) {
        EXPECT_TRUE(sound) << control.output();
        if (cutsOver)
            scoreboard.finish();
    };
    const int cuts = isLongRound() ? 200 : 6;
    control.start(competition.path(), {"control", "closing", QString::number(isLongRound() ? 12 : 4)});
    for (const QDeadlineTimer patience(std::chrono::minutes(1));
         !scoreboard.showing && control.isRunning();) {
        ASSERT_FALSE(patience.hasExpired()) << "The scoreboard never came";
        letOthersWork(std::chrono::milliseconds(20));
    }

    std::mt19937 random(qEnvironmentVariableIntValue("BRIVOL_SEED") + 16);
    std::map<RowKey, QString> accepted;
    int acceptances = 0, takeOvers = 0, rankings = 0, orders = 0, failed = 0;
    for (int cut = 0; cut < cuts; ++cut) {
        SCOPED_TRACE("cut " + std::to_string(cut));
        DatabaseAccess access = patient;
        access.filesBelow = PowerCut::vfs();
        {
            Database cutFile = Database::open(competition.path(), access);
            PowerCut::cutAtWrite(1 + int(random() % 120));
            try {
                for (int step = 0; step < 24 && !PowerCut::hasCut(); ++step) {
                    letOthersWork(std::chrono::milliseconds(10));
                    const RowKey sheet = sheets[random() % sheets.size()];
                    switch (step % 4) {
                    case 0:
                    case 1: {
                        const QString score =
                            QString::asprintf("%02d.%03d", 5 + int(random() % 5), 50 * int(random() % 20));
                        scoring::acceptSheet(cutFile, {sheet, marksOf(score)});
                        accepted[sheet] = score;
                        ++acceptances;
                        keepHeld(cutFile, sheet);
                        break;
                    }
                    case 2:
                        scoring::acceptSheet(cutFile, {sheet});
                        ++takeOvers;
                        break;
                    default:
                        if (cut % 2 == 0) {
                            ranking::CalcularRanquins(cutFile, ranking::sharedOptions(pc.station));
                            ++rankings;
                        } else {
                            entries::GravarOrdrePas(cutFile, entries::CarregarOrdrePas(cutFile),
                                                    entries::OldResults::Keep, pc.state());
                            ++orders;
                        }
                    }
                }
            } catch (const DatabaseError&) {
                ++failed;
            }
        }
        PowerCut::restore();

        file = Database::open(competition.path(), patient);
        EXPECT_EQ(file.queryValue("PRAGMA integrity_check").toText(), "ok");
        for (const auto& [sheet, score] : accepted)
            EXPECT_EQ(file.queryValue("SELECT TOTAL FROM Rot WHERE RowKey = ?", {sheet}), score)
                << "sheet " << sheet;
        expectWhole(file);
        // The acceptance that the cut stopped may have been stored whole.
        for (const RowKey sheet : sheets)
            keepHeld(file, sheet);
    }

    // The rest are scored, and everything ranked, so that the control computer finds all validated.
    for (const RowKey sheet : sheets) {
        if (!accepted.contains(sheet)) {
            scoring::acceptSheet(file, {sheet, marksOf("07.000")});
            keepHeld(file, sheet);
        }
    }
    ranking::CalcularRanquins(file, ranking::sharedOptions(pc.station));
    cutsOver = true;
    if (!control.isRunning())
        scoreboard.finish();
    runUntilAllHaveEnded({&control, &scoreboard.process});

    EXPECT_EQ(closings, 1);
    for (const QString& exercise : awaitedOnReopening)
        EXPECT_TRUE(taken.contains(exercise)) << "Never taken over: " << qPrintable(exercise);
    scoreboard.expectShownHeld([&](const ShownScore& shown) {
        const auto found = held.find({shown.Num, shown.Aparell});
        return found != held.end() && found->second.contains(shown);
    });
    EXPECT_GT(scoreboard.scoresShown(), 0) << "The scoreboard never followed a score";
    scoreboard.expectEveryAwaitedScoreShown();
    ranking::CalcularRanquins(file, ranking::sharedOptions(pc.station));
    scoreboard.expectListsRanked(file);
    std::printf("%d cuts, %d failed at the cut; %d scores accepted, %d take-overs, %d rankings, %d order "
                "saves; %zu sheets checked after each cut; the control computer took over %zu, the "
                "scoreboard showed %d of the %d scores validated once it followed (%s)\n",
                cuts, failed, acceptances, takeOvers, rankings, orders, accepted.size(), taken.size(),
                scoreboard.figure("shown"), scoreboard.figure("required"), qPrintable(scoreboard.account()));
}

} // namespace
} // namespace brivol::rehearsal

// The power goes at a chosen write, while a computer accepts, takes over, ranks and saves the order; all
// that was not synced is lost. Each time the file must come back sound, with every score that was reported
// as accepted, and no score stored by half.

#include "computer_process.h"
#include "entries/passage/stored_order.h"
#include "power_cut.h"
#include "ranking/ranks.h"
#include "scoring/acceptance.h"
#include "support/test_computer.h"

namespace brivol::rehearsal {
namespace {

using samples::addEntry;
using samples::addSheet;

constexpr std::array served{Apparatus::Aro, Apparatus::Pilota};

scoring::Marks marksOf(const QString& TOTAL) {
    scoring::Marks marks{.TOTAL = TOTAL};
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

TEST(PowerCuts, NoCutLosesOrHalvesAnAcceptedScore) {
    test::TestComputer pc;
    Database& competition = pc.newCompetition();
    const int entries = 16;
    std::vector<RowKey> sheets;
    for (int index = 0; index < entries; ++index) {
        const int Num = addEntry(competition, {QString("Gymnast %1").arg(index + 1)});
        for (const Apparatus apparatus : served)
            sheets.push_back(addSheet(competition, Num, apparatus, {{"Subdivisio", 1}}));
    }
    pc.reload();

    const int cuts = isLongRound() ? 200 : 6;
    std::mt19937 random(qEnvironmentVariableIntValue("BRIVOL_SEED") + 16);
    std::map<RowKey, QString> accepted;
    int acceptances = 0, takeOvers = 0, rankings = 0, orders = 0, failed = 0;
    for (int cut = 0; cut < cuts; ++cut) {
        SCOPED_TRACE("cut " + std::to_string(cut));
        DatabaseAccess access = pc.station.access();
        access.filesBelow = PowerCut::vfs();
        {
            Database file = Database::open(competition.path(), access);
            PowerCut::cutAtWrite(1 + int(random() % 120));
            try {
                for (int step = 0; step < 24 && !PowerCut::hasCut(); ++step) {
                    const RowKey sheet = sheets[random() % sheets.size()];
                    switch (step % 4) {
                    case 0:
                    case 1: {
                        const QString score =
                            QString::asprintf("%02d.%03d", 5 + int(random() % 5), 50 * int(random() % 20));
                        scoring::acceptSheet(file, {sheet, marksOf(score)});
                        accepted[sheet] = score;
                        ++acceptances;
                        break;
                    }
                    case 2:
                        scoring::acceptSheet(file, {sheet});
                        ++takeOvers;
                        break;
                    default:
                        if (cut % 2 == 0) {
                            ranking::CalcularRanquins(file, ranking::sharedOptions(pc.station));
                            ++rankings;
                        } else {
                            entries::GravarOrdrePas(file, entries::CarregarOrdrePas(file),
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

        Database file = Database::open(competition.path(), pc.station.access());
        EXPECT_EQ(file.queryValue("PRAGMA integrity_check").toText(), "ok");
        for (const auto& [sheet, score] : accepted)
            EXPECT_EQ(file.queryValue("SELECT TOTAL FROM Rot WHERE RowKey = ?", {sheet}), score)
                << "sheet " << sheet;
        expectWhole(file);
    }
    std::printf("%d cuts, %d failed at the cut; %d scores accepted, %d take-overs, %d rankings, %d order "
                "saves; %zu sheets checked after each cut\n",
                cuts, failed, acceptances, takeOvers, rankings, orders, accepted.size());
}

} // namespace
} // namespace brivol::rehearsal

// The workbook's classifications against the classification windows, on a judged competition.

#include "classification/standings.h"
#include "exporting/sheets.h"
#include "ranking/teams.h"
#include "samples/generated_competition.h"
#include "support/test_computer.h"
#include "support/workbook_reader.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace brivol::exporting {
namespace {

using namespace classification;
using test::ReadSheet;

/// Each category's rows of a list, as "place|name" with "" for a tied place.
using Listed = std::map<QString, QStringList, NameLess>;

// Ranks one generated competition, then reads its places twice, from a workbook built out of it
// and from what the classification windows read, so that the tests can compare the two.
class Agreement : public testing::Test {
protected:
    void SetUp() override {
        Database& file = pc.newCompetition();
        samples::generateCompetition(file, 150);
        pc.reload();
        // The ranking takes its options from the same station that the request and the window
        // readings use. Other options could break a tie on one side and leave it on the other.
        ranking::CalcularRanquins(file, ranking::sharedOptions(pc.station));
        request = initialRequest(pc.station);
    }

    ReadSheet build(void (*builder)(const Sheet&)) {
        // Worked out at each build, because a test may have changed ChCat since SetUp().
        request.teams = ranking::exportRun(pc.station, request.ChCat);
        const QString path = folder.filePath(QString("book%1.xlsx").arg(++books));
        Workbook book(path);
        const Progress progress;
        builder({pc.station.competition(), book.addSheet("Sheet"), request, progress});
        book.save();
        return test::ReadWorkbook(path).sheets().front();
    }

    /// The list whose columns begin after `offset`: place, name, number, category.
    static Listed fromSheet(const ReadSheet& sheet, int offset) {
        Listed listed;
        // Row 5 has the first headings, so the entries start at 6. Blank rows and the headings
        // repeated for later categories are skipped below.
        for (int row = 6; row <= sheet.lastRow(); ++row) {
            const QString name = sheet.text(row, offset + 2);
            if (name.isEmpty() || sheet.text(row, offset + 1) == "Ranking")
                continue;
            // An empty place cell comes back as an empty text, so a tied entry becomes "|name",
            // just as fromWindow() writes it.
            listed[sheet.text(row, offset + 4)] << sheet.rowTexts(row, offset + 1).last() + "|" + name;
        }
        return listed;
    }

    Listed fromWindow(std::optional<Apparatus> apparatus) {
        Listed listed;
        for (const auto& [category, rows] :
             readStandingsPerCategory(pc.station.competition(), pc.state(), {.apparatus = apparatus})) {
            for (const Standing& row : rows)
                listed[category] << (row.place.tied ? QString() : QString::number(row.place.number)) + "|" +
                                        row.name();
        }
        return listed;
    }

    test::TestComputer pc;
    QTemporaryDir folder;
    ExportRequest request;
    int books = 0;
};

TEST_F(Agreement, PlacesAreTheClassificationWindows) {
    ASSERT_TRUE(request.AmbDesempat);
    const Listed allAround = fromSheet(build(ClasIndividual), 0);
    EXPECT_EQ(allAround, fromWindow({}));
    EXPECT_GT(allAround.size(), 1u);

    const ReadSheet apparatus = build(ClasAparells);
    // A list takes six columns and a blank one, so the third apparatus is read from offset 14.
    for (int list = 0; const Apparatus each : allApparatus) {
        SCOPED_TRACE(int(each));
        EXPECT_EQ(fromSheet(apparatus, 7 * list++), fromWindow(each));
    }
}

TEST_F(Agreement, TeamSumsAndTotalsAreTheTeamWindows) {
    // The team windows are read as one list here, so the sheet must not be split into category
    // blocks.
    request.ChCat = false;
    const ReadSheet sheet = build(ClasEquips);
    const std::vector<TeamStanding> teams =
        totalTeams(pc.station.competition(), pc.state(), ranking::teamWindowRun(pc.station), {});
    ASSERT_GT(teams.size(), 2u);

    int row = 6;
    for (const TeamStanding& team : teams) {
        SCOPED_TRACE(team.name().toStdString());
        ASSERT_EQ(sheet.text(row, 2), team.name().toUpper());
        EXPECT_EQ(sheet.rowTexts(row, 1).front(),
                  team.place.tied ? QString() : QString::number(team.place.number));
        // Columns 5 to 10 hold the sums in the order of allApparatus.
        for (int column = 5; const Apparatus apparatus : allApparatus) {
            const std::optional<Score> sum = team.scoreSums[apparatus];
            // Scores count thousandths, so 19300 is compared as 19.3. A team without a sum on an
            // apparatus has 0 in that cell.
            EXPECT_DOUBLE_EQ(sheet.cell(row, column++)->number, sum ? double(sum->thousandths()) / 1000 : 0);
        }
        // The total is in column 11 as long as no listed club has a penalty, which would move it
        // to column 12.
        EXPECT_DOUBLE_EQ(sheet.cell(row, 11)->number, double(team.value.thousandths()) / 1000);
        // Steps over the team's entries, whose rows have a name but no cell in column 1, and stops
        // at the next team or after the list.
        while (!sheet.text(++row, 2).isEmpty() && sheet.cell(row, 1) == nullptr) {
        }
    }
}

} // namespace
} // namespace brivol::exporting

/*
 * Builds the individual, apparatus and team classification sheets from a handful of hand-written
 * entries and checks the cells as they come back from the saved workbook. A test adds its entries,
 * sets the options in the station's state, lets build() write one sheet to a new workbook, and
 * compares rows, formulas and styles. The request is taken from the state once and then kept, so
 * options must be set before it is made, and a test that changes them later makes it again. The
 * team tests share a limit of two counting scores per apparatus, on which their expected sums
 * rest. Building a team sheet also writes the club totals back to the entries, so some tests query
 * the file afterwards.
 */
#include "exporting/sheets.h"

#include "data/database.h"
#include "support/test_computer.h"
#include "support/workbook_reader.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace brivol::exporting {
namespace {

using enum Apparatus;
using test::CellKind;
using test::ReadSheet;
using test::TestComputer;

// Pins the exact reach of the trimming: "00.000" loses one zero and "0.000" none, so a digit stays
// before the point, while "000.000" and "100.000" keep their three digits.
TEST(TreuZeros, DropsOneBlankAndThenOneZero) {
    const std::vector<std::pair<QString, QString>> cases{{" 12.345", "12.345"},
                                                         {" 09.500", "9.500"},
                                                         {"09.500", "9.500"},
                                                         {"12.345", "12.345"},
                                                         {"100.000", "100.000"},
                                                         {"000.000", "000.000"},
                                                         {"00.000", "0.000"},
                                                         {"0.000", "0.000"},
                                                         {"0", "0"},
                                                         {"", ""},
                                                         {"  9.500", " 9.500"}};
    for (const auto& [stored, shown] : cases) {
        EXPECT_EQ(TreuZeros(stored), shown) << stored.toStdString();
        // A second pass must change nothing, so a text that was already trimmed may go through
        // again. The blank left in " 9.500" stays as well.
        EXPECT_EQ(TreuZeros(TreuZeros(stored)), TreuZeros(stored)) << stored.toStdString();
    }
}

/// A file of a few entries, and its sheets written to a workbook and read back.
class ClassificationSheets : public testing::Test {
protected:
    // Asked of the station at each call, since a test may open another competition or a
    // consultation after SetUp().
    Database& file() { return pc.station.competition(); }

    // Tests also call this directly to start over with an empty file, hence the numbered names.
    // The title begins with "=" and has quotes so that a sheet which took it for a formula would
    // fail.
    void SetUp() override {
        pc.newCompetition(QString("Trophy%1.mdb").arg(++files));
        file().updateOnlyRow("Dades",
                             {{"Titol", "=Spring \"Cup\""}, {"Lloc", "Girona"}, {"Data", "14/03/2026"}});
    }

    // Replaces the competition opened by SetUp(), so entries must be added after this call. The
    // mode is set in the state itself and not read from the file.
    void useConsultation(bool byPoints) {
        pc.newConsultation(QString("Season%1.mdb").arg(++files));
        pc.state().ModeConsulta = true;
        pc.state().ConsultaPerPunts = byPoints;
    }

    // Adds an individual, not a group. Fields in `more` carry what the other arguments can't
    // express, such as stored ranks, points, or an empty text in place of Null.
    int add(const QString& name, const QString& category, const QString& club,
            const std::map<Apparatus, QString>& scores, const Fields& more = {}) {
        return samples::addEntry(file(), {name, category, club, scores, false, more});
    }

    ReadSheet build(void (*builder)(const Sheet&)) {
        // A request without a ticked box counts as not yet made. One that a test prepared is kept,
        // and so is the one from an earlier build() in the same test, even if the state has
        // changed since.
        if (request.ChExel == std::array<bool, boxCount>{})
            request = initialRequest(pc.station);
        // Must follow the request, because the teams are totalled by category or over the whole
        // file according to ChCat.
        request.teams = ranking::exportRun(pc.station, request.ChCat);
        const QString path = folder.filePath(QString("book%1.xlsx").arg(++books));
        Workbook book(path);
        const Progress progress;
        builder({file(), book.addSheet("Sheet"), request, progress});
        book.save();
        return test::ReadWorkbook(path).sheets().front();
    }

    /// One column's values from `first` to `last`, as the reader shows them.
    static QStringList column(const ReadSheet& sheet, int column, int first, int last) {
        QStringList values;
        // Rows past the end of the sheet give empty texts, so a test can ask for one row too many
        // to show that the list has ended.
        for (int row = first; row <= last; ++row)
            values << sheet.rowTexts(row, column).last();
        return values;
    }

    TestComputer pc;
    QTemporaryDir folder;
    // Empty until build() or the test fills it from the state.
    ExportRequest request;
    // Numbers the workbooks, so that a second build() in one test doesn't write over the first.
    int books = 0;
    int files = 0;
};

// Ana and Bea both total 45.6 and Cris 44.9. Whether the tie shows as one place or two depends on
// the option together with the stored ranks.
TEST_F(ClassificationSheets, AllAroundPlacesShowTiesOnceUnlessBroken) {
    struct Case {
        bool AmbDesempat;
        const char* ranks; // RanTot of the two tied entries
        QStringList places;
    };
    // With the option off, ranks 1 and 2 still show as one shared place and the next is 3. With it
    // on, the same ranks show as 1 and 2, but equal ranks remain a tie.
    for (const Case& c : {Case{false, "1 2", {"1", "", "3"}}, Case{true, "1 2", {"1", "2", "3"}},
                          Case{true, "1 1", {"1", "", "3"}}}) {
        SCOPED_TRACE(c.ranks);
        // Each case needs a file of its own, or the entries of the case before would be listed
        // too.
        SetUp();
        const QStringList ranks = QString(c.ranks).split(u' ');
        // Bea is added before Ana, so the expected order can't come from the order of entry.
        add("Bea", "Junior", "Girona", {{Aro, "20.6"}, {Pilota, "25"}}, {{"RanTot", ranks[1]}});
        add("Ana", "Junior", "Girona", {{Aro, "20.6"}, {Pilota, "25"}}, {{"RanTot", ranks[0]}});
        add("Cris", "Junior", "Reus", {{Aro, "9.5"}, {Pilota, "35.4"}}, {{"RanTot", "3"}});
        // Scored but without a rank, while the next entry is ranked but without a score. Neither
        // gets a place, so row 9 must be empty in column 1.
        add("Unranked", "Junior", "Reus", {{Aro, "30"}});
        add("Unscored", "Junior", "Reus", {}, {{"RanTot", "4"}});
        // Set before initialRequest(), which copies the option into the request.
        pc.state().AmbDesempat = c.AmbDesempat;
        request = {};
        request = initialRequest(pc.station);
        request.ChCat = false;
        const ReadSheet sheet = build(ClasIndividual);
        EXPECT_EQ(column(sheet, 1, 6, 9), c.places + QStringList{""});
        EXPECT_EQ(column(sheet, 2, 6, 8), (QStringList{"Ana", "Bea", "Cris"}));
    }
}

TEST_F(ClassificationSheets, AllAroundWritesNumbersTextsAndItsColumns) {
    // The name reads like a formula and the club has quotes. Both must arrive as plain text, which
    // the check of the cell's kind confirms for the name.
    add("=HYPERLINK(\"x\")", "Junior", "Club \"A\"", {{Corda, "9.5"}, {Mans, "10.1"}}, {{"RanTot", "1"}});
    const ReadSheet sheet = build(ClasIndividual);

    EXPECT_EQ(sheet.text(1, 2), "=Spring \"Cup\"");
    EXPECT_EQ(sheet.text(2, 2), "Girona");
    EXPECT_EQ(sheet.text(3, 2), "14/03/2026");
    EXPECT_EQ(sheet.rowTexts(5, 12), (QStringList{"Ranking", "Gymnast", "Num.", "Category", "Team", "Rope",
                                                  "Hoop", "Ball", "Clubs", "Ribbon", "Handsfree", "Total"}));
    // The total is 9.5 + 10.1 = 19.6. The thirteenth column belongs to the points, and a
    // competition leaves it without heading or value.
    EXPECT_EQ(sheet.rowTexts(6, 13), (QStringList{"1", "=HYPERLINK(\"x\")", "1", "Junior", "Club \"A\"",
                                                  "9.5", "", "", "", "", "10.1", "19.6", ""}));
    // Place, number, scores and total must be real numbers, since text cells could not be summed
    // or sorted by value in the workbook.
    for (const int number : {1, 3, 6, 11, 12})
        EXPECT_EQ(sheet.cell(6, number)->kind, CellKind::Number) << number;
    EXPECT_EQ(sheet.cell(6, 2)->kind, CellKind::Text);
    EXPECT_EQ(sheet.cell(6, 12)->style.numberFormat, "0.000");
    EXPECT_EQ(sheet.columns.at(1).style.alignment, "right");
    EXPECT_EQ(sheet.columns.at(6).style.alignment, "center");
}

// Three categories give three blocks, each with headings, its entries and two blank rows before
// the next: headings are in rows 5, 10 and 15. The places start again at 1 in each block.
TEST_F(ClassificationSheets, PerCategoryBlocksRepeatHeadingsAndRestartPlaces) {
    add("Ana", "Senior", "Girona", {{Aro, "20"}}, {{"RanTot", "1"}});
    add("Bea", "Junior", "Girona", {{Aro, "18"}}, {{"RanTot", "1"}});
    add("Cris", "Junior", "Reus", {{Aro, "17"}}, {{"RanTot", "2"}});
    add("Dana", "", "Reus", {{Aro, "16"}}, {{"RanTot", "1"}});
    // The extra field stores an empty text as the category, so that Dana and Eva cover both ways
    // of having none. They must end up in one block.
    add("Eva", "", "Reus", {{Aro, "15"}}, {{"RanTot", "2"}, {"Categoria", ""}});
    const ReadSheet sheet = build(ClasIndividual);

    // Without a category, Null or empty, is a category of its own, and sorts first.
    EXPECT_EQ(column(sheet, 1, 5, 17),
              (QStringList{"Ranking", "1", "2", "", "", "Ranking", "1", "2", "", "", "Ranking", "1", ""}));
    EXPECT_EQ(column(sheet, 2, 6, 16),
              (QStringList{"Dana", "Eva", "", "", "Gymnast", "Bea", "Cris", "", "", "Gymnast", "Ana"}));
    EXPECT_EQ(sheet.lastRow(), 16);
}

// Cris has the highest score, 25, but the fewest points, 12, and so comes third. Ana and Bea share
// the first place on 30 points, and their stored ranks put Bea first.
TEST_F(ClassificationSheets, AConsultationByPointsRanksOnPointsWithoutDorsals) {
    useConsultation(true);
    add("Ana", "Junior", "Girona", {{Aro, "20"}}, {{"PuntTot", 30.0}, {"PuntAro", 30.0}, {"RanTot", "2"}});
    add("Bea", "Junior", "Girona", {{Aro, "21"}}, {{"PuntTot", 30.0}, {"PuntAro", 30.0}, {"RanTot", "1"}});
    add("Cris", "Junior", "Reus", {{Aro, "25"}}, {{"PuntTot", 12.0}, {"PuntAro", 12.0}, {"RanTot", "3"}});
    const ReadSheet sheet = build(ClasIndividual);

    EXPECT_TRUE(request.ChOrdre);
    EXPECT_EQ(sheet.text(2, 2), ""); // a consultation shows its title only
    EXPECT_EQ(sheet.rowTexts(5, 12),
              (QStringList{"Ranking", "Gymnast", "Category", "Team", "Rope", "Hoop", "Ball", "Clubs",
                           "Ribbon", "Handsfree", "Total", "Points"}));
    EXPECT_EQ(column(sheet, 1, 6, 8), (QStringList{"1", "", "3"}));
    EXPECT_EQ(column(sheet, 2, 6, 8), (QStringList{"Bea", "Ana", "Cris"}));
    // On points, the apparatus columns show points (30 for the hoop) while Total still shows the
    // score, 21. Without the "Num." column the hoop moves from column 7 to 6.
    EXPECT_EQ(sheet.rowTexts(6, 12),
              (QStringList{"1", "Bea", "Junior", "Girona", "", "30", "", "", "", "", "21", "30"}));
    // Points are written without the three decimals of a score.
    EXPECT_EQ(sheet.cell(6, 6)->style.numberFormat, "");
}

// Each apparatus has its own list of six columns followed by a blank one, so the hoop starts at
// column 8. The lists of one category share their heading row, and the longest of them decides
// where the next category begins.
TEST_F(ClassificationSheets, ApparatusListsStandSideBySideInCategoryBlocks) {
    add("Ana", "Junior", "Girona", {{Corda, "9"}, {Aro, "8"}}, {{"RanCor", "1"}, {"RanAro", "3"}});
    add("Bea", "Junior", "Girona", {{Corda, "8"}, {Aro, "9"}}, {{"RanCor", "2"}, {"RanAro", "1"}});
    add("Cris", "Junior", "Reus", {{Aro, "9"}}, {{"RanAro", "2"}});
    add("Dana", "Senior", "Reus", {{Mans, "7.5"}}, {{"RanMan", "1"}});
    // Bea and Cris both have 9 on the hoop. With ties broken, their stored ranks 1 and 2 show as
    // two places.
    pc.state().AmbDesempat = true;
    const ReadSheet sheet = build(ClasAparells);

    EXPECT_EQ(sheet.rowTexts(5, 15),
              (QStringList{"Ranking", "Gymnast", "Num.", "Category", "Team", "Rope", "", "Ranking", "Gymnast",
                           "Num.", "Category", "Team", "Hoop", "", ""}));
    EXPECT_EQ(sheet.rowTexts(6, 13), (QStringList{"1", "Ana", "1", "Junior", "Girona", "9", "", "1", "Bea",
                                                  "2", "Junior", "Girona", "9"}));
    // A tie broken by the stored ranks shows each place; the hoop list has three, so Senior starts at 5 + 3
    // + 3.
    EXPECT_EQ(column(sheet, 8, 6, 8), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(column(sheet, 9, 6, 8), (QStringList{"Bea", "Cris", "Ana"}));
    EXPECT_EQ(sheet.cell(11, 1), nullptr); // no Senior did the rope: no heading either
    // The handsfree is the sixth list, and its last column is 5 * 7 + 6 = 41.
    EXPECT_EQ(sheet.rowTexts(11, 41).last(), "Handsfree");
    // Leaves out the 35 columns of the five lists before it.
    EXPECT_EQ(sheet.rowTexts(12, 41).mid(35), (QStringList{"1", "Dana", "4", "Senior", "Reus", "7.5"}));
    EXPECT_EQ(sheet.lastRow(), 12);
}

// A group's score is no individual's, and the ranking places each kind apart: so does each sheet, in a block
// of the category's groups after that of its individuals.
TEST_F(ClassificationSheets, GroupsArePlacedApartFromTheIndividualsOfTheirCategory) {
    // Ranks 1 and 2 occur twice in Junior, once among individuals and once among groups. A sheet
    // that mixed the two would show each place twice.
    add("Ana", "Junior", "Girona", {{Aro, "9"}}, {{"RanAro", "1"}, {"RanTot", "1"}});
    samples::addEntry(
        file(), {"Girona A", "Junior", "Girona", {{Aro, "18"}}, true, {{"RanAro", "1"}, {"RanTot", "1"}}});
    samples::addEntry(file(),
                      {"Reus A", "Junior", "Reus", {{Aro, "17"}}, true, {{"RanAro", "2"}, {"RanTot", "2"}}});
    add("Bea", "Junior", "Reus", {{Aro, "8"}}, {{"RanAro", "2"}, {"RanTot", "2"}});
    add("Dana", "Senior", "Reus", {{Aro, "7"}}, {{"RanAro", "1"}, {"RanTot", "1"}});
    request = initialRequest(pc.station);
    request.ChCat = true;

    const ReadSheet allAround = build(ClasIndividual);
    EXPECT_EQ(column(allAround, 2, 5, 16), (QStringList{"Gymnast", "Ana", "Bea", "", "", "Gymnast",
                                                        "Girona A", "Reus A", "", "", "Gymnast", "Dana"}));
    // The groups in rows 11 and 12 have the same places, 1 and 2, as the individuals in rows 6 and
    // 7.
    EXPECT_EQ(column(allAround, 1, 6, 7), column(allAround, 1, 11, 12));

    const ReadSheet apparatus = build(ClasAparells);
    // Column 9 has the names of the hoop list, whose blocks must fall in the same rows as those of
    // the individual sheet.
    EXPECT_EQ(column(apparatus, 9, 5, 16), column(allAround, 2, 5, 16));
    EXPECT_EQ(column(apparatus, 8, 11, 12), (QStringList{"1", "2"}));
}

// Without the "Num." column a list has five columns, and by points a sixth for the points. With
// the blank column after it, the hoop starts at column 7 in the first pass and at column 8 in the
// second.
TEST_F(ClassificationSheets, ApparatusListsOfAConsultation) {
    for (const bool byPoints : {false, true}) {
        SCOPED_TRACE(byPoints);
        useConsultation(byPoints);
        add("Ana", "Junior", "Girona", {{Corda, "9"}, {Aro, "8"}},
            {{"RanCor", "1"}, {"RanAro", "1"}, {"PuntCor", 20.0}, {"PuntAro", 25.0}});
        // The request of the first pass is already filled, and build() would keep it, so the
        // second pass has to make its own.
        request = initialRequest(pc.station);
        const ReadSheet sheet = build(ClasAparells);
        if (byPoints) {
            EXPECT_EQ(sheet.rowTexts(6, 14), (QStringList{"1", "Ana", "Junior", "Girona", "9", "20", "", "1",
                                                          "Ana", "Junior", "Girona", "8", "25", ""}));
            EXPECT_EQ(sheet.text(5, 13), "Points");
        } else {
            EXPECT_EQ(sheet.rowTexts(6, 12), (QStringList{"1", "Ana", "Junior", "Girona", "9", "", "1", "Ana",
                                                          "Junior", "Girona", "8", ""}));
        }
    }
}

/// What a team sheet's cell holds: a formula with its stored result, or what rowTexts() gives.
QString valueAt(const ReadSheet& sheet, int row, int column) {
    const test::ReadCell* cell = sheet.cell(row, column);
    // Formula and result are joined, as in "SUM(E7:E9) 19.3", so that one comparison fails when
    // either is off.
    if (cell && cell->kind == CellKind::Formula)
        return cell->formula + " " + QString::number(cell->number);
    return sheet.rowTexts(row, column).last();
}

// Takes the columns from 1 to `last`. An empty cell gives an empty text, so positions in the
// result match the columns.
QStringList rowValues(const ReadSheet& sheet, int row, int last) {
    QStringList values;
    for (int column = 1; column <= last; ++column)
        values << valueAt(sheet, row, column);
    return values;
}

/// Rows `first` to `last` as valueAt() gives their cells, apart by "|".
QStringList rowsOf(const ReadSheet& sheet, int first, int last, int lastColumn) {
    QStringList rows;
    for (int row = first; row <= last; ++row)
        rows << rowValues(sheet, row, lastColumn).join(u'|');
    return rows;
}

// Repeats the fixture with two counting scores per club and apparatus, so that a third score shows
// whether the limit is kept.
class TeamSheet : public ClassificationSheets {
protected:
    void SetUp() override {
        ClassificationSheets::SetUp();
        pc.state().NotesEquip = 2;
    }
};

// Reus counts 9.5 + 9.8 = 19.3 on the rope and 8 on the hoop, 27.3 in all, and Girona 12 + 10 =
// 22. Within a club the entries follow their own totals: Ana 17.5, Cris 9.8, Bea 9.
TEST_F(TeamSheet, WithoutPenaltiesTheTotalTakesColumn11) {
    add("Ana", "Junior", "Reus", {{Corda, "9.5"}, {Aro, "8"}});
    add("Bea", "Junior", "Reus", {{Corda, "9"}});
    add("Cris", "Junior", "Reus", {{Corda, "9.8"}});
    add("Dana", "Junior", "Girona", {{Corda, "12"}, {Aro, "10"}});
    // If this score counted, Girona would have 42 and pass Reus, so the order of the clubs also
    // depends on the exclusion.
    add("Out", "Junior", "Girona", {{Corda, "20"}}, {{"NoEquip", true}});
    add("Unscored", "Junior", "Girona", {});
    request = initialRequest(pc.station);
    request.ChCat = false;
    const ReadSheet sheet = build(ClasEquips);

    EXPECT_EQ(sheet.rowTexts(5, 12), (QStringList{"Ranking", "Gymnast", "Num.", "Category", "Rope", "Hoop",
                                                  "Ball", "Clubs", "Ribbon", "Handsfree", "Total", ""}));
    // The sums cover the rows of the club's own entries, 7 to 9. The total adds up the club row
    // itself, so it can't count an entry's total a second time.
    EXPECT_EQ(rowValues(sheet, 6, 11),
              (QStringList{"1", "REUS", "", "", "SUM(E7:E9) 19.3", "SUM(F7:F9) 8", "SUM(G7:G9) 0",
                           "SUM(H7:H9) 0", "SUM(I7:I9) 0", "SUM(J7:J9) 0", "SUM(E6:J6) 27.3"}));
    EXPECT_EQ(rowValues(sheet, 7, 11),
              (QStringList{"", "Ana", "1", "Junior", "9.5", "8", "", "", "", "", "SUM(E7:J7) 17.5"}));
    EXPECT_EQ(column(sheet, 2, 8, 11), (QStringList{"Cris", "Bea", "GIRONA", "Dana"}));
    EXPECT_EQ(valueAt(sheet, 9, 5), ""); // the third rope score does not count
    EXPECT_EQ(valueAt(sheet, 10, 11), "SUM(E10:J10) 22");
    EXPECT_EQ(sheet.lastRow(), 11); // neither the excluded entry nor the unscored one
    EXPECT_TRUE(sheet.cell(6, 5)->style.bold);
    // Building the sheet also stores the club's total with its entries, as text with three digits
    // before the point.
    EXPECT_EQ(file().queryValue("SELECT ClasMillor FROM gim WHERE Cognoms = 'Ana'"), "027.300");
}

// One penalty in one club is enough to keep column 11 for penalties, which moves the total to
// column 12 for Girona as well.
TEST_F(TeamSheet, APenaltyKeepsColumn11ForEveryClub) {
    add("Ana", "Junior", "Reus", {{Corda, "9.5"}}, {{"PenEquip", "01.500"}});
    add("Bea", "Junior", "Girona", {{Corda, "9"}});
    add("Cris", "Junior", "Reus", {{Corda, "1"}}); // added after the penalty: the club's holds
    request = initialRequest(pc.station);
    request.ChCat = false;
    const ReadSheet sheet = build(ClasEquips);

    EXPECT_EQ(sheet.text(5, 12), "Total");
    EXPECT_EQ(sheet.text(5, 11), "");
    EXPECT_EQ(rowValues(sheet, 6, 12).mid(10), (QStringList{"", "SUM(E6:J6)-K6 9"}));
    EXPECT_EQ(valueAt(sheet, 7, 12), "SUM(E7:J7) 9"); // an entry's row has no penalty
    // Reus has 9.5 + 1 = 10.5 on the rope, and 10.5 - 1.5 leaves 9.
    EXPECT_EQ(rowValues(sheet, 8, 12).mid(1),
              (QStringList{"REUS", "", "", "SUM(E9:E10) 10.5", "SUM(F9:F10) 0", "SUM(G9:G10) 0",
                           "SUM(H9:H10) 0", "SUM(I9:I10) 0", "SUM(J9:J10) 0", "1.5", "SUM(E8:J8)-K8 9"}));
    EXPECT_EQ(sheet.cell(8, 11)->style.numberFormat, "0.0");
    // Cris has no penalty of her own, yet the stored value is the club's total after the penalty.
    EXPECT_EQ(file().queryValue("SELECT ClasMillor FROM gim WHERE Cognoms = 'Cris'"), "009.000");
}

// The entries without a club are totalled as a team of their own, which the ranking places nowhere: so it is
// listed without a place, and takes none from the clubs.
TEST_F(TeamSheet, AClubInTwoCategoriesIsListedInEachAndNoClubIsATeamWithoutAPlace) {
    add("Ana", "Junior", "Reus", {{Corda, "9"}});
    add("Bea", "Senior", "Reus", {{Corda, "8"}});
    add("Cris", "Junior", "Alt", {{Corda, "5"}});
    add("Dana", "Junior", "", {{Corda, "4"}});
    add("Eva", "Junior", "", {{Corda, "3"}}, {{"Club", ""}});
    add("Fay", "Senior", "", {{Corda, "9"}}); // without a club, and so without club values
    const ReadSheet sheet = build(ClasEquips);

    // In Junior the entries without a club total 4 + 3 = 7 and are listed between Reus with 9 and
    // Alt with 5. Their row has no place, and Alt still takes place 2.
    EXPECT_EQ(column(sheet, 1, 5, 19),
              (QStringList{"Ranking", "1", "", "", "", "", "2", "", "", "", "Ranking", "", "", "1", ""}));
    EXPECT_EQ(column(sheet, 2, 6, 19), (QStringList{"REUS", "Ana", "", "Dana", "Eva", "ALT", "Cris", "", "",
                                                    "Gymnast", "", "Fay", "REUS", "Bea"}));
    // Dana has no club and Eva an empty one, yet they are totalled together.
    EXPECT_EQ(valueAt(sheet, 8, 11), "SUM(E8:J8) 7");
    EXPECT_EQ(valueAt(sheet, 16, 11), "SUM(E16:J16) 9");
    EXPECT_EQ(valueAt(sheet, 18, 11), "SUM(E18:J18) 8");
    // Reus in the Senior block sums Bea's row alone. Ana's 9 belongs to the Junior block.
    EXPECT_EQ(valueAt(sheet, 18, 5), "SUM(E19:E19) 8");
}

// Club and category are both spelled in several ways. If the spellings were kept apart, Girona's
// 9.5 would beat each part of Reus, so the order of the teams would show it.
TEST_F(TeamSheet, AClubSpelledInOtherCapitalsIsOneTeam) {
    add("Ana", "Junior", "Reus", {{Corda, "9"}});
    add("Bea", "Junior", "Girona", {{Corda, "9.5"}});
    add("Cris", "JUNIOR", "REUS", {{Corda, "8"}});
    add("Dana", "junior", "reus", {{Corda, "7"}});
    request = initialRequest(pc.station);
    request.ChCat = true;
    const ReadSheet sheet = build(ClasEquips);

    // One block and one team, whose third score does not count.
    EXPECT_EQ(column(sheet, 2, 6, 11), (QStringList{"REUS", "Ana", "Cris", "Dana", "GIRONA", "Bea"}));
    EXPECT_EQ(sheet.lastRow(), 11);
    // The range takes in all three rows, but the result is 9 + 8 = 17, since Dana's 7 is over the
    // limit and her cell stays empty.
    EXPECT_EQ(valueAt(sheet, 6, 5), "SUM(E7:E9) 17");
}

TEST_F(TeamSheet, AClubOfGroupsAloneIsListedWithoutAPlace) {
    add("Ana", "Junior", "Reus", {{Corda, "9"}});
    // With 20 the group is listed above Reus, but it must not take the first place from it.
    samples::addEntry(file(), {"Reus A", "Junior", "Reus A", {{Corda, "20"}}, true, {}});
    const ReadSheet sheet = build(ClasEquips);

    // The export totals the group as a team, which the ranking, of gymnasts, leaves without a rank.
    EXPECT_EQ(column(sheet, 1, 5, 9), (QStringList{"Ranking", "", "", "1", ""}));
    EXPECT_EQ(column(sheet, 2, 5, 9), (QStringList{"Gymnast", "REUS A", "Reus A", "REUS", "Ana"}));
}

TEST_F(TeamSheet, AConsultationByPointsListsItsTeamsOnPoints) {
    useConsultation(true);
    pc.state().NotesEquip = 2;
    add("Ana", "Junior", "Reus", {{Corda, "9"}}, {{"PuntCor", 10.0}, {"PuntTot", 10.0}});
    add("Bea", "Junior", "Girona", {{Corda, "12"}}, {{"PuntCor", 4.0}, {"PuntTot", 4.0}});
    // No points are stored for her rope, so her cell there stays empty. Her 5 total points count
    // for Girona, which gets 4 + 5 = 9, and put her above Bea.
    add("Cris", "Junior", "Girona", {{Corda, "11"}}, {{"PuntTot", 5.0}});
    request = initialRequest(pc.station);
    const ReadSheet sheet = build(ClasEquips);

    // Cris has only total points, which are her share. A club row's total is its score, its points the
    // club's points.
    EXPECT_EQ(
        rowsOf(sheet, 5, 10, 11),
        (QStringList{
            "Ranking|Gymnast|Category|Rope|Hoop|Ball|Clubs|Ribbon|Handsfree|Total|Points",
            "1|REUS||SUM(D7:D7) 10|SUM(E7:E7) 0|SUM(F7:F7) 0|SUM(G7:G7) 0|SUM(H7:H7) 0|SUM(I7:I7) 0|9|10",
            "|Ana|Junior|10||||||9|10",
            "2|GIRONA||SUM(D9:D10) 4|SUM(E9:E10) 0|SUM(F9:F10) 0|SUM(G9:G10) 0|SUM(H9:H10) 0|"
            "SUM(I9:I10) 0|23|9",
            "|Cris|Junior|||||||11|5", "|Bea|Junior|4||||||12|4"}));
}

TEST_F(TeamSheet, EmptyColumnsKeepTheirWidthsAndFormats) {
    // Nothing listed: the penalty's column stays, and so the total stays in column 12.
    const ReadSheet none = build(ClasEquips);
    // The penalty's format on the column itself shows that column 11 is still kept for penalties.
    EXPECT_EQ(none.columns.at(11).style.numberFormat, "0.0");
    EXPECT_EQ(none.columns.at(12).style.alignment, "right");

    // A competition's points column, the last, is there without points.
    add("Ana", "Junior", "Reus", {{Corda, "9.5"}}, {{"RanTot", "1"}});
    // The request is reused, but build() totals the teams again and so finds the new entry.
    // Without a penalty, column 11 now takes the total's alignment.
    const ReadSheet teams = build(ClasEquips);
    EXPECT_EQ(teams.columns.at(11).style.alignment, "right");
    ASSERT_TRUE(teams.columns.contains(12));
    EXPECT_TRUE(teams.columns.at(12).width.has_value());
    const ReadSheet allAround = build(ClasIndividual);
    EXPECT_EQ(allAround.columns.at(13).style.alignment, "right");
}

TEST_F(TeamSheet, OnPointsTheClubRowHoldsTheClubsScoreWhoeverComesFirst) {
    useConsultation(true);
    pc.state().NotesEquip = 2;
    // The entry without a club holds no club values, and her points put her first.
    add("Ana", "Junior", "", {{Corda, "9"}}, {{"PuntCor", 10.0}, {"PuntTot", 10.0}});
    add("Bea", "Junior", "", {{Corda, "8"}}, {{"Club", ""}, {"PuntCor", 4.0}, {"PuntTot", 4.0}});
    request = initialRequest(pc.station);
    ASSERT_TRUE(request.ChOrdre);
    const ReadSheet sheet = build(ClasEquips);

    EXPECT_EQ(column(sheet, 2, 7, 8), (QStringList{"Ana", "Bea"}));
    // The team's score is 9 + 8 = 17, although the entry listed first has no club values to take
    // it from.
    EXPECT_EQ(valueAt(sheet, 6, 10), "17");
    EXPECT_TRUE(sheet.cell(6, 10)->style.bold);
}

// Both clubs total 15. Zeta has the better single share, 10 against 8, while Alt comes first by
// name, so the two rules give opposite orders.
TEST_F(TeamSheet, TiedTeamsTakeTheirPlacesAsTheRankingLeftThem) {
    add("Ana", "Junior", "Zeta", {{Corda, "10"}});
    add("Bea", "Junior", "Zeta", {{Corda, "5"}});
    add("Cris", "Junior", "Alt", {{Corda, "8"}});
    add("Dana", "Junior", "Alt", {{Corda, "7"}});
    for (const bool AmbDesempat : {false, true}) {
        SCOPED_TRACE(AmbDesempat);
        pc.state().AmbDesempat = AmbDesempat;
        // Made again in each pass, or the second would still carry the first value of AmbDesempat.
        request = initialRequest(pc.station);
        const ReadSheet sheet = build(ClasEquips);
        // Broken, the tie goes to the best share; unbroken, the two share the place, in the order of their
        // names.
        const QStringList broken{"1|ZETA", "|Ana", "|Bea", "2|ALT"};
        const QStringList shared{"1|ALT", "|Cris", "|Dana", "|ZETA"};
        EXPECT_EQ(rowsOf(sheet, 6, 9, 2), AmbDesempat ? broken : shared);
    }
}

TEST_F(TeamSheet, AFailedWriteOfTheTotalsStoresNoneAndIsReported) {
    add("Ana", "Junior", "Reus", {{Corda, "9"}});
    add("Bea", "Junior", "Alt", {{Corda, "8"}});
    // The totals are written while the sheet is built, so a refused write must come out of build()
    // as an exception and not leave a sheet that the file doesn't match.
    test::failWrites(file(), "gim");
    EXPECT_THROW(build(ClasEquips), DatabaseError);
    test::allowWrites(file(), "gim");
    // Both columns must still be Null in every row, so nothing of a partly done write remains.
    EXPECT_EQ(
        file().queryValue("SELECT count(*) FROM gim WHERE EquipCor IS NOT NULL OR ClasMillor IS NOT NULL"),
        0);
}

} // namespace
} // namespace brivol::exporting

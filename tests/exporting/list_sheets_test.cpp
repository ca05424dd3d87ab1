/*
 * Fills the tables of a new competition file, exports chosen lists to an xlsx workbook and checks
 * what a reader finds in it: texts, cell kinds, styles and column widths. A test first inserts its
 * rows, then calls sheet(), which goes through exported() to write the workbook and read it back.
 * Rows must be in place before that call, since the result holds what was exported at that moment.
 * Row and column numbers count from 1, and the expected row numbers depend on the title block in
 * rows 1 to 3.
 */
#include "data/database.h"
#include "exporting/workbook_export.h"

#include "support/test_computer.h"
#include "support/workbook_reader.h"

#include <gtest/gtest.h>

namespace brivol::exporting {
namespace {

using test::CellKind;
using test::ReadSheet;
using test::ReadWorkbook;

// GoogleTest builds a new fixture for each test, so a test starts with its own competition file
// and with both counters at zero, and sees no rows added by another.
class ListSheets : public ::testing::Test {
protected:
    test::TestComputer pc;
    // Must stay below pc: members are initialised in the order of declaration, and this reference
    // comes from a call on pc.
    Database& file = pc.newCompetition();

    ListSheets() {
        // These three texts fill the title block, one per row: row 1 reads Spring Cup, row 2
        // Girona and row 3 14/03/2026. The date is given as text and is expected back letter for
        // letter.
        file.updateOnlyRow("Dades", {{"Titol", "Spring Cup"}, {"Lloc", "Girona"}, {"Data", "14/03/2026"}});
    }

    /// The workbook of the ticked boxes, read back.
    ReadWorkbook exported(std::initializer_list<Box> boxes, Language language = Language::English) {
        ExportRequest request;
        request.Idioma = language;
        // Each box sets its own flag, indexed by its enum value, so neither the order nor a repeat
        // in the list changes the request.
        for (const Box box : boxes)
            request.ChExel[size_t(box)] = true;
        // A new name per call, export1.xlsx, export2.xlsx and so on, because writeWorkbook throws
        // when the path already exists. Tests that export in a loop rely on this.
        const QString path = pc.path(QString("export%1.xlsx").arg(++m_exports));
        writeWorkbook(file, request, path);
        return ReadWorkbook(path);
    }

    /// The one sheet of a box.
    ReadSheet sheet(Box box, Language language = Language::English) {
        // Returned by value, since the ReadWorkbook is a temporary that ends with this statement.
        // With one box ticked, index 0 is its sheet.
        return exported({box}, language).sheets().at(0);
    }

    // Aparell is the apparatus text and may be empty, whereas NumAparell places the judge: groups
    // come out by this number and not in the order of the calls. Club and Fed are the same for
    // every judge, so tests need not state them.
    void addJudge(const QString& Nom, const Value& Aparell, int NumAparell, const QString& NumJut) {
        file.insert("Jutges", {{"Nom", Nom},
                               {"Aparell", Aparell},
                               {"NumAparell", NumAparell},
                               {"NumJut", NumJut},
                               {"Club", "Reus"},
                               {"Fed", "FCG"}});
    }

    // OrdrePas takes the next value of m_passage, so later calls get higher numbers, and tests add
    // the gymnasts in the order in which they expect them. Subdivisio, Rotacio and Aparell are of
    // type Value so that a test can leave them empty.
    void addPassage(int Num, const Value& Subdivisio, const Value& Rotacio, const Value& Aparell) {
        file.insert("Rot", {{"Num", Num},
                            {"Nom", "Gymnast " + QString::number(Num)},
                            {"Club", "Reus"},
                            {"Categoria", "Junior"},
                            {"Grup", "A"},
                            {"Subdivisio", Subdivisio},
                            {"Rotacio", Rotacio},
                            {"Aparell", Aparell},
                            {"OrdrePas", ++m_passage}});
    }

private:
    int m_exports = 0;
    int m_passage = 0;
};

/// Rows `first` to `last` of a sheet, `columns` wide, as texts.
std::vector<QStringList> rows(const ReadSheet& sheet, int first, int last, int columns) {
    // Both ends are included, and a last below first gives an empty list. Passing lastRow() as the
    // end also checks the length: judges from row 5 to row 18 give 14 lists, and one stray row
    // more would make the comparison fail.
    std::vector<QStringList> texts;
    for (int row = first; row <= last; ++row)
        texts.push_back(sheet.rowTexts(row, columns));
    return texts;
}

// Entries are numbered in the order they are added, Zoe 1 to Anna 3, but listed by club, so Girona
// puts number 3 in row 6. The name that starts with an equals sign must come back as plain text
// rather than as a formula, and the quotes and the apostrophe must survive the writing.
TEST_F(ListSheets, GymnastsKeepEachValueOfItsKindUnderTheTitleBlock) {
    samples::addEntry(
        file, {"Zoe", "Senior", "Reus", {}, false, {{"Licencia", 4021}, {"Dataneix", QDate(2009, 3, 4)}}});
    samples::addEntry(file, {"=HYPERLINK(\"http://x\")", "Junior", "Lleida", {}, false, {{"Licencia", 77}}});
    samples::addEntry(file, {"Anna \"Nan\" O'Neil", "Junior", "Girona"});
    const ReadSheet gymnasts = sheet(Box::Gymnasts);

    EXPECT_EQ(gymnasts.name, "GYMNASTS");
    // The title block stands over column 3, the name column. Row 4 stays blank, row 5 holds the
    // headings and the first gymnast is in row 6.
    EXPECT_EQ(rows(gymnasts, 1, 4, 3),
              (std::vector<QStringList>{
                  {"", "", "Spring Cup"}, {"", "", "Girona"}, {"", "", "14/03/2026"}, {"", "", ""}}));
    EXPECT_EQ(gymnasts.rowTexts(5, 6),
              (QStringList{"Number", "Code", "Name of gymnast", "Team", "Category", "Date of birth"}));
    // By club, category and name.
    EXPECT_EQ(gymnasts.rowTexts(6, 5), (QStringList{"3", "", "Anna \"Nan\" O'Neil", "Girona", "Junior"}));
    EXPECT_EQ(gymnasts.rowTexts(7, 5),
              (QStringList{"2", "77", "=HYPERLINK(\"http://x\")", "Lleida", "Junior"}));
    EXPECT_EQ(gymnasts.rowTexts(8, 5), (QStringList{"1", "4021", "Zoe", "Reus", "Senior"}));
    EXPECT_EQ(gymnasts.lastRow(), 8);

    // The texts above cannot show the kind, since 77 reads the same as a number and as a text, so
    // the kind is checked by itself.
    EXPECT_EQ(gymnasts.cell(7, 1)->kind, CellKind::Number);
    EXPECT_EQ(gymnasts.cell(7, 2)->kind, CellKind::Number);
    EXPECT_EQ(gymnasts.cell(7, 3)->kind, CellKind::Text);
    // Stops here if the cell is no date, as the next line reads it as one.
    ASSERT_TRUE(gymnasts.cell(8, 6)->isDate());
    EXPECT_EQ(gymnasts.cell(8, 6)->date(), QDate(2009, 3, 4));
    // Anna has no birth date, and the cell is not written at all: the lookup gives a null pointer,
    // not a cell of kind Empty.
    EXPECT_EQ(gymnasts.cell(6, 6), nullptr);

    // A column without a set width counts as 0, which is more than 1 away from each expected
    // width, so it fails the check instead of passing unnoticed.
    const auto width = [&](int column) { return gymnasts.columns.at(column).width.value_or(0); };
    EXPECT_NEAR(width(1), 7, 1);
    EXPECT_NEAR(width(3), 30, 1);
    EXPECT_NEAR(width(6), 15, 1);
    EXPECT_EQ(gymnasts.columns.at(1).style.alignment, "right");
    EXPECT_EQ(gymnasts.columns.at(2).style.alignment, "right");
    EXPECT_EQ(gymnasts.columns.at(6).style.alignment, "center");
}

// A birth date stays the same date in each language and only its number format changes: month
// first for English, day first for the others. No gymnast is added, so for that sheet only the
// column format can be checked.
TEST_F(ListSheets, BirthDatesFollowTheLanguage) {
    file.insert("Baixes", {{"Cognoms", "Marta"}, {"Dataneix", QDate(2010, 11, 2)}, {"Dorsal", "12"}});
    for (const Language language : allLanguages) {
        const ReadWorkbook book = exported({Box::Gymnasts, Box::Withdrawals}, language);
        const QString format = language == Language::English ? "mm/dd/yyyy" : "dd/mm/yyyy";
        for (const ReadSheet& each : book.sheets())
            EXPECT_EQ(each.columns.at(6).style.numberFormat, format) << int(language);
        // Index 1, because sheets follow the order of the Box values and Gymnasts comes before
        // Withdrawals.
        const ReadSheet& withdrawals = book.sheets().at(1);
        // The format must stand on the cell as well as on the column, which the loop above has
        // checked.
        EXPECT_EQ(withdrawals.cell(6, 6)->style.numberFormat, format);
        EXPECT_EQ(withdrawals.cell(6, 6)->date(), QDate(2010, 11, 2));
        EXPECT_EQ(withdrawals.cell(6, 1)->kind, CellKind::Text) << "a dorsal stored as text stays text";
    }
}

// A list reads only the fields that it writes: one that the table lacks leaves its column empty.
TEST_F(ListSheets, AFieldThatTheTableLacksLeavesItsColumnEmpty) {
    // The new table has no Dorsal and no Dataneix, which otherwise fill columns 1 and 6. Both
    // columns stay empty, while name, club and category still reach columns 3 to 5.
    file.execute("DROP TABLE Baixes");
    file.execute("CREATE TABLE Baixes (RowKey INTEGER PRIMARY KEY, Cognoms TEXT, Club TEXT, Categoria TEXT)");
    file.insert("Baixes", {{"Cognoms", "Marta"}, {"Club", "Reus"}, {"Categoria", "Junior"}});
    const ReadSheet withdrawals = sheet(Box::Withdrawals);
    EXPECT_EQ(withdrawals.rowTexts(6, 6), (QStringList{"", "", "Marta", "Reus", "Junior", ""}));
    EXPECT_EQ(withdrawals.lastRow(), 6);
}

// The last row is 3, the end of the title block: with nothing to list, nothing is written below
// it, not even column headings. The column settings are still made.
TEST_F(ListSheets, AnEmptyTableLeavesTheFrameAlone) {
    for (const Box box :
         {Box::Gymnasts, Box::Withdrawals, Box::Coaches, Box::Judges, Box::Passage, Box::Schedule}) {
        const ReadSheet empty = sheet(box);
        EXPECT_EQ(empty.lastRow(), 3) << empty.name.toStdString();
        EXPECT_FALSE(empty.columns.empty());
    }
}

// Rows 1 to 3 stay blank instead of closing up, so the headings are still in row 5 and the first
// coach in row 6.
TEST_F(ListSheets, WithoutAnIdentityRowTheListStandsAlone) {
    file.execute("DELETE FROM Dades");
    file.insert("Entrenador", {{"Licencia", 31},
                               {"Entrenador", "Laia"},
                               {"Equip", "Reus"},
                               {"Federacio", "Catalana"},
                               {"Fed", "FCG"}});
    const ReadSheet coaches = sheet(Box::Coaches);
    EXPECT_EQ(coaches.name, "TRAINERS");
    // QStringList(5) is a list of five null strings, and Qt treats a null string as equal to an
    // empty one.
    for (const int row : {1, 2, 3})
        EXPECT_EQ(coaches.rowTexts(row, 5), QStringList(5)) << row;
    EXPECT_EQ(coaches.rowTexts(5, 5),
              (QStringList{"Code", "Trainer name", "Team", "Federation", "Initials"}));
    EXPECT_EQ(coaches.rowTexts(6, 5), (QStringList{"31", "Laia", "Reus", "Catalana", "FCG"}));
    EXPECT_EQ(coaches.columns.at(5).style.alignment, "center");
}

// Groups follow NumAparell, so Rope (1) comes before Hoop (2) although it was added later. Pau has
// no apparatus text but shares number 2 with the hoop judges; the empty text starts no group, and
// column 4 of that row stays empty. Olga is added after Pau and still stands first, so the order
// of insertion does not decide.
TEST_F(ListSheets, JudgesStandInOneGroupPerApparatus) {
    addJudge("Nuria", "Hoop", 2, "1");
    addJudge("Pau", Value(), 2, "3"); // without an apparatus: joins the group above
    addJudge("Olga", "Hoop", 2, "2");
    addJudge("Rosa", "Rope", 1, "1");
    addJudge("Sara", "Ball", 3, "1");
    addJudge("Tina", "Ball", 3, "2");
    const ReadSheet judges = sheet(Box::Judges);

    EXPECT_EQ(judges.name, "JUDGES");
    EXPECT_EQ(judges.text(1, 2), "Spring Cup");
    // Two blank rows part one group from the next, 8 and 9 before HOOP, 14 and 15 before BALL, and
    // each heading is the apparatus in capitals.
    EXPECT_EQ(rows(judges, 5, judges.lastRow(), 4), (std::vector<QStringList>{{"", "", "", ""},
                                                                              {"", "ROPE", "", ""},
                                                                              {"", "Rosa", "1", "Rope"},
                                                                              {"", "", "", ""},
                                                                              {"", "", "", ""},
                                                                              {"", "HOOP", "", ""},
                                                                              {"", "Nuria", "1", "Hoop"},
                                                                              {"", "Olga", "2", "Hoop"},
                                                                              {"", "Pau", "3", ""},
                                                                              {"", "", "", ""},
                                                                              {"", "", "", ""},
                                                                              {"", "BALL", "", ""},
                                                                              {"", "Sara", "1", "Ball"},
                                                                              {"", "Tina", "2", "Ball"}}));
    // Headings and names share column 2, so the bold style is what sets a heading apart.
    EXPECT_TRUE(judges.cell(6, 2)->style.bold);
    EXPECT_FALSE(judges.cell(7, 2)->style.bold);
    EXPECT_EQ(judges.rowTexts(7, 6), (QStringList{"", "Rosa", "1", "Rope", "Reus", "FCG"}));
}

// Number 0 sorts Ursula first, so there is no group above to join. The list still opens with a
// heading, a bold cell in row 6 that holds nothing; Ursula follows in row 7, two rows stay blank
// and ROPE stands in row 10.
TEST_F(ListSheets, JudgesWithoutAnApparatusFirstHaveAnEmptyHeading) {
    addJudge("Ursula", Value(), 0, "1");
    addJudge("Rosa", "Rope", 1, "1");
    const ReadSheet judges = sheet(Box::Judges);
    // The cell must exist although it is empty; without this stop the next lines would follow a
    // null pointer.
    ASSERT_NE(judges.cell(6, 2), nullptr);
    EXPECT_EQ(judges.cell(6, 2)->kind, CellKind::Empty);
    EXPECT_TRUE(judges.cell(6, 2)->style.bold);
    EXPECT_EQ(judges.text(7, 2), "Ursula");
    EXPECT_EQ(judges.text(10, 2), "ROPE");
    EXPECT_EQ(judges.text(11, 2), "Rosa");
}

// Headings mark changes. A new subdivision or rotation gives a blank row and a caption that names
// both, even if only one changed, as for gymnast 4; a new apparatus gives a heading in column 2.
// Apparatus 7 and 8 are written as FIRST REST and SECOND REST.
TEST_F(ListSheets, ThePassageIsAnnouncedBySubdivisionRotationAndApparatus) {
    addPassage(1, 1, 1, 2);
    addPassage(2, 1, 1, 2);
    addPassage(3, 1, 1, 7);
    addPassage(4, 2, 1, 7); // the apparatus carries on: no heading
    addPassage(5, 2, 1, 8);
    addPassage(6, 2, 1, 9);                   // no such apparatus: an empty heading
    addPassage(7, Value(), Value(), Value()); // changes nothing
    const ReadSheet passage = sheet(Box::Passage);

    EXPECT_EQ(passage.name, "WORKING ORDER");
    EXPECT_EQ(passage.text(1, 2), "Spring Cup");
    // Row 6 is the blank row before the first caption, so the caption is in row 7, HOOP in row 8
    // and gymnast 1 in row 9. Rows 18 to 20 close the list: the empty heading for apparatus 9,
    // then gymnasts 6 and 7 with nothing between them.
    EXPECT_EQ(rows(passage, 6, passage.lastRow(), 4),
              (std::vector<QStringList>{{"", "", "", ""},
                                        {"FIRST SUBDIVISION  FIRST ROTATION", "", "", ""},
                                        {"", "HOOP", "", ""},
                                        {"", "", "1", "Gymnast 1"},
                                        {"", "", "2", "Gymnast 2"},
                                        {"", "FIRST REST", "", ""},
                                        {"", "", "3", "Gymnast 3"},
                                        {"", "", "", ""},
                                        {"SECOND SUBDIVISION  FIRST ROTATION", "", "", ""},
                                        {"", "", "4", "Gymnast 4"},
                                        {"", "SECOND REST", "", ""},
                                        {"", "", "5", "Gymnast 5"},
                                        {"", "", "", ""},
                                        {"", "", "6", "Gymnast 6"},
                                        {"", "", "7", "Gymnast 7"}}));
    EXPECT_TRUE(passage.cell(7, 1)->style.bold);
    EXPECT_TRUE(passage.cell(8, 2)->style.bold);
    // In the texts this row looks like the blank rows 6 and 13; its bold style shows that it is a
    // heading without a name.
    EXPECT_TRUE(passage.cell(18, 2)->style.bold);
    EXPECT_EQ(passage.rowTexts(9, 7), (QStringList{"", "", "1", "Gymnast 1", "Reus", "Junior", "A"}));
    EXPECT_EQ(passage.cell(9, 3)->kind, CellKind::Number);
}

// Subdivision 0 drops out of the caption and leaves the rotation alone. Rotation 0 gives neither
// caption nor blank row, so CORDA stands directly in row 6. Rotation 11 still has a word, ONZENA,
// while 25 is written in digits. CORDA is not repeated for gymnast 2, as a new rotation with the
// same apparatus brings no new heading.
TEST_F(ListSheets, APassageWithoutSubdivisionsNamesItsRotationsAlone) {
    addPassage(1, 0, 0, 1); // rotation 0 at the start: no caption at all
    addPassage(2, 0, 1, 1);
    addPassage(3, 0, 11, 3);
    addPassage(4, 0, 25, 3);
    const ReadSheet passage = sheet(Box::Passage, Language::Catalan);
    EXPECT_EQ(passage.name, "ORDRE DE PAS");
    EXPECT_EQ(rows(passage, 6, passage.lastRow(), 4),
              (std::vector<QStringList>{{"", "CORDA", "", ""},
                                        {"", "", "1", "Gymnast 1"},
                                        {"", "", "", ""},
                                        {"PRIMERA ROTACIÓ", "", "", ""},
                                        {"", "", "2", "Gymnast 2"},
                                        {"", "", "", ""},
                                        {"ONZENA ROTACIÓ", "", "", ""},
                                        {"", "PILOTA", "", ""},
                                        {"", "", "3", "Gymnast 3"},
                                        {"", "", "", ""},
                                        {"25 ROTACIÓ", "", "", ""},
                                        {"", "", "4", "Gymnast 4"}}));
}

// Unlike the working order, the schedule repeats the caption in each row, even where the
// subdivision stays the same. Rows go by subdivision and then rotation, not by time: in
// subdivision 2 the row without a rotation (11:30) comes before the one with rotation 0 (11:00).
TEST_F(ListSheets, TheScheduleNamesEachRowsSubdivisionAndRotation) {
    // HC is fixed, while each call passes a different HE, which identifies the row in the expected
    // list.
    const auto add = [&](const Value& Subdivisio, const Value& Rotacio, const QString& HE) {
        file.insert("Horari",
                    {{"Subdivisio", Subdivisio}, {"Rotacio", Rotacio}, {"HE", HE}, {"HC", "10:00"}});
    };
    add(1, 1, "09:00");
    add(1, 2, "09:30");
    add(2, 0, "11:00");       // no rotation part
    add(2, Value(), "11:30"); // nor without one
    add(12, 3, "15:00");
    add(25, 1, "16:00");
    add(0, 4, "08:00"); // sorted first, before any subdivision has been named
    const ReadSheet schedule = sheet(Box::Schedule);

    EXPECT_EQ(schedule.name, "SCHEDULE");
    EXPECT_EQ(schedule.text(1, 1), "Spring Cup");
    // Two spaces join the parts of a caption, and a part that is zero or empty takes the spaces
    // with it. The space at the end of the last heading belongs to the expected text.
    EXPECT_EQ(rows(schedule, 5, schedule.lastRow(), 3),
              (std::vector<QStringList>{{"", "Warm-up Schedule", "Competition Schedule "},
                                        {"FOURTH ROTATION", "08:00", "10:00"},
                                        {"FIRST SUBDIVISION  FIRST ROTATION", "09:00", "10:00"},
                                        {"FIRST SUBDIVISION  SECOND ROTATION", "09:30", "10:00"},
                                        {"SECOND SUBDIVISION", "11:30", "10:00"},
                                        {"SECOND SUBDIVISION", "11:00", "10:00"},
                                        {"TWELFTH SUBDIVISION  THIRD ROTATION", "15:00", "10:00"},
                                        {"25 SUBDIVISION  FIRST ROTATION", "16:00", "10:00"}}));
    // Times stay the texts that were stored: 08:00 is not turned into a number or a date.
    EXPECT_EQ(schedule.cell(6, 2)->kind, CellKind::Text);
    EXPECT_EQ(schedule.columns.at(2).style.alignment, "center");
    EXPECT_NEAR(schedule.columns.at(1).width.value_or(0), 40, 1);
}

} // namespace
} // namespace brivol::exporting

/*
 * Checks the spreadsheet writer by a round trip: a test fills sheets through a Workbook, saves it
 * to a path in a temporary folder, and compares what a reader finds in the file with what was
 * written. Cells are addressed row first and column second, both counted from 1. The file appears
 * only with save(), so whatever is read back must follow it. Other tests need no readable file,
 * and look at input refused with a WorkbookError, at the cleaning of sheet names, and at what a
 * failed save leaves on the disk.
 */
#include "exporting/workbook.h"

#include "support/file_contents.h"
#include "support/restricted_file.h"
#include "support/workbook_reader.h"

#include <QTemporaryDir>

#include <cmath>

#include <gtest/gtest.h>

namespace brivol::exporting {
namespace {

using test::CellKind;
using test::ReadWorkbook;

class WorkbookTest : public ::testing::Test {
protected:
    QTemporaryDir folder;
    // Built from `folder`, so it has to stay declared after it: members are initialised in the
    // order of their declaration.
    QString path = folder.filePath("book.xlsx");
};

TEST_F(WorkbookTest, KeepsEachValueOfItsKind) {
    Workbook book(path);
    Worksheet& sheet = book.addSheet("List");
    // Text that looks like a formula or a number must come back as text, letter for letter:
    // "12.500" would lose its zeros as a number.
    sheet.writeText(1, 1, "=SUM(A2:A3)");
    sheet.writeText(1, 2, "12.500");
    sheet.writeText(1, 3, "She said \"Go\" & <left>");
    sheet.writeText(1, 4, "");
    sheet.writeText(1, 5, "", true);
    // The hex escape takes the b as a digit too, so the string holds an a, the control character
    // 0x1B, a tab and a c. XML cannot hold that character as it is, and workbooks spell such
    // characters as _x001B_; a text that already contains _x0041_ must therefore not come back as
    // an A.
    sheet.writeText(1, 6, "a\x01b\tc_x0041_d_X0042_");
    sheet.writeNumber(2, 1, 9.5);
    sheet.writeDate(2, 2, QDate(2009, 3, 14));
    // The last argument is the result kept beside the formula; the reader gives it as the cell's
    // number, and the formula without its equals sign.
    sheet.writeFormula(2, 3, "=SUM(A2:A3)-B4", 27.25);
    book.save();

    const ReadWorkbook read(path);
    ASSERT_EQ(read.sheetNames(), QStringList{"List"});
    const test::ReadSheet& list = read.sheets().front();
    for (const int column : {1, 2, 3})
        EXPECT_EQ(list.cell(1, column)->kind, CellKind::Text) << column;
    EXPECT_EQ(list.text(1, 1), "=SUM(A2:A3)");
    EXPECT_EQ(list.text(1, 2), "12.500");
    EXPECT_EQ(list.text(1, 3), "She said \"Go\" & <left>");
    EXPECT_EQ(list.text(1, 6), "a\x01b\tc_x0041_d_X0042_");
    // An empty plain text leaves no cell at all, while an empty bold one leaves a cell that
    // carries just its style.
    EXPECT_EQ(list.cell(1, 4), nullptr);
    ASSERT_NE(list.cell(1, 5), nullptr);
    EXPECT_EQ(list.cell(1, 5)->kind, CellKind::Empty);
    EXPECT_TRUE(list.cell(1, 5)->style.bold);

    EXPECT_EQ(list.cell(2, 1)->kind, CellKind::Number);
    EXPECT_EQ(list.cell(2, 1)->number, 9.5);
    ASSERT_TRUE(list.cell(2, 2)->isDate());
    EXPECT_EQ(list.cell(2, 2)->date(), QDate(2009, 3, 14));
    EXPECT_EQ(list.cell(2, 3)->kind, CellKind::Formula);
    EXPECT_EQ(list.cell(2, 3)->formula, "SUM(A2:A3)-B4");
    EXPECT_EQ(list.cell(2, 3)->number, 27.25);
}

TEST_F(WorkbookTest, RefusesANumberThatNoCellHolds) {
    Workbook book(path);
    Worksheet& sheet = book.addSheet("List");
    // Both infinities and NaN are refused, as a cell's value and as the result of a formula alike.
    for (const double number : {HUGE_VAL, -HUGE_VAL, std::nan("")}) {
        EXPECT_THROW(sheet.writeNumber(1, 1, number), WorkbookError) << number;
        EXPECT_THROW(sheet.writeFormula(1, 2, "=A1", number), WorkbookError) << number;
    }
}

TEST_F(WorkbookTest, CellsTakeTheirColumnsStyleAndBoldKeepsIt) {
    Workbook written(path);
    Worksheet& sheet = written.addSheet("Styles");
    // A column is given as width, alignment and number format; empty braces leave that part unset.
    sheet.setColumn(1, {7, Alignment::Right, {}});
    sheet.setColumn(2, {15, Alignment::Centre, "dd/mm/yyyy"});
    sheet.setColumn(3, {{}, Alignment::General, "0.000"});
    sheet.writeNumber(1, 1, 4);
    sheet.writeText(2, 1, "Heading", true);
    sheet.writeDate(1, 2, QDate(2001, 12, 31));
    sheet.writeDate(2, 2, QDate(2002, 1, 2), true);
    sheet.writeNumber(1, 3, 12.5, true);
    sheet.writeDate(1, 4, QDate(2003, 5, 6)); // a column without a date format still shows a date
    written.save();

    const ReadWorkbook book(path);
    const test::ReadSheet& read = book.sheets().front();
    EXPECT_EQ(read.columns.at(1).style.alignment, "right");
    EXPECT_NEAR(*read.columns.at(1).width, 7, 1);
    EXPECT_EQ(read.columns.at(2).style.alignment, "center");
    EXPECT_EQ(read.columns.at(2).style.numberFormat, "dd/mm/yyyy");
    EXPECT_NEAR(read.columns.at(3).width.value_or(0), 8.43, 1); // the default width

    const auto style = [&](int row, int column) { return read.cell(row, column)->style; };
    EXPECT_FALSE(style(1, 1).bold); // a plain cell is left to its column's style
    EXPECT_TRUE(style(2, 1).bold);
    EXPECT_EQ(style(2, 1).alignment, "right");
    EXPECT_EQ(style(1, 2).numberFormat, "dd/mm/yyyy");
    // Bold needs a style of its own on the cell, which must repeat the column's date format and
    // alignment or they would be lost.
    EXPECT_EQ(style(2, 2).numberFormat, "dd/mm/yyyy");
    EXPECT_EQ(style(2, 2).alignment, "center");
    EXPECT_TRUE(style(2, 2).bold);
    EXPECT_EQ(style(1, 3).numberFormat, "0.000");
    EXPECT_TRUE(read.cell(1, 4)->isDate());
    EXPECT_EQ(read.cell(1, 4)->date(), QDate(2003, 5, 6));
}

TEST_F(WorkbookTest, KeepsSheetsInTheOrderAdded) {
    Workbook book(path);
    for (const QString name : {"ZETA", "ALPHA", "Mid"})
        book.addSheet(name);
    EXPECT_EQ(book.sheetCount(), 3);
    book.save();
    const ReadWorkbook read(path);
    EXPECT_EQ(read.sheetNames(), (QStringList{"ZETA", "ALPHA", "Mid"}));
    // The names are out of alphabetical order on purpose, and the first one added is the sheet
    // that opens.
    EXPECT_EQ(read.activeSheetName(), "ZETA");
}

TEST_F(WorkbookTest, CutsATextLongerThanACellHolds) {
    Workbook book(path);
    const QString longText(40000, u'x');
    book.addSheet("Long").writeText(1, 1, longText);
    book.save();
    // 32767 characters is the most that an Excel cell holds; the rest is dropped without an error.
    EXPECT_EQ(ReadWorkbook(path).sheets().front().text(1, 1), longText.left(32767));
}

TEST(WorkbookSheetNames, LeavesOnlyWhatASheetMayBeCalled) {
    // Forbidden characters and outer apostrophes go, and the name is cut to 31 characters, as the
    // Portuguese title shows. When nothing is left, or the name is the reserved "history", "Sheet"
    // takes its place.
    const struct {
        QString name, valid;
    } cases[] = {
        {"GYMNASTS", "GYMNASTS"},
        {"ORDRE DE PAS", "ORDRE DE PAS"},
        {"Results [1/2]: *best*?", "Results 12 best"},
        {"a\\b", "ab"},
        {"'quoted'", "quoted"},
        {"CLASSIFICAÇÃO POR EQUIPES E APARELHOS", "CLASSIFICAÇÃO POR EQUIPES E APA"},
        {"", "Sheet"},
        {"[]", "Sheet"},
        {"history", "Sheet"},
    };
    for (const auto& [name, valid] : cases) {
        EXPECT_EQ(Workbook::validSheetName(name), valid) << name.toStdString();
        // A name that is already valid must pass through unchanged.
        EXPECT_EQ(Workbook::validSheetName(valid), valid) << valid.toStdString();
    }
}

TEST_F(WorkbookTest, RefusesAnInvalidOrRepeatedSheetName) {
    Workbook book(path);
    EXPECT_THROW(book.addSheet("a/b"), WorkbookError);
    book.addSheet("Judges");
    // Names that differ only in case count as the same, and a refused sheet is not added to the
    // count.
    EXPECT_THROW(book.addSheet("JUDGES"), WorkbookError);
    EXPECT_EQ(book.sheetCount(), 1);
}

TEST_F(WorkbookTest, WritesNothingUntilSavedAndNothingWhenSavingFails) {
    {
        // The inner scope destroys the book unsaved, before the disk is looked at.
        Workbook book(path);
        book.addSheet("Unsaved").writeText(1, 1, "x");
    }
    EXPECT_FALSE(QFile::exists(path));

    const QString missing = folder.filePath("no such folder/book.xlsx");
    Workbook book(missing);
    book.addSheet("Sheet1").writeNumber(1, 1, 1);
    EXPECT_THROW(book.save(), WorkbookError);
    EXPECT_FALSE(QFile::exists(missing));
}

TEST_F(WorkbookTest, AFailedSaveLeavesTheFileThereAsItWas) {
    test::writeFile(path, "earlier");
    // No new file can be made in a folder without write permission, though that alone does not
    // keep an existing file from being overwritten. The save has to fail here rather than write
    // over the earlier contents.
    const test::RestrictedFile closedFolder(folder.path(), QFile::ReadOwner | QFile::ExeOwner);

    Workbook book(path);
    book.addSheet("Sheet1").writeNumber(1, 1, 1);
    EXPECT_THROW(book.save(), WorkbookError);
    EXPECT_EQ(test::fileContents(path), "earlier");
}

} // namespace
} // namespace brivol::exporting

/*
 * Drives a LayoutGrid with clicks, key presses and typed text, and checks what it holds, how it
 * paints its cells and where the cursor ends up. Each test calls open() with a table description
 * and layout rows; the other helpers act on the grid built there, so they need it to have run
 * first. Rows go in through elementGridRows and come back through elementLayoutRows, which allows
 * a comparison with the rows handed in. Colour choices and beeps go through pc.prompts, so an
 * answer has to be set before the click that asks for it.
 */
#include "scoreboard/windows/layout_grid.h"
#include "support/windows/window_test.h"

#include <QHeaderView>
#include <QTest>

namespace brivol::scoreboard {
namespace {

class LayoutGridTest : public test::WindowTest {
protected:
    void open(const LayoutGridTable& table, const LayoutRows& rows) {
        // Calling this again replaces the former grid, which the tests that loop over several
        // tables rely on. References into the old grid, such as those from column(), end here.
        grid = std::make_unique<LayoutGrid>(pc.prompts, pc.station.locale(), table);
        grid->load(elementGridRows(rows));
        // The mouse clicks are aimed at real cell positions, so the grid needs a size and has to
        // be shown before centre() is of use.
        grid->resize(1000, 700);
        grid->show();
        grid->setFocus();
    }

    QPoint centre(int row, int column) {
        // visualRect answers in viewport coordinates, which is why clickCell sends its click to
        // the viewport and not to the grid itself.
        return grid->visualRect(grid->model()->index(row, column)).center();
    }
    void clickCell(int row, int column) {
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, centre(row, column));
    }
    void key(Qt::Key key) { QTest::keyClick(grid.get(), key); }
    // ASSERT_TRUE returns from this helper alone: a refused move is reported as a failure, but the
    // calling test runs on.
    void at(int row, int column) { ASSERT_TRUE(grid->moveTo(row, column)); }

    std::unique_ptr<LayoutGrid> grid;
};

// Zero-based positions in the built-in Notes layout. A change in the order of its rows has to be
// followed here.
constexpr int logoRow = 0, nameRow = 1, lineRow = 8, finalRow = 13, goRow = 16, freeText = 19;

TEST_F(LayoutGridTest, FillsEveryRowAndGivesBackWhatItHolds) {
    const LayoutRows rows = builtInLayout(LayoutTable::Notes);
    open(scoreGridTable(), rows);
    ASSERT_EQ(grid->recordCount(), 23);
    EXPECT_EQ(grid->value(nameRow, ColKey).toText(), "Nom");
    // A text has no width of its own: the value is null and not 0, and has to come back as null
    // for the comparison at the end to hold.
    EXPECT_TRUE(grid->value(nameRow, ColLlarg).isNull());
    // Colours are numbers with red in the lowest byte and blue in the third: 4194304 is 64 *
    // 65536, the (0, 0, 64) that the painting test expects.
    EXPECT_EQ(grid->colourAt(lineRow, ColCFons), 4194304);
    EXPECT_FALSE(grid->isColumnHidden(ColVisible));
    // The colour numbers and the key are hidden but still held as values; ColCB and ColCF show the
    // two colours as swatches in their place.
    for (const int hidden : {ColCFons, ColCFont, ColKey})
        EXPECT_TRUE(grid->isColumnHidden(hidden));
    EXPECT_EQ(elementLayoutRows(grid->records()), rows);
}

TEST_F(LayoutGridTest, PaintsGreyTheCellsThatDoNotApplyAndTheSwatchesInTheirColours) {
    open(scoreGridTable(), builtInLayout(LayoutTable::Notes));
    const auto background = [&](int row, int column) {
        return grid->model()->index(row, column).data(Qt::BackgroundRole).value<QBrush>().color();
    };
    const auto swatch = [&](int row, int column) {
        return grid->model()->index(row, column).data(ui::swatchRole).value<QColor>();
    };
    const QColor grey(240, 240, 240), darkBlue(0, 0, 64), white(255, 255, 255);
    for (const int column : {ColCB, ColCF, ColFont})
        EXPECT_EQ(background(logoRow, column), grey) << column;
    // A picture does have a width. The role is tested for being unset, because value<QBrush>()
    // would turn a missing brush into a default one.
    EXPECT_FALSE(grid->model()->index(logoRow, ColLlarg).data(Qt::BackgroundRole).isValid());
    // The line's row holds a background number all the same, 4194304; the grey says that it does
    // not apply.
    EXPECT_EQ(background(lineRow, ColCB), grey);
    EXPECT_EQ(swatch(lineRow, ColCF), white);
    EXPECT_EQ(background(nameRow, ColLlarg), grey);
    EXPECT_EQ(swatch(nameRow, ColCB), darkBlue);
    EXPECT_EQ(swatch(nameRow, ColCF), white);
    EXPECT_TRUE(grid->model()->index(nameRow, ColCB).data().toString().isEmpty());
}

TEST_F(LayoutGridTest, AFreeTextIsATextWhateverItSays) {
    LayoutRows rows = builtInLayout(LayoutTable::Notes);
    // The key of a free text is whatever was typed, so it can read like the name of another
    // element. The row, not the text, has to decide the kind.
    rows[freeText].NomObjecte = "Go";
    open(scoreGridTable(), rows);
    EXPECT_FALSE(grid->kindOf(freeText).colours.empty());
    EXPECT_TRUE(grid->kindOf(goRow).colours.empty());
}

TEST_F(LayoutGridTest, TheCursorPassesOverWhatDoesNotApply) {
    open(scoreGridTable(), builtInLayout(LayoutTable::Notes));
    // A picture: on from U. to V., back from V. to U.; clicking a swatch opens nothing.
    at(logoRow, ColUnder);
    key(Qt::Key_Right);
    EXPECT_EQ(grid->currentColumn(), ColVisible);
    key(Qt::Key_Left);
    EXPECT_EQ(grid->currentColumn(), ColUnder);
    // The cursor goes on in the direction it was moving. It stands on U., so a click on ColCB
    // counts as a move to the right and ends on V.; from there the click on ColCF is a move to the
    // left and ends on U. again.
    clickCell(logoRow, ColCB);
    EXPECT_EQ(grid->currentColumn(), ColVisible);
    clickCell(logoRow, ColCF);
    EXPECT_EQ(grid->currentColumn(), ColUnder);

    // A text: Tab from U. passes both swatches, without a dialog; its width is passed over both ways.
    at(nameRow, ColUnder);
    key(Qt::Key_Tab);
    EXPECT_EQ(grid->currentColumn(), ColFont);
    key(Qt::Key_Left);
    EXPECT_EQ(grid->currentColumn(), ColUnder);
    at(nameRow, ColTamany);
    key(Qt::Key_Right);
    EXPECT_EQ(grid->currentColumn(), ColBold);
    key(Qt::Key_Left);
    EXPECT_EQ(grid->currentColumn(), ColTamany);
}

TEST_F(LayoutGridTest, AClickOnASwatchChoosesItsColour) {
    open(scoreGridTable(), builtInLayout(LayoutTable::Notes));
    int chosen = 0;
    QObject::connect(grid.get(), &LayoutGrid::colourChosen, [&] { ++chosen; });

    // The answer has to be waiting before the click, since the click itself asks for the colour.
    pc.prompts.chooseColour(255);
    clickCell(nameRow, ColCB);
    EXPECT_EQ(pc.prompts.lastColourRequest.initial, 4194304);
    EXPECT_EQ(grid->colourAt(nameRow, ColCFons), 255);
    EXPECT_EQ(grid->currentColumn(), ColFont);
    EXPECT_EQ(elementLayoutRows(grid->records())[nameRow].CFons, 255);

    pc.prompts.chooseColour(65280);
    clickCell(lineRow, ColCF);
    EXPECT_EQ(grid->colourAt(lineRow, ColCFont), 65280);
    // The line has no font to stop at, so the cursor goes one column further than it did for the
    // text above.
    EXPECT_EQ(grid->currentColumn(), ColVisible);
    EXPECT_EQ(chosen, 2);

    // Cancelling changes nothing.
    pc.prompts.chooseColour(std::nullopt);
    clickCell(nameRow, ColCF);
    EXPECT_EQ(grid->colourAt(nameRow, ColCFont), 16777215);
    // The cursor moves on after a cancel too; the colour and the number of signals are what stay
    // the same.
    EXPECT_EQ(grid->currentColumn(), ColFont);
    EXPECT_EQ(chosen, 2);
}

TEST_F(LayoutGridTest, TakesOnlyDigitsAndNothingInTheFontColumn) {
    open(listElementGridTable(), builtInLayout(LayoutTable::Llistats));
    at(1, ColLeft);
    for (const char typed : {'a', ' ', '-'})
        QTest::keyClicks(grid.get(), QString(typed));
    // One beep for each refused character; the cell keeps its 10000.
    EXPECT_EQ(pc.prompts.beeps, 3);
    EXPECT_EQ(grid->cell(ColLeft).toInt(), 10000);

    QTest::keyClicks(grid.get(), "12");
    key(Qt::Key_Return);
    // The typed digits replace the old 10000 instead of being added to it.
    EXPECT_EQ(grid->value(1, ColLeft).toInt(), 12);

    at(1, ColFont);
    QTest::keyClicks(grid.get(), "x");
    key(Qt::Key_Delete);
    EXPECT_EQ(grid->cell(ColFont).toText(), "Arial Narrow");
    // Still the three beeps from before: typing in the font column is ignored in silence.
    EXPECT_EQ(pc.prompts.beeps, 3);
    const ui::GridColumn& fonts = grid->column(ColFont);
    ASSERT_TRUE(fonts.choices);
    EXPECT_FALSE(fonts.choices().rows.empty());
}

TEST_F(LayoutGridTest, AnEmptiedPlaceOrSizeIsZero) {
    open(listElementGridTable(), builtInLayout(LayoutTable::Llistats));
    for (const int column : {ColLeft, ColTop, ColTamany}) {
        at(1, column);
        key(Qt::Key_Delete);
        key(Qt::Key_Up);
        // Read once the cursor has left the row, and compared with the number 0, so a null value
        // would fail.
        EXPECT_EQ(grid->value(1, column), Value(0)) << column;
    }
}

TEST_F(LayoutGridTest, WhatIsAlwaysShownCannotBeHidden) {
    struct Case {
        const LayoutGridTable& table;
        LayoutTable stored;
        int row;
    };
    const Case cases[] = {{scoreGridTable(), LayoutTable::Notes, finalRow},
                          {scoreGridTable(), LayoutTable::Notes, goRow},
                          {listElementGridTable(), LayoutTable::Llistats, 5},
                          {clockGridTable(), LayoutTable::Crono, 1}};
    for (const Case& tried : cases) {
        open(tried.table, builtInLayout(tried.stored));
        at(tried.row, ColVisible);
        key(Qt::Key_Space);
        EXPECT_TRUE(grid->cell(ColVisible).toBool()) << tried.row;
        // This is row 0, which may be hidden in all of these tables. It shows that Space does
        // work, so the tick above stayed for the row's own sake.
        at(nameRow - 1, ColVisible);
        key(Qt::Key_Space);
        EXPECT_FALSE(grid->cell(ColVisible).toBool()) << tried.row;
    }
}

TEST_F(LayoutGridTest, AVisibilityCanTickTheNextRowToo) {
    // Static, because kindOf returns a reference to one of these and its lambda captures nothing.
    static const RowKind leads{.ticksNext = true}, follows{};
    LayoutGridTable table = clockGridTable();
    table.kindOf = [](int row, const QString&) -> const RowKind& { return row == 1 ? leads : follows; };
    LayoutRows rows = builtInLayout(LayoutTable::Crono);
    // All rows start unticked, so a tick found later was set by the keys pressed here.
    for (LayoutRow& row : rows)
        row.Visible = false;
    open(table, rows);
    at(1, ColVisible);
    key(Qt::Key_Space);
    EXPECT_TRUE(grid->value(2, ColVisible).toBool());
    EXPECT_EQ(grid->currentRow(), 1);
    EXPECT_EQ(grid->currentColumn(), ColVisible);
    key(Qt::Key_Space); // Unticking leaves the next row.
    EXPECT_TRUE(grid->value(2, ColVisible).toBool());
    // Row 0 is of the kind without ticksNext, so ticking it must leave row 1 as it is.
    at(0, ColVisible);
    key(Qt::Key_Space);
    EXPECT_FALSE(grid->value(1, ColVisible).toBool());
}

TEST_F(LayoutGridTest, APaneBackgroundLeavesThePicturesAsTheyWere) {
    open(scoreGridTable(), builtInLayout(LayoutTable::Notes));
    grid->setPaneBackground(255);
    for (int row = 0; row < grid->recordCount(); ++row) {
        // The picture rows of the Notes layout. They hold no background before or after, while the
        // line's row takes the new number although its swatch is grey.
        const bool picture = row == 0 || row == 3 || row == 4 || row == 7 || row == goRow;
        EXPECT_EQ(grid->colourAt(row, ColCFons), picture ? std::nullopt : std::optional(255)) << row;
    }
}

} // namespace
} // namespace brivol::scoreboard

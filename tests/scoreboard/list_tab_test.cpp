// The layout editor's list tab, on its own.

#include "scoreboard/layout_store.h"
#include "scoreboard/placement.h"
#include "scoreboard/windows/layout_grid.h"
#include "scoreboard/windows/list_format_grid.h"
#include "scoreboard/windows/list_layout_tab.h"
#include "support/windows/window_test.h"
#include "ui/line_edit.h"

#include <QComboBox>
#include <QPushButton>
#include <QSignalSpy>

namespace brivol::scoreboard {
namespace {

using test::click;
using test::find;

class ListTab : public test::WindowTest {
protected:
    // The tab reads its layout from the store, so that has to exist before open() fills it.
    ListTab() { generateLayoutStore(pc.station.folder(), pc.station.access()); }

    ListLayoutTab& open(bool teams = false) {
        // A second call destroys the former tab and builds a new one: references from grid(),
        // box() or sum() taken before it are no longer valid, and changes that were not applied
        // are lost.
        tab.emplace(pc.station, teams);
        tab->resize(900, 600);
        tab->show();
        tab->fill();
        return *tab;
    }
    LayoutGrid& grid(const char* name) { return find<LayoutGrid>(*tab, name); }
    // The boxes are named by place, so box(3) is "TxPercent(3)", the fourth width.
    ui::LineEdit& box(int index) { return find<ui::LineEdit>(*tab, QString("TxPercent(%1)").arg(index)); }
    QLabel& sum() { return find<QLabel>(*tab, "Label1(4)"); }
    QColor sumColour() { return sum().palette().color(QPalette::WindowText); }
    LayoutRow stored(const QString& key) {
        // Reads the store again each time, so a check made with this sees what was saved and not
        // what the tab shows.
        const LayoutRows rows = readLayout(pc.station.folder(), pc.station.access(), LayoutTable::Llistats);
        // Returned by value, as the rows end with this call. The key has to exist, because the
        // search result is not checked.
        return *std::ranges::find(rows, key, &LayoutRow::NomObjecte);
    }

    std::optional<ListLayoutTab> tab;
};

TEST_F(ListTab, ATeamListHasNoInitialsAndThreeWidths) {
    open(false);
    EXPECT_EQ(grid("SgLlistat").recordCount(), 7);
    EXPECT_EQ(grid("SgLlistat2").recordCount(), 3);
    EXPECT_EQ(find<ui::LineEdit>(*tab, "TxPrede").text(), "Free Text");
    EXPECT_EQ(sum().text(), "100");
    // Green stands for a total of exactly 100, here 13 + 48 + 20 + 19.
    EXPECT_EQ(sumColour(), QColor(0, 128, 0));

    open(true);
    EXPECT_EQ(grid("SgLlistat2").recordCount(), 2);
    EXPECT_EQ(grid("SgLlistat2").text(1, FmtKey), "Flags");
    // The fourth box is hidden along with its label, and the sum does without it: 15 + 65 + 20 =
    // 100.
    EXPECT_TRUE(box(3).isHidden());
    EXPECT_TRUE(find<QLabel>(*tab, "LbAmpla(1)").isHidden());
    EXPECT_EQ(box(1).text(), "65");
    EXPECT_EQ(sum().text(), "100");
}

TEST_F(ListTab, ThePercentBoxesShowTheirSum) {
    open();
    // The total passes through other values while the boxes are filled one by one; 15 + 40 + 24 +
    // 21 brings it back to 100.
    for (const auto& [index, text] : {std::pair{0, "15"}, {1, "40"}, {2, "24"}, {3, "21"}})
        test::fill(*tab, box(index).objectName(), text);
    EXPECT_EQ(sum().text(), "100");
    EXPECT_EQ(sumColour(), QColor(0, 128, 0));
    test::fill(*tab, "TxPercent(3)", "20");
    // One less in the last box gives 99, and both the sum and the label "Label1(0)" turn red.
    EXPECT_EQ(sum().text(), "99");
    EXPECT_EQ(sumColour(), QColor(255, 0, 0));
    EXPECT_EQ(find<QLabel>(*tab, "Label1(0)").palette().color(QPalette::WindowText), QColor(255, 0, 0));
    box(3).clear();
    // An emptied box shows 0, so the sum has a number to work with.
    EXPECT_EQ(box(3).text(), "0");
    test::fill(*tab, "TxPercent(2)", "a-"); // Refused aloud.
    EXPECT_EQ(box(2).text(), "24");
    // One beep for each of the two refused characters; clearing the box above made none.
    EXPECT_EQ(pc.prompts.beeps, 2);
}

TEST_F(ListTab, TheFormatRowsKeepTheCursorToWhatApplies) {
    open();
    LayoutGrid& format = grid("SgLlistat2");
    format.setFocus();
    // The initials have only their tick.
    format.moveTo(1, FmtLeft);
    EXPECT_EQ(format.currentColumn(), FmtVisible);
    // The flags: their place sends the cursor to the height, the rest past the width.
    format.moveTo(2, FmtTop);
    EXPECT_EQ(format.currentColumn(), FmtHeight);
    format.moveTo(2, FmtWidth);
    format.moveToColumn(FmtFile);
    // The cursor came from the width, so it is carried on to the right, over all that does not
    // apply to the flags, as far as the tick.
    EXPECT_EQ(format.currentColumn(), FmtVisible);
    format.moveToColumn(FmtSize);
    // Now it comes from the tick, so a column that does not apply sends it to the left, back to
    // the width.
    EXPECT_EQ(format.currentColumn(), FmtWidth);

    // Tab passes over the body's colour; a click on it asks for one, and the cursor goes on to the font.
    format.moveTo(0, FmtBold);
    test::press(*tab, Qt::Key_Tab);
    EXPECT_EQ(format.currentColumn(), FmtFont);
    pc.prompts.chooseColour(255);
    // Arriving at the swatch by moveTo asks for the colour as a click does, so the answer is set
    // beforehand.
    format.moveTo(0, FmtCF);
    EXPECT_EQ(format.currentColumn(), FmtFont);
    EXPECT_EQ(format.value(0, FmtCFont).toInt(), 255);
    // The keyboard focus goes to the Apply button after the choice, although the grid's own cursor
    // stands on the font.
    EXPECT_EQ(test::focusedName(*tab), "BtAplicarLlist");
}

TEST_F(ListTab, TheBodyStaysShownAndTheInitialsTakeTheFlagsAlong) {
    open();
    LayoutGrid& format = grid("SgLlistat2");
    format.setFocus();
    format.moveTo(0, FmtVisible);
    test::press(*tab, Qt::Key_Space);
    EXPECT_TRUE(format.value(0, FmtVisible).toBool());
    // The flags are unticked by hand first, so the tick they have at the end can only come from
    // ticking the initials.
    format.moveTo(2, FmtVisible);
    test::press(*tab, Qt::Key_Space);
    format.moveTo(1, FmtVisible);
    test::press(*tab, Qt::Key_Space);
    EXPECT_FALSE(format.value(1, FmtVisible).toBool());
    EXPECT_FALSE(format.value(2, FmtVisible).toBool());
    test::press(*tab, Qt::Key_Space);
    EXPECT_TRUE(format.value(2, FmtVisible).toBool());
    EXPECT_EQ(format.currentColumn(), FmtVisible);
}

TEST_F(ListTab, SaveAndApplyStoresTheTabOrNothing) {
    open();
    QSignalSpy applied(&*tab, &ListLayoutTab::applied);
    test::choose(*tab, "TxPan", "25");
    click(*tab, "ChSiCat");
    LayoutGrid& format = grid("SgLlistat2");
    format.setFocus();
    format.moveTo(0, FmtHeight);
    // The newline presses Return, which ends the edit in the cell.
    test::type(*tab, "8000\n");
    find<ui::LineEdit>(*tab, "TxPrede").clear();

    {
        Database store = pc.station.open(layoutStorePath(pc.station.folder()));
        // The lock lasts to the end of this block, so the first click meets a locked store and the
        // second, further down, a free one.
        const test::FileLock lock(store, test::FileLock::Blocks::Everyone);
        click(*tab, "BtAplicarLlist");
    }
    EXPECT_FALSE(pc.prompts.takeText().isEmpty());
    EXPECT_EQ(applied.count(), 0);
    EXPECT_EQ(stored(lists::Llistat2).Left, 9000);
    // The settings are held back too when the store cannot be written, so that a failed save does
    // not store half of the tab.
    EXPECT_EQ(pc.settings.text("Pantalla/IntervalAuto"), "");
    EXPECT_EQ(format.value(0, FmtHeight).toInt(), 8000); // What was typed stays.

    click(*tab, "BtAplicarLlist");
    EXPECT_EQ(applied.count(), 1);
    EXPECT_EQ(stored(lists::Llistat2).Left, 8000);
    // stored() searches by key, so this finds a row only because the emptied text was saved as
    // "Free Text".
    EXPECT_EQ(stored("Free Text").NomObjecte, "Free Text");
    EXPECT_EQ(find<ui::LineEdit>(*tab, "TxPrede").text(), "Free Text");
    EXPECT_EQ(pc.settings.text("Pantalla/IntervalAuto"), "25");
    EXPECT_EQ(pc.settings.text("Pantalla/SiPassarCate"), "1");
    // This tick was not touched: applying also writes the settings that still have their default.
    EXPECT_EQ(pc.settings.text("Pantalla/CentrarElements"), "1");
}

TEST_F(ListTab, ABackgroundGoesToEveryRowButTheLogoAndABuiltInLayoutIsStored) {
    open();
    pc.prompts.chooseColour(65280);
    click(*tab, "SpCFontLl");
    LayoutGrid& headings = grid("SgLlistat");
    // The logo's row takes no background, so it stays without a value while rows 1 to 6 get the
    // chosen one.
    EXPECT_FALSE(headings.colourAt(0, ColCFons));
    for (int row = 1; row < 7; ++row)
        EXPECT_EQ(headings.colourAt(row, ColCFons), 65280) << row;
    EXPECT_EQ(test::focusedName(*tab), "BtAplicarLlist");

    pc.settings.set("Pantalla/IntervalAuto", 12); // Among the choices, in its place.
    open();
    EXPECT_EQ(find<QComboBox>(*tab, "TxPan").currentText(), "12");
    // A stored interval that is not one of the usual choices is added to them; its place here is
    // the eleventh.
    EXPECT_EQ(find<QComboBox>(*tab, "TxPan").itemText(10), "12");
    // This saves at once, with no click on Apply, so the checks after it read the new values from
    // the store.
    ASSERT_TRUE(tab->restoreBuiltIn(Ratio::SixteenTen));
    EXPECT_EQ(stored(lists::Llistat2).Left, 11000);
    EXPECT_EQ(stored(lists::Llistat2).Tamany, 8);
    EXPECT_EQ(stored(lists::TotI).Left, 18);
    EXPECT_EQ(stored(lists::Linia).CFons, 4194304);
    // The built-in layout sets the interval as well: the 12 from above gives way to 5, which is
    // not the 15 used when nothing is stored.
    EXPECT_EQ(pc.settings.text("Pantalla/IntervalAuto"), "5");
    EXPECT_EQ(find<QComboBox>(*tab, "TxPan").currentText(), "5");
}

} // namespace
} // namespace brivol::scoreboard

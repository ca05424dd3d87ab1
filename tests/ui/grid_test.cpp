/*
 * Drives a Grid with simulated keys, clicks and reloads and checks the cursor, the selection and
 * what is handed over for storing. The fixture shows a grid of six columns and three records in a
 * dialog, and its storeRow hook turns the changes of a row into one line of `stored`, so a test
 * can read off what was stored and when. Single tests replace hooks to refuse, rewrite or
 * interrupt a step.
 */
#include "ui/grid/grid.h"

#include "support/scripted_prompts.h"

#include <QAbstractItemModelTester>
#include <QBoxLayout>
#include <QClipboard>
#include <QDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <gmock/gmock.h>

namespace brivol::ui {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The positions of the columns that SetUp passes to setColumns, in the same order; Hidden is the
// invisible "Fed".
enum Column { Name, Number, Hidden, Born, Club, Picked };

// Key 1 gives dorsal 10 and Nom "P1". The names differ from the grid's in order and case, and the
// other columns of the grid get no value.
Rows people(const std::vector<int>& keys) {
    const auto columns = std::make_shared<Columns>(QStringList{"dorsal", "RowKey", "Nom"}, "");
    Rows rows;
    for (const int key : keys)
        rows.emplace_back(columns, std::vector<Value>{key * 10, key, QString("P%1").arg(key)});
    return rows;
}

class GridTest : public testing::Test {
protected:
    void SetUp() override {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(&grid);
        layout->addWidget(&box);
        // The filter refuses an apostrophe by returning a null QChar. Choosing a club writes the
        // second text of its row into the hidden column, so the rows of `clubs` need two texts.
        grid.setColumns({
            {.field = "Nom", .filter = [](QChar typed, auto&) { return typed == u'\'' ? QChar() : typed; }},
            {.field = "Dorsal", .kind = CellKind::Integer, .maxLength = 4},
            {.field = "Fed", .width = 77, .visible = false},
            {.field = "Dataneix", .kind = CellKind::Date},
            {.field = "Club",
             .choices = [this] { return GridChoices{.rows = clubs}; },
             .chosen = [this](const QStringList& club) { grid.setCell(Hidden, club[1]); }},
            {.field = "Selec", .kind = CellKind::Check},
        });
        grid.setMode(GridMode::EditAndAdd);
        // Logs the attempt before answering, so a refused store appears in `stored` as well. A new
        // row is given 100 plus the number of records as its key; it does not count itself yet, so
        // in an empty grid the first gets 100 and the second 101.
        grid.hooks.storeRow = [this](RowChange& change) {
            QString line = change.isNew ? "new" : QString::number(change.key);
            for (const Field& field : change.fields)
                line += " " + field.name + "=" + (field.value.isNull() ? "Null" : field.value.toText());
            stored.push_back(line.toStdString());
            if (change.isNew)
                change.key = 100 + grid.recordCount();
            return storeSucceeds;
        };
        grid.load(people({1, 2, 3}));
        window.resize(700, 300);
        window.show();
        activate(window);
        grid.setFocus();
    }

    static void activate(QWidget& widget) {
        widget.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&widget));
    }
    /// Tab, return and escape characters stand for their keys.
    void type(const char* keys) { QTest::keyClicks(&grid, keys); }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) { QTest::keyClick(&grid, key, modifiers); }
    // In coordinates of the viewport, which is why click sends its event there and not to the grid
    // itself.
    QPoint centre(int row, int column) { return grid.visualRect(grid.model()->index(row, column)).center(); }
    void click(int row, int column) {
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, centre(row, column));
    }
    // The header lines up with the rows, so the height of the row's first cell serves for it.
    void clickRowHeader(int row, Qt::KeyboardModifiers modifiers = {}) {
        QTest::mouseClick(grid.verticalHeader()->viewport(), Qt::LeftButton, modifiers,
                          {5, centre(row, Name).y()});
    }
    std::pair<int, int> cursor() const { return {grid.currentRow(), grid.currentColumn()}; }
    static std::pair<int, int> at(int row, int column) { return {row, column}; }

    test::ScriptedPrompts prompts;
    // The layout makes grid and box children of the window. Being declared after it, they are
    // destroyed first and have left it by the time it deletes its children.
    QDialog window;
    Grid grid{prompts, QLocale(QLocale::Catalan)};
    QLineEdit box;
    // Watches the model during the tests and aborts the run at the first inconsistency.
    QAbstractItemModelTester tester{grid.model(), QAbstractItemModelTester::FailureReportingMode::Fatal};
    std::vector<QStringList> clubs;
    std::vector<std::string> stored;
    bool storeSucceeds = true;
};

TEST_F(GridTest, StoresOnlyTheChangedFieldsWhenTheRowIsLeft) {
    // "P1" is what the cell held, so Nom does not count as changed; the backspace empties Dorsal,
    // which is stored as Null. Return goes on to the next visible column, past Hidden.
    type("P1\r\b\r3/2/2011\t");
    EXPECT_THAT(stored, IsEmpty());
    EXPECT_EQ(grid.text(0, Born), "03/02/2011");
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    EXPECT_THAT(stored, ElementsAre("1 Dorsal=Null Dataneix=2011-02-03"));
    EXPECT_EQ(cursor(), at(2, Club));
}

TEST_F(GridTest, NewRowsAreTypedOneAfterAnother) {
    grid.load(Rows{});
    // The returns pass Born and Club by and reach the check box, which the space ticks; the next
    // one stores the row and starts another.
    type("Anna\r7\r\r\r \rBea");
    press(Qt::Key_Down);
    // The first Down stored Bea; this one finds an untouched new row and must not store it.
    press(Qt::Key_Down);
    EXPECT_THAT(stored, ElementsAre("new Nom=Anna Dorsal=7 Selec=-1", "new Nom=Bea"));
    EXPECT_EQ(grid.key(1), 101);
    EXPECT_EQ(cursor(), at(2, Name));
}

TEST_F(GridTest, EscapeUndoesTheCellThenTheRowThenReachesTheWindow) {
    type("Anna\r99\x1b");
    EXPECT_EQ(grid.currentText(), "10");
    EXPECT_EQ(grid.text(0, Name), "Anna");
    // The first Escape dropped only the 99. This one takes back the rest of the row, and the next,
    // with nothing left to undo, closes the dialog.
    type("\x1b");
    EXPECT_EQ(grid.text(0, Name), "P1");
    EXPECT_TRUE(window.isVisible());
    type("\x1b");
    EXPECT_FALSE(window.isVisible());
    EXPECT_THAT(stored, IsEmpty());
}

TEST_F(GridTest, TypingAndPastingObeyTheColumn) {
    type("'");
    EXPECT_FALSE(grid.isEditing());
    QApplication::clipboard()->setText("d'Or\nx\n");
    // The apostrophe is filtered out, the line break inside becomes a space and the one at the end
    // is dropped.
    press(Qt::Key_V, Qt::ControlModifier);
    QInputMethodEvent accent;
    accent.setCommitString("à");
    QApplication::sendEvent(&grid, &accent);
    EXPECT_EQ(grid.currentText(), "dOr xà");
    type("\r1a2345");
    EXPECT_EQ(grid.currentText(), "1234");
    type("\r31/2/2010\r");
    EXPECT_EQ(grid.currentText(), "31/2/2010");
    EXPECT_FALSE(grid.commitRow());
    // One beep each for the typed and the pasted apostrophe, the "a", the fifth digit, the
    // impossible date on return and the refused commit.
    EXPECT_EQ(prompts.beeps, 6);
}

TEST_F(GridTest, ArrowsEditTheTextUntilItsEdge) {
    press(Qt::Key_F2);
    press(Qt::Key_Left);
    type("x");
    press(Qt::Key_Right);
    EXPECT_TRUE(grid.isEditing());
    // The caret is now behind "Px1", so this press leaves the cell for Number and the next goes on
    // to Born.
    press(Qt::Key_Right);
    press(Qt::Key_Right);
    EXPECT_EQ(grid.text(0, Name), "Px1");
    EXPECT_EQ(cursor(), at(0, Born));
}

TEST_F(GridTest, ACellCanBeRefusedOrRewritten) {
    // Runs with the editor closed and the new text already in the cell. What the hook sets belongs
    // to the same change: a refusal takes back Number as well as the typed text, so the row is
    // unchanged and the old value is "P1" again the second time.
    grid.hooks.checkCell = [&](int column, const Value& old) {
        EXPECT_FALSE(grid.isEditing());
        EXPECT_EQ(old, Value("P1"));
        grid.setCell(Number, 5);
        grid.setCell(column, grid.cell(column).toText().toUpper());
        return grid.cell(column) != Value("BAD");
    };
    type("bad");
    click(2, Born);
    EXPECT_EQ(cursor(), at(0, Name));
    EXPECT_FALSE(grid.isRowChanged());
    type("good");
    click(2, Born);
    EXPECT_THAT(stored, ElementsAre("1 Nom=GOOD Dorsal=5"));
}

TEST_F(GridTest, AFailedStoreKeepsTheRowHoweverItIsLeft) {
    storeSucceeds = false;
    type("Anna");
    press(Qt::Key_Down);
    click(2, Name);
    clickRowHeader(1);
    grid.setCurrentIndex(grid.model()->index(1, Name));
    // Key, click, row header and setCurrentIndex each tried to store once, and none got away from
    // the row.
    EXPECT_EQ(stored.size(), 4);
    EXPECT_EQ(grid.currentIndex().row(), 0);
    EXPECT_EQ(grid.currentText(), "Anna");
    EXPECT_THAT(grid.selectedRows(), IsEmpty());
}

TEST_F(GridTest, AStoreCanDropTheRow) {
    // Cancelling inside the hook leaves nothing to add: the count stays 3, and Up from the new row
    // 3 ends on row 2.
    grid.hooks.storeRow = [&](RowChange&) {
        grid.cancelRow();
        return true;
    };
    grid.moveToNewRow(Name);
    grid.setCell(Picked, true);
    press(Qt::Key_Up);
    EXPECT_EQ(grid.recordCount(), 3);
    EXPECT_EQ(grid.currentRow(), 2);
}

TEST_F(GridTest, NothingBehindAPromptCommitsTwice) {
    int checks = 0;
    grid.hooks.checkCell = [&](int, const Value&) {
        ++checks;
        QDialog prompt(&window);
        // Runs in the prompt's own event loop, that is, in the middle of the commit. Committing
        // and moving are refused there, while a reload is accepted.
        QTimer::singleShot(0, &prompt, [&] {
            activate(prompt);
            EXPECT_FALSE(grid.commitRow());
            EXPECT_FALSE(grid.moveToRow(2));
            grid.reload(people({3, 2, 9, 1}));
            prompt.accept();
        });
        return prompt.exec() == QDialog::Accepted;
    };
    type("Anna");
    press(Qt::Key_Down);
    EXPECT_EQ(checks, 1);
    EXPECT_THAT(stored, ElementsAre("1 Nom=Anna"));
    // Down was heading for key 2, the row after key 1. The reload has put key 1 last, yet the move
    // ends on key 2: its goal is followed by key, not by position.
    EXPECT_EQ(grid.currentKey(), 2);
}

TEST_F(GridTest, OnlyAnotherControlOfTheWindowEndsTheTyping) {
    type("An");
    QLineEdit otherWindow;
    otherWindow.show();
    activate(otherWindow);
    activate(window);
    // Continues the text "An", since going to another window and back has not ended the editing.
    type("na");
    EXPECT_THAT(stored, IsEmpty());
    box.setFocus(Qt::MouseFocusReason);
    EXPECT_THAT(stored, ElementsAre("1 Nom=Anna"));
}

TEST_F(GridTest, ReloadingKeepsTheRowTheSelectionAndTheTyping) {
    grid.setSelectedRows({2, 0, 1});
    // Five returns lead through the visible columns to Nom of the next row, key 2.
    type("\r\r\r\r\rAn");
    grid.reload(people({3, 4, 2}));
    // Keys 3, 1 and 2 were selected; 1 is gone, 3 is now in row 0 and 2 in row 2.
    EXPECT_THAT(grid.selectedRows(), ElementsAre(0, 2));
    // Key 2 is missing here, but its row is being typed in and must last until it is committed.
    grid.reload(people({3}));
    type("na");
    EXPECT_TRUE(grid.commitRow());
    EXPECT_THAT(stored, ElementsAre("2 Nom=Anna"));
}

TEST_F(GridTest, ReplacingRecordsKeepsTheCurrentRowByItsKeyAndTheSelection) {
    grid.load(people({1, 2, 3, 4}));
    grid.moveTo(2, Name);
    grid.setSelectedRows({3});
    // Takes out rows 0 and 3, keys 1 and 4, and puts 5 and 4 at the top, so 2, 3 becomes 5, 4, 2,
    // 3. Key 4 leaves and returns in one call, and its selection must follow it to row 1.
    grid.replaceRecords({0, 3}, 0, {GridRow{5, {QString("P5")}}, GridRow{4, {QString("P4")}}});
    std::vector<RowKey> keys;
    for (const GridRow& record : grid.records())
        keys.push_back(record.key);
    EXPECT_THAT(keys, ElementsAre(5, 4, 2, 3));
    EXPECT_EQ(grid.currentKey(), 3);
    EXPECT_THAT(grid.selectedRows(), ElementsAre(1));
}

TEST_F(GridTest, ReloadingKeepsTheScrollingAndTheColumns) {
    // Without keys a reload can match the rows only by position.
    const std::vector<GridRow> keyless(500);
    grid.load(keyless);
    grid.setColumnWidth(Name, 150);
    // Resizing one row sets the height of the others too, as row 400 shows below.
    grid.verticalHeader()->resizeSection(1, 31);
    grid.moveToRow(300);
    grid.setSelected(7);
    // Scrolls the current row 300 out of view: at 31 pixels a row the window shows fewer than ten.
    // The reload must not scroll back to it.
    grid.verticalScrollBar()->setValue(200);
    grid.reload(keyless);
    QApplication::processEvents();
    EXPECT_EQ(grid.currentRow(), 300);
    EXPECT_EQ(grid.rowAt(0), 200);
    EXPECT_THAT(grid.selectedRows(), ElementsAre(7));
    EXPECT_EQ(grid.rowHeight(400), 31);
    EXPECT_EQ(grid.columnWidth(Name), 150);
    EXPECT_TRUE(grid.isColumnHidden(Hidden));
    EXPECT_EQ(grid.column(Hidden).width, 77);
}

TEST_F(GridTest, ANewRowIsShownOnceWhenItsStoreReloads) {
    // The reloaded records already hold the new key 4, so the row must be recognised by the key it
    // has just been given and not be added again.
    grid.hooks.storeRow = [&](RowChange& change) {
        change.key = 4;
        grid.reload(people({4, 1, 2, 3}));
        return true;
    };
    grid.moveToNewRow(Name);
    type("P4");
    EXPECT_TRUE(grid.commitRow());
    EXPECT_EQ(grid.recordCount(), 4);
    EXPECT_EQ(grid.currentRow(), 0);
}

TEST_F(GridTest, DeletesWhatTheHookLeavesOfTheSelection) {
    std::vector<RowKey> offered;
    bool confirmed = false;
    // Gets the rows in the order of their selection, keys 3, 1 and 2. What it takes off the list
    // stays, here key 2, and returning false deletes nothing.
    grid.hooks.deleteRows = [&](std::vector<GridRow>& rows) {
        offered.clear();
        for (const GridRow& row : rows)
            offered.push_back(row.key);
        rows.pop_back();
        return confirmed;
    };
    clickRowHeader(2);
    clickRowHeader(0, Qt::ControlModifier);
    clickRowHeader(1, Qt::ControlModifier);
    press(Qt::Key_Delete);
    EXPECT_THAT(offered, ElementsAre(3, 1, 2));
    EXPECT_EQ(grid.recordCount(), 3);
    confirmed = true;
    press(Qt::Key_Delete);
    EXPECT_EQ(grid.recordCount(), 1);
    EXPECT_EQ(grid.currentKey(), 2);
    EXPECT_THAT(grid.selectedRows(), IsEmpty());
}

TEST_F(GridTest, ShiftSelectsARangeOfRecordsAndAClickElsewhereClearsIt) {
    clickRowHeader(1);
    // Row 3 is the line for a new row and not a record, so the range ends at 2.
    clickRowHeader(3, Qt::ShiftModifier);
    EXPECT_THAT(grid.selectedRows(), ElementsAre(1, 2));
    // The range keeps its starting row 1 and now runs up to row 0, hence the order 1, 0. The click
    // that follows falls on a selected row and keeps the selection.
    press(Qt::Key_Home, Qt::ControlModifier | Qt::ShiftModifier);
    click(1, Born);
    EXPECT_THAT(grid.selectedRows(), ElementsAre(1, 0));
    click(2, Born);
    EXPECT_THAT(grid.selectedRows(), IsEmpty());
}

TEST_F(GridTest, ADropDownIsFilledWhenItOpens) {
    // Set long after the columns were, since the choices are asked for when the drop-down opens.
    clubs = {{"Lleida", "CAT"}, {"Porto", "POR"}, {"Vic", "AND"}};
    click(1, Club);
    type("po");
    // The typed "po" puts the list on Porto, so Down and Return choose Vic, whose "AND" goes to
    // Fed.
    press(Qt::Key_Down, Qt::AltModifier);
    QWidget* popup = QApplication::activePopupWidget();
    ASSERT_TRUE(popup);
    QTest::keyClick(popup->focusWidget(), Qt::Key_Down);
    QTest::keyClick(popup->focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(QApplication::activePopupWidget());
    click(1, Picked);
    EXPECT_TRUE(grid.commitRow());
    EXPECT_THAT(stored, ElementsAre("2 Fed=AND Club=Vic Selec=-1"));
}

TEST_F(GridTest, ADropDownColumnIsWideEnoughForItsLongestText) {
    const QString longest = "10 - Second Last name uppercase Letter";
    // The column asks for a width of 30, which the longest text exceeds.
    grid.setColumns({{.field = "Club", .choices = [&] {
                          return GridChoices{.columns = {{"Select", 30, {}}}, .rows = {{"Vic"}, {longest}}};
                      }}});
    grid.load(people({1}));
    click(0, 0);
    press(Qt::Key_Down, Qt::AltModifier);
    QWidget* popup = QApplication::activePopupWidget();
    ASSERT_TRUE(popup);
    const auto* list = popup->findChild<QTreeWidget*>();
    ASSERT_TRUE(list);
    EXPECT_GE(list->columnWidth(0), list->fontMetrics().horizontalAdvance(longest));
    EXPECT_GE(popup->width(), list->columnWidth(0));
    QTest::keyClick(popup->focusWidget(), Qt::Key_Escape);
}

TEST_F(GridTest, HooksSteerTheKeysAndTheCursor) {
    // Returning true swallows the key, so "A+B" arrives as "AB".
    grid.hooks.keyPressed = [](const QKeyEvent& key) { return key.text() == "+"; };
    grid.hooks.canEdit = [](int, int column) { return column != Number; };
    // The argument is the row about to be entered: going from row 0 to row 1 is refused, and the
    // cursor stays in row 0.
    grid.hooks.leavingRow = [](int row) { return row != 1; };
    type("A+B\r");
    EXPECT_EQ(grid.text(0, Name), "AB");
    press(Qt::Key_Down);
    EXPECT_EQ(cursor(), at(0, Born));

    // A move made by this hook replaces the step to the next column that Return would take.
    grid.hooks.cellChanged = [&](int) { grid.moveToColumn(Name); };
    type("1/1/2010\r");
    EXPECT_EQ(cursor(), at(0, Name));
}

TEST_F(GridTest, AReadOnlyListOnlyReportsClicks) {
    grid.setMode(GridMode::ReadOnly);
    std::pair clicked = at(-1, -1);
    grid.hooks.clicked = [&](int row, int column) { clicked = at(row, column); };
    type("x\b");
    click(2, Picked);
    EXPECT_EQ(clicked, at(2, Picked));
    EXPECT_FALSE(grid.isRowChanged());
    EXPECT_THAT(stored, IsEmpty());
    // In a read-only list Tab leaves the grid, whereas in an editable one it goes to the next
    // cell.
    press(Qt::Key_Tab);
    EXPECT_TRUE(box.hasFocus());
    QTest::keyClick(&box, Qt::Key_Tab);
    EXPECT_TRUE(grid.hasFocus());

    grid.load(Rows{});
    type("x\r");
    // An empty read-only list has no current row, as it offers no line for a new record.
    EXPECT_EQ(grid.currentRow(), -1);
    EXPECT_FALSE(grid.moveToRow(0));
}

} // namespace
} // namespace brivol::ui

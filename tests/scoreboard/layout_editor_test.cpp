/*
 * Drives the layout editor as a user would, through clicks, typed keys and queued answers, and
 * checks the result in the grids, the store, the settings and the host callback. An editor is
 * opened for one scoreboard pane, which decides its tab, its grid and the table it saves. A save
 * goes to the store first and then to the callback, which lays out the scoreboard from the stored
 * rows. Closing leaves a word that tells the caller whether something was saved. Because the
 * editor reads its data on opening, tests that need other contents prepare the store or settings
 * first.
 */
#include "scoreboard/windows/layout_editor.h"
#include "support/windows/window_test.h"

#include <QComboBox>
#include <QTabWidget>
#include <QTest>

namespace brivol::scoreboard {
namespace {

// Places in the score grid, which are the same as in the rows read from the Notes table, so one
// number serves both.
constexpr int nameRow = 1, lineRow = 8, finalRow = 13;

// Generates a built-in store for each test and records what the editors hand over to be laid out.
class LayoutEditorTest : public test::WindowTest {
protected:
    LayoutEditorTest() { generateLayoutStore(pc.station.folder(), pc.station.access()); }

    // Returns an editor that the test owns, so several can be opened one after another or stand
    // side by side. It is shown at once, because focus and visibility are checked later.
    std::unique_ptr<LayoutEditor> open(Pane shown = Pane::PnLocal) {
        auto editor = std::make_unique<LayoutEditor>(
            desktop, LayoutEditorHost{
                         .shown = shown, .apply = [this](LayoutTable table, const LayoutRows& stored) {
                             applied.push_back(table);
                             // Reading the store again inside the callback proves that the rows
                             // were written before the scoreboard was told, and that it gets them
                             // as stored, not as typed.
                             EXPECT_EQ(stored, readLayout(pc.station.folder(), pc.station.access(), table));
                         }});
        editor->show();
        return editor;
    }
    LayoutRows stored(LayoutTable table) {
        return readLayout(pc.station.folder(), pc.station.access(), table);
    }
    QString shownTime(QWidget& editor, const QString& name) {
        return test::find<QComboBox>(editor, name).currentText();
    }

    // One entry for each layout handed over, in order; empty means that the scoreboard was left
    // alone.
    std::vector<LayoutTable> applied;
};

// Local and video panes share the score tab. The clock is the one pane without a choice of ratio.
TEST_F(LayoutEditorTest, OffersTheTabOfThePaneShownBesideTheGeneralOne) {
    struct Case {
        Pane shown;
        EditorTab tab;
        bool ratios;
    };
    const Case cases[] = {{Pane::PnLocal, EditorTab::Score, true},
                          {Pane::PnVideo, EditorTab::Score, true},
                          {Pane::FrNotes, EditorTab::List, true},
                          {Pane::PnCrono, EditorTab::Clock, false}};
    for (const Case& tried : cases) {
        const auto editor = open(tried.shown);
        QTabWidget& tabs = test::find<QTabWidget>(*editor, "TbOpcions");
        EXPECT_EQ(tabs.currentIndex(), int(tried.tab));
        // The enum value is used directly as the tab index, so the order of the tabs in the window
        // must follow the enum.
        for (const EditorTab tab : {EditorTab::General, EditorTab::Score, EditorTab::List, EditorTab::Clock})
            EXPECT_EQ(tabs.isTabVisible(int(tab)), tab == EditorTab::General || tab == tried.tab);
        EXPECT_EQ(test::find<QComboBox>(*editor, "CbResult").isVisible(), tried.ratios);
    }
    // No ratio is picked when the editor opens, and the box says what it offers.
    const auto editor = open();
    const QComboBox& ratios = test::find<QComboBox>(*editor, "CbResult");
    EXPECT_EQ(ratios.currentIndex(), -1);
    EXPECT_EQ(ratios.placeholderText().trimmed(), "Screen Scale");
}

TEST_F(LayoutEditorTest, ShowsEveryColumnOfItsGridsWhole) {
    for (const Pane shown : {Pane::PnLocal, Pane::FrNotes, Pane::PnCrono}) {
        const auto editor = open(shown);
        // Finds the grids by type and not by name, so a grid added to the editor later is checked
        // as well.
        for (const LayoutGrid* grid : editor->findChildren<LayoutGrid*>()) {
            for (int column = 0; column < grid->columnCount(); ++column) {
                if (grid->isColumnHidden(column))
                    continue;
                // The right edge of a column is its start plus its width; beyond the viewport's
                // width it would be cut off or need scrolling. Hidden columns take no room and are
                // skipped above.
                EXPECT_LE(grid->columnViewportPosition(column) + grid->columnWidth(column),
                          grid->viewport()->width())
                    << grid->objectName().toStdString() << " " << column;
            }
        }
    }
}

TEST_F(LayoutEditorTest, ShowsEveryRowCaptionWholeBesideItsRow) {
    for (const Pane shown : {Pane::PnLocal, Pane::FrNotes, Pane::PnCrono}) {
        const auto editor = open(shown);
        for (const QLabel* caption : editor->findChildren<QLabel*>()) {
            // Element captions share this name prefix; other labels, and captions that are hidden,
            // are left out.
            if (!caption->objectName().startsWith("LbObjec") || !caption->isVisibleTo(editor.get()))
                continue;
            // One line of the label's own font has to fit into its height, or the letters would be
            // clipped.
            EXPECT_GE(caption->contentsRect().height(), caption->fontMetrics().height())
                << caption->objectName().toStdString();
        }
    }
}

TEST_F(LayoutEditorTest, FillsTheScoreTabFromTheStoreAndTheSettings) {
    LayoutRows rows = stored(LayoutTable::Notes);
    rows[20].NomObjecte.clear();
    rows[21].NomObjecte = "Sponsor";
    {
        // The block commits and closes this connection before the editor opens, so the editor
        // reads finished rows.
        Database store = openLayoutStore(pc.station.folder(), pc.station.access());
        Transaction write(store);
        storeRows(store, LayoutTable::Notes, rows);
        write.commit();
    }
    pc.settings.set("Pantalla/IntervalTimeGo", "42");
    const auto editor = open();
    EXPECT_EQ(editor->SgNotes().recordCount(), 23);
    // The caption carries a leading space, which is part of the expected text.
    EXPECT_EQ(test::find<QLabel>(*editor, "LbObjec(0)").text(), " Logo Apparatus");
    EXPECT_EQ(test::find<QLabel>(*editor, "LbObjec(13)").text(), " Final Value");
    EXPECT_EQ(test::find<QLineEdit>(*editor, "TxPredeN").text(), "Free Text");
    // The three text boxes belong to rows 19, 20 and 21, so the third one shows the words written
    // to row 21.
    EXPECT_EQ(test::find<QLineEdit>(*editor, "TxPredeN3").text(), "Sponsor");
    EXPECT_EQ(test::find<BackgroundSwatch>(*editor, "SpCFont").colour(), 4194304);
    // A stored time that the box does not offer is added to it.
    EXPECT_EQ(shownTime(*editor, "CbTime"), "42");
    // The 19 times on offer and the added 42 make 20.
    EXPECT_EQ(test::find<QComboBox>(*editor, "CbTime").count(), 20);
    // The grid of a pane that is not shown exists but cannot be edited.
    EXPECT_EQ(test::find<QWidget>(*editor, "SgLlistatC").isEnabled(), false);
}

TEST_F(LayoutEditorTest, SaveAndApplyStoresThePaneAndHasTheScoreboardLayItOut) {
    const auto editor = open();
    LayoutGrid& grid = editor->SgNotes();
    ASSERT_TRUE(grid.moveTo(nameRow, ColLeft));
    grid.setFocus();
    // The digits go to the grid's current cell, which is why it is moved to and focused first. No
    // Enter follows: the save has to take in a value that was merely typed.
    QTest::keyClicks(&grid, "777");
    test::fill(*editor, "TxPredeN2", "");
    test::choose(*editor, "CbTime", "45");
    EXPECT_EQ(test::focusedName(*editor), "BtAplicar");
    test::click(*editor, "BtAplicar");

    const LayoutRows after = stored(LayoutTable::Notes);
    EXPECT_EQ(after[nameRow].Left, 777);
    // An emptied free text keeps its stored name, and the box is filled again so that it shows
    // what the store holds.
    EXPECT_EQ(after[20].NomObjecte, "Free Text 2");
    EXPECT_EQ(test::find<QLineEdit>(*editor, "TxPredeN2").text(), "Free Text 2");
    EXPECT_EQ(pc.settings.text("Pantalla/IntervalTimeGo"), "45");
    // One click lays the pane out once, and unlike OK it leaves the editor open.
    EXPECT_EQ(applied, std::vector{LayoutTable::Notes});
    EXPECT_TRUE(editor->isVisible());
}

TEST_F(LayoutEditorTest, AFailedSaveIsReportedAndKeepsWhatWasTyped) {
    const auto editor = open(Pane::PnCrono);
    LayoutGrid& grid = editor->SgLlistatC();
    ASSERT_TRUE(grid.moveTo(1, ColTop));
    grid.enterCell(ColTop, 1234);
    test::choose(*editor, "CbTimeC", "60");
    {
        Database other = Database::open(layoutStorePath(pc.station.folder()), pc.station.access());
        // Locks the store for the first click alone; the second click, outside this block, finds
        // it free.
        const test::FileLock lock(other);
        test::click(*editor, "BtSortir");
    }
    EXPECT_FALSE(pc.prompts.takeText().isEmpty());
    EXPECT_TRUE(editor->isVisible());
    // After the failure the typed value is still in the grid, while store, setting and scoreboard
    // are untouched. The closing word still says cancelled, since nothing has been saved.
    EXPECT_EQ(grid.value(1, ColTop).toInt(), 1234);
    EXPECT_EQ(stored(LayoutTable::Crono), builtInLayout(LayoutTable::Crono));
    EXPECT_EQ(pc.settings.text("Pantalla/IntervalCrono"), "");
    EXPECT_TRUE(applied.empty());
    EXPECT_EQ(editor->closingWord(), Word::VincOpcionsAnular);

    // The same click now succeeds without anything being typed again, and the closing word changes
    // with it.
    test::click(*editor, "BtSortir");
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(stored(LayoutTable::Crono)[1].Top, 1234);
    EXPECT_EQ(pc.settings.text("Pantalla/IntervalCrono"), "60");
    EXPECT_EQ(editor->closingWord(), Word::VincOpcions);
}

TEST_F(LayoutEditorTest, OkOnTheListPaneSavesTheListAndCancelSavesNothing) {
    int listSaves = 0;
    {
        const auto editor = open(Pane::FrNotes);
        // On the list pane, OK hands the saving to this callback, and its result decides whether
        // the window may close. It returns false on the first call and true on the second.
        editor->saveList = [&] { return ++listSaves == 2; };
        test::click(*editor, "BtSortir");
        EXPECT_TRUE(editor->isVisible()); // The list tab's save failed.
        test::click(*editor, "BtSortir");
        EXPECT_FALSE(editor->isVisible());
        EXPECT_EQ(editor->closingWord(), Word::VincOpcionsLlistat2);
    }
    const auto editor = open();
    editor->move(300, 200);
    // The changed cell exists in the grid only, and Cancel must drop it.
    editor->SgNotes().setStoredValue(nameRow, ColLeft, 5);
    test::click(*editor, "BtCancelar");
    EXPECT_EQ(editor->closingWord(), Word::VincOpcionsAnular);
    EXPECT_EQ(stored(LayoutTable::Notes), builtInLayout(LayoutTable::Notes));
    EXPECT_EQ(listSaves, 2);
    // The next opening stands where this one was left.
    EXPECT_EQ(pc.settings.text("Pantalla/PosRestringW"), QString::number(editor->geometry().x() * 15));
    const auto again = open();
    EXPECT_EQ(again->pos(), editor->geometry().topLeft());
}

TEST_F(LayoutEditorTest, DefaultsAskAndThenRestoreTheRatioPicked) {
    const auto editor = open();
    LayoutGrid& grid = editor->SgNotes();
    // Moves the final score away from its default, so that a restore can be seen.
    grid.setStoredValue(finalRow, ColLeft, 1);
    // Picking a ratio raises the question by itself, so the answer has to be queued before the
    // choice is made.
    pc.prompts.answer(Answer::No);
    test::choose(*editor, "CbResult", " Screen Scale  16:10");
    // No is the default because a restore overwrites the stored layout.
    EXPECT_EQ(pc.prompts.take().at(0).defaultAnswer, Answer::No);
    EXPECT_EQ(grid.value(finalRow, ColLeft).toInt(), 1);
    EXPECT_TRUE(applied.empty());

    // The pick still counts at the next defaults, and is then stored.
    pc.prompts.answer(Answer::Yes);
    test::click(*editor, "BtDefecte");
    // The 16:10 layout puts this element at 20500, so the ratio came from the refused pick and not
    // from the starting one.
    EXPECT_EQ(grid.value(finalRow, ColLeft).toInt(), 20500);
    EXPECT_EQ(stored(LayoutTable::Notes)[finalRow].Left, 20500);
    EXPECT_EQ(pc.settings.text("Pantalla/ResolucioNotes"), "2");
    // Restoring the defaults saves the pane as a whole, the time included, and has it laid out.
    EXPECT_EQ(pc.settings.text("Pantalla/IntervalTimeGo"), "30");
    EXPECT_EQ(applied, std::vector{LayoutTable::Notes});
    EXPECT_EQ(test::focusedName(*editor), "BtSortir");
}

// Row 3 is the free text and row 1 a fixed element. The restore resets the element from 9 to 3900,
// but for the free text it takes words and place from the editor, not from the store.
TEST_F(LayoutEditorTest, TheClockDefaultsKeepTheFreeTextAsTyped) {
    const auto editor = open(Pane::PnCrono);
    test::fill(*editor, "TxPredeC", "Warm-up");
    LayoutGrid& grid = editor->SgLlistatC();
    grid.setStoredValue(1, ColLeft, 9);
    // Its place, typed into its row, which has not been left.
    ASSERT_TRUE(grid.moveTo(3, ColLeft));
    // The value is still being entered when the button is clicked; if the editor did not collect
    // it first, the old place would be saved.
    grid.enterCell(ColLeft, 4321);
    pc.prompts.answer(Answer::Yes);
    test::click(*editor, "BtDefecte");
    const LayoutRows after = stored(LayoutTable::Crono);
    EXPECT_EQ(after[1].Left, 3900);
    EXPECT_EQ(after[3].Left, 4321);
    EXPECT_EQ(after[3].NomObjecte, "Warm-up");
    EXPECT_EQ(after[3].CFons, 4194304);
    EXPECT_EQ(pc.settings.text("Pantalla/IntervalCrono"), "30");
}

TEST_F(LayoutEditorTest, AFreeTextTakesNoMoreThanTheStoreHolds) {
    const auto editor = open(Pane::PnCrono);
    // Of the 300 characters typed, the first 255 reach the store. The save goes through and is not
    // refused for the length.
    test::fill(*editor, "TxPredeC", QString(300, u'x'));
    test::click(*editor, "BtAplicarCrono");
    EXPECT_EQ(stored(LayoutTable::Crono)[3].NomObjecte, QString(255, u'x'));
}

// Escape is pressed while the grid has the focus and stands in the font column, so the key must
// get past the grid to the window.
TEST_F(LayoutEditorTest, EscapeCancelsFromTheFontColumnToo) {
    const auto editor = open();
    LayoutGrid& grid = editor->SgNotes();
    ASSERT_TRUE(grid.moveTo(1, ColFont));
    grid.setFocus();
    QTest::keyClick(&grid, Qt::Key_Escape);
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(editor->closingWord(), Word::VincOpcionsAnular);
}

TEST_F(LayoutEditorTest, ThePaneBackgroundGoesToEveryRowButThePictures) {
    const auto editor = open();
    // The colour is queued before the click, as the colour prompt comes up while the click is
    // handled.
    pc.prompts.chooseColour(255);
    test::click(*editor, "SpCFont");
    EXPECT_EQ(test::find<BackgroundSwatch>(*editor, "SpCFont").colour(), 255);
    EXPECT_EQ(editor->SgNotes().colourAt(lineRow, ColCFons), 255);
    // A picture has no background colour of its own, so its cell stays empty and does not take
    // 255.
    EXPECT_EQ(editor->SgNotes().colourAt(0, ColCFons), std::nullopt);
    EXPECT_EQ(test::focusedName(*editor), "BtAplicar");
    // Choosing the colour changes the grid; it is this save that brings it into the store.
    test::click(*editor, "BtAplicar");
    EXPECT_EQ(stored(LayoutTable::Notes)[lineRow].CFons, 255);
}

TEST_F(LayoutEditorTest, RefillsFromAnotherStoreAndKeepsItsRowsWhenTheTableHasNone) {
    const auto editor = open();
    {
        Database store = openLayoutStore(pc.station.folder(), pc.station.access());
        // The row is changed through a separate connection, using its live key, so the editor
        // cannot know of it until it refills.
        store.update("Notes", liveRows(store, LayoutTable::Notes)[nameRow].key(), {{"Left", 1}});
    }
    editor->refill(LayoutTable::Notes);
    EXPECT_EQ(editor->SgNotes().value(nameRow, ColLeft).toInt(), 1);
    {
        Database store = openLayoutStore(pc.station.folder(), pc.station.access());
        store.execute("DELETE FROM Notes");
    }
    editor->refill(LayoutTable::Notes);
    // A table without rows would leave nothing to edit, so the grid keeps the 23 rows it had. The
    // same holds below, when the whole file is gone.
    EXPECT_EQ(editor->SgNotes().recordCount(), 23);
    QFile::remove(layoutStorePath(pc.station.folder()));
    editor->refill(LayoutTable::Notes);
    EXPECT_EQ(editor->SgNotes().recordCount(), 23);

    // The clock's countdown is shown as the organizer now keeps it.
    const auto clock = open(Pane::PnCrono);
    // Changed after the editor opened, so the box can show 50 only if refilling reads the setting
    // again.
    pc.settings.set("Pantalla/IntervalCrono", "50");
    clock->refill(LayoutTable::Crono);
    EXPECT_EQ(shownTime(*clock, "CbTimeC"), "50");
    EXPECT_EQ(clock->SgLlistatC().recordCount(), 0);
}

} // namespace
} // namespace brivol::scoreboard

/*
 * Drives the list windows and their dialogs as a user would, by typing, pressing keys and
 * triggering commands by object name, and then compares the grid with the stored rows. Questions
 * and dialogs appear in the middle of a call, so each test queues its answers and dialog scripts
 * before the action that raises them and reads the prompts afterwards. An edit goes through two
 * stages: entering a cell checks the value and may ask a question, and committing the row stores
 * it and carries the change to other tables. The fixture provides one category and two gymnasts,
 * which the expected counts and codes rely on.
 */
#include "common/text.h"
#include "lists/windows/lists_window.h"
#include "lists/windows/record_card.h"
#include "lists/windows/territorial_window.h"
#include "support/shown_rows.h"
#include "support/windows/window_test.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>

namespace brivol::lists {
namespace {

using namespace test;

// Every test starts with the category Junior, used by Vidal with code 1, and with Abad, code 12,
// who has no category. Tests add whatever else they need before they open a window, since a list
// reads its rows when it is shown.
class ListsWindow : public WindowTest {
protected:
    ListsWindow() {
        general.execute("DELETE FROM Federacio WHERE Federacio <> ?", {none});
        // The two apparatus fields are filled so that editing this row does not bring up the
        // CatConju dialog, as a category without apparatus would.
        general.insert("Categoria",
                       {{"Categoria", "Junior"}, {"Rit", true}, {"DesCorI", "1"}, {"DesCor", "0"}});
        general.insert("Gimnasta", {{"licencia", 1},
                                    {"Gimnasta", "Vidal, Anna"},
                                    {"Nom", "Anna"},
                                    {"Cognom1", "Vidal"},
                                    {"Categoria", "Junior"},
                                    {"Rit", true}});
        general.insert("Gimnasta", {{"licencia", 12},
                                    {"Gimnasta", "Abad, Eva"},
                                    {"Nom", "Eva"},
                                    {"Cognom1", "Abad"},
                                    {"Rit", true}});
    }

    /// The grid's row of the stored row of `table` whose `field` is `value`.
    int rowOf(const ui::Grid& grid, const QString& table, const QString& field, const QString& value) {
        // Finds the row through its key, so tests do not depend on how a list is sorted. Only the
        // value is bound; table and field are pasted into the statement and must be plain names.
        return grid.rowOf(
            general.queryValue("SELECT RowKey FROM " + table + " WHERE " + field + " = ?", {value})
                .toInt64());
    }

    Database& general = pc.station.general();
    const QString none = pc.station.text(Text::NonePlaceholder);
};

TEST_F(ListsWindow, RenamesACategoryWithTheRowThatNamesIt) {
    Form7 window(desktop);
    window.show();
    processEvents();
    EXPECT_EQ(window.grid().recordCount(), 2);
    EXPECT_EQ(find<QLabel>(window, "LbOrdreNum").text(), "2");
    // Typing a code moves the grid to the row that has it, so column 0 of the current row now
    // reads 12.
    fill(window, "TxBus", "12");
    EXPECT_EQ(window.grid().cell(0).toInt(), 12);

    window.showList(ListKind::CategoriesGim);
    ui::Grid& grid = window.grid();
    ASSERT_EQ(grid.recordCount(), 1);
    // Queued first because enterCell asks its question before it returns.
    pc.prompts.answer(Answer::Ok);
    grid.moveTo(0, 1);
    ASSERT_TRUE(grid.enterCell(1, "JUNIOR A"));
    EXPECT_TRUE(pc.prompts.takeText().startsWith("There are 1 gymnasts with the category JUNIOR."));
    ASSERT_TRUE(grid.commitRow());
    // The gymnast's row is read only after the commit. Agreeing to the question just notes the
    // rename, and storing the row carries it out.
    EXPECT_EQ(shownRows(general, "SELECT Categoria FROM Gimnasta WHERE licencia = 1"), "JUNIOR A");
    EXPECT_EQ(shownRows(general, "SELECT COUNT(*) FROM Categoria WHERE Categoria = 'JUNIOR A'"), "1");

    // A rename agreed to and then cancelled with the row is not carried by the row's next change.
    pc.prompts.answer(Answer::Ok);
    ASSERT_TRUE(grid.enterCell(1, "JUNIOR B"));
    pc.prompts.take();
    grid.cancelRow();
    // Changes another field of the same row, so that this commit would carry the cancelled rename
    // if it were still remembered.
    ASSERT_TRUE(grid.enterCell(2, "5"));
    ASSERT_TRUE(grid.commitRow());
    EXPECT_EQ(shownRows(general, "SELECT Categoria FROM Gimnasta WHERE licencia = 1"), "JUNIOR A");
    EXPECT_EQ(shownRows(general, "SELECT Categoria FROM Categoria WHERE Categoria LIKE 'JUNIOR%'"),
              "JUNIOR A");

    // Two answers for one deletion: one for the confirmation and one for the question about the
    // gymnast who uses the category.
    pc.prompts.answer(Answer::Yes);
    pc.prompts.answer(Answer::Yes);
    EXPECT_TRUE(grid.deleteSelection());
    pc.prompts.take();
    EXPECT_EQ(shownRows(general, "SELECT Categoria FROM Gimnasta WHERE licencia = 1"), "-");
    window.close();
}

TEST_F(ListsWindow, TabGoesToTheSearchBoxWithTheFirstColumnCurrent) {
    // Gives the second list of the loop a row, without which the move to row 0 would fail.
    general.insert("CategoriaJut", {{"Selec", true}, {"CategoriaJut", "Nacional"}});
    Form7 window(desktop);
    window.show();
    processEvents();
    auto& search = find<QLineEdit>(window, "TxBus");
    for (const ListKind kind : {ListKind::Gimnastes, ListKind::CategoriesJut}) {
        window.showList(kind);
        search.setText("vid");
        // Starts from column 1, so that finding column 0 current after the Tab shows a real
        // change.
        ASSERT_TRUE(window.grid().moveTo(0, 1));
        focus(window, "SgLlistat");
        press(window, Qt::Key_Tab);
        EXPECT_EQ(focusedName(window), "TxBus") << int(kind);
        // The old text is selected, so whatever is typed next replaces it.
        EXPECT_EQ(search.selectedText(), "vid");
        EXPECT_EQ(window.grid().currentColumn(), 0);
    }
    window.close();
}

TEST_F(ListsWindow, ANoToADeletionKeepsTheRowsAndTakesOnlyTheOneRefusedOutOfTheSelection) {
    general.insert("CategoriaJut", {{"Selec", true}, {"CategoriaJut", "Autonòmica"}});
    general.insert("CategoriaJut", {{"Selec", true}, {"CategoriaJut", "Nacional"}});
    // Only "Nacional" has a judge, so deleting both rows raises one question about users, and it
    // concerns that row.
    general.insert("Jutges",
                   {{"licencia", 1}, {"Jutges", "Puig, Rosa"}, {"Categoria", "Nacional"}, {"Rit", true}});
    Form7 window(desktop);
    window.show();
    processEvents();
    window.showList(ListKind::CategoriesJut);
    ui::Grid& grid = window.grid();
    const int autonomica = rowOf(grid, "CategoriaJut", "CategoriaJut", "Autonòmica");
    const int nacional = rowOf(grid, "CategoriaJut", "CategoriaJut", "Nacional");
    const QString stored =
        "SELECT COUNT(*) FROM CategoriaJut WHERE CategoriaJut IN ('Autonòmica', 'Nacional')";

    grid.setSelectedRows({autonomica, nacional});
    // The first question covers the whole deletion, and a No there ends it before any judge is
    // mentioned.
    pc.prompts.answer(Answer::No);
    EXPECT_FALSE(grid.deleteSelection());
    EXPECT_TRUE(pc.prompts.takeText().contains("2 records"));
    EXPECT_EQ(grid.selectedRows(), std::vector({autonomica, nacional})) << "several stay chosen";

    // A No to the judges' question refuses the row that they use, and only it leaves the selection.
    pc.prompts.answer(Answer::Yes);
    pc.prompts.answer(Answer::No);
    EXPECT_FALSE(grid.deleteSelection());
    pc.prompts.take();
    EXPECT_EQ(grid.selectedRows(), std::vector({autonomica}));
    // Both rows are still stored. Refusing one row stops the whole deletion, including the row
    // that nobody uses.
    EXPECT_EQ(shownRows(general, stored), "2");

    // One answer is enough now: the row left in the selection has no judge, so only the
    // confirmation is asked.
    pc.prompts.answer(Answer::No);
    EXPECT_FALSE(grid.deleteSelection());
    pc.prompts.take();
    EXPECT_TRUE(grid.selectedRows().empty()) << "a single row leaves the selection";
    EXPECT_EQ(shownRows(general, stored), "2");
    window.close();
}

TEST_F(ListsWindow, OpensNoCardOnAnEmptyListButAddsThere) {
    Form7 window(desktop);
    window.show();
    processEvents();
    window.showList(ListKind::Jutges);
    ASSERT_EQ(window.grid().recordCount(), 0);
    // Any card that came would fail the test: there is no record to show.
    trigger(window, "MnuEditarModificar");
    focus(window, "SgLlistat");
    press(window, Qt::Key_Return);
    // Set only now, after the two attempts to open a card, so that a card raised by either of them
    // would have met no script.
    modals.expect("FitxesJut", [](QWidget& card) {
        // With no judge stored, the code proposed for the new one is 1.
        EXPECT_EQ(find<QLineEdit>(card, "TxFitxa(0)").text(), "1") << "a new judge";
        click(card, "BtBorrar");
    });
    press(window, Qt::Key_Insert);
    window.close();
}

TEST_F(ListsWindow, ShowsEveryColumnCaptionWholeInEveryLanguage) {
    for (const Language language :
         {Language::Catalan, Language::Spanish, Language::English, Language::Portuguese}) {
        // The language is set before the window is built, and each language gets a window of its
        // own, so the captions are made in that language from the start.
        pc.state().Idioma = language;
        Form7 window(desktop);
        window.show();
        processEvents();
        for (const ListKind kind : allListKinds) {
            window.showList(kind);
            const ui::Grid& grid = window.grid();
            // Measured with the header's own font, because the caption is drawn there and the font
            // of the cells may differ.
            const QFontMetrics metrics(grid.horizontalHeader()->font());
            for (int column = 0; column < grid.columnCount(); ++column) {
                // A hidden column shows no caption, so its width means nothing here.
                if (grid.isColumnHidden(column))
                    continue;
                const QString caption = grid.column(column).caption;
                EXPECT_GE(grid.columnWidth(column), metrics.horizontalAdvance(caption))
                    << caption.toStdString() << " in list " << int(kind) << ", language " << int(language);
            }
        }
        window.close();
    }
}

TEST_F(ListsWindow, IsMaximisedButNeverMinimisedAndItsCardsAreOfAFixedSize) {
    Form7 window(desktop);
    RecordCard card(desktop, startList(ListKind::Gimnastes, Language::English), none, std::nullopt);
    Territorial territories(desktop, "Catalana", "FCG");
    // Openbox and others draw every button for a window that does not say which it offers.
    const std::pair<QWidget*, Qt::WindowFlags> windows[] = {
        {&window, Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint},
        {&card, Qt::WindowCloseButtonHint},
        {&territories, Qt::WindowCloseButtonHint}};
    // The mask of all three buttons is compared for equality, so a button offered by mistake fails
    // just as a missing one does. Form7 must offer maximise and close, and the other two windows
    // close only.
    const auto buttons =
        Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint;
    for (const auto& [shown, offered] : windows) {
        EXPECT_TRUE(shown->windowFlags().testFlag(Qt::CustomizeWindowHint))
            << shown->objectName().toStdString();
        EXPECT_EQ(shown->windowFlags() & buttons, offered) << shown->objectName().toStdString();
    }
}

TEST_F(ListsWindow, TakesANewCategoryUnderAFreshNameOnly) {
    Form7 window(desktop);
    window.show();
    processEvents();
    window.showList(ListKind::CategoriesGim);
    ui::Grid& grid = window.grid();
    grid.moveToNewRow(1);
    // A category without apparatus asks for them first.
    modals.expect("CatConju", [](QWidget& dialog) {
        click(dialog, "ChApaI(0)");
        // The click goes to the window at the centre of the button, so it lands on whatever lies
        // at that spot. The dialog is still open after it, and it takes ChApa(0) and a second
        // BtAcord.
        QTest::mouseClick(dialog.windowHandle(), Qt::LeftButton, {},
                          find(dialog, "BtAcord").geometry().center());
        click(dialog, "ChApa(0)");
        click(dialog, "BtAcord");
    });
    // Differs from the stored Junior only in its capital. The refusal comes with the commit and
    // not with the cell.
    grid.enterCell(1, "junior");
    EXPECT_FALSE(grid.commitRow());
    EXPECT_TRUE(pc.prompts.takeText().contains("The Category JUNIOR it already exists."));
    // The binary comparison leaves out only the exact spelling "junior", so the stored Junior must
    // still appear with its capital, next to the placeholder row.
    EXPECT_EQ(
        shownRows(general,
                  "SELECT Categoria FROM Categoria WHERE Rit <> 0 AND Categoria <> 'junior' COLLATE BINARY"),
        none + " Junior");
    grid.cancelRow();

    // One typed straight into the new row, without the Add command, is this discipline's and stays listed.
    grid.moveToNewRow(1);
    modals.expect("CatConju", [](QWidget& dialog) {
        click(dialog, "ChApaI(0)");
        find<QTabWidget>(dialog, "TbOpcions").setCurrentIndex(1);
        click(dialog, "ChApa(0)");
        click(dialog, "BtAcord");
    });
    grid.enterCell(1, "Cadet");
    ASSERT_TRUE(grid.commitRow());
    // Nothing in the test sets Rit, so the window itself puts the new row in this discipline.
    EXPECT_EQ(shownRows(general, "SELECT Rit FROM Categoria WHERE Categoria = 'Cadet'"), "-1");
    // Leaves the new row first, so that the search has to move the grid back to it.
    grid.moveTo(0, 1);
    fill(window, "TxBus", "cad");
    EXPECT_EQ(grid.cell(1).toText(), "Cadet") << "the search finds a row stored since the list was read";
    // Going to another list and back reads the rows again. Junior and Cadet make two; the
    // placeholder row is stored but not listed. The reference to the grid stays valid because the
    // window uses one grid for all its lists.
    window.showList(ListKind::Federacions);
    window.showList(ListKind::CategoriesGim);
    EXPECT_EQ(grid.recordCount(), 2);
    window.close();
}

TEST_F(ListsWindow, ACategorysDScoreTakesOneCharacterOrADigitPointAndDigit) {
    Form7 window(desktop);
    window.show();
    processEvents();
    window.showList(ListKind::CategoriesGim);
    ui::Grid& grid = window.grid();
    // The column is looked up by its field, so the test survives a change in the order of the
    // columns.
    int rope = 0;
    while (grid.column(rope).field != "DCorda")
        ++rope;
    grid.moveTo(rowOf(grid, "Categoria", "Categoria", "Junior"), rope);
    grid.setFocus();
    // A fourth character is dropped without a beep; a letter beeps.
    type(window, "2,55");
    EXPECT_EQ(grid.currentText(), "2.5");
    EXPECT_EQ(pc.prompts.beeps, 0);
    // Three presses empty the cell again, one for each character of "2.5".
    for (int typed = 0; typed < 3; ++typed)
        press(window, Qt::Key_Backspace);
    type(window, "x");
    EXPECT_EQ(pc.prompts.beeps, 1);
    // Two digits without a point are neither a single character nor a digit, point and digit. Each
    // key is accepted, but the Tab that leaves the cell clears the value.
    type(window, "25\t");
    EXPECT_TRUE(grid.value(grid.currentRow(), rope).isEmpty());
    window.close();
}

TEST_F(ListsWindow, ShowAndStoreTheApparatusOfACategoryInItsRow) {
    general.insert(
        "Categoria",
        {{"Categoria", "Senior"}, {"Rit", true}, {"DesAroI", "x"}, {"DesCor", "0"}, {"DesCin", "2"}});
    Form7 window(desktop);
    window.show();
    processEvents();
    window.showList(ListKind::CategoriesGim);
    ui::Grid& grid = window.grid();
    // The command works on the current row, so the grid must stand on Senior before it is
    // triggered.
    grid.moveTo(rowOf(grid, "Categoria", "Categoria", "Senior"), 1);
    modals.expect("CatConju", [](QWidget& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Category SENIOR");
        // Any flag opens ticked; ribbon goes with hoop, its second apparatus.
        EXPECT_TRUE(find<QCheckBox>(dialog, "ChApaI(1)").isChecked());
        EXPECT_FALSE(find<QCheckBox>(dialog, "ChApaI(0)").isChecked());
        find<QTabWidget>(dialog, "TbOpcions").setCurrentIndex(1);
        EXPECT_EQ(find<QComboBox>(dialog, "CbDesApa(4)").currentText(), "HOOP");
        // The texts of two labels are joined, so "32" is a 3 in the first and a 2 in the second.
        EXPECT_EQ(find<QLabel>(dialog, "LbApaCon(4)").text() + find<QLabel>(dialog, "LbDesApaCon(4)").text(),
                  "32");
        EXPECT_EQ(find<QLabel>(dialog, "LbApaCon(0)").text(), "5");
        // DesCor was "0", so this box opened ticked and the click clears it. Its combo box is then
        // disabled, and on acceptance the field is emptied.
        click(dialog, "ChApa(0)");
        EXPECT_FALSE(find<QComboBox>(dialog, "CbDesApa(0)").isEnabled());
        click(dialog, "BtAcord");
    });
    trigger(window, "MnuEinesAparells");
    // IFNULL turns an emptied field into a dash, which tells it apart from a stored "0".
    EXPECT_EQ(shownRows(general, "SELECT IFNULL(DesAroI, '-'), IFNULL(DesCor, '-'), DesCin FROM Categoria "
                                 "WHERE Categoria = 'Senior'"),
              "1|-|2")
        << "the flag is written back as 1, and an apparatus left out is emptied";
    window.close();
}

TEST_F(ListsWindow, KeepTheTerritoriesOfAFederationAndTheirReferences) {
    general.insert("Federacio", {{"Federacio", "Catalana"}, {"abre", "FCG"}});
    general.insert("Federacio", {{"Federacio", "Valenciana"}, {"abre", "FGCV"}});
    // The club and the gymnast already use "GI" before any territory has it. The territory is
    // added later inside the dialog, and renaming it must still reach both rows.
    general.insert("Club", {{"Club", "Ritme"}, {"Territorial", "Girona"}, {"Ter", "GI"}, {"Rit", true}});
    general.insert("Gimnasta", {{"licencia", 3}, {"Gimnasta", "Roca, Pia"}, {"Fed", "GI"}, {"Rit", true}});
    Form7 window(desktop);
    printing::GeneralListing printed;
    // Keeps the listing that the window asks to print, so that it can be examined after the dialog
    // has closed.
    QObject::connect(&window, &Form7::printRequested,
                     [&](const printing::GeneralListing& listing) { printed = listing; });
    window.show();
    processEvents();
    window.showList(ListKind::Federacions);
    // The script runs inside the double click further down. Until then nothing in it has happened.
    modals.expect("Territorial", [&](QWidget& territories) {
        auto& grid = find<ui::Grid>(territories, "SgLlistat");
        EXPECT_EQ(grid.recordCount(), 0);
        trigger(territories, "TbEntrena(1)");
        // The Tab moves from the name to the abbreviation, so one string fills both cells.
        type(territories, "Girona\tGI");
        ASSERT_TRUE(grid.commitRow());
        // An abbreviation that another federation has is refused.
        grid.moveTo(0, 3);
        grid.enterCell(3, "FGCV");
        EXPECT_TRUE(pc.prompts.takeText().contains("with the federative initials FGCV."));
        // The refusal above took no answer. This one is for the question raised by changing "GI"
        // to "GIR", which has a team using it.
        pc.prompts.answer(Answer::Ok);
        ASSERT_TRUE(grid.enterCell(3, "GIR"));
        EXPECT_TRUE(pc.prompts.takeText().startsWith("There are 1 teams with the federative initials GI."));
        ASSERT_TRUE(grid.commitRow());
        grid.moveTo(0, 3);
        // One No ends the deletion at its first question, so a single prompt is counted and the
        // row remains.
        pc.prompts.answer(Answer::No);
        trigger(territories, "TbEntrena(2)");
        EXPECT_EQ(pc.prompts.take().size(), 1);
        EXPECT_EQ(grid.recordCount(), 1);
        EXPECT_EQ(grid.currentColumn(), 2) << "a refused deletion goes back to the name";
        // The listing is asked for with this row selected, and reading the chosen rows at the end
        // of the test gives exactly one.
        grid.setSelected(0);
        trigger(territories, "TbEntrena(4)");
        trigger(territories, "TbEntrena(6)");
    });
    window.grid().moveTo(0, 1);
    // A double click on a cell of the federation's row opens its territories. The position is
    // taken from the cell's rectangle, so it holds for any column width.
    QTest::mouseDClick(window.grid().viewport(), Qt::LeftButton, {},
                       window.grid().visualRect(window.grid().model()->index(0, 2)).center());
    // Ter was never typed. The new territory takes it from Catalana, the federation whose row was
    // opened.
    EXPECT_EQ(shownRows(general, "SELECT Federacio, Ter FROM Federacio WHERE abre = 'GIR'"), "Girona|FCG");
    EXPECT_EQ(shownRows(general, "SELECT Ter FROM Club WHERE Club = 'Ritme'"), "GIR");
    EXPECT_EQ(shownRows(general, "SELECT Fed FROM Gimnasta WHERE licencia = 3"), "GIR")
        << "gymnasts follow the abbreviation";
    EXPECT_TRUE(printed.territory);
    EXPECT_EQ(printed.caption, window.windowTitle()) << "titled as the list of federations";
    EXPECT_EQ(printed.rows(general, true).size(), 1);
    window.close();
}

TEST_F(ListsWindow, MakeACategoryGroupThatStaysOneOnlyWithMembers) {
    general.insert("Categoria", {{"Categoria", "Senior"}, {"Rit", true}, {"Grup", false}});
    // Marks Junior as offered in the pick lists, so the check below can show that making a group
    // and giving it up leaves the mark as it was.
    general.execute("UPDATE Categoria SET Selec = -1 WHERE Categoria = 'Junior'");
    Form7 window(desktop);
    window.show();
    processEvents();
    window.showList(ListKind::CategoriesGim);
    ui::Grid& grid = window.grid();
    grid.moveTo(0, 1);
    modals.expect("Form29", [](QWidget& groups) {
        EXPECT_EQ(groups.windowTitle(), "JUNIOR");
        // Leaves the dialog without choosing a member.
        click(groups, "BtImAnular");
    });
    trigger(window, "MnuEinesCrear");
    EXPECT_EQ(shownRows(general, "SELECT Grup, Selec FROM Categoria WHERE Categoria = 'Junior'"), "0|-1")
        << "a new group left without members is a category again, still offered in the pick lists";

    modals.expect("Form29", [](QWidget& groups) {
        auto& list = find<QListWidget>(groups, "LsImSeleccio");
        ASSERT_EQ(list.count(), 1) << "a group is not offered as its own member";
        EXPECT_EQ(list.item(0)->text(), "Senior");
        list.setCurrentRow(0);
        // Return adds the row that is current in the list to the group, so a row has to be made
        // current first.
        press(groups, Qt::Key_Return);
        click(groups, "BtImSortir");
    });
    trigger(window, "MnuEinesCrear");
    EXPECT_EQ(shownRows(general, "SELECT Grup FROM Categoria WHERE Categoria = 'Junior'"), "-1");
    EXPECT_EQ(shownRows(general, "SELECT Grup, Categoria FROM CategoriaGrup"), "Junior|Senior");

    // Renaming the group carries its members with it; deleting it takes them away.
    grid.moveTo(rowOf(grid, "Categoria", "Categoria", "Junior"), 1);
    pc.prompts.answer(Answer::Ok);
    ASSERT_TRUE(grid.enterCell(1, "Juniors"));
    pc.prompts.take();
    ASSERT_TRUE(grid.commitRow());
    EXPECT_EQ(shownRows(general, "SELECT Grup FROM CategoriaGrup"), "Juniors");
    // As with a plain category, one answer confirms the deletion and the other accepts what it
    // does to the rows that use it.
    pc.prompts.answer(Answer::Yes);
    pc.prompts.answer(Answer::Yes);
    EXPECT_TRUE(grid.deleteSelection());
    pc.prompts.take();
    EXPECT_EQ(shownRows(general, "SELECT COUNT(*) FROM CategoriaGrup"), "0");

    // A group is made of the name still being typed into the new row, with no apparatus asked.
    grid.moveToNewRow(1);
    grid.setFocus();
    type(window, "Base");
    modals.expect("Form29", [](QWidget& groups) {
        EXPECT_EQ(groups.windowTitle(), "BASE");
        // Senior is again the only candidate, since the group Juniors was deleted above, so row 0
        // can be picked without looking.
        find<QListWidget>(groups, "LsImSeleccio").setCurrentRow(0);
        press(groups, Qt::Key_Return);
        click(groups, "BtImSortir");
    });
    trigger(window, "MnuEinesCrear");
    // The row was never committed by the test. The command stored the typed name first, because
    // the members need a group to belong to.
    EXPECT_EQ(shownRows(general, "SELECT Grup, Rit FROM Categoria WHERE Categoria = 'Base'"), "-1|-1");
    EXPECT_EQ(shownRows(general, "SELECT Grup, Categoria FROM CategoriaGrup"), "Base|Senior");
    window.close();
}

TEST_F(ListsWindow, OffersTheCategoryToolsForTheirListsAndShowsWhatTheyChanged) {
    general.insert("Categoria", {{"Categoria", "Senior"}, {"Rit", true}, {"DesCorI", "1"}});
    Form7 window(desktop);
    window.show();
    processEvents();
    // Looks the action up on every call, so it reports its state for the list now shown.
    const auto enabled = [&](const char* command) { return find<QAction>(window, command).isEnabled(); };
    // The two flags are for MnuEinesCanvi and MnuEinesSubs in that order. The list of gymnasts is
    // the only one of these four that offers both, and the list of categories offers neither.
    const std::tuple<ListKind, bool, bool> offered[] = {{ListKind::Clubs, false, true},
                                                        {ListKind::CategoriesGim, false, false},
                                                        {ListKind::Entrenadors, false, true},
                                                        {ListKind::Gimnastes, true, true}};
    for (const auto& [kind, control, substitution] : offered) {
        window.showList(kind);
        EXPECT_EQ(enabled("MnuEinesCanvi"), control) << int(kind);
        EXPECT_EQ(enabled("MnuEinesSubs"), substitution) << int(kind);
    }
    // Found before the substitution, and used after it to read the same row again.
    const int vidal = rowOf(window.grid(), "Gimnasta", "licencia", "1");
    modals.expect("CateSubs", [&](QWidget& substitution) {
        EXPECT_EQ(substitution.windowTitle(), "Substitute values of the Listing Gymnasts");
        EXPECT_EQ(find<QComboBox>(substitution, "CbCamp").itemText(6), "County");
        choose(substitution, "CbCate2", "Senior");
        // The substitution asks once before it writes, and the count of prompts below makes sure
        // that it asks no more than that.
        pc.prompts.answer(Answer::Yes);
        click(substitution, "BtControl");
        EXPECT_EQ(pc.prompts.take().size(), 1);
        click(substitution, "BtSortir");
    });
    trigger(window, "MnuEinesSubs");
    // Read from the grid and not from the database: the list must show the new category without
    // being opened again.
    EXPECT_EQ(window.grid().value(vidal, 5).toText(), "Senior");
    // The dialog is only opened and closed. The test adds no CategoriaAuto rows, so the two found
    // afterwards come from the window itself, one for each category.
    modals.expect("CateAuto", [&](QWidget& control) { click(control, "BtSortir"); });
    trigger(window, "MnuEinesCanvi");
    EXPECT_EQ(shownRows(general, "SELECT Categoria1 FROM CategoriaAuto ORDER BY Categoria1"),
              "Junior Senior");
    window.close();
}

TEST_F(ListsWindow, ACommandSeesTheCellBeingTypedOrIsStoppedByItsRefusal) {
    general.insert("Categoria", {{"Categoria", "Senior"}, {"Rit", true}, {"DesCor", "0"}, {"DesCorI", "1"}});
    general.insert("Federacio", {{"Federacio", "Catalana"}, {"abre", "FCG"}});
    general.insert("Federacio", {{"Federacio", "Valenciana"}, {"abre", "FGCV"}});
    Form7 window(desktop);
    int printed = 0;
    // Counts the print requests, so that the end of the test can show that none was made.
    QObject::connect(&window, &Form7::printRequested, [&] { ++printed; });
    window.show();
    processEvents();
    window.showList(ListKind::CategoriesGim);
    ui::Grid& grid = window.grid();
    grid.moveTo(rowOf(grid, "Categoria", "Categoria", "Senior"), 1);
    grid.setFocus();
    type(window, "Seniors");
    // Makes sure that the text is still in the editor. If it were already stored, the next step
    // would prove nothing about a command taking it.
    ASSERT_TRUE(grid.isEditing());
    modals.expect("CatConju", [](QWidget& dialog) {
        // The new name in the title shows that the cell was taken before the dialog opened.
        EXPECT_EQ(dialog.windowTitle(), "Category SENIORS");
        click(dialog, "BtAcord");
    });
    trigger(window, "TbLlistat(20)");
    EXPECT_EQ(shownRows(general, "SELECT COUNT(*) FROM Categoria WHERE Categoria = 'Seniors'"), "1");

    // A new category typed asks for its apparatus as it is taken, once.
    trigger(window, "MnuEditarAfegir");
    type(window, "Cadet");
    // A single script is set. If the command opened the dialog again for the apparatus already
    // given, the second one would meet no script.
    modals.expect("CatConju", [](QWidget& dialog) {
        click(dialog, "ChApaI(0)");
        find<QTabWidget>(dialog, "TbOpcions").setCurrentIndex(1);
        click(dialog, "ChApa(0)");
        click(dialog, "BtAcord");
    });
    trigger(window, "MnuEinesAparells");
    EXPECT_EQ(shownRows(general, "SELECT DesCorI FROM Categoria WHERE Categoria = 'Cadet'"), "1");
    grid.moveTo(rowOf(grid, "Categoria", "Categoria", "Seniors"), 1);

    // A deletion drops what is typed, unchecked.
    type(window, "Junior");
    pc.prompts.answer(Answer::No);
    trigger(window, "MnuEditarEsborrar");
    EXPECT_EQ(pc.prompts.take().size(), 1) << "only the question of the deletion";
    press(window, Qt::Key_Escape);

    // An abbreviation that another federation has is refused, and the command with it.
    window.showList(ListKind::Federacions);
    grid.moveTo(rowOf(grid, "Federacio", "abre", "FCG"), 3);
    type(window, "FGCV");
    // Printing first has to take the cell being typed. The cell is refused, so the command stops
    // there and no request goes out.
    trigger(window, "MnuLlistatsImprimir");
    EXPECT_TRUE(pc.prompts.takeText().contains("with the federative initials FGCV."));
    EXPECT_EQ(printed, 0);
    window.close();
}

TEST_F(ListsWindow, EachToolButtonShowsAPictureOfItsOwn) {
    Form7 window(desktop);
    std::vector<std::pair<QString, QImage>> pictures;
    // The parentheses are escaped because they are part of the object names. The anchors keep out
    // names that merely contain the pattern.
    for (const QAction* button : window.findChildren<QAction*>(QRegularExpression(R"(^TbLlistat\(\d+\)$)")))
        pictures.emplace_back(button->objectName(), button->icon().pixmap(22).toImage());
    // Guards the comparison itself: if the pattern matched no button, the loops below would pass
    // without checking anything. The count must follow when a button is added or removed.
    ASSERT_EQ(pictures.size(), 19u);
    for (auto one = pictures.begin(); one != pictures.end(); ++one) {
        EXPECT_FALSE(one->second.isNull()) << one->first.toStdString();
        // Starting after the current picture compares each pair once and never a picture with
        // itself, which for 19 buttons makes 171 comparisons.
        for (auto other = std::next(one); other != pictures.end(); ++other)
            EXPECT_NE(one->second, other->second)
                << one->first.toStdString() << " " << other->first.toStdString();
    }
}

} // namespace
} // namespace brivol::lists

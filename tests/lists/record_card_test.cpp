/*
 * Drives the record card and list windows by simulated keys and clicks, then checks the boxes, the
 * focus, the prompts and the rows left in the database. Each test begins with the rows the fixture
 * inserts. A card is either built directly on a list and a row key, or opened modally from a list
 * window. For a modal window the handler is registered with modals.expect before the action that
 * opens it, because that action returns only once the window has closed. Answers to questions are
 * likewise queued before the click that asks them, and the prompts are taken off afterwards.
 */
#include "common/text.h"
#include "lists/cards.h"
#include "lists/windows/lists_window.h"
#include "lists/windows/record_card.h"
#include "support/shown_rows.h"
#include "support/windows/window_test.h"
#include "ui/units.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

namespace brivol::lists {
namespace {

using namespace test;

// Supplies two clubs, one category and two gymnasts. The tests count on these numbers: codes 1 and
// 12 make 13 the next code offered, and each club has exactly one gymnast, so selecting a club
// narrows the list to one row.
class RecordCards : public WindowTest {
protected:
    RecordCards() {
        // The row named by the placeholder stays, and the other federations go, so that Catalana
        // is the only real one whatever the database held before.
        general.execute("DELETE FROM Federacio WHERE Federacio <> ?", {none});
        general.insert("Federacio", {{"Federacio", "Catalana"}, {"abre", "FCG"}, {"Selec", true}});
        general.insert(
            "Club", {{"Licencia", 1}, {"Club", "O'Neill"}, {"Fed", "FCG"}, {"Rit", true}, {"Selec", true}});
        // Reus is given no federation on purpose: picking or typing it has to empty a federation
        // box that another club filled.
        general.insert("Club", {{"Licencia", 2}, {"Club", "Reus"}, {"Rit", true}, {"Selec", true}});
        general.insert("Categoria",
                       {{"Categoria", "Junior"}, {"Rit", true}, {"Selec", true}, {"Grup", false}});
        // Only Anna's key is kept, since most tests open her card. Eva serves as the other record:
        // the namesake, the holder of a taken code, or the row that remains after a delete.
        vidal = gymnast("Vidal", "Anna", 1, "O'Neill");
        gymnast("Abad", "Eva", 12, "Reus");
    }

    // Returns the row key, which is what cards and removals take. It is not the licence code that
    // the SQL checks select by. Fed is left unset, so a federation found in the row later was
    // written by a card.
    RowKey gymnast(const QString& Cognom1, const QString& Nom, qint64 code, const QString& Club) {
        return general.insert("Gimnasta", {{"licencia", code},
                                           {"Gimnasta", fullName(Cognom1, Nom)},
                                           {"Nom", Nom},
                                           {"Cognom1", Cognom1},
                                           {"Club", Club},
                                           {"Rit", true}});
    }

    // Puts a query's result on one line for comparison: columns are joined by a bar, rows by a
    // space, a null reads as a dash and a true flag as -1.
    QString shown(const QString& sql) { return shownRows(general, sql); }
    static QString textOf(QWidget& window, const QString& name) {
        return find<QLineEdit>(window, name).text();
    }

    // These initializers run before the constructor's body, so none already has its text when the
    // body uses it. The key is 0 until the body inserts Anna.
    Database& general = pc.station.general();
    const QString none = pc.station.text(Text::NonePlaceholder);
    RowKey vidal = 0;
};

TEST_F(RecordCards, FollowTheKeyboardChainAndMarkTheLabelOfTheBoxTypedIn) {
    GeneralList list = startList(ListKind::Gimnastes, Language::English);
    RecordCard card(desktop, list, none, vidal);
    card.show();
    processEvents();
    EXPECT_EQ(textOf(card, "TxFitxa(1)"), "Anna");
    focus(card, "TxFitxa(1)");
    EXPECT_TRUE(find<QLabel>(card, "LbFitxa(1)").font().underline());
    // The newline stands for Enter, which moves to the next box. The underline has to leave the
    // old label as well as appear on the new one.
    type(card, "\n");
    EXPECT_EQ(focusedName(card), "TxFitxa(2)");
    EXPECT_FALSE(find<QLabel>(card, "LbFitxa(1)").font().underline());
    EXPECT_TRUE(find<QLabel>(card, "LbFitxa(2)").font().underline());
    // Home puts the cursor before the first letter of the surname, so Left has no character to
    // cross and goes back to the previous box.
    press(card, Qt::Key_Home);
    press(card, Qt::Key_Left);
    EXPECT_EQ(focusedName(card), "TxFitxa(1)");
    // The identity number goes on to the date, the categories and the club, and the federation is skipped.
    focus(card, "TxFitxa(4)");
    for (const char* next : {"ScDataNeix", "CbCate", "CbCate2", "CbClub", "TxFitxa(10)"}) {
        type(card, "\n");
        EXPECT_EQ(focusedName(card), next);
    }
    type(card, "O'Brien");
    EXPECT_EQ(textOf(card, "TxFitxa(10)"), "O'Brien") << "an address takes an apostrophe";
    focus(card, "TxFitxa(16)");
    type(card, "\n");
    EXPECT_EQ(focusedName(card), "BtGravar") << "Close is disabled while editing";
    card.close();
    EXPECT_TRUE(card.isVisible()) << "and the close box keeps the edits too";
    // While a record is being edited this button drops the edits, after which the card may close.
    // On a saved record the same button asks and then deletes.
    click(card, "BtBorrar");
    card.close();
    EXPECT_FALSE(card.isVisible());
}

TEST_F(RecordCards, OfferClubsBesideTheirFederationInADropDownAsWideAsBoth) {
    const QString longName = "Club Rítmica Sant Boi de Llobregat";
    general.insert("Club",
                   {{"Licencia", 3}, {"Club", longName}, {"Fed", "ESP"}, {"Rit", true}, {"Selec", true}});
    GeneralList list = startList(ListKind::Gimnastes, Language::English);
    RecordCard card(desktop, list, none, vidal);
    card.show();
    processEvents();
    auto& clubs = find<QComboBox>(card, "CbClub");
    EXPECT_EQ(clubs.currentText(), "O'Neill") << "the box shows the club alone";
    clubs.showPopup();
    // The popup must be at least as wide as both columns together, 2150 and 800 twips. At 96 dots
    // per inch a pixel is 15 twips, so 2950 twips come to about 196 pixels.
    EXPECT_GE(clubs.view()->window()->width(), ui::pixelsFromTwips(2150 + 800));
    EXPECT_GE(qobject_cast<QTableView*>(clubs.view())->columnWidth(0),
              clubs.view()->fontMetrics().horizontalAdvance(longName))
        << "a long name is shown whole";
    // findText gives the row of the club by the text in the first column; column 1 of that row
    // holds the federation.
    EXPECT_EQ(clubs.view()->model()->index(clubs.findText(longName), 1).data().toString(), "ESP");
    clubs.hidePopup();

    choose(card, "CbClub", longName);
    EXPECT_EQ(clubs.currentText(), longName);
    EXPECT_EQ(clubs.lineEdit()->cursorPosition(), 0) << "shown from its start";
    EXPECT_EQ(textOf(card, "TxFitxa(8)"), "ESP");
    // Typing a club's name fills its federation too; a name of no club leaves none.
    clubs.lineEdit()->clear();
    // The previous pick left ESP in the federation box. Reus has no federation, so the box must
    // end up empty rather than keep the old value.
    type(card, "reus");
    EXPECT_EQ(textOf(card, "TxFitxa(8)"), "");
    clubs.lineEdit()->clear();
    // The match ignores case, and the save below stores the club's own spelling, O'Neill, not the
    // letters typed. The apostrophe has to survive both the lookup and the write.
    type(card, "o'neill");
    EXPECT_EQ(textOf(card, "TxFitxa(8)"), "FCG");
    click(card, "BtGravar");
    EXPECT_EQ(shown("SELECT Club, Fed FROM Gimnasta WHERE licencia = 1"), "O'Neill|FCG");
    card.close();
}

TEST_F(RecordCards, HandTheFocusToTheBoxToCorrectAndTellOfATakenLicenceWhereTheRulesSay) {
    // Eva gets the federation licence that Anna's card will try to take. Anna's own BuscarCognom
    // is filled next, so that the check after the save can see it emptied.
    general.execute("UPDATE Gimnasta SET BuscarCognom = 'Vidal', LicenciaFed = 'L1' WHERE Nom = 'Eva'");
    general.execute("UPDATE Gimnasta SET BuscarCognom = 'Vidal' WHERE RowKey = ?", {vidal});
    {
        GeneralList list = startList(ListKind::Gimnastes, Language::English);
        RecordCard card(desktop, list, none, vidal);
        card.show();
        fill(card, "TxFitxa(1)", "");
        click(card, "BtGravar");
        EXPECT_EQ(pc.prompts.takeText(), pc.station.text(Text::FirstNameRequired));
        EXPECT_EQ(focusedName(card), "TxFitxa(1)");
        // The label of the federation stands for the pick list of clubs that fills it.
        QTest::mouseClick(&find<QLabel>(card, "LbFitxa(9)"), Qt::LeftButton);
        EXPECT_EQ(focusedName(card), "CbClub");
        // A gymnast named like another, with her licence too: No tells of the licence, Yes writes at once.
        fill(card, "TxFitxa(1)", "Eva");
        // With this surname the card reads Abad, Eva, the name of the gymnast with code 12, and L1
        // in the next box is her licence too. Both clashes are then present in a single save.
        fill(card, "TxFitxa(2)", "Abad");
        fill(card, "TxFitxa(3)", "L1");
        // Refusing the duplicate name gives two prompts, the question and then the message about
        // the licence, and the focus returns to the first name. Nothing is written yet, so the
        // same save can be repeated with Yes.
        pc.prompts.answer(Answer::No);
        click(card, "BtGravar");
        EXPECT_EQ(pc.prompts.take().size(), 2);
        EXPECT_EQ(focusedName(card), "TxFitxa(1)");
        pc.prompts.answer(Answer::Yes);
        click(card, "BtGravar");
        EXPECT_EQ(pc.prompts.take().size(), 1) << "the question alone";
        // The filter on code 1 leaves out Eva's row, which has the same name. A count of 1 shows
        // that Anna's row was rewritten, and the dash that its BuscarCognom is now null.
        EXPECT_EQ(
            shown("SELECT COUNT(*), IFNULL(MAX(BuscarCognom), '-') FROM Gimnasta WHERE Gimnasta = 'Abad, "
                  "Eva' AND licencia = 1"),
            "1|-")
            << "a box typed into empties the split of the surnames";
        card.close();
    }
    general.execute("UPDATE Club SET LicenciaFed = 'C1' WHERE Club = 'Reus'");
    GeneralList list = startList(ListKind::Clubs, Language::English);
    RecordCard card(desktop, list, none,
                    general.queryValue("SELECT RowKey FROM Club WHERE Licencia = 1").toInt64());
    card.show();
    // The card shows O'Neill, and both the name and the licence typed belong to Reus. The name is
    // refused first, so the single prompt is about the name.
    fill(card, "TxFitxa(1)", "Reus");
    fill(card, "TxFitxa(2)", "C1");
    click(card, "BtGravar");
    EXPECT_EQ(pc.prompts.take().size(), 1) << "a club's name refused tells of no licence";
    EXPECT_EQ(focusedName(card), "TxFitxa(1)");
    // The edits were refused and are still pending, so they must be dropped before the card will
    // close.
    click(card, "BtBorrar");
    card.close();
}

TEST_F(RecordCards, KeepTheCountsOfTheSelectionAsTheyAddAndTakeAway) {
    Form7 window(desktop);
    window.show();
    processEvents();
    choose(window, "CbSelec", "O'Neill");
    EXPECT_EQ(find<QLabel>(window, "LbSelecNum").text(), "1");
    // Inside the handler the card is open over the list. BtDire(4) closes it at the end, which
    // lets the trigger below return.
    modals.expect("FitxesGim", [](QWidget& card) {
        click(card, "BtNou");
        EXPECT_EQ(find<QComboBox>(card, "CbClub").currentText(), "O'Neill") << "New carries the club over";
        fill(card, "TxFitxa(1)", "Pia");
        fill(card, "TxFitxa(2)", "Bosch");
        click(card, "BtGravar");
        click(card, "BtDire(4)");
    });
    trigger(window, "MnuEditarModificar");
    EXPECT_EQ(find<QLabel>(window, "LbSelecNum").text(), "2");
    EXPECT_EQ(find<QLabel>(window, "LbOrdreNum").text(), "3");
    // Codes 1 and 12 are in use, and the new record gets 13: one above the highest, not the gap at
    // 2.
    EXPECT_EQ(shown("SELECT licencia, Club FROM Gimnasta WHERE Nom = 'Pia'"), "13|O'Neill");

    // A selection whose rows have all gone elsewhere shows every row, on the card and on the list.
    general.execute("UPDATE Gimnasta SET Club = 'Reus'");
    // The selection still names O'Neill, which now has no gymnasts. The list falls back to its
    // first entry, all three rows, and the label that counts the selection goes blank.
    modals.expect("FitxesGim", [&](QWidget& card) {
        EXPECT_EQ(find<QComboBox>(window, "CbSelec").currentIndex(), 0) << "behind the card already";
        EXPECT_EQ(find<QLabel>(window, "LbOrdreNum").text(), "3");
        click(card, "BtDire(4)");
    });
    trigger(window, "MnuEditarModificar");
    EXPECT_EQ(find<QComboBox>(window, "CbSelec").currentIndex(), 0);
    EXPECT_EQ(find<QLabel>(window, "LbSelecNum").text(), "");
    window.close();
}

TEST_F(RecordCards, LeaveAWidenedListOnTheRecordTheyShowed) {
    Form7 window(desktop);
    window.show();
    processEvents();
    choose(window, "CbSelec", "O'Neill");
    // Anna is the only row in this selection. The test stops here if she is not current, as the
    // checks below would then prove nothing.
    ASSERT_EQ(window.grid().currentKey(), vidal);
    general.execute("UPDATE Gimnasta SET Club = 'Reus'");
    modals.expect("FitxesGim", [&](QWidget& card) {
        EXPECT_EQ(textOf(card, "TxFitxa(1)"), "Anna");
        click(card, "BtDire(4)");
    });
    trigger(window, "MnuEditarModificar");
    // The selection is empty once she has moved to Reus, so both gymnasts are listed. The current
    // row has to be found again by her key, since her position in the wider list need not be the
    // one she had in the selection.
    EXPECT_EQ(window.grid().recordCount(), 2);
    EXPECT_EQ(window.grid().currentKey(), vidal);
    window.close();
}

TEST_F(RecordCards, ShowTheListsCountsBehindThemAtEachSaveAndDelete) {
    Form7 window(desktop);
    window.show();
    processEvents();
    choose(window, "CbSelec", "O'Neill");
    // Reads both labels afresh at each call, all rows first and the selection second, so it can be
    // used while the card is still open over the list.
    const auto counts = [&] {
        return find<QLabel>(window, "LbOrdreNum").text() + '/' + find<QLabel>(window, "LbSelecNum").text();
    };
    modals.expect("FitxesGim", [&](QWidget& card) {
        click(card, "BtNou");
        fill(card, "TxFitxa(1)", "Pia");
        fill(card, "TxFitxa(2)", "Bosch");
        click(card, "BtGravar");
        EXPECT_EQ(counts(), "3/2") << "a new record counts at once";
        // The record was just saved and is no longer being edited, so the button now asks before
        // deleting, and the answer has to be waiting.
        pc.prompts.answer(Answer::Yes);
        click(card, "BtBorrar");
        EXPECT_EQ(counts(), "2/1") << "and so does one deleted";
        click(card, "BtDire(4)");
    });
    trigger(window, "MnuEditarModificar");
    EXPECT_EQ(counts(), "2/1");
    window.close();
}

TEST_F(RecordCards, OfferTheNextCodeAgainForANewRecordWhenBackFromAWindowOverThem) {
    // Without a key the card opens on a new record. The fixture inserts no trainers, so the first
    // code offered is 1.
    RecordCard card(desktop, startList(ListKind::Entrenadors, Language::English), none, std::nullopt);
    card.show();
    processEvents();
    EXPECT_EQ(textOf(card, "TxFitxa(0)"), "1");
    fill(card, "TxFitxa(0)", "");
    fill(card, "TxFitxa(2)", "Roca");
    // The picker is cancelled, so nothing but the return to the card can refill the code. What was
    // typed in the other boxes must not be reset with it.
    modals.expect("Form23", [](QWidget& picker) { click(picker, "BtAnular"); });
    click(card, "BtFoto");
    EXPECT_EQ(textOf(card, "TxFitxa(0)"), "1") << "the emptied code";
    EXPECT_EQ(textOf(card, "TxFitxa(2)"), "Roca");
    EXPECT_EQ(focusedName(card), "TxFitxa(1)");
    click(card, "BtBorrar");
}

TEST_F(RecordCards, ReportAFailedWriteAndKeepWhatWasTyped) {
    GeneralList list = startList(ListKind::Gimnastes, Language::English);
    RecordCard card(desktop, list, none, vidal);
    card.show();
    fill(card, "TxFitxa(10)", "Carrer Major, 1");
    {
        // The lock lasts only to the end of this block. It must be released before the row is read
        // back below.
        const FileLock lock(general, FileLock::Blocks::Everyone);
        click(card, "BtGravar");
    }
    EXPECT_FALSE(pc.prompts.takeText().isEmpty());
    EXPECT_TRUE(find(card, "BtGravar").isEnabled()) << "still editing";
    EXPECT_EQ(textOf(card, "TxFitxa(10)"), "Carrer Major, 1");
    EXPECT_EQ(shown("SELECT Direccio FROM Gimnasta WHERE licencia = 1"), "-");

    // A record deleted elsewhere meanwhile is not written again.
    general.remove("Gimnasta", vidal);
    // The update finds no row to change. Eva's row must stay the only one: the save reports the
    // problem instead of inserting Anna again, and the typed address remains in its box.
    click(card, "BtGravar");
    EXPECT_FALSE(pc.prompts.takeText().isEmpty());
    EXPECT_EQ(shown("SELECT COUNT(*) FROM Gimnasta"), "1");
    EXPECT_EQ(textOf(card, "TxFitxa(10)"), "Carrer Major, 1");
    click(card, "BtBorrar");
    // Takes off any prompt raised while the edits were dropped; its text does not matter here.
    pc.prompts.take();
    card.close();
}

TEST_F(RecordCards, RefuseThePlaceholderNamesOnlyAsAClubsName) {
    {
        // A person's first name may read like one, and is stored as typed.
        GeneralList list = startList(ListKind::Gimnastes, Language::English);
        RecordCard card(desktop, list, none, vidal);
        card.show();
        fill(card, "TxFitxa(1)", "(Cap)");
        click(card, "BtGravar");
        EXPECT_EQ(pc.prompts.takeText(), "");
        EXPECT_EQ(shown("SELECT Gimnasta FROM Gimnasta WHERE licencia = 1"), "Vidal, (Cap)");
        card.close();
    }
    GeneralList list = startList(ListKind::Clubs, Language::English);
    const RowKey reus = general.queryValue("SELECT RowKey FROM Club WHERE Club = 'Reus'").toInt64();
    RecordCard card(desktop, list, none, reus);
    card.show();
    // The placeholder is cleared as soon as it is entered, so the save sees an empty name, refuses
    // it with the message for a required name, and leaves the row as Reus.
    fill(card, "TxFitxa(1)", "(nenhum)");
    EXPECT_EQ(textOf(card, "TxFitxa(1)"), "") << "another language's placeholder too";
    click(card, "BtGravar");
    EXPECT_EQ(pc.prompts.takeText(), pc.station.text(Text::FirstNameRequired));
    EXPECT_EQ(shown("SELECT Club FROM Club WHERE RowKey = " + QString::number(reus)), "Reus");
    click(card, "BtBorrar");
    card.close();
}

TEST_F(RecordCards, StepPastARecordDeletedElsewhereMeanwhile) {
    GeneralList list = startList(ListKind::Gimnastes, Language::English);
    const std::vector<RowKey> keys = readKeys(general, list, none);
    ASSERT_EQ(keys.size(), 2);
    general.remove("Gimnasta", keys.front());
    // The key list was read before the delete, so the card is opened on a key whose row is gone.
    // It tells the user and moves along the list to Anna.
    RecordCard card(desktop, list, none, keys.front(), keys);
    card.show();
    EXPECT_FALSE(pc.prompts.takeText().isEmpty());
    EXPECT_EQ(textOf(card, "TxFitxa(1)"), "Anna") << "the card goes on to a record that is still there";
    {
        // A read that fails keeps the record shown.
        const FileLock lock(general, FileLock::Blocks::Everyone);
        // The move has to read the database, which the lock prevents. The card reports it and
        // still shows Anna, with its closing button usable.
        click(card, "BtDire(0)");
    }
    EXPECT_FALSE(pc.prompts.takeText().isEmpty());
    EXPECT_EQ(textOf(card, "TxFitxa(1)"), "Anna");
    EXPECT_TRUE(find(card, "BtDire(4)").isEnabled());
    click(card, "BtDire(4)");
    EXPECT_FALSE(card.isVisible());
    // Nothing was saved through this card, yet it counts as changed, because the record it skipped
    // must also disappear from the list behind it.
    EXPECT_TRUE(card.changed()) << "the list is read again";
}

TEST_F(RecordCards, ADeleteOfARecordGoneMeanwhileTellsItAndTheListLeavesItOut) {
    Form7 window(desktop);
    window.show();
    processEvents();
    ASSERT_EQ(window.grid().recordCount(), 2);
    // Removes the row directly in the database, so the grid still shows it when the delete is
    // asked for.
    general.remove("Gimnasta", window.grid().currentKey());
    pc.prompts.answer(Answer::Yes);
    trigger(window, "MnuEditarEsborrar");
    EXPECT_EQ(pc.prompts.take().size(), 2) << "the question, then the message";
    EXPECT_EQ(window.grid().recordCount(), 1);
    EXPECT_EQ(find<QLabel>(window, "LbOrdreNum").text(), "1");
    window.close();
}

TEST_F(RecordCards, WriteAnImportedGymnastAndHandHerBack) {
    const ImportedGymnast gymnast{0, "Laia", "Roca", "Junior", "Reus", "RFEG", QDate(2012, 5, 1)};
    {
        RecordCard card(desktop, gymnast, none);
        card.show();
        EXPECT_EQ(textOf(card, "TxFitxa(0)"), "13") << "the next free code";
        // Code 12 is Eva's. The save is refused and the card stays open, so the code can be
        // replaced and the save repeated.
        fill(card, "TxFitxa(0)", "12");
        click(card, "BtGravar");
        EXPECT_EQ(pc.prompts.takeText(), "NUMBERS OF CODE 12  IT ALREADY EXISTS.");
        EXPECT_EQ(textOf(card, "TxFitxa(0)"), "12") << "a refused code stays for the user to correct";
        fill(card, "TxFitxa(0)", "40");
        click(card, "BtGravar");
        // For an imported gymnast a successful save closes the card by itself, whereas a card
        // opened from a list stays open after saving.
        EXPECT_FALSE(card.isVisible());
        // The result handed back equals the gymnast passed in except for the code, which is the
        // one finally stored.
        ImportedGymnast written = gymnast;
        written.licencia = 40;
        EXPECT_EQ(card.imported(), written);
    }
    EXPECT_EQ(shown("SELECT Gimnasta, Categoria, Club, Fed, Rit FROM Gimnasta WHERE licencia = 40"),
              "Roca, Laia|Junior|Reus|RFEG|-1");

    RecordCard cancelled(desktop, gymnast, none);
    cancelled.show();
    click(cancelled, "BtBorrar");
    EXPECT_FALSE(cancelled.isVisible());
    // A cancelled card hands back nothing, which is how the caller can tell it from a written one.
    EXPECT_FALSE(cancelled.imported());
}

TEST_F(RecordCards, OpenTheTeamsOfTheirClubWithOneDefaultTeam) {
    // The Id of a team is the Licencia of its club, here 2 for Reus. That is why the window lists
    // this team, and why a team added there is stored with Id 2.
    general.insert("Equips", {{"Id", 2}, {"Equip", "Reus A"}, {"Prefe", true}});
    GeneralList list = startList(ListKind::Clubs, Language::English);
    const RowKey reus = general.queryValue("SELECT RowKey FROM Club WHERE Club = 'Reus'").toInt64();
    RecordCard card(desktop, list, none, reus);
    card.show();
    modals.expect("FitxesEquips", [this](QWidget& window) {
        EXPECT_EQ(window.windowTitle(), "REUS");
        auto& grid = find<ui::Grid>(window, "SgGrup");
        ASSERT_EQ(grid.recordCount(), 1);
        trigger(window, "TbGrup(1)");
        // The apostrophe is typed to show that a team's name refuses it: the stored name is Reus
        // B, unlike the address box of a gymnast, which accepts one.
        type(window, "Reus B'");
        grid.commitRow();
        EXPECT_EQ(shown("SELECT Id, Equip FROM Equips ORDER BY Equip"), "2|Reus A 2|Reus B");
        // A team never marked is not the default, and the first toggle asks nothing.
        grid.moveTo(1, 1);
        press(window, Qt::Key_Space);
        // The answer is queued between the two presses because only the second one, which makes
        // the team the default, asks. Accepting also takes the mark from Reus A, so one team is
        // marked at a time.
        pc.prompts.answer(Answer::Ok);
        press(window, Qt::Key_Space);
        EXPECT_TRUE(pc.prompts.takeText().contains("ESTABLISH THIS TEAM"));
        EXPECT_EQ(shown("SELECT Equip, Prefe FROM Equips ORDER BY Equip"), "Reus A|0 Reus B|-1");
        // Cancel keeps the mark, and still stores what was typed into the row.
        grid.moveTo(0, 2);
        // Column 2 holds the name and column 1 the mark. The new name is still uncommitted when
        // Space is pressed on the mark, so cancelling the question must not discard it: the row
        // becomes Reus C while Reus B stays the default.
        ASSERT_TRUE(grid.enterCell(2, "Reus C"));
        grid.moveTo(0, 1);
        pc.prompts.answer(Answer::Cancel);
        press(window, Qt::Key_Space);
        EXPECT_EQ(pc.prompts.take().size(), 1);
        EXPECT_EQ(shown("SELECT Equip, Prefe FROM Equips ORDER BY Equip"), "Reus B|-1 Reus C|0");
        trigger(window, "TbGrup(4)");
    });
    click(card, "BtEquips");
    card.close();
}

} // namespace
} // namespace brivol::lists

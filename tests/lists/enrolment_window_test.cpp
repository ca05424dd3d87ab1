/*
 * Drives the enrolment dialog from the gymnasts' list and checks which rows reach the open
 * competition. The fixture fills the general database, a test chooses gymnasts in the grid and
 * triggers the menu, and the dialog then runs inside a handler registered beforehand with
 * modals.expect. Messages are taken from pc.prompts, and the results are read from gim, Rot and
 * AparellsConjunts. Closing the lists window is a step of its own, since it renumbers the
 * competition's order.
 */
#include "common/text.h"
#include "lists/windows/lists_window.h"
#include "support/shown_rows.h"
#include "support/windows/window_test.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>

namespace brivol::lists {
namespace {

using namespace test;

class Enrolment : public WindowTest {
protected:
    Enrolment() {
        // The four DesXxxI flags give Junior four apparatuses, so enrolling one gymnast by her
        // category adds four rows to Rot.
        general.insert("Categoria", {{"Categoria", "Junior"},
                                     {"Rit", true},
                                     {"Grup", false},
                                     {"Selec", true},
                                     {"DesCorI", "1"},
                                     {"DesAroI", "1"},
                                     {"DesPilI", "1"},
                                     {"DesMasI", "1"}});
        general.insert("Club", {{"Licencia", 3}, {"Club", "Alfa"}, {"Rit", true}});
        // Both teams belong to the club with Licencia 3 through their Id. Alfa B has Prefe set, so
        // the dialog must offer it first although Alfa A is stored before it.
        general.insert("Equips", {{"Id", 3}, {"Equip", "Alfa A"}, {"Prefe", false}});
        general.insert("Equips", {{"Id", 3}, {"Equip", "Alfa B"}, {"Prefe", true}});
        for (const char* item : {" 7 - ", "11 - ", " 2 - "})
            general.insert("FormatCognoms", {{"Format", item}});
        // The four differ in what the dialog has to decide: a surname of several words, a plain
        // one, no club at all, and a club, Beta, that has no row in Club.
        gymnast(1, "Vila de Mar", "Ona", "Alfa");
        gymnast(2, "Puig", "Rut", "Alfa");
        gymnast(3, "Roca", "Pia", "");
        gymnast(4, "Noguera", "Lia", "Beta");
    }

    void gymnast(qint64 code, const QString& Cognom1, const QString& Nom, const QString& Club) {
        general.insert("Gimnasta", {{"licencia", code},
                                    {"Gimnasta", Cognom1 + ", " + Nom},
                                    {"Nom", Nom},
                                    {"Cognom1", Cognom1},
                                    {"Categoria", "Junior"},
                                    {"Club", Club},
                                    {"Rit", true}});
    }

    /// Chooses these gymnasts, in this order, and opens the enrolment.
    void enrol(Form7& window, std::initializer_list<qint64> codes) {
        // Adds to the grid's selection without clearing it, so a test that cancelled a dialog must
        // empty the selection before choosing others.
        for (const qint64 code : codes)
            window.grid().setSelected(window.grid().rowOf(
                general.queryValue("SELECT RowKey FROM Gimnasta WHERE licencia = ?", {code}).toInt64()));
        // The dialog is modal and this returns after it has closed, so its handler has to be
        // registered before enrol() is called.
        trigger(window, "MnuEinesGim");
    }

    // Fields are joined by "|" and rows by a space.
    QString shown(const QString& sql) { return shownRows(file, sql); }

    Database& general = pc.station.general();
    Database& file = pc.newCompetition();
};

// Vila de Mar can be split in more than one way and brings up the question; Puig, a single word,
// does not. The answer "Vila" gives the stored VILA Ona.
TEST_F(Enrolment, EnrolsAClubForItsDefaultTeamAskingOnceHowASurnameSplits) {
    Form7 window(desktop);
    window.show();
    processEvents();
    modals.expect("IncriureGim", [&](QWidget& dialog) {
        EXPECT_EQ(find<QComboBox>(dialog, "CbClub").currentText(), "Alfa B");
        // Nested expectations are registered just before the click that opens their window, while
        // the enrolment dialog is still open.
        EXPECT_EQ(find<QLabel>(dialog, "Label2").text(), "Team: Alfa");
        // The list is read again when the teams window closes.
        modals.expect("FitxesEquips", [](QWidget& teams) { teams.close(); });
        click(dialog, "BtEquip");
        EXPECT_EQ(find<QComboBox>(dialog, "CbClub").count(), 4);
        // Reading the list again must not lose the team chosen.
        EXPECT_EQ(find<QComboBox>(dialog, "CbClub").currentText(), "Alfa B");
        modals.expect("BuscarCog", [](QWidget& question) {
            choose(question, "CbBuscar", "Vila");
            click(question, "BtAceptar");
        });
        click(dialog, "BtInscriure");
    });
    enrol(window, {1, 2});
    EXPECT_EQ(pc.prompts.takeText(), "Registered 2 gymnasts.\t\n");
    EXPECT_EQ(shown("SELECT Dorsal, Cognoms, Club, Institucio FROM gim ORDER BY Dorsal"),
              "10|VILA Ona|Alfa B|Alfa 11|PUIG Rut|Alfa B|Alfa");
    // A finished enrolment empties the selection, so the second round starts clean without
    // setSelectedRows.
    EXPECT_EQ(window.grid().selectedRows().size(), 0u);

    // The same two again: present, and nothing asked.
    modals.expect("IncriureGim", [&](QWidget& dialog) { click(dialog, "BtInscriure"); });
    enrol(window, {1, 2});
    EXPECT_TRUE(pc.prompts.takeText().contains("Not registered 2 gymnasts because"));
    window.close();
    // Two gymnasts on four apparatuses make eight rows, with both of them on one apparatus before
    // the next begins. The refused second round added none.
    EXPECT_EQ(shown("SELECT Num FROM Rot ORDER BY OrdrePas"), "10 11 10 11 10 11 10 11");
    EXPECT_EQ(shown("SELECT DesCorI, DesMasI FROM AparellsConjunts WHERE Categoria = 'Junior'"), "1|1");
}

TEST_F(Enrolment, RefusesAGroupWithoutANameAndTellsClubsApartFromNone) {
    // Makes the group choice, OpCon(1), the one the dialog starts with.
    pc.settings.set("Preferencies/Conjunt", "1");
    Form7 window(desktop);
    window.show();
    processEvents();
    // One without a club, then one of Alfa: they are of different teams.
    modals.expect("IncriureGim", [&](QWidget& dialog) {
        // No club counts as a team different from Alfa, so a group is ruled out and the dialog
        // falls back to OpCon(0).
        EXPECT_EQ(find<QLabel>(dialog, "Label2").text(), "Gymnasts of different Teams.");
        EXPECT_FALSE(find<QRadioButton>(dialog, "OpCon(1)").isEnabled());
        EXPECT_FALSE(find<QPushButton>(dialog, "BtEquip").isEnabled());
        EXPECT_TRUE(find<QRadioButton>(dialog, "OpCon(0)").isChecked());
        click(dialog, "BtAnular");
    });
    enrol(window, {3, 1});
    // The group choice could not apply, and is kept for the next time.
    EXPECT_EQ(pc.settings.text("Preferencies/Conjunt"), "1");
    window.grid().setSelectedRows({});
    // Only gymnasts without a club: no team, so no group name.
    modals.expect("IncriureGim", [&](QWidget& dialog) {
        EXPECT_FALSE(find<QPushButton>(dialog, "BtEquip").isEnabled());
        EXPECT_TRUE(find<QRadioButton>(dialog, "OpCon(1)").isChecked());
        click(dialog, "BtInscriure");
        // Read inside the handler because the refusal leaves the dialog open; it has to be
        // cancelled for enrol() to return.
        EXPECT_EQ(pc.prompts.takeText(), "Error: You have not put the name.");
        EXPECT_TRUE(dialog.isVisible());
        click(dialog, "BtAnular");
    });
    enrol(window, {3});
    window.grid().setSelectedRows({});
    // A club that the list of clubs does not hold has no teams to open.
    modals.expect("IncriureGim", [&](QWidget& dialog) {
        EXPECT_FALSE(find<QPushButton>(dialog, "BtEquip").isEnabled());
        EXPECT_EQ(find<QComboBox>(dialog, "CbClub").count(), 1);
        click(dialog, "BtAnular");
    });
    enrol(window, {4});
    window.grid().setSelectedRows({});
    // One deleted meanwhile leaves nobody, who are of no different teams.
    modals.expect("IncriureGim", [&](QWidget& dialog) {
        EXPECT_EQ(find<QLabel>(dialog, "Label2").text(), "Group: ");
        EXPECT_TRUE(find<QRadioButton>(dialog, "OpCon(1)").isEnabled());
        click(dialog, "BtAnular");
    });
    // enrol() looks the row key up in the database, so the row is selected by hand before it is
    // deleted. The grid still shows the gymnast when the menu is triggered.
    window.grid().setSelected(
        window.grid().rowOf(general.queryValue("SELECT RowKey FROM Gimnasta WHERE licencia = 4").toInt64()));
    general.execute("DELETE FROM Gimnasta WHERE licencia = 4");
    trigger(window, "MnuEinesGim");
    // None of the dialogs above may have enrolled anyone.
    EXPECT_EQ(shown("SELECT count(*) FROM gim"), "0");
}

// Gymnasts 1, 2 and 3 are Junior, Cadet and Junior, which leaves two items. Junior comes first
// because it was chosen first, not by the alphabet.
TEST_F(Enrolment, OffersAGroupEachCategoryOnceInTheOrderChosen) {
    general.execute("UPDATE Gimnasta SET Categoria = 'Cadet' WHERE licencia = 2");
    Form7 window(desktop);
    window.show();
    processEvents();
    modals.expect("IncriureGim", [&](QWidget& dialog) {
        const auto& CbCate = find<QComboBox>(dialog, "CbCate");
        EXPECT_EQ(CbCate.count(), 2);
        EXPECT_EQ(CbCate.itemText(1), "Cadet");
        EXPECT_EQ(CbCate.currentText(), "Junior");
        click(dialog, "BtAnular");
    });
    enrol(window, {1, 2, 3});
}

TEST_F(Enrolment, KeepsItsSwitchesPerComputerAndAsksForAnApparatusWhenNoneIsTaken) {
    Form7 window(desktop);
    window.show();
    processEvents();
    modals.expect("IncriureGim", [&](QWidget& dialog) {
        EXPECT_TRUE(find<QCheckBox>(dialog, "ChPas").isChecked());
        EXPECT_TRUE(find<QCheckBox>(dialog, "ChCate").isChecked());
        EXPECT_FALSE(find<QToolBar>(dialog, "TbGim").isEnabled());
        // While ChCate is checked the category decides the apparatuses and the toolbar is off.
        // Unchecking it hands the choice to the toolbar, where nothing is pressed yet.
        click(dialog, "ChCate");
        EXPECT_TRUE(find<QToolBar>(dialog, "TbGim").isEnabled());
        click(dialog, "BtInscriure");
        EXPECT_EQ(pc.prompts.takeText(), "Select Apparatuses.");
        EXPECT_TRUE(dialog.isVisible());
        click(dialog, "BtAnular");
    });
    enrol(window, {2});
    // The switches are kept even though the dialog was cancelled.
    EXPECT_EQ(pc.settings.text("Preferencies/AltaOrdrePas"), "True");
    EXPECT_EQ(pc.settings.text("Preferencies/CateApa"), "False");

    // The number in the key is the position of the toolbar button and also the Aparell stored: one
    // button pressed gives one row, with apparatus 2, in place of the category's four.
    pc.settings.set("Preferencies/APA2", "1");
    modals.expect("IncriureGim", [&](QWidget& dialog) {
        EXPECT_FALSE(find<QCheckBox>(dialog, "ChCate").isChecked());
        EXPECT_TRUE(find<QToolBar>(dialog, "TbGim").actions().at(2)->isChecked());
        click(dialog, "BtInscriure");
        pc.prompts.take();
    });
    enrol(window, {2});
    EXPECT_EQ(shown("SELECT Aparell FROM Rot"), "2");
}

TEST_F(Enrolment, ACompetitionThatCannotBeRenumberedIsReportedAndTheListsClose) {
    // An order that starts at 5 leaves the renumbering something to do. The four rows enrolled
    // next continue it from 6 to 9.
    file.insert("Rot", {{"Nom", "Other"}, {"Num", 1}, {"OrdrePas", 5}, {"Rotacio", 9}, {"Subdivisio", 0}});
    Form7 window(desktop);
    window.show();
    processEvents();
    modals.expect("IncriureGim", [&](QWidget& dialog) { click(dialog, "BtInscriure"); });
    enrol(window, {2});
    // Drops the message of the enrolment, so the count after closing covers the failure alone.
    pc.prompts.take();
    failWrites(file, "Rot");
    window.close();
    EXPECT_EQ(pc.prompts.take().size(), 1u);
    EXPECT_FALSE(window.isVisible());
    allowWrites(file, "Rot");
    // The failed renumbering left the order untouched from the first row to the last.
    EXPECT_EQ(shown("SELECT OrdrePas FROM Rot ORDER BY RowKey"), "5 6 7 8 9");
}

} // namespace
} // namespace brivol::lists

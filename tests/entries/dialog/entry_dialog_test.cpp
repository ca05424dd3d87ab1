/*
 * Plays a user in the entry dialog Dades and then reads what it left in the competition file. The
 * fixture puts one category and one gymnast into the general database; add opens the dialog on a
 * new entry and modify on a stored one. Each script runs while the dialog is open and ends with
 * the click that closes it, so checks on the window stand inside the script and most checks on the
 * tables after it. Prompts and further modal windows are answered from expectations that have to
 * be set up before the click or key that brings them up.
 */
#include "../competition_window_test.h"
#include "entries/entry.h"
#include "entries/windows/dialog/entry_dialog.h"
#include "ui/grid/grid.h"

#include <QTabWidget>
#include <QTreeWidget>

namespace brivol::entries {
namespace {

using namespace test;
using enum Apparatus;

const QString code = "TxDades(4)";
const QString name = "TxDades(0)";
const QString category = "TxDades(1)";
const QString team = "TxDades(3)";

class EntryDialog : public CompetitionWindowTest {
protected:
    EntryDialog() {
        // DesCorI and DesPilI give individual gymnasts rope and ball, so an entry of this category
        // that is placed gets two sheets in Rot.
        general.insert("Categoria", {{"Categoria", "Junior"},
                                     {"Selec", true},
                                     {"Rit", true},
                                     {"DesCorI", "1"},
                                     {"DesPilI", "1"},
                                     {"DesPil", "4"}});
        // The apostrophe in the name has to survive each query in which the name is used.
        general.insert("Gimnasta", {{"Licencia", 7},
                                    {"Gimnasta", "Ana D'Or"},
                                    {"Categoria", "Junior"},
                                    {"Club", "Girona"},
                                    {"Fed", "CAT"},
                                    {"Dataneix", QDate(2012, 5, 1)},
                                    {"Rit", true}});
    }

    void add(ModalScript::Script script) { play(Dades(desktop, editor, makeEntry()), std::move(script)); }
    void modify(int Dorsal, ModalScript::Script script) {
        // The number must be in the file, because the result is dereferenced at once. An entry
        // without a number has to be opened through listEntries instead.
        play(Dades(desktop, editor, *entryWithNumber(file, Dorsal)), std::move(script));
    }

    static QString textOf(QWidget& dialog, const QString& box) { return find<QLineEdit>(dialog, box).text(); }
    static QTabWidget& tabs(QWidget& dialog) { return find<QTabWidget>(dialog, "TbOpcions"); }
    // Gives number, subdivision and apparatus of each sheet in passing order: "10|2|3 10|2|1" is
    // number 10 in subdivision 2, first with ball (3), then with rope (1).
    QString order() { return shown("SELECT Num, Subdivisio, Aparell FROM Rot ORDER BY OrdrePas"); }

    EntryEditor editor{pc.station};
};

TEST_F(EntryDialog, AddsEntriesByCodeOrByHandAndPlacesThem) {
    add([&](QWidget& dialog) {
        // The x does not count: the gymnast with code 7 is found all the same.
        type(dialog, "7x\n");
        EXPECT_EQ(focusedName(dialog), code);
        tabs(dialog).setCurrentIndex(1);
        choose(dialog, "CbSub", "  2ª Subdivision");
        choose(dialog, "CbApa", "Ball");
        click(dialog, "BtSortir");
        // The second click must not store the entry again, so there are still only two sheets.
        click(dialog, "BtSortir");
        EXPECT_EQ(order(), "10|2|3 10|2|1");

        click(dialog, "BtAfegir");
        type(dialog, "7\n");
        EXPECT_EQ(pc.prompts.takeText(), "This code number already exists in this competition.");
        EXPECT_EQ(textOf(dialog, code), "");
        // Code 99 is not in the general database, so the name is typed by hand. It differs from
        // the stored one only in its capitals and is refused as a duplicate.
        type(dialog, "99\nana d'or\n");
        EXPECT_EQ(pc.prompts.takeText(), "The gymnast ana d'or already in the competition.");
        type(dialog, "Bea\n\nju\n");
        // Without a team the entry is not stored, and the focus goes to the box that still has to
        // be filled.
        click(dialog, "BtSortir");
        EXPECT_EQ(focusedName(dialog), team);
        // No click on BtSortir follows, so the keys alone have to lead through the remaining boxes
        // and store the entry. The space among them ticks a box, seen below as NoEquip -1.
        type(dialog, "g\n\n\n \n\n");
        click(dialog, "BtCancelar");
    });
    EXPECT_EQ(shown("SELECT Dorsal, Cognoms, Licencia, Categoria, Club, Institucio, Fed, NoEquip FROM gim "
                    "ORDER BY Dorsal"),
              "10|Ana D'Or|7|Junior|Girona|Girona|CAT|0 11|Bea|99|Junior|Girona|-|-|-1");
    EXPECT_EQ(order(), "10|2|3 11|2|1 10|2|1 11|2|3") << "her category's subdivision was proposed";
    // The category was known only to the general database. Storing the entry copied it into the
    // competition with its apparatus.
    EXPECT_EQ(shown("SELECT Categoria, DesCorI, DesPil FROM AparellsConjunts"), "Junior|1|4");
    EXPECT_EQ(pc.state().Composicio, Composition::Individuals);
}

TEST_F(EntryDialog, CompletesTheCategoryUntilItIsErased) {
    add([&](QWidget& dialog) {
        // The completion takes over the spelling of the stored category, so "jun" becomes "Jun"
        // with "ior" selected behind it.
        fill(dialog, category, "jun");
        EXPECT_EQ(find<QLineEdit>(dialog, category).selectedText(), "ior");
        EXPECT_FALSE(find(dialog, "BtSortir").isEnabled());
        // Backspace removes only the selected ending. The box must not complete the word again at
        // once, or the user could never shorten it.
        press(dialog, Qt::Key_Backspace);
        EXPECT_EQ(textOf(dialog, category), "Jun");
        press(dialog, Qt::Key_Escape);
        EXPECT_EQ(textOf(dialog, category), "");
        click(dialog, "BtCancelar");
    });
}

TEST_F(EntryDialog, AnUnknownCategoryAsksForItsApparatus) {
    samples::addSheet(file, samples::addEntry(file, {"Ana"}), Corda);
    add([&](QWidget& dialog) {
        // The expectation comes before the typing, because the window for the unknown category
        // opens while the keys are still being handled.
        modals.expect("CatConju", [](QWidget& window) {
            click(window, "ChApaI(1)");
            tabs(window).setCurrentIndex(1);
            click(window, "ChApa(4)");
            click(window, "BtAcord");
        });
        // Switches placing off, which hides the second tab. Bea is then stored without a sheet,
        // and only Ana's is left in the passing order.
        click(dialog, "ChPas");
        fill(dialog, name, "Bea\n\nBase\tVic");
        EXPECT_EQ(find<QComboBox>(dialog, "CbApa").currentText(), "Hoop");
        EXPECT_FALSE(tabs(dialog).isTabVisible(1));
        click(dialog, "BtSortir");
        click(dialog, "BtCancelar");
    });
    EXPECT_EQ(shown("SELECT Categoria, Club FROM gim WHERE Cognoms = 'Bea'"), "Base|Vic");
    EXPECT_EQ(order(), "1|0|1") << "placing was switched off";
    // The setting holds 1 although placing is now off, so its value has to be read the other way
    // round from its name.
    EXPECT_EQ(pc.settings.text("Preferencies/ActivarOrdrePas"), "1");
}

TEST_F(EntryDialog, MovesAnEntryOnlyWhenAskedAndNeverOneWithScores) {
    samples::addCategory(file, "Junior", {Corda});
    for (const char* gymnast : {"Ana", "Bea"})
        samples::addSheet(file, samples::addEntry(file, {gymnast, "Junior", "Vic"}), Corda, {{"Rotacio", 1}});
    samples::addSheet(file, samples::addEntry(file, {"Cloe", "Junior", "Vic", {{Corda, "9"}}}), Corda,
                      {{"Rotacio", 1}});

    // The bytes of the file are compared, so a dialog closed without a change may not even rewrite
    // equal values.
    const QByteArray untouched = contentsOf(file.path());
    modify(2, [&](QWidget& dialog) {
        // The list opens on the entry that follows Bea in the passing order, so accepting it at
        // once leaves her where she is.
        EXPECT_EQ(find<QTreeWidget>(dialog, "LsPos").currentItem()->text(2), "Cloe");
        click(dialog, "BtSortir");
    });
    modify(3, [&](QWidget& dialog) {
        // Cloe already has a score, so her place in the order can no longer be changed.
        EXPECT_FALSE(find(dialog, "CbSub").isEnabled());
        fill(dialog, name, "Ana");
        click(dialog, "BtCancelar");
    });
    EXPECT_TRUE(contentsOf(file.path()) == untouched);

    modify(2, [&](QWidget& dialog) {
        tabs(dialog).setCurrentIndex(1);
        // Up goes from Cloe to Ana, and Bea is placed in front of the selected entry: the order 1
        // 2 3 becomes 2 1 3.
        press(dialog, Qt::Key_Up);
        click(dialog, "BtSortir");
    });
    EXPECT_EQ(order(), "2|0|1 1|0|1 3|0|1");
}

TEST_F(EntryDialog, AnEntryWithoutANumberGetsOneWhenSheIsPlaced) {
    samples::addCategory(file, "Junior", {Corda});
    samples::addEntry(
        file, {.Cognoms = "Ana", .Categoria = "Junior", .Club = "Vic", .more = {{"Dorsal", Value()}}});
    // She has no number to be looked up by, so the entry is taken from the list, where she is the
    // only one.
    play(Dades(desktop, editor, listEntries(file, ListOrder::Name).front()), [&](QWidget& dialog) {
        tabs(dialog).setCurrentIndex(1);
        choose(dialog, "CbApa", "Rope");
        click(dialog, "BtSortir");
    });
    EXPECT_EQ(shown("SELECT Dorsal FROM gim"), "10");
    EXPECT_EQ(order(), "10|0|1");
}

TEST_F(EntryDialog, SwitchingToAGroupKeepsTheWindowAsItWas) {
    add([&](QWidget& dialog) {
        const QSize opened = dialog.size();
        click(dialog, "OpCon(1)");
        EXPECT_TRUE(find<QWidget>(dialog, "SgConju").isVisible());
        EXPECT_EQ(dialog.size(), opened);
        click(dialog, "OpCon(0)");
        EXPECT_EQ(dialog.size(), opened);
        click(dialog, "BtCancelar");
    });
}

TEST_F(EntryDialog, GroupsKeepTheirOwnMembersThroughFailuresAndRenaming) {
    const QString members = "SELECT Conjunt, Licencia, Nom, ApaCor FROM Conjunts ORDER BY RowKey";
    add([&](QWidget& dialog) {
        click(dialog, "OpCon(1)");
        type(dialog, "Stars\t7\n\n\n\nBea\n\n5\n");
        fill(dialog, category, "J\nVic");
        EXPECT_EQ(find<QComboBox>(dialog, "CbApa").itemText(1), "3 Ball 2 Ribbon");
        // The entry and its members are stored together: when the members cannot be written, gim
        // has to stay empty too. The window keeps what was typed, so the next click can store it.
        failWrites(file, "Conjunts");
        click(dialog, "BtSortir");
        EXPECT_EQ(pc.prompts.take().size(), 1);
        EXPECT_EQ(shown("SELECT count(*) FROM gim"), "0");
        allowWrites(file, "Conjunts");
        click(dialog, "BtSortir");

        click(dialog, "BtAfegir");
        type(dialog, "Moons\t\nCloe\n\n\tJ\nVic");
        click(dialog, "BtSortir");
        click(dialog, "BtCancelar");
    });
    EXPECT_EQ(shown(members), "Stars|7|Ana D'Or|0 Stars|-|Bea|0 Moons|-|Cloe|0");
    EXPECT_EQ(pc.settings.text("Preferencies/Conjunt"), "1");

    // Sets a value that the dialog does not show, to find out whether storing the group again
    // keeps the fields of the members that remain.
    file.execute("UPDATE Conjunts SET ApaCor = -1");
    modify(file.queryValue("SELECT Dorsal FROM gim WHERE Cognoms = 'Stars'").toInt(), [&](QWidget& dialog) {
        fill(dialog, name, "Suns");
        pc.prompts.answer(Answer::Yes);
        // TbGrup(2) deletes the selected member, here Ana, after a question. The Ok queued further
        // down is for the question that comes when the renamed group is stored.
        trigger(dialog, "TbGrup(2)");
        EXPECT_EQ(pc.prompts.takeText(), "Are you sure you want to delete the gymnast ANA D'OR ?.");
        pc.prompts.answer(Answer::Ok);
        click(dialog, "BtSortir");
    });
    // Bea has followed the group to its new name with her -1 intact, and the members of the other
    // group are untouched.
    EXPECT_EQ(shown(members), "Suns|-|Bea|-1 Moons|-|Cloe|-1");
}

} // namespace
} // namespace brivol::entries

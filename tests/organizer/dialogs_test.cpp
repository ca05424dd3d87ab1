/*
 * Drives the organizer's dialogs through their widgets and checks what they leave in the entry
 * list, the window state and the stored options. Dialogs opened from the list run a script
 * registered beforehand, while the options dialog is a fixture member that is clicked directly.
 * The selection tests share three entries whose values sit on either side of each criterion.
 * Cancel paths are checked against the state or settings read afterwards, not just against the
 * widgets.
 */
#include "organizer/windows/options_dialog.h"
#include "organizer_test.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTabWidget>

namespace brivol::organizer {
namespace {

using enum Apparatus;
using samples::addEntry;
using test::choose;
using test::click;
using test::find;

class SelectionTest : public OrganizerTest {
protected:
    SelectionTest() {
        addEntry(file, {"Ana", "", "Vic", {{Corda, "9"}}, false, {{"Dataneix", QDate(2009, 12, 31)}}});
        addEntry(
            file,
            {"Bea", "", "Olot", {{Corda, "12"}}, false, {{"Dataneix", QDate(2010, 1, 1)}, {"Grup", "A"}}});
        addEntry(file, {"Cris", "", "Vic", {}, false, {{"Salt2", "09.500"}}});
        open();
    }

    // The script is registered before F7 because the key press is what opens the dialog. Scripts
    // may capture locals by reference as long as they run before this returns.
    void inDialog(const test::ModalScript::Script& script) {
        modals.expect("Form9", script);
        press(Qt::Key_F7);
    }

    // The field has to be chosen first, since it decides whether the value is picked from CbCate
    // or typed into TxResultat.
    void select(const QString& field, const QString& sign, const QString& value) {
        inDialog([&](QWidget& dialog) {
            choose(dialog, "CbCamp", field);
            choose(dialog, "CbOpera", sign);
            if (find(dialog, "CbCate").isVisible())
                choose(dialog, "CbCate", value);
            else
                test::fill(dialog, "TxResultat", value);
            click(dialog, "BtAcord");
        });
    }

    // Reads the selection back from the bold names, one initial per row in list order. Entries
    // therefore need non-empty names with different first letters.
    QString highlighted() {
        QString initials;
        for (int row = 0; row < list().recordCount(); ++row) {
            if (list().hooks.style(row, NameColumn).bold)
                initials += list().text(row, NameColumn).front();
        }
        return initials;
    }
};

TEST_F(SelectionTest, EntriesAreMatchedByValueAndNeverWhenEmpty) {
    // Cris has no rope score, so "Rope <> 9" gives B and not BC. Bea was born on the limit itself
    // and Ana a day earlier, so >= gives B. Cris's 09.500 in Salt2 does not bring her under "Total
    // <= 9,5". The double space in that caption comes from a total being padded for a third digit.
    const struct {
        const char *field, *sign, *value, *matched, *caption;
    } cases[] = {{"Rope", "<>", "9", "B", "Rope <> 09.000"},
                 {"Total", "<=", "9,5", "A", "Total <=  09.500"},
                 {"Date of birth", ">=", "1/1/10", "B", "Date of birth >= 01/01/2010"},
                 {"Team", "<>", "Olot", "AC", "Team <> Olot"},
                 {"Clubs nº2", "=", "9.5", "C", "Clubs nº2 = 09.500"}};
    for (const auto& [field, sign, value, matched, caption] : cases) {
        select(field, sign, value);
        EXPECT_EQ(highlighted(), matched);
        EXPECT_EQ(label("PnSelec"), caption);
        EXPECT_EQ(label("PnNumSel"), "Rg.Sel : " + QString::number(QString(matched).size()));
    }
    inDialog([](QWidget& dialog) { click(dialog, "BtDessel"); });
    EXPECT_EQ(highlighted(), "");
    EXPECT_EQ(label("PnSelec"), "There is no selected value");
}

TEST_F(SelectionTest, EnterStepsThroughASelectionThatFollowsEdits) {
    select("Team", "=", "Vic");
    list().takeFocus();
    // Vic matches rows 0 and 2. Return goes from 0 to 2 and wraps to 0, and Shift+Return wraps
    // backwards to 2.
    for (const auto& [key, row] : {std::pair{QKeyCombination(Qt::Key_Return), 2},
                                   {Qt::Key_Return, 0},
                                   {Qt::SHIFT | Qt::Key_Return, 2}}) {
        press(key);
        EXPECT_EQ(list().currentRow(), row);
    }
    pc.prompts.answer(Answer::Ok);
    // The cursor is on Cris, so moving her to Reus leaves Ana as the one match.
    list().enterCell(ClubColumn, "Reus");
    EXPECT_EQ(label("PnNumSel"), "Rg.Sel : 1");
}

TEST_F(SelectionTest, RefusalsAndCancelLeaveTheCriterionAsItWas) {
    select("Rope", ">=", "10");
    const Criterion before = pc.state().Criteri;
    inDialog([&](QWidget& dialog) {
        const auto& fields = find<QComboBox>(dialog, "CbCamp");
        EXPECT_EQ(fields.itemText(0), "Date of birth");
        EXPECT_EQ(find<QLineEdit>(dialog, "TxResultat").text(), "10.000");
        // Bea's own Grup value does not make Group available. After the refusal the field shows
        // Hoop, not the earlier Rope, so Cancel has a real change to discard.
        choose(dialog, "CbCamp", "Group");
        EXPECT_EQ(pc.prompts.takeText(), "There is no defined group ");
        EXPECT_EQ(fields.currentText(), "Hoop");
        choose(dialog, "CbOpera", "=");
        test::fill(dialog, "TxResultat", "0\n");
        EXPECT_EQ(pc.prompts.takeText(), "There is no value to select");
        click(dialog, "BtAnular");
    });
    EXPECT_EQ(pc.state().Criteri, before);
}

using ColumnChoice = OrganizerTest;

TEST_F(ColumnChoice, OnlyOkChangesTheList) {
    open();
    // The runs build on each other: the column starts hidden, a cancelled tick leaves it so, OK
    // shows it, cancelled defaults keep it shown, and defaults with OK hide it again.
    for (const auto& [buttons, hidden] : {std::pair{QStringList{"ChGim(0)", "BtCancelar"}, true},
                                          {{"ChGim(0)", "BtSortir"}, false},
                                          {{"BtDefecte", "BtCancelar"}, false},
                                          {{"BtDefecte", "BtSortir"}, true}}) {
        modals.expect("Form8", [names = buttons](QWidget& dialog) {
            for (const QString& name : names)
                click(dialog, name);
        });
        trigger("TbManten(14)");
        EXPECT_EQ(list().isColumnHidden(CategoryColumn), hidden);
    }
}

class OptionsDialog : public OrganizerTest {
protected:
    OptionsDialog() { dialog.show(); }

    void showPage(int page) { find<QTabWidget>(dialog, "TbOpcions").setCurrentIndex(page); }
    bool ticked(const QString& name) { return find<QCheckBox>(dialog, name).isChecked(); }

    // Initialised before the constructor body runs, so show() there acts on a complete dialog
    // holding default options.
    Restring dialog{desktop, {}};
};

TEST_F(OptionsDialog, OneApparatusStaysAndHidingNeedsOneThatIsNotServed) {
    showPage(1);
    // Box 13 refuses a click while every apparatus is served. It gains its tick when box 7 is
    // cleared and loses it when box 7 is ticked again.
    for (const auto& [box, hides] : {std::pair{13, false}, {7, true}, {7, false}}) {
        click(dialog, ui::indexedName("ChGim", box));
        EXPECT_EQ(ticked("ChGim(13)"), hides);
    }
    // Boxes 7 to 11 are cleared in turn, which leaves 12 as the last one served, so its click has
    // no effect.
    for (int box = 7; box <= 12; ++box)
        click(dialog, ui::indexedName("ChGim", box));
    EXPECT_TRUE(ticked("ChGim(12)"));
    click(dialog, "BtCancelar");
    EXPECT_EQ(OrganizerOptions::read(pc.settings), OrganizerOptions());
}

TEST_F(OptionsDialog, TheRoleSetsItsBoxesAndTheIntervalHasAFloor) {
    showPage(2);
    click(dialog, "ChAct");
    // OpXarxa(0) comes last because it leaves TxEquip enabled for the typing below.
    for (const auto& [option, on] : {std::pair{"OpXarxa(1)", true}, {"OpXarxa(0)", false}}) {
        click(dialog, option);
        for (const char* box : {"ChPas", "ChRes", "ChSolicitar"})
            EXPECT_EQ(ticked(box), on) << box;
        EXPECT_EQ(find(dialog, "TxEquip").isEnabled(), !on);
    }
    // Values under 3 are raised to 3, whether or not a tab follows them.
    for (const auto& [typed, kept] : {std::pair{"1", "3"}, {"25", "25"}, {"2\t", "3"}, {"90", "90"}}) {
        test::fill(dialog, "TxEquip", typed);
        EXPECT_EQ(find<QLineEdit>(dialog, "TxEquip").text(), kept);
    }
    click(dialog, "BtSortir");
    EXPECT_EQ(OrganizerOptions::read(pc.settings),
              (OrganizerOptions{.Terminal = TerminalRole::Control, .ActualitzarIntervar = 90}));
}

TEST_F(OptionsDialog, TheMonitorTestComesWithTheFirstOkOfASecondScreen) {
    click(dialog, "ChExtens");
    // This setting is written on the click itself, so the Cancel below does not hold it back,
    // unlike Monitor.
    EXPECT_EQ(pc.settings.text("LlistatCompe/PnClasTab"), "2");
    click(dialog, "BtCancelar");
    EXPECT_FALSE(OrganizerOptions::read(pc.settings).Monitor);

    // This local hides the fixture's ticked() for the rest of the test.
    Restring ticked(desktop, OrganizerOptions::read(pc.settings));
    ticked.show();
    click(ticked, "ChExtens");
    modals.expect("Monitors", [](QWidget& monitors) { click(monitors, "BtSortir"); });
    click(ticked, "BtSortir");
    ASSERT_TRUE(OrganizerOptions::read(pc.settings).Monitor);

    // Monitor is already stored, so this OK is expected to open no Monitors dialog and no script
    // is registered.
    Restring again(desktop, OrganizerOptions::read(pc.settings));
    again.show();
    click(again, "BtSortir");
    EXPECT_TRUE(OrganizerOptions::read(pc.settings).Monitor);
}

} // namespace
} // namespace brivol::organizer

/*
 * Operates the window that asks how to treat an imported gymnast who resembles records of the
 * master list, and the record card that adds a new one. `ask` takes a `Conflict` by reference,
 * shows it and writes back the choice, the selected record and the repeat mark. Passing the same
 * object to a second window therefore carries these over. The expected window is announced before
 * the call, and its callback does the clicking that lets the call return.
 */
#include "importing/windows/conflict_dialog.h"

#include "support/shown_rows.h"
#include "support/windows/window_test.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

namespace brivol::importing {
namespace {

using namespace test;

class ConflictDialogTest : public WindowTest {
protected:
    // Takes the language as a parameter so that a derived fixture can run the same window in
    // another one.
    explicit ConflictDialogTest(Language language = Language::English) : WindowTest({.language = language}) {}

    // The two flags of a record tell whether it has a first and a second category: the first
    // record has both, the second just the second category. ImportedCorrected is switched off, and
    // the markup in the label checks that data is not rendered.
    static Conflict twoRecords() {
        Conflict conflict;
        conflict.lines = {{"10 / ABRIL / PUIG / REUS / FCG / JUNIOR / SENIOR / ", true, true},
                          {"11 / ABRIL / PUIG / A/B / FCG /  / SENIOR / ", false, true}};
        conflict.label = " / ABRIL / PUIG / <B>OMEGA</B>";
        conflict.enable(Choice::ImportedCorrected, false);
        conflict.choice = Choice::MasterFirstCategory;
        return conflict;
    }
};

TEST_F(ConflictDialogTest, ChangesTheRunsChoiceAndCanOnlyBeLeftThroughOk) {
    Conflict conflict = twoRecords();
    modals.expect("ImportarBus", [](QWidget& window) {
        EXPECT_EQ(window.windowTitle(), "Import Gymnasts");
        EXPECT_EQ(find<QLabel>(window, "LbBus").text(), " / ABRIL / PUIG / <B>OMEGA</B>");
        // With automatic detection Qt could take `<B>` for rich text and hide part of the row's
        // data.
        EXPECT_EQ(find<QLabel>(window, "LbBus").textFormat(), Qt::PlainText);
        // Numbers on the buttons match choices: 3 is ImportedCorrected, 5 and 6 are the master
        // record with its first or second category, and 7 is NotEntered.
        EXPECT_FALSE(find<QRadioButton>(window, "OpBus(3)").isEnabled());
        EXPECT_TRUE(find<QRadioButton>(window, "OpBus(5)").isChecked());
        press(window, Qt::Key_Escape);
        EXPECT_TRUE(window.isVisible());
        // `close` returns false when the window ignores the close event; the run needs an answer,
        // so leaving without one is not possible here.
        EXPECT_FALSE(window.close());

        // The second record has no first category: its option goes, and the choice moves to the second.
        find<QListWidget>(window, "LsGim").setCurrentRow(1);
        EXPECT_FALSE(find<QRadioButton>(window, "OpBus(5)").isEnabled());
        EXPECT_TRUE(find<QRadioButton>(window, "OpBus(6)").isChecked());
        click(window, "ChBus");
        click(window, "BtAceptar");
    });
    ConflictWindow(desktop).ask(conflict);
    EXPECT_EQ(conflict.choice, Choice::MasterSecondCategory);
    // Counted from 0, so 1 is the second record, chosen in the list above.
    EXPECT_EQ(conflict.selected, 1);
    EXPECT_TRUE(conflict.repeat);

    modals.expect("ImportarBus", [](QWidget& window) {
        EXPECT_TRUE(find<QCheckBox>(window, "ChBus").isChecked()) << "the state lasts for the run";
        EXPECT_EQ(find<QListWidget>(window, "LsGim").currentRow(), 1);
        click(window, "OpBus(7)");
        click(window, "BtAceptar");
    });
    // A new window over the same `conflict`: what it shows as already ticked and selected can come
    // just from that object.
    ConflictWindow(desktop).ask(conflict);
    EXPECT_EQ(conflict.choice, Choice::NotEntered);
}

TEST_F(ConflictDialogTest, ALongImportedRowIsShownWholeWithinASmallScreen) {
    Conflict conflict = twoRecords();
    const QString club = "CLUB ESPORTIU DE GIMNASTICA RITMICA DE SANT CUGAT DEL VALLES";
    conflict.label = "4711 / MARIA DEL MAR / FERNANDEZ DE LA FUENTE RODRIGUEZ / " + club + " / FCG / " +
                     "INFANTIL BASE PROMOCIO INDIVIDUAL NIVELL 2 / 03/02/2012";
    modals.expect("ImportarBus", [](QWidget& window) {
        const QLabel& row = find<QLabel>(window, "LbBus");
        EXPECT_LE(window.width(), 1366);
        // `heightForWidth` gives the height that the wrapped text needs at the width the label
        // really got. Comparing it with the actual height reveals text cut off at the bottom.
        EXPECT_LE(row.heightForWidth(row.width()), row.height()) << "the row's data is cut";
        // The label's rectangle is converted to window coordinates first, as its own position is
        // relative to its parent.
        EXPECT_TRUE(window.rect().contains(QRect(row.mapTo(&window, QPoint()), row.size())));
        click(window, "BtAceptar");
    });
    ConflictWindow(desktop).ask(conflict);
}

class CatalanConflictDialog : public ConflictDialogTest {
protected:
    CatalanConflictDialog() : ConflictDialogTest(Language::Catalan) {}
};

TEST_F(CatalanConflictDialog, KeepsItsFixedTextsButForTheCaptionAndOk) {
    Conflict conflict = twoRecords();
    modals.expect("ImportarBus", [](QWidget& window) {
        EXPECT_EQ(window.windowTitle(), "Importar Gimnastes");
        EXPECT_EQ(find<QRadioButton>(window, "OpBus(7)").text(), "No Inscriure la gimnasta");
        EXPECT_EQ(find<QLabel>(window, "LbInscrita").text(), "Dades gimnasta Importada");
        // The ampersand marks the following "o" as the button's access key and is not displayed.
        EXPECT_EQ(find<QPushButton>(window, "BtAceptar").text(), "D'ac&ord");
        click(window, "BtAceptar");
    });
    ConflictWindow(desktop).ask(conflict);
}

TEST_F(ConflictDialogTest, TheRecordCardHandsBackWhatItStored) {
    Database& general = pc.station.general();
    // Empties the master list so that the query below finds nothing but the record saved by the
    // card.
    general.execute("DELETE FROM Gimnasta");
    const RecordCardFlow card = recordCardFlow(desktop);
    const CardGymnast offer{70, "Nora", "Vila Pons", "", "", "", QDate(2011, 1, 1)};
    modals.expect("FitxesGim", [](QWidget& window) {
        EXPECT_EQ(find<QLineEdit>(window, "TxFitxa(2)").text(), "Vila Pons");
        click(window, "BtGravar");
    });
    // The card returns what it stored; saved without edits, that equals the offer.
    EXPECT_EQ(card(offer), offer);
    EXPECT_EQ(shownRows(general, "SELECT licencia, Gimnasta FROM Gimnasta"), "70|Vila Pons, Nora");

    modals.expect("FitxesGim", [](QWidget& window) { click(window, "BtBorrar"); });
    // Leaving through `BtBorrar` gives an empty result, which tells the caller that there is no
    // record to enter.
    EXPECT_FALSE(card(CardGymnast{71, "Ona", "Vila", "", "", "", {}}));
}

} // namespace
} // namespace brivol::importing

/*
 * Follows entries through the windows that edit them, with each dialog's script registered before
 * the key or menu item that opens it, and checks the list and its current row afterwards.
 */
#include "organizer_test.h"

#include <QTabWidget>

namespace brivol::organizer {
namespace {

using EntryWindows = OrganizerTest;

TEST_F(EntryWindows, AnEntryPlacedAndAJudgeSeatedLeadToScoreEntry) {
    samples::addCategory(file, "Junior", {Apparatus::Aro});
    samples::addEntry(file, {"Ana", "Junior", "Vic"});
    open();
    modals.expect("Dades", [](QWidget& dialog) {
        test::type(dialog, "\nBea\n\nJ\nV");
        test::find<QTabWidget>(dialog, "TbOpcions").setCurrentIndex(1);
        test::choose(dialog, "CbApa", "Hoop");
        // When adding, OK stores Bea and the dialog stays open for another entry, so Cancel is
        // needed to end it. The modification below closes with OK alone.
        test::click(dialog, "BtSortir");
        test::click(dialog, "BtCancelar");
    });
    press(Qt::CTRL | Qt::Key_A);
    EXPECT_EQ(listed(), "Ana,Bea");
    EXPECT_EQ(list().currentRow(), 1);
    EXPECT_EQ(pc.state().NumActual, 2);

    modals.expect("Dades", [](QWidget& dialog) {
        test::fill(dialog, "TxDades(5)", "XY");
        test::click(dialog, "BtSortir");
    });
    trigger("TbManten(2)");
    EXPECT_EQ(list().currentEntry()["Fed"].toText(), "XY");

    modals.expect("Form14", [](QWidget& judges) {
        test::type(judges, "Rosa\t\t0\td");
        test::trigger(judges, "StJutges(5)");
    });
    trigger("MnuFitxerJutges");
    // Score entry needs both earlier steps: Bea placed in Hoop and a judge seated.
    EXPECT_TRUE(action("TbManten(11)").isChecked());
}

TEST_F(EntryWindows, AnEntryPutBackBecomesTheCurrentOne) {
    samples::addEntry(file, {"Ana"});
    file.insert("Baixes", {{"Cognoms", "Bea"}});
    open();
    modals.expect("Baixes", [](QWidget& withdrawals) {
        test::press(withdrawals, Qt::CTRL | Qt::Key_A);
        test::press(withdrawals, Qt::CTRL | Qt::Key_S);
    });
    trigger("TbManten(24)");
    // Ana was current before, so this shows that the cursor moved to the restored entry.
    EXPECT_EQ(list().currentEntry()["Cognoms"].toText(), "Bea");
}

} // namespace
} // namespace brivol::organizer

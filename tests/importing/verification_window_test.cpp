/*
 * Opens the verification window over two stored entries, reads what the apparatus lists show, then
 * closes it with Escape and checks what closing leaves in the file and the settings.
 */
#include "importing/windows/verification_window.h"
#include "samples/sample_entries.h"
#include "support/windows/window_test.h"

#include <QListWidget>

namespace brivol::importing {
namespace {

using enum Apparatus;

class VerificationWindow : public test::WindowTest {
protected:
    // The lists are told apart by the apparatus number in their object name.
    QListWidget& list(Apparatus apparatus) {
        return test::find<QListWidget>(*window, "List" + QString::number(int(apparatus)));
    }

    Database& file = pc.newCompetition();
    // Made by the test once entries and settings are in place, and declared last so that it is
    // destroyed before the file and computer it works on.
    std::unique_ptr<VeriRest> window;
};

TEST_F(VerificationWindow, ListsWhatIsMissingAndClosingRanksAndKeepsTheSums) {
    samples::addEntry(file, {"Ana", "Junior", "Reus", {{Aro, "9"}}});
    samples::addEntry(file, {"Bea", "Junior", "Reus", {{Aro, "8"}, {Pilota, "7"}}});
    pc.settings.set("LlistatCompe/OcultarCorda", "0");
    pc.reload();
    window = std::make_unique<VeriRest>(desktop);
    window->show();
    test::processEvents();

    EXPECT_EQ(window->windowTitle(), "Verify Results");
    EXPECT_EQ(list(Corda).item(0)->text(), "ROPE : WITHOUT ACCESS");
    // An unserved apparatus takes the window's own colour as its ground, while a served one stands
    // out from it.
    EXPECT_EQ(list(Corda).palette().color(QPalette::Base), list(Corda).palette().color(QPalette::Window));
    EXPECT_EQ(list(Aro).item(0)->text(), "HOOP : NO GYMNAST MISSING");
    EXPECT_NE(list(Aro).palette().color(QPalette::Base), list(Aro).palette().color(QPalette::Window));
    ASSERT_EQ(list(Pilota).count(), 1);
    EXPECT_EQ(list(Pilota).item(0)->text(), "BALL APPARATUS MISSING : 1  ANA  REUS  JUNIOR");
    EXPECT_EQ(list(Pilota).currentRow(), 0);

    test::press(*window, Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
    // Ana's 9 ranks before Bea's 8.
    EXPECT_EQ(file.queryTexts("SELECT RanAro FROM gim ORDER BY Dorsal").join(' '), "1 2");
    EXPECT_EQ(pc.settings.text("LlistatCompe/VerificarErrorsTotal"), "0");
    EXPECT_EQ(pc.settings.text("LlistatCompe/VerificarErrorsTotalSalt"), "0");
}

} // namespace
} // namespace brivol::importing

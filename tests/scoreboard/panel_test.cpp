#include "ranking/ranks.h"
#include "scoreboard/layout_store.h"
#include "scoreboard/windows/panel.h"
#include "support/windows/window_test.h"

#include <QTest>

namespace brivol::scoreboard {
namespace {

using enum Apparatus;

class PanelTest : public test::WindowTest {
protected:
    PanelTest() {
        generateLayoutStore(pc.station.folder(), pc.station.access());
        const int ana = samples::addEntry(file, {"Ana", "Junior", "Reus", {{Aro, "12.5"}}});
        samples::addSheet(file, ana, Aro, {{"TOTAL", "12.500"}, {"TOTALD", "5.000"}, {"Control", 1}});
        ranking::CalcularRanquins(file, ranking::sharedOptions(pc.station));
        pc.reload();
        panel->resize(1920, 1080);
        panel->show();
    }

    Database& file = pc.newCompetition();
    Clocks clocks;
    QPointer<Panel> panel = new Panel(pc.station, clocks);
};

TEST_F(PanelTest, ShowsAScoreThenAListAndClosesOnASecondEscape) {
    // Without judges, the first show opens on the all-around list.
    panel->receive();
    EXPECT_EQ(panel->state().shown, Pane::FrNotes);
    panel->TxNum = "1";
    panel->Tag = {Word::Score};
    panel->receive();
    EXPECT_EQ(panel->caption("LbNom"), "1  Ana");
    EXPECT_EQ(panel->caption("LbPunts"), "12.500");
    EXPECT_EQ(panel->caption("LbRan"), "(1)");

    QTest::keyClick(panel, Qt::Key_F6); // Hoop.
    EXPECT_EQ(panel->state().shown, Pane::FrNotes);
    ASSERT_EQ(panel->listRows().size(), 1);
    EXPECT_EQ(panel->listRows().front().name, "Ana");

    QTest::keyClick(panel, Qt::Key_Escape);
    QTest::keyClick(panel, Qt::Key_F2);
    QTest::keyClick(panel, Qt::Key_Escape);
    EXPECT_TRUE(panel);
    QTest::keyClick(panel, Qt::Key_Escape);
    test::processEvents();
    EXPECT_FALSE(panel);
}

TEST_F(PanelTest, KeypadDigitsTypeTheNumberAndDrivenItTakesNoKeys) {
    QTest::keyClick(panel, Qt::Key_7, Qt::KeypadModifier);
    EXPECT_EQ(panel->TxNum, "7");
    panel->setDriven(true);
    QTest::keyClick(panel, Qt::Key_8);
    EXPECT_EQ(panel->TxNum, "7");
}

} // namespace
} // namespace brivol::scoreboard

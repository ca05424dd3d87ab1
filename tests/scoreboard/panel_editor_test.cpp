/*
 * Opens the layout editor over a running scoreboard and checks what its Apply, OK and Cancel do to
 * the panel, the layout store and the settings. Each test first tells modals.expect what to do in
 * the window, then opens it with F12 or with a word given to receive(), and afterwards checks what
 * is left. Positions are stored in units of which 15 make a pixel, so 1500 stands for 100 pixels.
 * Several tests also check which store the panel reads its media resources from, since that
 * depends on how the editor was left.
 */
#include "scoreboard/layout_editing.h"
#include "scoreboard/panel_fixture.h"
#include "scoreboard/resources.h"
#include "scoreboard/windows/layout_editor.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTabWidget>
#include <QTest>

namespace brivol::scoreboard {
namespace {

// Starts with the score of entry 1 on show, so that F12 has the score pane to open on.
class PanelEditorTest : public PanelTest {
protected:
    PanelEditorTest() {
        panel->setDesktop(desktop);
        // Without judges, the first show opens on a list.
        panel->receive();
        // TxNum and Tag are the message and receive() acts on them, so both are set before the
        // call.
        panel->TxNum = "1";
        panel->Tag = {Word::Score};
        panel->receive();
    }

    QLabel& label(const QString& name) { return test::find<QLabel>(*panel, name); }
};

TEST_F(PanelEditorTest, F12OpensTheEditorOnThePaneShownAndItsSaveMovesTheScoreboardAtOnce) {
    int shown = 0;
    // Connected after the constructor's two shows, so the count starts from the editor's own work.
    QObject::connect(panel, &Panel::shown, [&] { ++shown; });
    modals.expect("RestringPanel", [&](QWidget& window) {
        auto& editor = static_cast<LayoutEditor&>(window);
        EXPECT_EQ(editor.paneTab(), EditorTab::Score);
        // While the editor is open the panel names no store for its resources. It does again once
        // the editor is closed.
        EXPECT_EQ(panel->resourceStore(), "");
        LayoutGrid& grid = editor.SgNotes();
        ASSERT_TRUE(grid.moveTo(1, ColLeft));
        grid.enterCell(ColLeft, 1500);
        test::click(editor, "BtAplicar");
        // Applied at once with the editor still open: 1500 / 15 = 100 pixels.
        EXPECT_EQ(label("LbNom").x(), 100);
        EXPECT_EQ(shown, 1);
        // Cancel does not take back what Apply has saved: the store still gives 1500 below.
        test::click(editor, "BtCancelar");
    });
    QTest::keyClick(panel, Qt::Key_F12);
    EXPECT_EQ(readLayout(pc.station.folder(), pc.station.access(), LayoutTable::Notes)[1].Left, 1500);
    EXPECT_EQ(panel->resourceStore(), layoutStorePath(pc.station.folder()));
}

TEST_F(PanelEditorTest, ALineWhoseEndIsEmptiedRunsThePanesWholeWidthAgain) {
    // The row of Linia in the grid of the score pane.
    constexpr int lineRow = 8;
    modals.expect("RestringPanel", [&](QWidget& window) {
        LayoutGrid& grid = static_cast<LayoutEditor&>(window).SgNotes();
        ASSERT_TRUE(grid.moveTo(lineRow, ColLlarg));
        grid.enterCell(ColLlarg, 3000);
        test::click(window, "BtAplicar");
        // 3000 / 15 = 200 pixels.
        EXPECT_EQ(test::find<QWidget>(*panel, "Linia").width(), 200);
        // An empty value is not a width of zero: it means that the line runs to the pane's edge.
        grid.enterCell(ColLlarg, Value());
        test::click(window, "BtAplicar");
        EXPECT_EQ(test::find<QWidget>(*panel, "Linia").width(), panel->width());
        // The line is shortened again first, so that the full width checked after OK can come only
        // from the second emptying.
        grid.enterCell(ColLlarg, 3000);
        test::click(window, "BtAplicar");
        grid.enterCell(ColLlarg, Value());
        test::click(window, "BtSortir");
    });
    QTest::keyClick(panel, Qt::Key_F12);
    // Read again with the scoreboard's own placement after OK.
    EXPECT_EQ(test::find<QWidget>(*panel, "Linia").width(), panel->width());
}

TEST_F(PanelEditorTest, ClosingTheScoreboardForgetsWhereTheEditorStood) {
    modals.expect("RestringPanel", [](QWidget& editor) { test::click(editor, "BtCancelar"); });
    QTest::keyClick(panel, Qt::Key_F12);
    // Cancelling has saved a position. Without this check the empty settings below would prove
    // nothing.
    ASSERT_FALSE(pc.settings.text("Pantalla/PosRestringW").isEmpty());
    panel->close();
    // The editor's first opening in the scoreboard's next run stands as usual.
    EXPECT_EQ(pc.settings.text("Pantalla/PosRestringW"), "");
    EXPECT_EQ(pc.settings.text("Pantalla/PosRestringH"), "");
}

TEST_F(PanelEditorTest, AfterACancelMediaLookUpsReadTheAlternativeStoreWhenThereIsOne) {
    const QString alternative = pc.station.folder().dir().absoluteFilePath("WScreen.mdb");
    QFile::copy(layoutStorePath(pc.station.folder()), alternative);
    {
        // The picture is stored under J in the alternative store alone, so whether J is found
        // tells which store the panel reads. The block closes the store before the panel looks in
        // it.
        const QString picture = pc.path("Podium.png");
        QImage(40, 30, QImage::Format_RGB32).save(picture);
        Database store = Database::open(alternative, pc.station.access());
        ASSERT_TRUE(
            addResource(store, {.Nom = "Podium", .Recurs = pictureKind, .Tecla = "J", .Direccio = picture}));
    }
    modals.expect("RestringPanel", [](QWidget& editor) { test::click(editor, "BtCancelar"); });
    // This word opens the editor from the organizer's side, as F12 does from the keyboard.
    panel->Tag = {Word::Opcions};
    panel->receive();
    EXPECT_EQ(panel->resourceStore(), alternative);
    EXPECT_TRUE(panel->BUSCARRECURS("J"));

    // The organizer's own options, once saved, read the layouts again, from the layout store.
    panel->Tag = {Word::VincOpcions};
    panel->receive();
    EXPECT_EQ(panel->resourceStore(), layoutStorePath(pc.station.folder()));
    EXPECT_FALSE(panel->BUSCARRECURS("J"));

    // OK reads the layouts again, from the layout store.
    modals.expect("RestringPanel", [](QWidget& editor) { test::click(editor, "BtSortir"); });
    QTest::keyClick(panel, Qt::Key_F12);
    EXPECT_EQ(panel->resourceStore(), layoutStorePath(pc.station.folder()));
    EXPECT_FALSE(panel->BUSCARRECURS("J"));
}

TEST_F(PanelEditorTest, TheListPaneLeadsToTheListTabAndItsWordsBuildTheListAgain) {
    QTest::keyClick(panel, Qt::Key_F3);
    ASSERT_EQ(panel->state().shown, Pane::FrNotes);
    modals.expect("RestringPanel", [](QWidget& window) {
        auto& editor = static_cast<LayoutEditor&>(window);
        EXPECT_EQ(editor.paneTab(), EditorTab::List);
        test::click(editor, "BtSortir");
        // The word with which the editor closes depends on its tab. The list's word makes the
        // panel build its list again, so Ana's row is there afterwards.
        EXPECT_EQ(editor.closingWord(), Word::VincOpcionsLlistat2);
    });
    QTest::keyClick(panel, Qt::Key_F12);
    EXPECT_EQ(panel->state().shown, Pane::FrNotes);
    ASSERT_EQ(panel->listRows().size(), 1);
}

TEST_F(PanelEditorTest, TheGeneralTabOpensTheMediaResources) {
    modals.expect("RestringPanel", [this](QWidget& editor) {
        test::find<QTabWidget>(editor, "TbOpcions").setCurrentIndex(int(EditorTab::General));
        // Registered from inside the first handler, because this window opens over the editor, and
        // before the click that opens it.
        modals.expect("PanelRecurs", [](QWidget& resources) { resources.close(); });
        test::click(editor, "BtVideo");
        modals.expect("Monitors", [](QWidget& monitors) { test::click(monitors, "BtSortir"); });
        test::click(editor, "BtTest");
        test::click(editor, "BtCancelar");
    });
    QTest::keyClick(panel, Qt::Key_F12);
}

TEST_F(PanelEditorTest, TheEditorOpensOnTheOperatorsScreenWhereverTheScoreboardIs) {
    // Stands for the organizer's main window on the operator's screen, while the panel is driven
    // from the hall's.
    ui::FrameWindow organizer(desktop, "Form2");
    organizer.setGeometry(0, 0, 1366, 768);
    organizer.show();
    const QRect hall = QGuiApplication::screens().at(1)->geometry();
    panel->setDriven(true);
    panel->setGeometry(hall);
    // Left last on the hall's screen, it comes back to the operator's.
    pc.settings.set("Pantalla/PosRestringW", QString::number((hall.x() + 100) * 15));
    pc.settings.set("Pantalla/PosRestringH", "1500");
    QRect placed;
    const auto onOperatorsScreen = [&](QWidget& editor) {
        // Read before the click that closes the editor. The frame is included, so the title bar
        // must lie on the screen too.
        placed = editor.frameGeometry();
        test::click(editor, "BtCancelar");
    };
    modals.expect("RestringPanel", onOperatorsScreen);
    panel->Tag = {Word::Opcions};
    panel->receive();
    EXPECT_TRUE(QRect(0, 0, 1366, 768).contains(placed)) << placed.x() << "," << placed.y();

    // Left on the operator's, it opens there again.
    pc.settings.set("Pantalla/PosRestringW", "1500");
    pc.settings.set("Pantalla/PosRestringH", "1500");
    modals.expect("RestringPanel", onOperatorsScreen);
    panel->Tag = {Word::Opcions};
    panel->receive();
    // 1500 / 15 = 100 both ways: a position on the operator's screen is kept exactly.
    EXPECT_EQ(placed.topLeft(), QPoint(100, 100));
}

} // namespace
} // namespace brivol::scoreboard

// Save and Apply of the layout editor's list tab, over the scoreboard that shows the list.

#include "panel_fixture.h"
#include "scoreboard/windows/layout_editor.h"
#include "scoreboard/windows/list_format_grid.h"

#include <QTest>

namespace brivol::scoreboard {
namespace {

using enum Apparatus;

/// Twelve entries, so that a list has pages.
class ListApply : public PanelTest {
protected:
    ListApply() {
        for (int each = 2; each <= 12; ++each) {
            const int Num = samples::addEntry(
                file, {QString("Entry %1").arg(each), "Junior", "Reus", {{Aro, QString::number(each)}}});
            samples::addSheet(file, Num, Aro, {{"Control", 1}});
        }
        ranking::CalcularRanquins(file, ranking::sharedOptions(pc.station));
        pc.reload();
        panel->setDesktop(desktop);
        panel->receive();
    }
};

TEST_F(ListApply, TheScoreboardBuildsItsListAgainWhileTheEditorStaysOpen) {
    QTest::keyClick(panel, Qt::Key_F3);
    ASSERT_EQ(panel->state().shown, Pane::FrNotes);
    ASSERT_EQ(panel->pager().perPage(), 7);
    modals.expect("RestringPanel", [&](QWidget& window) {
        auto& editor = static_cast<LayoutEditor&>(window);
        auto& format = test::find<LayoutGrid>(editor, "SgLlistat2");
        ASSERT_TRUE(format.moveTo(0, FmtFile));
        format.enterCell(FmtFile, 4);
        test::click(editor, "BtAplicarLlist");
        EXPECT_TRUE(editor.isVisible());
        EXPECT_EQ(panel->pager().perPage(), 4);
        EXPECT_EQ(panel->pager().rowCount(), 12);
        test::click(editor, "BtCancelar");
    });
    QTest::keyClick(panel, Qt::Key_F12);
    // What was applied stays after a cancel.
    EXPECT_EQ(panel->pager().perPage(), 4);
}

} // namespace
} // namespace brivol::scoreboard

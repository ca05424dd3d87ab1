#include "scoreboard/windows/layout_editor.h"
#include "support/windows/window_test.h"

#include <QComboBox>
#include <QTabWidget>

namespace brivol::scoreboard {
namespace {

class LayoutEditorTest : public test::WindowTest {};

TEST_F(LayoutEditorTest, OffersTheTabOfThePaneShownBesideTheGeneralOne) {
    struct Case {
        Pane shown;
        EditorTab tab;
        bool ratios;
    };
    const Case cases[] = {{Pane::PnLocal, EditorTab::Score, true},
                          {Pane::PnVideo, EditorTab::Score, true},
                          {Pane::FrNotes, EditorTab::List, true},
                          {Pane::PnCrono, EditorTab::Clock, false}};
    for (const Case& tried : cases) {
        LayoutEditor editor(desktop, {.shown = tried.shown});
        QTabWidget& tabs = test::find<QTabWidget>(editor, "TbOpcions");
        EXPECT_EQ(tabs.currentIndex(), int(tried.tab));
        for (const EditorTab tab : {EditorTab::General, EditorTab::Score, EditorTab::List, EditorTab::Clock})
            EXPECT_EQ(tabs.isTabVisible(int(tab)), tab == EditorTab::General || tab == tried.tab);
        EXPECT_EQ(test::find<QComboBox>(editor, "CbResult").isVisibleTo(&editor), tried.ratios);
    }
}

} // namespace
} // namespace brivol::scoreboard

#include "main_window_fixture.h"

#include <QMenuBar>

namespace brivol::app {
namespace {

/// The captions in a menu bar or its menus whose access key an earlier neighbour has taken.
QStringList clashesIn(const QWidget& menu) {
    QStringList clashes;
    QSet<QChar> taken;
    for (const QAction* action : menu.actions()) {
        if (action->menu())
            clashes += clashesIn(*action->menu());
        const qsizetype mark = action->text().indexOf('&');
        if (mark < 0)
            continue;
        const QChar key = action->text().at(mark + 1).toUpper();
        if (taken.contains(key))
            clashes << action->text();
        taken << key;
    }
    return clashes;
}

class Menus : public test::MainWindowFixture {};

// English is left out: its established captions do share some keys.
TEST_F(Menus, NoTwoEntriesShareAnAccessKey) {
    openNew("Cup.mdb");
    for (const Language language : {Language::Catalan, Language::Spanish, Language::Portuguese}) {
        pc.state().Idioma = language;
        mainWindow.MDIStrings();
        test::trigger(mainWindow, "MnuEditarDades");
        ASSERT_EQ(desktop.activeWindow()->objectName(), "Form2");
        for (const QWidget* window : std::array<const QWidget*, 2>{&mainWindow, desktop.activeWindow()})
            EXPECT_EQ(clashesIn(*window->findChild<QMenuBar*>()).join('|').toStdString(), "");
        mainWindow.bringForward();
    }
}

} // namespace
} // namespace brivol::app

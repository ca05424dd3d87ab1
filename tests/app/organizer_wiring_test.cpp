#include "data/organizer_options.h"
#include "main_window_fixture.h"

namespace brivol::app {
namespace {

class OrganizerWiring : public test::MainWindowFixture {
protected:
    QWidget& openOrganizer() {
        test::trigger(mainWindow, "MnuEditarDades");
        EXPECT_EQ(desktop.activeWindow()->objectName(), "Form2");
        return *desktop.activeWindow();
    }

    Database& file = openNew("Cup.mdb");
};

TEST_F(OrganizerWiring, GoingBackToTheMainWindowClosesItAndRefreshesTheClassifications) {
    int refreshes = 0;
    QObject::connect(&mainWindow, &MDIForm1::listsOutdated, [&] { ++refreshes; });
    QWidget& organizer = openOrganizer();
    test::focus(organizer, "SgGim");
    test::type(organizer, "Ana\t\t9.5");
    mainWindow.bringForward();
    EXPECT_THAT(desktop.openWindows(), testing::ElementsAre(&mainWindow));
    EXPECT_EQ(file.queryValue("SELECT RanCor FROM gim"), "1");
    EXPECT_EQ(refreshes, 1);
}

TEST_F(OrganizerWiring, NoOtherFileCanBeOpenedUnderAnOrganizerThatRefusesToClose) {
    QWidget& organizer = openOrganizer();
    test::focus(organizer, "SgGim");
    test::type(organizer, "Ana");
    test::failWrites(file, "gim");
    QWidget* openButton = test::find<QToolBar>(mainWindow, "TbGim").widgetForAction(&action("TbGim(2)"));
    pc.prompts.lastFileRequest = {};
    QTest::mouseClick(openButton, Qt::LeftButton);
    EXPECT_EQ(pc.prompts.take().size(), 1);
    EXPECT_EQ(desktop.activeWindow(), &organizer);
    EXPECT_EQ(pc.prompts.lastFileRequest.title, "");
}

TEST_F(OrganizerWiring, TheMainWindowIsHiddenWhileLeavingIsDenied) {
    OrganizerOptions{.denied = {Permission::Exit}}.write(pc.settings);
    QWidget& organizer = openOrganizer();
    EXPECT_FALSE(mainWindow.isVisible());

    modals.expect("Restring", [](QWidget& dialog) {
        test::click(dialog, "BtDefecte");
        test::click(dialog, "BtSortir");
    });
    test::trigger(organizer, "MnuOpcionsOcultar");
    EXPECT_TRUE(mainWindow.isVisible());
    EXPECT_EQ(desktop.activeWindow(), &organizer);
}

} // namespace
} // namespace brivol::app

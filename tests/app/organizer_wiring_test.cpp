/*
 * Drives the organizer window as a user would, from the main window's menu, and checks the outcome
 * in the competition file, the list of open windows and the prompts. The fixture opens a
 * competition file, and openOrganizer then brings up the organizer as the active window. A script
 * for a modal dialog has to be registered with modals.expect before the action that opens the
 * dialog.
 */
#include "data/organizer_options.h"
#include "data/stores.h"
#include "formats/built_in_formats.h"
#include "main_window_fixture.h"

#include <QListWidget>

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
    // The text ends without Enter, so the rank expected below also covers storing the last cell
    // typed.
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
    // With writes to gim failing, the typed row cannot be stored. The organizer then refuses to
    // close, which accounts for the single prompt.
    test::failWrites(file, "gim");
    QWidget* openButton = test::find<QToolBar>(mainWindow, "TbGim").widgetForAction(&action("TbGim(2)"));
    // Cleared so that the empty title checked at the end proves that no file dialog was requested.
    pc.prompts.lastFileRequest = {};
    QTest::mouseClick(openButton, Qt::LeftButton);
    EXPECT_EQ(pc.prompts.take().size(), 1);
    EXPECT_EQ(desktop.activeWindow(), &organizer);
    EXPECT_EQ(pc.prompts.lastFileRequest.title, "");
}

TEST_F(OrganizerWiring, EachLineOfTheChecklistOpensItsWindow) {
    generateMissingFormatStores(pc.station.folder(), pc.station.access(), Language::English,
                                formats::writeBuiltInFormats);
    samples::addCategory(file, "Junior", {Apparatus::Aro});
    samples::addEntry(file, {"Ana", "Junior", "Vic"});
    samples::addSheet(file, 1, Apparatus::Aro);
    QWidget& organizer = openOrganizer();
    auto& lines = test::find<QListWidget>(organizer, "LsTareas");
    // Task numbers count from 1 and list rows from 0, so task 2 is item(1).
    const std::pair<int, const char*> windows[] = {
        {2, "Form15"},    {3, "Form100"},   {4, "Form100"},   {5, "Form100"},  {7, "Form14"},
        {8, "Entrena"},   {9, "Form21"},    {12, "Form21"},   {13, "Form19"},  {16, "Form19"},
        {18, "Restring"}, {19, "Restring"}, {20, "Restring"}, {25, "Restring"}};
    for (const auto& [task, name] : windows) {
        // Stays false if no dialog appears, and also if the dialog refuses to close.
        bool opened = false;
        modals.expect(name, [&](QWidget& window) { opened = window.close(); });
        emit lines.itemDoubleClicked(lines.item(task - 1));
        EXPECT_TRUE(opened) << task;
        EXPECT_EQ(desktop.activeWindow(), &organizer) << task;
    }
}

TEST_F(OrganizerWiring, AnEntryJustTypedCanBeExcludedFromHerTeam) {
    QWidget& organizer = openOrganizer();
    test::focus(organizer, "SgGim");
    test::type(organizer, "Ana");
    modals.expect("Form100", [](QWidget& options) {
        EXPECT_TRUE(test::find(options, "BtExcloure").isEnabled());
        options.close();
    });
    auto& lines = test::find<QListWidget>(organizer, "LsTareas");
    // Row 2 is task 3, which opens Form100 to exclude an entry.
    emit lines.itemDoubleClicked(lines.item(2));
}

TEST_F(OrganizerWiring, TheMainWindowIsHiddenWhileLeavingIsDenied) {
    // The denial has to be in the settings before the organizer opens, because opening it is what
    // hides the main window.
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

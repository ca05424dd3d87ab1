/*
 * Drives the classification windows through the main window's menus, buttons and shortcuts, and
 * checks which ones are open, what they show and whether their commands are ticked. SetUp() opens
 * a ranked competition with Ana, a Junior of Girona, and Berta, a Senior of Roses. The tests then
 * close windows in various ways, change options, the file or the entries, and read the grids
 * again.
 */
#include "main_window_fixture.h"

#include "organizer/windows/task_list.h"
#include "ranking/ranks.h"

namespace brivol::app {
namespace {

using namespace test;
using enum Apparatus;
using testing::ElementsAre;

class Classifications : public MainWindowFixture {
protected:
    void openRanked(const QString& name, const std::vector<samples::Entry>& entries) {
        openNew(name, [&](Database& file) {
            for (const samples::Entry& entry : entries)
                samples::addEntry(file, entry);
            // Ranks are computed from the stored entries, so this comes after the last of them.
            ranking::CalcularRanquins(file, {});
        });
    }

    // In order of creation, the default of subWindowList(), so the expectations fix the order of
    // opening too.
    QStringList children() {
        QStringList names;
        for (const QMdiSubWindow* child : mainWindow.workspace().subWindowList())
            names << child->objectName();
        return names;
    }

    // Row 0 is the leader; column 1 holds the name or the club, depending on the grid.
    QString leaderOf(const QString& grid) {
        return find<QTableView>(mainWindow, grid).model()->index(0, 1).data().toString();
    }

    void SetUp() override {
        openRanked("Trophy.mdb", {{"Ana", "Junior", "Girona", {{Aro, "12"}, {Pilota, "10"}}},
                                  {"Berta", "Senior", "Roses", {{Aro, "11"}}}});
    }
};

TEST_F(Classifications, TicksFollowTheirWindowsHoweverTheseClose) {
    trigger(mainWindow, "TbGim(14)");
    press(mainWindow, Qt::CTRL | Qt::Key_C);
    press(mainWindow, Qt::CTRL | Qt::Key_A);
    press(mainWindow, Qt::CTRL | Qt::Key_E);
    EXPECT_THAT(children(), ElementsAre("Form4", "Form3", "Form3", "Form16"));

    // Closed by its own button, the window must still untick its command and pass activation to
    // the last one left.
    trigger(find(mainWindow, "Form16"), "StFormat(9)");
    EXPECT_FALSE(action("TbGim(15)").isChecked());
    EXPECT_EQ(desktop.activeWindow(), mainWindow.workspace().subWindowList().last());
    EXPECT_EQ(focusedName(mainWindow), "GdApa");
    // The command of a window that is open closes it: Form4 goes, and both Form3 stay.
    trigger(mainWindow, "MnuClassificacioRanquin");
    EXPECT_THAT(children(), ElementsAre("Form3", "Form3"));

    // Unlike Form3, the options window opens once only, however often it is asked for.
    trigger(mainWindow, "MnuOpcionsClassi");
    trigger(mainWindow, "MnuOpcionsClassi");
    EXPECT_THAT(children(), ElementsAre("Form3", "Form3", "Form10"));
    mainWindow.TancarFormularis();
    processEvents();
    EXPECT_THAT(children(), ElementsAre());
    EXPECT_FALSE(action("MnuClassificacioCaball").isChecked());
}

TEST_F(Classifications, AppliedOptionsAndAnotherFileReachTheOpenWindows) {
    for (const char* command : {"TbGim(9)", "TbGim(14)", "TbGim(15)", "TbGim(19)"})
        trigger(mainWindow, command);
    QWidget& options = find(mainWindow, "Form10");
    choose(options, "CbCateg", "Senior");
    click(options, "BtAplica");
    EXPECT_THAT(children(), ElementsAre("Form4", "Form16", "Form10"));
    // Berta is the only Senior, so the filter must bring her and her club to the top.
    EXPECT_EQ(leaderOf("GdRan"), "Berta");
    EXPECT_EQ(leaderOf("GdClub"), "Roses");
    EXPECT_EQ(find<QLabel>(mainWindow, "LbCate").text(), "Category : Senior");

    openRanked("Cup.mdb", {{"Cris", "Infantil", "Olot", {{Aro, "9"}}}});
    // The Senior filter must not outlive its file: the only entry here is Infantil, and it has to
    // show.
    EXPECT_EQ(leaderOf("GdRan"), "Cris");
    EXPECT_EQ(find<QComboBox>(options, "CbCateg").itemText(1), "Infantil");
    EXPECT_FALSE(find(options, "BtAplica").isEnabled());
}

TEST_F(Classifications, TheGeneralListsLeaveThemOpenAndThePreferencesCloseThem) {
    trigger(mainWindow, "TbGim(14)");
    trigger(mainWindow, "TbGim(15)");
    // Set up before the command, which does not return until the dialog has closed.
    modals.expect("Form7", [&](QWidget& lists) {
        samples::addEntry(pc.station.competition(), {"Carla", "Junior", "Olot", {{Aro, "15"}}});
        ranking::CalcularRanquins(pc.station.competition(), {});
        lists.close();
    });
    trigger(mainWindow, "MnuFitxerFitxer");
    EXPECT_THAT(children(), ElementsAre("Form4", "Form16"));
    EXPECT_TRUE(action("TbGim(15)").isChecked());
    // Row 1 is the second place: Carla's 15 is behind Ana's 12 + 10 = 22.
    EXPECT_EQ(find<QTableView>(mainWindow, "GdRan").model()->index(1, 1).data(), "Carla");

    // Even a cancelled dialog closes them.
    modals.expect("Preferencies", [](QWidget& dialog) { click(dialog, "BtCancelar"); });
    trigger(mainWindow, "MnuFitxerPrefe");
    processEvents();
    EXPECT_THAT(children(), ElementsAre());
    EXPECT_FALSE(action("TbGim(15)").isChecked());
}

TEST_F(Classifications, TeamSizesFromTheChecklistReachTheTeamsAfterTheOrganizer) {
    trigger(mainWindow, "TbGim(15)");
    trigger(mainWindow, "MnuEditarDades");
    QWidget& organizer = *desktop.activeWindow();
    modals.expect("Form100", [](QWidget& options) {
        fill(options, "TxEquip", "12");
        click(options, "BtAcord");
    });
    emit organizer.findChild<organizer::TaskList*>()->taskChosen(organizer::Task::TeamOptions);
    // The label is read only after this, when the main window is active again and can take over
    // the new size.
    organizer.close();
    EXPECT_EQ(find<QLabel>(mainWindow, "LbMGim").text(), "The teams are of 12 gym.");
}

} // namespace
} // namespace brivol::app

/*
 * Checks how the export window works together with the main window: child windows are closed
 * before it appears, its boxes carry the classification captions, and its choice of folder does
 * not affect later file dialogs. Each test queues a script for the modal window and then triggers
 * the menu command that opens it.
 */
#include "main_window_fixture.h"

#include "data/default_folders.h"
#include "ranking/ranks.h"

namespace brivol::app {
namespace {

using namespace test;
using enum Apparatus;

class ExportWiring : public MainWindowFixture {
protected:
    void SetUp() override {
        openNew("Trophy.mdb", [](Database& file) {
            samples::addEntry(file, {"Ana", "Junior", "Girona", {{Aro, "12"}}});
            samples::addEntry(file, {"Berta", "Senior", "Roses", {{Aro, "11"}}});
            // Runs after both entries are in, because the ranks are worked out from the stored
            // rows.
            ranking::CalcularRanquins(file, {});
        });
    }
};

TEST_F(ExportWiring, ClosesTheClassificationWindowsAndCopiesTheirCaptions) {
    press(mainWindow, Qt::CTRL | Qt::Key_E);
    trigger(mainWindow, "MnuClassificacioRanquin");
    trigger(mainWindow, "MnuOpcionsClassi");
    // Without this check the empty list asserted inside the script could pass with nothing ever
    // opened.
    ASSERT_EQ(mainWindow.workspace().subWindowList().size(), 3);

    modals.expect("Exportar", [this](QWidget& window) {
        EXPECT_TRUE(mainWindow.workspace().subWindowList().isEmpty());
        EXPECT_FALSE(action("MnuClassificacioClubs").isChecked());
        EXPECT_EQ(find<QCheckBox>(window, "ChExel(6)").text(), "Individual Classification");
        EXPECT_EQ(find<QCheckBox>(window, "ChExel(7)").text(), "Classification for Teams");
        click(window, "BtSortir");
    });
    trigger(mainWindow, "MnuFitxerExportar");
}

TEST_F(ExportWiring, TheMainWindowsDialogsStartInTheCompetitionFolderAgain) {
    QDir(pc.path("")).mkpath("competitions");
    QDir(pc.path("")).mkpath("exports");
    setPreferredFolder(pc.station, DefaultFolder::Competicio, pc.path("competitions"));
    modals.expect("Exportar", [this](QWidget& window) {
        pc.prompts.chooseFile(pc.path("exports/Trophy.xlsx"));
        click(window, "BtExel");
        EXPECT_TRUE(QFileInfo::exists(pc.path("exports/Trophy.xlsx")));
        window.close();
    });
    trigger(mainWindow, "MnuFitxerExportar");

    // An empty path stands for a cancelled dialog. What matters is the folder it was asked to
    // start in, which must be "competitions" although the last file went to "exports".
    pc.prompts.chooseFile("");
    trigger(mainWindow, "MnuFitxerObrir");
    EXPECT_EQ(pc.prompts.lastFileRequest.folder, pc.path("competitions"));
}

} // namespace
} // namespace brivol::app

/*
 * Runs the preferences dialog against real stores and checks what it writes to them, to the
 * settings and to the menu. Tests go through edit, which registers a script, opens the dialog on a
 * given tab and lets the script click. Results are read back from the files with read, or as one
 * combined text with storedTexts.
 */
#include "app/preferences.h"

#include "data/stores.h"
#include "formats/built_in_formats.h"
#include "main_window_fixture.h"
#include "ui/application.h"
#include "ui/folder_browser.h"

#include <QTabWidget>

namespace brivol::app {
namespace {

using namespace test;

class PreferencesTest : public MainWindowFixture {
protected:
    PreferencesTest() {
        // The reference folder is declared last but is already bound here, since members are
        // initialized before the constructor body runs.
        generateMissingFormatStores(folder, pc.station.access(), Language::English,
                                    formats::writeBuiltInFormats);
    }
    // The toolkit language outlives the fixture, so it is put back for the tests that follow.
    ~PreferencesTest() override { ui::setToolkitLanguage(Language::English); }

    void edit(int tab, const ModalScript::Script& script) {
        // The captures are copies, and the apply button has to be disabled until the script
        // changes something.
        modals.expect("Preferencies", [=](QWidget& dialog) {
            EXPECT_FALSE(find(dialog, "BtAplica").isEnabled());
            find<QTabWidget>(dialog, "TbOpcions").setCurrentIndex(tab);
            script(dialog);
        });
        trigger(mainWindow, "MnuFitxerPrefe");
    }

    QString read(const QString& path, const QString& sql) {
        return pc.station.open(path).queryValue(sql).toText();
    }

    /// One text from each place that follows the language.
    QString storedTexts() {
        // Joining the parts lets a single comparison catch a place that was left behind in the old
        // language.
        return QStringList{
            read(folder.formatStore(), "SELECT Titol FROM FormatIndividual ORDER BY Id, IdAuto"),
            read(folder.general(), "SELECT Club FROM Club"),
            read(pc.state().NomBaseDades, "SELECT Grup FROM Grups"), pc.settings.text(languageSetting),
            action("MnuFitxerPrefe").text()}
            .join(u'|');
    }

    const ProgramFolder& folder = pc.station.folder();
};

TEST_F(PreferencesTest, TheLanguageSwitchRewritesTheStoredTextsAndBack) {
    openNew("Trophy.mdb");
    const QString english = storedTexts();
    edit(1, [&](QWidget& dialog) {
        click(dialog, "OpIdioma(1)");
        click(dialog, "BtAplica");
        // Read while the dialog is still open, so applying alone must have rewritten it all. The
        // button index is one less than the stored language number: OpIdioma(1) is saved as 2.
        EXPECT_EQ(storedTexts(), "Fecha competición|(Ninguno)|(Ninguno)|2|P&referencias");
        EXPECT_EQ(read(folder.competitionTemplate(), "SELECT Grup FROM Grups"), "(Ninguno)");
        EXPECT_EQ(dialog.windowTitle(), "Preferencias");
        click(dialog, "OpIdioma(2)");
        click(dialog, "BtAcord");
    });
    EXPECT_EQ(storedTexts(), english);
}

TEST_F(PreferencesTest, AFailedSwitchChangesNothing) {
    Database& competition = openNew("Trophy.mdb");
    const QString english = storedTexts();
    edit(1, [&](QWidget& dialog) {
        click(dialog, "OpIdioma(0)");
        // Another computer that reads any of the files stops the whole switch.
        for (const QString& path :
             {folder.formatStore(), folder.general(), folder.competitionTemplate(), competition.path()}) {
            SCOPED_TRACE(path.toStdString());
            {
                Database reader = pc.station.open(path);
                const Transaction reading(reader, Transaction::Mode::Read);
                reader.tables();
                // A failed accept leaves the dialog open, which is why the loop can click the same
                // button again for the next file.
                click(dialog, "BtAcord");
            }
            EXPECT_EQ(pc.prompts.take().size(), 1);
            EXPECT_EQ(storedTexts(), english);
            EXPECT_EQ(pc.state().Idioma, Language::English);
        }
        click(dialog, "BtCancelar");
    });
}

TEST_F(PreferencesTest, TeamSizesReachBothTemplatesUnlessCancelled) {
    edit(2, [](QWidget& dialog) {
        fill(dialog, "TxEquip", "7");
        click(dialog, "BtAplica");
        fill(dialog, "TxEquip", "9");
        click(dialog, "BtCancelar");
    });
    edit(2, [](QWidget& dialog) { fill(dialog, "TxEquipNota", "8\n"); });
    // The result 777 shows that the applied 7 stayed, while neither the cancelled 9 nor the 8
    // typed here was stored.
    for (const QString& path : {folder.competitionTemplate(), folder.consultationTemplate()})
        EXPECT_EQ(read(path, "SELECT NumGm || NumPar || NumNt FROM Dades"), "777");
}

TEST_F(PreferencesTest, AChosenFolderKeepsItsCaseAndServesTheOpenDialog) {
    const QString chosen = pc.path("My Competitions");
    QDir().mkpath(chosen);
    edit(0, [&](QWidget& dialog) {
        modals.expect("PrefeDir", [&](QWidget& chooser) {
            EXPECT_EQ(chooser.findChild<ui::FolderBrowser*>()->folder(), folder.path());
            chooser.findChild<ui::FolderBrowser*>()->setFolder(chosen);
            click(chooser, "BtContinuar");
        });
        focus(dialog, "TbOpcions");
        // Goes from the tab bar to the folder button and presses it by keyboard alone, which opens
        // the chooser expected above.
        type(dialog, "\t\n");
        click(dialog, "BtAcord");
    });
    open("");
    EXPECT_EQ(pc.prompts.lastFileRequest.folder, chosen);

    // Once the chosen folder is gone, the open dialog has to fall back to the program folder.
    QDir().rmdir(chosen);
    open("");
    EXPECT_EQ(pc.prompts.lastFileRequest.folder, folder.path());
}

} // namespace
} // namespace brivol::app

/*
 * Exercises the main window against real competition files: which commands are enabled, how files
 * are opened or refused, the list of recent files, the data dialog and the arrangement of child
 * windows. Tests act through menu entries and scripted prompts, then compare captions, shared
 * state and database contents. Many of them change the database directly, so the window has to be
 * told to work out its commands again before its buttons are read.
 */
#include "main_window_fixture.h"

#include "data/schema.h"
#include "support/restricted_file.h"

namespace brivol::app {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::HasSubstr;

/// A main window whose commands are all served, by handlers that only say that they ran.
class MainWindowTest : public MainWindowFixture {
protected:
    MainWindowTest() {
        // The handler copies `command`, since the loop variable is gone by the time it runs;
        // `this` gives it access to `ran`.
        for (const Command command : CommandBars::allCommands()) {
            if (isSwitch(command) || command == Command::Organizer || command == Command::Print ||
                command == Command::ClassificationOptions || command == Command::Export)
                mainWindow.serve(command, [this, command] { ran.push_back(command); });
        }
    }

    /// The positions of the enabled buttons between the general lists and Exit.
    std::vector<int> enabledButtons() {
        // Entries added straight to the database do not reach the window by themselves, so the
        // enabled states are brought up to date before they are read.
        mainWindow.ControlRegistresBtnMnuInsert();
        std::vector<int> positions;
        for (const int position : {5, 7, 8, 9, 10, 11, 12, 14, 15, 17, 19, 20}) {
            if (action(ui::indexedName("TbGim", position)).isEnabled())
                positions.push_back(position);
        }
        return positions;
    }

    /// The recent list's captions, without the folder.
    QString recent() {
        QStringList captions;
        for (int position = 0; position < RecentFiles::capacity; ++position) {
            // Hidden entries are skipped. `text()` returns a copy, so cutting out the folder and
            // the extension leaves the menu untouched: "&1 /folder/Trophy.mdb" is compared as "&1
            // Trophy".
            if (const QAction& entry = action(ui::indexedName("MnuFitxerInsert", position));
                entry.isVisible())
                captions << entry.text().remove(pc.path("") + u'/').remove(".mdb");
        }
        return captions.join(u' ');
    }

    // Commands in the order in which their handlers ran, with repeats kept.
    std::vector<Command> ran;
};

TEST_F(MainWindowTest, CommandsFollowTheOpenFileAndItsResults) {
    // The consultations window opens whatever is open.
    EXPECT_THAT(enabledButtons(), ElementsAre(17));
    EXPECT_FALSE(action("MnuEditarTitol").isEnabled());
    EXPECT_FALSE(action("MnuFitxerExportar").isEnabled());

    Database& file = openNew("Trophy.mdb");
    EXPECT_THAT(enabledButtons(), ElementsAre(5, 17, 19));
    EXPECT_EQ(mainWindow.windowTitle(), "Brivol RG - [Trophy.mdb]");
    // A blank score is no result. The entry brings button 20, but no classification button.
    samples::addEntry(file, {.Cognoms = "Ana", .Club = "Girona", .more = {{"Corda", " "}}});
    EXPECT_THAT(enabledButtons(), ElementsAre(5, 17, 19, 20));
    // The hoop score is the first real result and enables 8 and 14 together.
    samples::addEntry(file, {"Bea", "Senior", "", {{Apparatus::Aro, "12.5"}}});
    EXPECT_THAT(enabledButtons(), ElementsAre(5, 8, 14, 17, 19, 20));
    // This entry adds 15 alone, while the filter is set to a category she does not belong to.
    samples::addEntry(file, {"Cloe", "Junior", "Girona", {{Apparatus::Mans, "0"}}});
    pc.state().FiltreGimnastes = {{"Senior"}};
    EXPECT_THAT(enabledButtons(), ElementsAre(5, 8, 14, 15, 17, 19, 20));
    EXPECT_TRUE(action("MnuFitxerExportar").isEnabled());

    // The consultation takes the place of the competition. Button 5 goes, and the single rope
    // score enables 7 where the hoop score had enabled 8.
    samples::addEntry(pc.newConsultation(), {"Ana", "Senior", "", {{Apparatus::Corda, "9"}}});
    EXPECT_THAT(enabledButtons(), ElementsAre(7, 14, 17, 19, 20));
    EXPECT_EQ(action("MnuEditarTitol").text(), "&Data of query");
}

TEST_F(MainWindowTest, AChoiceThatSelectsNobodyInTheNewFileGoesBackToAll) {
    // These choices are planted before the file is opened, as if left over from an earlier one.
    // Opening has to reset the category, the filter and the number 7, which goes back to 1.
    pc.state().CategoriaSeleccio = "Senior";
    pc.state().FiltreGimnastes = {{"Senior"}};
    pc.state().NumClassificats = 7;
    openNew("Trophy.mdb", [](Database& file) { samples::addEntry(file, {"Ana"}); });
    EXPECT_FALSE(pc.state().CategoriaSeleccio);
    EXPECT_TRUE(pc.state().FiltreGimnastes == EntryFilter());
    EXPECT_EQ(pc.state().NumClassificats, 1);
}

TEST_F(MainWindowTest, ASwitchIsReleasedWhenItsResultsGoButNotWhenTheFileIsBusy) {
    Database& file = openNew("Trophy.mdb", [](Database& each) {
        samples::addEntry(each, {"Ana", "Junior", "", {{Apparatus::Corda, "9"}}});
    });
    trigger(mainWindow, "MnuClassificacioTerra");
    EXPECT_TRUE(action("TbGim(7)").isChecked());
    {
        // While the lock is held the results cannot be read, so 7 and 14 drop out of the enabled
        // buttons. The tick must survive this, because unreadable results are not the same as
        // missing ones. The lock ends with the block, before the update below needs the file.
        const FileLock lock(file, FileLock::Blocks::Everyone);
        EXPECT_THAT(enabledButtons(), ElementsAre(5, 17, 19, 20));
        EXPECT_TRUE(mainWindow.isTicked(Command::RopeClassification));
    }
    // Removes the only score, so this time the results are really gone and both the button and the
    // menu entry must be released.
    file.execute("UPDATE gim SET Corda = NULL");
    mainWindow.ControlRegistresBtnMnuInsert();
    EXPECT_FALSE(action("TbGim(7)").isChecked() || action("MnuClassificacioTerra").isChecked());
    // The handler ran once for the tick and once for the release; the locked interval added no
    // call.
    EXPECT_THAT(ran, ElementsAre(Command::RopeClassification, Command::RopeClassification));
}

TEST_F(MainWindowTest, EachOpeningRefreshesTheListsOnceAndTheRecentEntryOfTheOpenFileOpensItAnew) {
    int refreshes = 0;
    QObject::connect(&mainWindow, &MDIForm1::listsOutdated, [&] { ++refreshes; });
    openNew("Trophy.mdb");
    EXPECT_EQ(pc.prompts.lastFileRequest.folder, pc.station.folder().path());
    // A cancelled dialog opens nothing, so neither it nor the plain recalculation after it may
    // raise the count above 1.
    open("");
    mainWindow.ControlRegistresBtnMnuInsert();
    EXPECT_EQ(refreshes, 1);
    // Picking the file that is already open counts as a new opening and takes the count to 2,
    // without listing the file twice.
    trigger(mainWindow, "MnuFitxerInsert(0)");
    mainWindow.ControlRegistresBtnMnuInsert();
    EXPECT_EQ(refreshes, 2);
    EXPECT_EQ(recent(), "&1 Trophy");
}

TEST_F(MainWindowTest, OpeningAFileNamesTheEntriesWhoseStoredScoresCannotBeRead) {
    openNew("Trophy.mdb", [](Database& file) {
        // The rope value goes in as a raw field, apart from the regular scores, and is too large
        // to be read back as a score. Only Ana is named in the message, as Bea's score is
        // readable.
        samples::addEntry(file,
                          {"Ana", "Junior", "Girona", {}, false, {{"Corda", "99999999999999999999.999"}}});
        samples::addEntry(file, {"Bea", "Junior", "Girona", {{Apparatus::Aro, "9"}}});
    });
    EXPECT_EQ(pc.prompts.takeText(), "The stored scores of these entries cannot be read, and count as none: "
                                     "Ana.");
    // A second file without such scores must open silently, so the report belongs to the file
    // being opened and is not carried over.
    openNew("Cup.mdb");
    EXPECT_EQ(pc.prompts.takeText(), "");
}

TEST_F(MainWindowTest, AFileThatCannotBeWrittenOpensWithAWarningAndChoosingItAgainReopensIt) {
    const QString path = pc.path("Trophy.mdb");
    samples::createCompetition(path, pc.station.access());
    int refreshes = 0;
    QObject::connect(&mainWindow, &MDIForm1::listsOutdated, [&] { ++refreshes; });
    // Chosen again through File > Open, then from the list of recent files.
    for (const bool fromList : {false, true}) {
        SCOPED_TRACE(fromList);
        // The restriction must be in place before the file is opened. In the second round the file
        // is already open and writable from the first, and opening it again is what finds it
        // read-only.
        RestrictedFile restricted(path, readOnly);
        open(path);
        const std::vector<Message> shown = pc.prompts.take();
        // Stops the test here if there is no message, as `shown[0]` would then read past the end
        // of an empty vector.
        ASSERT_EQ(shown.size(), 1);
        EXPECT_EQ(shown[0].severity, Severity::Warning);
        EXPECT_THAT(shown[0].text.toStdString(),
                    HasSubstr("The file " + path.toStdString() + " cannot be written"));
        EXPECT_EQ(mainWindow.windowTitle(), "Brivol RG - [Trophy.mdb]");
        EXPECT_TRUE(pc.station.competition().isReadOnly());

        // Lifting the restriction does not change the connection that is already open; it takes
        // another opening to make the file writable. The counter is cleared so that the 1 expected
        // below covers that reopening alone.
        restricted.release();
        refreshes = 0;
        if (fromList)
            trigger(mainWindow, "MnuFitxerInsert(0)");
        else
            open(path);
        EXPECT_EQ(pc.prompts.takeText(), "");
        EXPECT_FALSE(pc.station.competition().isReadOnly());
        EXPECT_EQ(refreshes, 1);
        EXPECT_EQ(recent(), "&1 Trophy");
    }
}

TEST_F(MainWindowTest, UnsuitableFilesAreRefusedAndTheOpenOneStays) {
    openNew("Trophy.mdb");
    // Three files that exist but do not suit: another model, a password the station does not use,
    // and a copy of the general database.
    samples::createCompetition(pc.path("Men.mdb"), pc.station.access(), [](Database& file) {
        file.updateOnlyRow("Dades", {{"Model", "AMAS"}});
    });
    samples::createCompetition(pc.path("Secret.mdb"), {"another password"});
    pc.station.general().copyTo(pc.path("Foreign.mdb"));
    const std::string passwordSetting =
        "password of the setting Seguretat/Contrasenya in " + pc.path("settings.conf").toStdString() + '.';
    // Each row holds one piece of text to look for. "Secret.mdb" appears twice because its message
    // must name both the password and the setting it comes from. No "Temp.MDB" is made here, yet
    // the answer concerns its name and not a missing file.
    const std::pair<QString, std::string> cases[] = {
        {"Temp.MDB", "TEMP.MDB : SYSTEM KEY WORD"},
        {"Gone.mdb", "THIS FILE DOESN'T EXIST."},
        {"Men.mdb", "THIS FILE  IT IS A COMPETITION OF MEN'S ARTISTIC GYMNASTICS."},
        {"Foreign.mdb", "THIS FILE IS NOT BRIVOL OR IS FAULTY."},
        {"Secret.mdb", "another password"},
        {"Secret.mdb", passwordSetting},
        {"settings.conf", "not a Brivol file"},
    };
    for (const auto& [name, reason] : cases) {
        open(pc.path(name));
        EXPECT_THAT(pc.prompts.takeText().toStdString(), HasSubstr(reason));
        EXPECT_EQ(pc.state().NomBaseDades, pc.path("Trophy.mdb"));
    }
    EXPECT_EQ(recent(), "&1 Trophy");
}

TEST_F(MainWindowTest, TheRecentListKeepsFourFilesAndDropsThoseThatAreGone) {
    // Five files are opened into a list of four, newest first: A, B, C, D&d. E, the oldest, falls
    // out.
    for (const QString name : {"E", "D&d", "C", "B", "A"})
        openNew(name + ".mdb", [&](Database& file) {
            file.updateOnlyRow("Dades", {{"Titol", "Cup " + name}});
        });
    // Position 2 is C, which moves to the front and pushes A and B down by one. The ampersand in
    // "D&d" is doubled, because Qt would otherwise take it as the mark of an access key.
    trigger(mainWindow, "MnuFitxerInsert(2)");
    EXPECT_EQ(recent(), "&1 C &2 A &3 B &4 D&&d");
    EXPECT_EQ(mainWindow.windowTitle(), "Brivol RG - [Cup C]");

    QFile::remove(pc.path("A.mdb"));
    // Position 1 is now A. Its file is gone, so the entry is dropped and B moves up into position
    // 1.
    trigger(mainWindow, "MnuFitxerInsert(1)");
    EXPECT_THAT(pc.prompts.takeText().toStdString(), HasSubstr("A.MDB is faulty or does not exist."));
    {
        // B exists but is locked, which may pass, so its entry stays in the list and C stays open.
        const FileLock lock(pc.station.open(pc.path("B.mdb")), FileLock::Blocks::Everyone);
        trigger(mainWindow, "MnuFitxerInsert(1)");
        EXPECT_THAT(pc.prompts.takeText().toStdString(), HasSubstr("Another computer"));
    }
    EXPECT_EQ(recent(), "&1 C &2 B &3 D&&d");
    EXPECT_EQ(pc.state().NomBaseDades, pc.path("C.mdb"));

    trigger(mainWindow, "MnuFitxerSortir");
    // Entries are stored with their caption prefix, counted from 0 in the key and from 1 in the
    // caption. Reading the list back gives plain paths, with the single ampersand of "D&d"
    // restored.
    EXPECT_EQ(pc.settings.text("StartUp/Fitxer1"), "&2 " + pc.path("B.mdb"));
    EXPECT_THAT(RecentFiles(pc.settings).paths(),
                ElementsAre(pc.path("C.mdb"), pc.path("B.mdb"), pc.path("D&d.mdb")));
}

TEST_F(MainWindowTest, AnOlderFileOpensWithTheOptionsOfItsVersionAndIsUpgraded) {
    // Built table by table at version 5, since the sample helper would not give control over the
    // version or the options written here.
    Database::create(pc.path("Old.mdb"), pc.station.access(), [](Database& file) {
        schema::createTables(file, schema::competitionTables(), 5);
        file.insert("Dades", {{"Model", "ARIT"}, {"Versio", 5}, {"Desempat", true}, {"NumNt", 2}});
        file.insert("Grups", {{"Grup", "(Cap)"}});
    });
    // Planted so that the opening has to switch it off, rather than find it off already.
    pc.state().AmbQualificacio = true;
    open(pc.path("Old.mdb"));
    EXPECT_TRUE(pc.state().AmbDesempat && !pc.state().AmbQualificacio);
    EXPECT_EQ(pc.state().NotesEquip, 2);
    // The upgrade is written to the file itself: the version goes from 5 to 6 and the group
    // "(Cap)" becomes "(None)".
    EXPECT_EQ(pc.station.competition().onlyRow("Dades")["Versio"], 6);
    EXPECT_THAT(pc.station.competition().queryTexts("SELECT Grup FROM Grups"), ElementsAre("(None)"));
}

TEST_F(MainWindowTest, TheDataDialogSavesOnlyWhatWasEdited) {
    Database& file = openNew("Trophy.mdb");
    modals.expect("Form15", [](QWidget& dialog) {
        type(dialog, "Dropped");
        click(dialog, "BtAnular");
    });
    trigger(mainWindow, "MnuEditarTitol");
    EXPECT_EQ(mainWindow.windowTitle(), "Brivol RG - [Trophy.mdb]");

    modals.expect("Form15", [&](QWidget& dialog) {
        fill(dialog, "TxTitol", "L'Open");
        // A second connection changes the place while the dialog is open. The dialog must write
        // back the title alone, or its older place would overwrite "Elsewhere".
        pc.station.open(file.path()).updateOnlyRow("Dades", {{"Lloc", "Elsewhere"}});
        {
            // The first attempt to save meets the lock and fails with a message. The dialog stays
            // open, and once the block has ended the Enter key saves successfully. The apostrophe
            // of "L'Open" is dropped on the way.
            const FileLock lock(file);
            click(dialog, "BtSortir");
        }
        EXPECT_THAT(pc.prompts.takeText().toStdString(), HasSubstr("Another computer"));
        type(dialog, "\n");
    });
    trigger(mainWindow, "MnuEditarTitol");
    EXPECT_EQ(mainWindow.windowTitle(), "Brivol RG - [LOpen]");
    EXPECT_THAT(file.queryTexts("SELECT Titol || '/' || Lloc FROM Dades"), ElementsAre("LOpen/Elsewhere"));

    pc.newConsultation();
    modals.expect("Form15", [](QWidget& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Data of query");
        EXPECT_FALSE(find(dialog, "TxPave").isEnabled());
        click(dialog, "BtAnular");
    });
    trigger(mainWindow, "MnuEditarTitol");
}

TEST_F(MainWindowTest, ChildWindowsAreCascadedAndTheirIconsLinedUp) {
    std::vector<ui::ChildWindow*> children;
    for (const char* name : {"First", "Second"}) {
        children.push_back(new ui::ChildWindow(desktop, name));
        children.back()->setWidget(new QWidget);
        mainWindow.workspace().addSubWindow(children.back());
        // Both windows start at the same spot, so the positions checked below can come only from
        // the cascade: (0, 0) for the first, and 33 pixels further right and down for the second.
        children.back()->setGeometry(300, 200, 200, 100);
        children.back()->show();
    }
    trigger(mainWindow, "MnuOpcionsCascada");
    EXPECT_EQ(children[0]->pos(), QPoint(0, 0));
    EXPECT_EQ(children[1]->pos(), QPoint(33, 33));

    children[1]->showMinimized();
    // Moves the icon away from the corner, so that the command has something to put back.
    children[1]->move(200, 50);
    trigger(mainWindow, "MnuOpcionsIcono");
    EXPECT_EQ(children[1]->geometry().bottomLeft(), mainWindow.workspace().viewport()->rect().bottomLeft());
}

} // namespace
} // namespace brivol::app

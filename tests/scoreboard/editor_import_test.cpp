// The layout editor on the scoreboard's list pane: its list tab, and bringing in another computer's store.

#include "scoreboard/layout_import.h"
#include "scoreboard/layout_store.h"
#include "scoreboard/windows/layout_editor.h"
#include "scoreboard/windows/list_layout_tab.h"
#include "support/windows/window_test.h"

#include <QSignalSpy>
#include <QTabWidget>

namespace brivol::scoreboard {
namespace {

// Gives these tests two stores generated with the same access: the station's own, and one in the
// "usb" folder that stands for the other computer. They differ in one Llistats row and one
// resource, so an import can be told from the station's own layout.
class EditorImport : public test::WindowTest {
protected:
    EditorImport() {
        generateLayoutStore(pc.station.folder(), pc.station.access());
        // The folder has to exist before a store can be generated in it.
        QDir().mkpath(pc.path("usb"));
        generateLayoutStore(ProgramFolder(pc.path("usb")), pc.station.access());
        Database other = pc.station.open(chosen);
        // The generated value is 10000, so 4321 in the grid can have come from the other store
        // alone.
        other.execute("UPDATE Llistats SET Left = 4321 WHERE NomObjecte = 'Sub'");
        other.insert("Recursos",
                     {{"Nom", "Podium"}, {"Recurs", "Imatge"}, {"Tecla", "P"}, {"Direccio", "p.jpg"}});
        // Opening for writing creates an empty picture beside the store, where the relative
        // Direccio "p.jpg" points.
        QFile picture(pc.path("usb/p.jpg"));
        EXPECT_TRUE(picture.open(QFile::WriteOnly));
    }

    // Kept out of the constructor so that a test can change the stores before the editor reads
    // them.
    void open() {
        editor.emplace(desktop,
                       LayoutEditorHost{.shown = Pane::FrNotes,
                                        .apply = [this](LayoutTable table, const LayoutRows& stored) {
                                            EXPECT_EQ(table, LayoutTable::Llistats);
                                            // Place 1 is the 'Sub' row, the one whose Left the
                                            // constructor changed. value() throws if that Left is
                                            // empty.
                                            laidOutSubLeft.push_back(stored.at(1).Left.value());
                                        }});
        editor->show();
        // The editor opens on the tab of its pane, so the General tab is brought forward before
        // the import button is clicked.
        test::find<QTabWidget>(*editor, "TbOpcions").setCurrentIndex(int(EditorTab::General));
        resources.emplace(&*editor, &LayoutEditor::resourcesChanged);
    }

    int shownSubLeft() { return test::find<LayoutGrid>(*editor, "SgLlistat").value(1, ColLeft).toInt(); }
    // Comparing the whole file as bytes shows up a write to any table, not just to the list
    // layout.
    QByteArray own() { return test::contentsOf(layoutStorePath(pc.station.folder())); }

    QString chosen = pc.path("usb/RScreen.mdb");
    std::optional<LayoutEditor> editor;
    std::optional<QSignalSpy> resources;
    /// What the scoreboard was given to lay out, at each Save and Apply.
    std::vector<int> laidOutSubLeft;
};

TEST_F(EditorImport, TheImportedListLayoutIsShownStoredAndApplied) {
    open();
    ASSERT_TRUE(editor->listTab());
    EXPECT_EQ(shownSubLeft(), 10000);
    pc.prompts.chooseFile(chosen);
    // The answers are queued in the order of the questions and before the click, because the
    // questions come up while the click is being handled.
    pc.prompts.answer(Answer::Yes); // Change the screen settings.
    pc.prompts.answer(Answer::Yes); // With the media files.
    test::click(*editor, "BtImportar");
    // Taking the messages also empties them, which is why the second import below counts 2 again
    // and not 4.
    EXPECT_EQ(pc.prompts.take().size(), 2);
    EXPECT_EQ(pc.prompts.lastFileRequest.name, "RScreen.mdb");
    EXPECT_TRUE(pc.prompts.lastFileRequest.onlyName);

    EXPECT_EQ(shownSubLeft(), 4321);
    // A single entry shows that one import lays the scoreboard out once, with the imported value.
    EXPECT_EQ(laidOutSubLeft, std::vector{4321});
    EXPECT_EQ(resources->count(), 1);
    EXPECT_TRUE(QFileInfo::exists(layoutBackupPath(pc.station.folder())));
    // The stored path no longer is the relative "p.jpg": it leads into the station's own media
    // folder, so it does not depend on the other computer's folder.
    EXPECT_EQ(
        pc.station.open(layoutStorePath(pc.station.folder())).queryValue("SELECT Direccio FROM Recursos"),
        Value(QDir(importedMediaFolder(pc.station.folder())).filePath("p.jpg")));

    // Without the media files the resources stay behind, and the organizer has nothing to read again.
    pc.prompts.chooseFile(chosen);
    pc.prompts.answer(Answer::Yes);
    pc.prompts.answer(Answer::No);
    test::click(*editor, "BtImportar");
    EXPECT_EQ(pc.prompts.take().size(), 2);
    EXPECT_EQ(laidOutSubLeft.size(), 2);
    EXPECT_EQ(resources->count(), 1);
    // A store without resources asks only the first question.
    pc.station.open(chosen).execute("DELETE FROM Recursos");
    pc.prompts.chooseFile(chosen);
    pc.prompts.answer(Answer::Yes);
    test::click(*editor, "BtImportar");
    EXPECT_EQ(pc.prompts.take().size(), 1);
    EXPECT_EQ(laidOutSubLeft.size(), 3);
}

// One editor goes through three attempts in turn, and the state is compared once at the end. The
// damaged store comes last because dropping its table spoils it for the other attempts.
TEST_F(EditorImport, ADamagedStoreTheStoreInUseOrARefusalChangeNothing) {
    open();
    const QByteArray before = own();
    // The store in use: not a word.
    pc.prompts.chooseFile(layoutStorePath(pc.station.folder()));
    test::click(*editor, "BtImportar");
    // The question refused.
    pc.prompts.chooseFile(chosen);
    pc.prompts.answer(Answer::No);
    test::click(*editor, "BtImportar");
    // Clears the refused question, so that the count below covers the last attempt alone.
    pc.prompts.take();
    // A store without its clock pane.
    pc.station.open(chosen).execute("DROP TABLE Crono");
    pc.prompts.chooseFile(chosen);
    pc.prompts.answer(Answer::Yes);
    test::click(*editor, "BtImportar");
    const std::vector<Message> shown = pc.prompts.take();
    // The first message is the question that was answered Yes, the second the error.
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[1].severity, Severity::Critical);
    EXPECT_TRUE(shown[1].text.startsWith("Unable to import data."));

    // Confirming the question is not enough to touch anything: a missing table leaves neither a
    // changed store nor a backup behind.
    EXPECT_EQ(own(), before);
    EXPECT_FALSE(QFileInfo::exists(layoutBackupPath(pc.station.folder())));
    EXPECT_EQ(shownSubLeft(), 10000);
    EXPECT_TRUE(laidOutSubLeft.empty());
}

TEST_F(EditorImport, AStoreThatCannotBeReadIsReportedAndTheEditorOpensAllTheSame) {
    QFile store(layoutStorePath(pc.station.folder()));
    ASSERT_TRUE(store.open(QFile::WriteOnly));
    // Plain text in place of a database header makes the store unreadable. It is written before
    // open(), since the editor reads the store as it opens.
    store.write(QByteArray(4096, 'x'));
    store.close();
    open();
    const std::vector<Message> shown = pc.prompts.take();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].severity, Severity::Critical);
    EXPECT_EQ(test::find<LayoutGrid>(*editor, "SgLlistat").recordCount(), 0);
}

TEST_F(EditorImport, OnTheScorePaneTheScoreGridIsReadAgainAndApplied) {
    pc.station.open(chosen).execute("UPDATE Notes SET Left = 1234 WHERE NomObjecte = 'NF'");
    std::vector<LayoutTable> laidOut;
    // open() is not used because its callback expects the list table, while this pane must apply
    // Notes.
    editor.emplace(
        desktop, LayoutEditorHost{.shown = Pane::PnLocal, .apply = [&](LayoutTable table, const LayoutRows&) {
                                      laidOut.push_back(table);
                                  }});
    editor->show();
    test::find<QTabWidget>(*editor, "TbOpcions").setCurrentIndex(int(EditorTab::General));
    EXPECT_FALSE(editor->listTab());
    pc.prompts.chooseFile(chosen);
    pc.prompts.answer(Answer::Yes);
    pc.prompts.answer(Answer::No);
    test::click(*editor, "BtImportar");
    pc.prompts.take();
    // Place 13 is the 'NF' row changed above. The grid is checked here and the store below, since
    // either could be left behind without the other.
    EXPECT_EQ(editor->SgNotes().value(13, ColLeft).toInt(), 1234);
    EXPECT_EQ(laidOut, std::vector{LayoutTable::Notes});
    EXPECT_EQ(readLayout(pc.station.folder(), pc.station.access(), LayoutTable::Notes).at(13).Left, 1234);
}

} // namespace
} // namespace brivol::scoreboard

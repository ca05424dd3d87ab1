/*
 * Imports two group entries from a second database through the organizer's menu and its import
 * window, and compares the list with what the competition's file then holds.
 */
#include "organizer_test.h"
#include "samples/sample_entries.h"

namespace brivol::organizer {
namespace {

class ImportFromOrganizer : public OrganizerTest {};

TEST_F(ImportFromOrganizer, TheListShowsTheImportedEntriesRenumbered) {
    samples::addEntry(file, {"Carla"});
    DatabaseAccess keyless;
    keyless.unencrypted = true;
    const QString copy = pc.path("copy.mdb");
    Database::create(copy, keyless, [](Database& source) {
        source.execute("CREATE TABLE Altes (Nom TEXT, Club TEXT, Grup BOOLEAN)");
        // Both rows carry -1 in Grup and both end up as groups, with a Conjunt that is not zero.
        source.execute("INSERT INTO Altes VALUES ('Reus A', 'Reus', -1), ('Vic B', 'Vic', -1)");
    });
    open();
    EXPECT_EQ(pc.state().Composicio, Composition::Individuals);
    ASSERT_TRUE(action("MnuFitxerImportar").isEnabled());
    EXPECT_EQ(action("MnuFitxerImportar").text(), "I&mport Gymnasts");

    // Set up before the trigger, because the handler has to work the window while the menu command
    // is still running.
    modals.expect("Importar", [&](QWidget& window) {
        pc.prompts.chooseFile(copy);
        test::click(window, "BtExaminar");
        test::choose(window, "CbCamp(2)", "(None)");
        test::choose(window, "CbCamp(3)", "Club");
        test::click(window, "BtImportar");
        EXPECT_EQ(pc.prompts.takeText(), "Registered 2 gymnasts - groups.\t\n");
        EXPECT_EQ(listed(), "Carla,Reus A,Vic B") << "Read again while the window is still open";
        test::click(window, "BtSortir");
    });
    trigger("MnuFitxerImportar");
    EXPECT_EQ(listed(), "Carla,Reus A,Vic B");
    EXPECT_EQ(listed(NumberColumn), stored("SELECT Dorsal FROM gim ORDER BY Cognoms"));
    EXPECT_EQ(stored("SELECT Club FROM gim WHERE Conjunt <> 0 ORDER BY Cognoms"), "Reus,Vic");
    // Carla is an individual and the two imported entries are groups, so the composition moves
    // from Individuals to Both.
    EXPECT_EQ(pc.state().Composicio, Composition::Both);
}

} // namespace
} // namespace brivol::organizer

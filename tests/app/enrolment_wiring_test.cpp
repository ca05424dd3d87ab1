/*
 * Drives the enrolment of a gymnast from the general lists into a competition file picked in the
 * enrolment dialog, then checks which file received the rows and which one is open. The fixture
 * fills the general database, opens one competition and leaves a second one unopened on disk. Each
 * dialog script is queued before the action that opens its window, and the results are read back
 * through SQL.
 */
#include "app/main_window_fixture.h"
#include "lists/windows/lists_window.h"
#include "support/shown_rows.h"

#include <QLabel>

namespace brivol {
namespace {

using namespace test;

class EnrolmentTarget : public MainWindowFixture {
protected:
    EnrolmentTarget() {
        general.insert("Categoria",
                       {{"Categoria", "Junior"}, {"Rit", true}, {"DesCorI", "1"}, {"DesAroI", "1"}});
        general.insert("Gimnasta", {{"licencia", 1},
                                    {"Gimnasta", "Roca, Pia"},
                                    {"Nom", "Pia"},
                                    {"Cognom1", "Roca"},
                                    {"Categoria", "Junior"},
                                    {"Rit", true}});
        // The open file starts with an entry of its own, passing at 5 and 9, so added or
        // renumbered rows would show up when the order is read back as "5 9".
        openNew("Open.mdb", [](Database& file) {
            file.insert("gim", {{"Cognoms", "Ada"}, {"Dorsal", 10}});
            for (const int OrdrePas : {5, 9})
                file.insert("Rot", {{"Nom", "Ada"}, {"Num", 10}, {"OrdrePas", OrdrePas}, {"Rotacio", 1}});
        });
        samples::createCompetition(other, pc.station.access());
    }

    /// Enrols Pia through the lists into the file chosen with `BtExaminar`, answering `leaveOpen`.
    void enrolIntoOther(Answer leaveOpen) {
        modals.expect("Form7", [&](QWidget& lists) {
            // Queued from inside the first script, because the dialog appears during `enrol()`
            // below.
            modals.expect("IncriureGim", [&](QWidget& dialog) {
                pc.prompts.chooseFile(other);
                pc.prompts.answer(leaveOpen);
                click(dialog, "BtExaminar");
                EXPECT_EQ(pc.prompts.lastFileRequest.title, "Open Competition");
                EXPECT_EQ(find<QLabel>(dialog, "LbCompe").text(), "OTHER.MDB");
                click(dialog, "BtInscriure");
            });
            // The cast is unchecked, so the window announced as Form7 must really be a
            // `lists::Form7`.
            auto& window = static_cast<lists::Form7&>(lists);
            window.grid().setSelected(0);
            window.enrol();
            window.close();
        });
        trigger(mainWindow, "MnuFitxerFitxer");
    }

    // Both members are initialised before the constructor body, which already uses them, and after
    // the base fixture has set up `pc`.
    Database& general = pc.station.general();
    const QString other = pc.path("Other.mdb");
};

TEST_F(EnrolmentTarget, AnotherFileReceivesTheEntriesAndTheOpenOneStaysAsItWas) {
    pc.state().Composicio = Composition::Groups;
    enrolIntoOther(Answer::No);
    EXPECT_EQ(pc.state().Composicio, Composition::Groups);
    EXPECT_TRUE(pc.prompts.takeText().contains("DO YOU WANT TO LEAVE OPENED THIS COMPETITION ?"));
    EXPECT_EQ(pc.state().NomBaseDades, pc.path("Open.mdb"));
    EXPECT_EQ(shownRows(pc.station.competition(), "SELECT OrdrePas FROM Rot ORDER BY OrdrePas"), "5 9");
    Database target = pc.station.open(other);
    EXPECT_EQ(shownRows(target, "SELECT Dorsal, Cognoms FROM gim"), "10|Roca, Pia");
    // A bar separates columns and a space separates rows: pass 1 on apparatus 1, then pass 2 on
    // apparatus 2.
    EXPECT_EQ(shownRows(target, "SELECT OrdrePas, Aparell FROM Rot ORDER BY OrdrePas"), "1|1 2|2");
}

TEST_F(EnrolmentTarget, AYesMakesTheChosenFileTheOpenOne) {
    enrolIntoOther(Answer::Yes);
    pc.prompts.take();
    EXPECT_EQ(pc.state().NomBaseDades, other);
    EXPECT_EQ(shownRows(pc.station.competition(), "SELECT Cognoms FROM gim"), "Roca, Pia");
}

TEST_F(EnrolmentTarget, UnderTheOrganizerTheOpenFileIsKeptWithoutAQuestion) {
    pc.prompts.chooseFile(other);
    EXPECT_EQ(mainWindow.chooseEnrolmentTarget(false), other);
    EXPECT_EQ(pc.state().NomBaseDades, pc.path("Open.mdb"));
    // A consultation is no target.
    pc.newConsultation("Season.mdb");
    const QString season = pc.state().NomBaseDades;
    // The new consultation has become the open file, so the competition is opened again first.
    open(pc.path("Open.mdb"));
    pc.prompts.chooseFile(season);
    // A refusal comes back as an empty path, with the reason in a message.
    EXPECT_EQ(mainWindow.chooseEnrolmentTarget(true), "");
    EXPECT_TRUE(pc.prompts.takeText().contains("QUERY"));
}

} // namespace
} // namespace brivol

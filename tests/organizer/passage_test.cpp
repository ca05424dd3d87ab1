/*
 * Draws an order of passage from the organizer's menu, through its chain of dialogs, and checks
 * what is stored and what the organizer then offers. One helper answers the three dialogs, and
 * each test supplies the part that fills in the schedule. The last test covers a file that cannot
 * be read.
 */
#include "organizer_test.h"

#include <QComboBox>
#include <QTabWidget>

namespace brivol::organizer {
namespace {

class OrganizerPassage : public OrganizerTest {
protected:
    /// Draws an order of passage in two subdivisions from the organizer, `schedule` filling in their
    /// schedule, and saves it.
    void drawInTwoSubdivisions(const std::function<void(QWidget&)>& schedule) {
        // All three dialogs are set up before the trigger, since they open one after another while
        // that single call is running.
        modals.expect("Form25", [](QWidget& draw) {
            test::find<QComboBox>(draw, "CbSub").setCurrentText("2");
            test::click(draw, "BtSorteig");
        });
        modals.expect("Horari", schedule);
        modals.expect("Form21", [&](QWidget& order) {
            // Both answers are queued before the buttons are pressed, because the questions come
            // up during the presses.
            pc.prompts.answer(Answer::Yes);
            pc.prompts.answer(Answer::Yes);
            for (const char* button : {"StFormat(7)", "StFormat(8)", "StFormat(11)"})
                test::trigger(order, button);
        });
        trigger("MnuFitxerRotacio");
    }
};

TEST_F(OrganizerPassage, ADrawnOrderWithItsScheduleLetsMarksBeTaken) {
    samples::addCategory(file, "Junior", {Apparatus::Aro, Apparatus::Cinta});
    samples::addJudges(file, 1, 1, 1);
    for (const char* name : {"Ana", "Bea", "Cloe", "Dana"})
        samples::addEntry(file, {.Cognoms = name, .Club = "Vic", .Conjunt = name[0] == 'D'});
    // Dana is the one group among three individuals, and without an order marks cannot be taken
    // yet.
    open();
    EXPECT_FALSE(action("TbManten(11)").isEnabled());

    drawInTwoSubdivisions([](QWidget& schedule) {
        test::type(schedule, "9.30\n2\n11.00\n3");
        test::click(schedule, "BtSortir");
    });

    // Subdivision and then apparatus: 12 is the hoop in the first subdivision, 25 the ribbon in
    // the second. Four entries on two apparatus make eight rows.
    EXPECT_EQ(stored("SELECT Subdivisio || Aparell FROM Rot ORDER BY OrdrePas"), "12,12,15,15,22,22,25,25");
    EXPECT_EQ(stored("SELECT HE FROM Horari ORDER BY Subdivisio"), "9:30,11:00");
    EXPECT_TRUE(action("TbManten(11)").isEnabled());
}

TEST_F(OrganizerPassage, TheScoreboardTabListsTheSubdivisionsOfTheOrderJustMade) {
    samples::addCategory(file, "Junior", {Apparatus::Aro});
    for (const char* name : {"Ana", "Bea"})
        samples::addEntry(file, {.Cognoms = name, .Club = "Vic"});
    pc.settings.set("LlistatCompe/Monitor", 1);
    pc.settings.set("LlistatCompe/Editor", 1);
    open();
    // The tab is already in front, with an empty list, when the order is made, so the list has to
    // be refilled on the spot.
    test::find<QTabWidget>(*window, "PnClas").setCurrentIndex(int(SideTab::Scoreboard));
    test::processEvents();
    const auto& subdivisions = test::find<QComboBox>(*window, "CbSubdi");
    EXPECT_EQ(subdivisions.count(), 0);

    drawInTwoSubdivisions([](QWidget& schedule) { test::click(schedule, "BtSortir"); });

    ASSERT_EQ(stored("SELECT DISTINCT Subdivisio FROM Rot ORDER BY Subdivisio"), "1,2");
    ASSERT_EQ(subdivisions.count(), 2);
    EXPECT_EQ(subdivisions.itemText(1), "2 Subdivision");
    EXPECT_TRUE(subdivisions.isEnabled());
}

TEST_F(OrganizerPassage, AnOrderThatCannotBeReadIsNotOpened) {
    samples::addEntry(file, {"Ana"});
    open();
    // Taken after open(), so that the list loads normally and reading the order is what fails.
    const test::FileLock otherComputer(file, test::FileLock::Blocks::Everyone);
    trigger("TbManten(7)");
    EXPECT_EQ(pc.prompts.take().size(), 1U);
}

} // namespace
} // namespace brivol::organizer

/*
 * Checks that the three team sizes stay ordered, with gymnasts at least as many as those
 * competing, and those at least as many as the scores counted. Each case starts from 5, 4, 3,
 * changes one box by typing or spinning, and reads back all the sizes.
 */
#include "ui/team_size_boxes.h"

#include "support/windows/window_test.h"
#include "ui/window.h"

namespace brivol::ui {
namespace {

using namespace test;
using Use = TeamSizeBoxes::Use;

class TeamSizeBoxesTest : public WindowTest {
protected:
    /// Shows 5 gymnasts, 4 competing and 3 scores counted.
    TeamSizeBoxes& show(Window& window, Use use) {
        auto* boxes = new TeamSizeBoxes(pc.station, use);
        (new QVBoxLayout(&window))->addWidget(boxes);
        boxes->setSizes({5, 4, 3});
        window.show();
        return *boxes;
    }
};

TEST_F(TeamSizeBoxesTest, LeavingABoxKeepsTheSizesInOrder) {
    // These differ from the 5 and 3 shown, so a result reveals whether it came from the stored
    // state.
    pc.state().GimnastesEquip = 6;
    pc.state().NotesEquip = 2;
    // Under Options a 0 brings back the stored size, 6 or 2; under NewCompetition it becomes the
    // neighbouring 4 and the focus stays. Too many scores raise the competing number: 9 is cut to
    // 5 and lifts 4 to 5.
    const struct {
        Use use;
        const char* box;
        const char* typed;
        TeamSizes expected;
        const char* focused;
    } cases[] = {
        {Use::Options, "TxEquip", "2", {4, 4, 3}, "TxEquipParti"},
        {Use::Options, "TxEquip", "0", {6, 4, 3}, "TxEquipParti"},
        {Use::Options, "TxEquipParti", "9", {5, 5, 3}, "TxEquipNota"},
        {Use::Options, "TxEquipParti", "1", {5, 3, 3}, "TxEquipNota"},
        {Use::Options, "TxEquipNota", "9", {5, 5, 5}, "TxEquip"},
        {Use::Options, "TxEquipNota", "0", {5, 4, 2}, "TxEquip"},
        {Use::NewCompetition, "TxEquip", "0", {4, 4, 3}, "TxEquip"},
        {Use::NewCompetition, "TxEquipNota", "0", {5, 4, 4}, "TxEquipNota"},
        {Use::NewCompetition, "TxEquipNota", "5", {5, 5, 5}, "TxEquipParti"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << each.box << " = " << each.typed);
        Window window(desktop, "Window");
        const TeamSizeBoxes& boxes = show(window, each.use);
        fill(window, each.box, QString(each.typed) + u'\t');
        EXPECT_TRUE(boxes.sizes() == each.expected);
        EXPECT_EQ(focusedName(window), each.focused);
    }
}

TEST_F(TeamSizeBoxesTest, SpinButtonsStopAtTheNeighbouringSizes) {
    Window window(desktop, "Window");
    const TeamSizeBoxes& boxes = show(window, Use::Options);
    const auto spin = [&](const char* arrow) {
        // Six clicks are more than any of the limited boxes needs to reach its stop.
        for (int times = 0; times < 6; ++times)
            click(window, arrow);
        return boxes.sizes();
    };
    // The order matters, as each result is the next start. The competing number stops at 5
    // gymnasts, then at 3 scores; the scores climb past that 3 to 5 and fall to 1, not 0. Gymnasts
    // meet no limit: 5 + 6 = 11.
    EXPECT_EQ(spin("VsEquipPartiUp").ParticipantsEquip, 5);
    EXPECT_EQ(spin("VsEquipPartiDown").ParticipantsEquip, 3);
    EXPECT_EQ(spin("VsEquipNotaUp").NotesEquip, 5);
    EXPECT_EQ(spin("VsEquipNotaDown").NotesEquip, 1);
    EXPECT_EQ(spin("VsEquipUp").GimnastesEquip, 11);
}

} // namespace
} // namespace brivol::ui

/*
 * Places one entry in a stored order and checks where her rotations land. BuscarRotacio() lists
 * the positions for a starting place, the chosen item names a neighbour, and
 * RecalcularOrdredePas() writes her rows beside that neighbour in each rotation. The tests compare
 * the stored order before and after, including results already given.
 */
#include "entries/passage/placing.h"

#include "passage_fixture.h"

namespace brivol::entries {
namespace {

using enum Apparatus;

class Placing : public PassageTest {
protected:
    Placing() { enter("ABCD"); }

    /// Places D, who performs rope, ball and ribbon, at an item of the position list.
    void placeD(int Subdivisio, Apparatus apparatus, int item) {
        const StartingPlace start{Subdivisio, apparatus};
        // Starting on ball, her three apparatus go round as ball, ribbon, rope, that is 3 5 1.
        // Item 0 lies before the first entry, item 1 after the first, and -1 stands for no
        // neighbour.
        RecalcularOrdredePas(competition, {{4, "D", "Vic", "Junior"},
                                           "School",
                                           {Corda, Pilota, Cinta},
                                           start,
                                           BuscarRotacio(competition, start, 4).neighbourAt(item)});
    }
};

TEST_F(Placing, PutsEachRotationNextToTheNeighbour) {
    // Where the neighbour has no further rotation, D's remaining rows go to the end of the
    // subdivision, as in D3 A1 B1 B2 D5 D1. If D was already in the order, her old rows move and
    // are not doubled, even from another subdivision.
    const struct {
        const char* before;
        int Subdivisio;
        int item;
        const char* after;
    } cases[]{
        {"", 0, -1, "D3 D5 D1"},
        {"[1] A1 A2", 2, -1, "[1] A1 A2 [2] D3 D5 D1"},
        {"A1 [2] B1 [3] C1", 1, -1, "A1 [1] D3 D5 D1 [2] B1 [3] C1"},
        {"[1] A1 B1 A2 B2 A3 B3 [2] C1", 1, 0, "[1] D3 A1 B1 D5 A2 B2 D1 A3 B3 [2] C1"},
        {"[1] A1 B1 A2 B2 A3 B3 [2] C1", 1, 2, "[1] A1 B1 D3 A2 B2 D5 A3 B3 D1 [2] C1"},
        {"[1] A1 A2 A3", 1, 1, "[1] A1 D3 A2 D5 A3 D1"},
        {"[1] A1 B1 B2 [2] C1", 1, 0, "[1] D3 A1 B1 B2 D5 D1 [2] C1"},
        {"[1] D1 A1 D3 A2 D5 A3", 1, 1, "[1] A1 D3 A2 D5 A3 D1"},
        {"[1] A1 [2] D1 D3 D5", 2, 0, "[1] A1 [2] D3 D5 D1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        // The cases share one database, so the rows of the previous case must go first.
        competition.execute("DELETE FROM Rot");
        store(c.before);
        placeD(c.Subdivisio, Pilota, c.item);

        EXPECT_EQ(stored(), c.after);
        int position = 0;
        for (const StoredPerformance& row : readStoredOrder(competition))
            EXPECT_EQ(row.OrdrePas, ++position);
        EXPECT_THAT(
            competition.queryTexts("SELECT Rotacio || Institucio FROM Rot WHERE Num = 4 ORDER BY OrdrePas"),
            testing::ElementsAre("1School", "2School", "3School"));
        EXPECT_EQ(startingPlaceOf(competition, 4), (StartingPlace{c.Subdivisio, Pilota}));
    }
}

TEST_F(Placing, PreselectsHerOwnPlaceOrTheEndOfThoseWhoStartLikeHer) {
    store("[1] A2 B2 C3 A3 B3 C4 [2] D2");
    const auto preselected = [&](int Subdivisio, Apparatus apparatus, int Num) {
        const PositionList list = BuscarRotacio(competition, {Subdivisio, apparatus}, Num);
        return std::pair{list.preselected, list.itemCount()};
    };
    // A, B and C start in subdivision 1, which makes four positions. A and B start on hoop, so a
    // newcomer goes after B, at 2. Nobody starts on ribbon, so there the end, 3, is proposed.
    EXPECT_EQ(preselected(1, Aro, 0), std::pair(2, 4));
    EXPECT_EQ(preselected(1, Cinta, 0), std::pair(3, 4));
    // B herself is not counted, which leaves A and C and three positions, and her own place is
    // after A.
    EXPECT_EQ(preselected(1, Pilota, 2), std::pair(1, 3));
    EXPECT_EQ(preselected(2, Aro, 4), std::pair(0, 1));
    // A subdivision with nobody in it offers no positions and no preselection.
    EXPECT_EQ(preselected(3, Aro, 4), std::pair(-1, 0));
}

TEST_F(Placing, LosesNeitherResultsNorRows) {
    store("[1] D1 A1 D2 A2 D3 A3");
    competition.execute("UPDATE Rot SET TOTAL = '12.000' WHERE Num = 4 AND Aparell < 3");

    test::failWrites(competition, "Rot");
    EXPECT_TRUE(test::failureOf([&] { placeD(1, Pilota, 1); }));
    test::allowWrites(competition, "Rot");
    // D does not perform apparatus 6, so this starting place leaves the order untouched.
    placeD(1, Mans, 1);
    EXPECT_EQ(stored(), "[1] D1 A1 D2 A2 D3 A3");

    placeD(1, Pilota, 1);
    // Hoop is not among her three apparatus, but D2 has a total and therefore stays. D1 moves to
    // the end and takes its total along.
    EXPECT_EQ(stored(), "[1] A1 D3 D2 A2 D5 A3 D1");
    EXPECT_EQ(column("ifnull(TOTAL, '-')"), "- - 12.000 - - - 12.000");
}

} // namespace
} // namespace brivol::entries

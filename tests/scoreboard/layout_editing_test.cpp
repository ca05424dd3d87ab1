/*
 * Checks the rules for editing a stored layout without a window: saving a pane's rows and its time
 * together, restoring defaults, choosing a screen ratio, and offering the stored time among the
 * choices. The saving tests write through savePane and then read the store afresh, so they compare
 * what reached the file and not what was passed in. Rows are matched by their place in the table,
 * which is why so many checks use fixed row numbers. The remaining tests work on values in memory
 * or on the settings.
 */
#include "scoreboard/layout_editing.h"
#include "support/test_computer.h"

#include <gtest/gtest.h>

namespace brivol::scoreboard {
namespace {

// Starts each test from a newly generated store, so the built-in layout is the known state before
// an edit.
class LayoutEditingTest : public testing::Test {
protected:
    LayoutEditingTest() { generateLayoutStore(pc.station.folder(), pc.station.access()); }

    LayoutRows stored(LayoutTable table) {
        return readLayout(pc.station.folder(), pc.station.access(), table);
    }
    // The table decides which setting takes the seconds: Notes goes to IntervalTimeGo and Crono to
    // IntervalCrono.
    void save(LayoutTable table, const LayoutRows& rows, int seconds = 30) {
        savePane(pc.station.folder(), pc.station.access(), pc.settings, table, rows, seconds);
    }

    test::TestComputer pc;
};

// Covers in one save what is taken over, what an empty value turns into, and which names are
// protected.
TEST_F(LayoutEditingTest, SavesTheEditedRowsOverTheLiveOnesByTheirPlace) {
    LayoutRows rows = stored(LayoutTable::Notes);
    rows[1].Left = 4321;
    rows[1].Font = "DejaVu Serif";
    rows[1].Llarg = 99;
    rows[2].Font = std::nullopt;   // An empty font keeps the stored face.
    rows[0].Font = "DejaVu Serif"; // A picture has none.
    rows[3].Left = std::nullopt;   // An empty place is 0.
    rows[8].CFons = 255;
    rows[13].NomObjecte = "Something else"; // Only a free text's key is its own.
    rows[19].NomObjecte = "Good luck, O'Hara";
    rows[20].NomObjecte.clear();
    save(LayoutTable::Notes, rows, 45);

    const LayoutRows after = stored(LayoutTable::Notes);
    // The count stays at 23: a save updates rows in place and adds none.
    ASSERT_EQ(after.size(), 23);
    EXPECT_EQ(after[1].Left, 4321);
    EXPECT_EQ(after[1].Font, "DejaVu Serif");
    EXPECT_EQ(after[1].Llarg, 99);
    EXPECT_EQ(after[2].Font, "Arial Narrow");
    EXPECT_EQ(after[0].Font, std::nullopt);
    EXPECT_EQ(after[3].Left, 0);
    EXPECT_EQ(after[8].CFons, 255);
    // Row 13 is a fixed element, so its new name is dropped and the key that other code looks it
    // up by survives.
    EXPECT_EQ(after[13].NomObjecte, "NF");
    EXPECT_EQ(after[19].NomObjecte, "Good luck, O'Hara");
    // A free text cannot be stored without words; clearing it leaves the name it had.
    EXPECT_EQ(after[20].NomObjecte, "Free Text 2");
    EXPECT_EQ(pc.settings.text("Pantalla/IntervalTimeGo"), "45");
}

TEST_F(LayoutEditingTest, AFailedSaveWritesNeitherTheRowsNorTheTime) {
    LayoutRows rows = stored(LayoutTable::Crono);
    rows[1].Left = 1;
    // The clock table has four rows, so this fifth one has no place to go.
    rows.push_back(rows[0]); // More rows than the store holds: the rest is not written.
    Database other = Database::open(layoutStorePath(pc.station.folder()), pc.station.access());
    {
        // The lock is held through a second connection and released at the end of the block, so
        // the same save can succeed afterwards.
        const test::FileLock lock(other);
        EXPECT_THROW(save(LayoutTable::Crono, rows, 60), DatabaseError);
    }
    // Rows and time stand or fall together: with the store locked, the setting must not run ahead
    // of the layout.
    EXPECT_EQ(stored(LayoutTable::Crono), builtInLayout(LayoutTable::Crono));
    EXPECT_EQ(pc.settings.text("Pantalla/IntervalCrono"), "");

    save(LayoutTable::Crono, rows, 60);
    EXPECT_EQ(stored(LayoutTable::Crono).size(), 4);
    EXPECT_EQ(stored(LayoutTable::Crono)[1].Left, 1);
    EXPECT_EQ(pc.settings.text("Pantalla/IntervalCrono"), "60");

    // With the file gone the save has to fail, not report success on a store that is no longer
    // there.
    QFile::remove(layoutStorePath(pc.station.folder()));
    EXPECT_THROW(save(LayoutTable::Crono, rows), DatabaseError);
}

// With 'NF' deleted, the rows behind it move up by one, so place 13 holds another element. Saving
// by place would then write the final score's position into the wrong row, and the whole save is
// refused, time included.
TEST_F(LayoutEditingTest, ASaveIntoATableWhoseRowsAreOutOfTheirPlacesWritesNothing) {
    Database::open(layoutStorePath(pc.station.folder()), pc.station.access())
        .execute("DELETE FROM Notes WHERE NomObjecte = 'NF'");
    const LayoutRows before = stored(LayoutTable::Notes);
    LayoutRows rows = before;
    rows[13].Left = 1; // The final score's place, which the next element's row now holds.
    EXPECT_THROW(save(LayoutTable::Notes, rows, 45), DatabaseError);
    EXPECT_EQ(stored(LayoutTable::Notes), before);
    EXPECT_EQ(pc.settings.text("Pantalla/IntervalTimeGo"), "");
}

// SQLite's data_version changes for a connection when a different connection commits to the file.
// The value therefore has to be read twice through the same open connection, while the save uses
// its own.
TEST_F(LayoutEditingTest, SavingWhatIsStoredWritesNothing) {
    const QString path = layoutStorePath(pc.station.folder());
    Database store = Database::open(path, pc.station.access());
    const qint64 before = store.queryRow("PRAGMA data_version")->valueOrNull("data_version").toInt64();
    save(LayoutTable::Notes, stored(LayoutTable::Notes));
    EXPECT_EQ(store.queryRow("PRAGMA data_version")->valueOrNull("data_version").toInt64(), before);
}

TEST_F(LayoutEditingTest, DefaultsRestoreTheElementsAndLeaveTheFreeTextsTheirWords) {
    // The rows start from the 4:3 layout and are restored to 16:10, so a restore that ignored the
    // ratio would show.
    LayoutRows rows = builtInLayout(LayoutTable::Notes, Ratio::FourThree);
    for (LayoutRow& row : rows) {
        row.Left = 1;
        row.CFons = 255;
    }
    rows[19].NomObjecte = "Welcome";
    rows[20].NomObjecte = "Sponsor";
    const LayoutRows restored = withDefaults(LayoutTable::Notes, rows, Ratio::SixteenTen);
    const LayoutRows builtIn = builtInLayout(LayoutTable::Notes, Ratio::SixteenTen);
    // Rows 0 to 18 are the fixed elements and must equal the built-in ones in full.
    for (int row = 0; row < 19; ++row)
        EXPECT_EQ(restored[row], builtIn[row]) << row;
    EXPECT_EQ(restored[13].Left, 20500);
    EXPECT_EQ(restored[6].Visible, false); // The group's club.
    EXPECT_EQ(restored[19].NomObjecte, "Welcome");
    // The first free text keeps its words and its place but gets the default colours: CFons goes
    // from 255 back to 4194304, while Left stays 1.
    EXPECT_EQ(restored[19].Left, 1);
    EXPECT_EQ(restored[19].CFons, 4194304);
    EXPECT_EQ(restored[19].CFont, 16777215);
    // The second free text is left entirely as it was, with its CFons of 255.
    EXPECT_EQ(restored[20], rows[20]);

    LayoutRows clock = builtInLayout(LayoutTable::Crono);
    clock[1].Left = 7;
    clock[3].NomObjecte = "Warm-up";
    clock[3].CFons = 0;
    // The clock follows the same rule: element 1 gets its Left back, from 7 to 3900, and the free
    // text in row 3 changes colour but not words.
    const LayoutRows clockRestored = withDefaults(LayoutTable::Crono, clock, Ratio::FourThree);
    EXPECT_EQ(clockRestored[1].Left, 3900);
    EXPECT_EQ(clockRestored[3].NomObjecte, "Warm-up");
    EXPECT_EQ(clockRestored[3].CFons, 4194304);
}

TEST_F(LayoutEditingTest, TheRatioIsTheOnePickedThenTheStoredOneThenTheLastUsed) {
    RatioChoice choice;
    const QString key = "Pantalla/ResolucioNotes";
    // Nothing was picked and nothing is stored, so the choice falls back to its starting ratio.
    // The -1 is a box without a selection.
    EXPECT_EQ(choice.take(pc.settings, key, -1), Ratio::FourThree);
    // A pick that the question refused takes nothing, and counts at the next defaults.
    choice.picked();
    EXPECT_EQ(choice.take(pc.settings, key, 2), Ratio::SixteenTen);
    EXPECT_EQ(pc.settings.text(key), "2");
    pc.settings.set(key, "1");
    // The pick was used up by the previous call, so the stored "1" now wins although the box still
    // stands at 2.
    EXPECT_EQ(choice.take(pc.settings, key, 2), Ratio::SixteenNine);
    pc.settings.set(key, "7");
    // A stored number that stands for no ratio gives no result; it does not fall back to the ratio
    // used last.
    EXPECT_EQ(choice.take(pc.settings, key, 2), std::nullopt);
}

TEST_F(LayoutEditingTest, AStoredTimeIsAmongTheChoices) {
    // From 5 to 95 in steps of 5 makes 19 choices, and both ends are included.
    const QStringList choices = secondsChoices(5, 95, 5);
    ASSERT_EQ(choices.size(), 19);
    EXPECT_EQ(choices.front(), "5");
    EXPECT_EQ(choices.back(), "95");
    struct Case {
        const char* stored;
        int shown;
        int count;
    };
    // A time outside the steps is inserted in numeric order. For "42", the entries 5 to 40 fill
    // places 0 to 7, so it lands at 8 and the count grows to 20; "120" goes behind 95 at place 19.
    // Text that is no number selects nothing and adds nothing.
    for (const Case& tried : {Case{"30", 5, 19},
                              {"42", 8, 20},
                              {"2", 0, 20},
                              {"120", 19, 20},
                              {"", -1, 19},
                              {"abc", -1, 19},
                              {" 30", 5, 19}}) {
        const TimeChoices result = withStored(choices, tried.stored);
        EXPECT_EQ(result.shown, tried.shown) << tried.stored;
        EXPECT_EQ(result.choices.size(), tried.count) << tried.stored;
        // A result of -1 is no valid index into the choices.
        if (result.shown >= 0) {
            EXPECT_EQ(result.choices[result.shown].toInt(), QString(tried.stored).trimmed().toInt());
        }
    }
}

// The words of a free text are the user's own and may match an element's name. "Go" is a picture
// at place 16, but at place 19 it is just text.
TEST_F(LayoutEditingTest, AFreeTextIsATextByItsPlace) {
    EXPECT_EQ(elementKind(LayoutTable::Notes, 16, "Go"), ElementKind::Picture);
    EXPECT_EQ(elementKind(LayoutTable::Notes, 19, "Go"), ElementKind::Text);
    EXPECT_EQ(elementKind(LayoutTable::Notes, 8, "Linia"), ElementKind::Line);
    EXPECT_EQ(elementKind(LayoutTable::Llistats, 0, "Aparell"), ElementKind::Picture);
    EXPECT_EQ(elementKind(LayoutTable::Crono, 1, "Crono"), ElementKind::Text);
}

} // namespace
} // namespace brivol::scoreboard

#include "scoring/acceptance.h"
#include "scoring/score_register.h"
#include "scoring/windows/register_view.h"
#include "support/windows/window_test.h"

#include <QScrollBar>

namespace brivol::scoring {
namespace {

using samples::addEntry;
using samples::addSheet;

/// A register of 30 sheets, of which 20 validated and numbered, and a terminal that shares the file.
class Register : public test::WindowTest {
protected:
    Register() {
        for (int Num = 1; Num <= 30; ++Num) {
            addEntry(file, {"Gymnast " + QString::number(Num)});
            sheets.push_back(addSheet(file, Num, Apparatus::Aro, {{"Subdivisio", 1}}));
        }
        for (int index = 0; index < 20; ++index)
            accept(file, index, "05.000");
        view.resize(900, 8 * view.uniformRowHeight());
        view.show();
        view.ActualitzarRegistreNotes();
    }

    void accept(Database& where, int index, const QString& TOTAL, bool numbered = true) {
        Marks marks{.TOTAL = TOTAL};
        marks.judges[Jury::D][0] = TOTAL;
        acceptSheet(where, {sheets.at(index), marks, numbered});
    }

    /// Each row on the screen reads as the file has it, and they follow one another as in the file.
    void expectShownAsStored() {
        const Rows stored = readRegister(file);
        const int first = view.rowAt(0);
        const int last = view.rowAt(view.viewport()->height() - 1);
        ASSERT_GE(first, 0);
        const auto start = std::ranges::find(stored, view.key(first), &Row::key);
        ASSERT_NE(start, stored.end());
        for (int row = first; row <= (last < 0 ? view.recordCount() - 1 : last); ++row) {
            const auto at = start + (row - first);
            ASSERT_NE(at, stored.end()) << row;
            EXPECT_EQ(view.key(row), at->key()) << row;
            for (int column = 0; column < view.columnCount(); ++column)
                EXPECT_EQ(view.value(row, column), (*at)[view.column(column).field]) << row << ' ' << column;
        }
    }

    /// Every row of the file is listed, in its place.
    void expectListedAsStored() {
        std::vector<RowKey> listed;
        for (const ui::GridRow& record : view.records())
            listed.push_back(record.key);
        std::vector<RowKey> stored;
        for (const Row& row : readRegister(file))
            stored.push_back(row.key());
        EXPECT_EQ(listed, stored);
    }

    Database& file = pc.newCompetition();
    std::vector<RowKey> sheets;
    RegisterView view{pc.station};
    Database terminal = pc.station.open(file.path());
};

TEST_F(Register, AfterAnotherComputersWritesTheRowsShownAreThoseOfTheFile) {
    accept(terminal, 20, "06.000");        // numbered 21, on top
    accept(terminal, 19, "07.000");        // shown, a new score
    accept(terminal, 18, "");              // shown, no longer validated
    tickSheet(terminal, sheets[1], true);  // out of view
    accept(terminal, 2, "08.000");         // out of view
    accept(terminal, 21, "09.000", false); // validated without a number: listed last
    accept(file, 22, "04.000");            // here, numbered 22
    view.ActualitzarRegistreNotesDacort(sheets[22]);

    EXPECT_EQ(view.currentRow(), 0);
    EXPECT_EQ(view.value(0, 0), 22);
    expectShownAsStored();

    view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum() / 2);
    expectShownAsStored();

    view.scrollToBottom();
    expectShownAsStored();
    expectListedAsStored();
}

TEST_F(Register, ASheetOfTheHighestNumberThatIsNoLongerValidatedLeavesTheList) {
    accept(terminal, 19, "");       // numbered 20, on top
    accept(terminal, 20, "06.000"); // numbered 21
    accept(file, 22, "04.000");     // here, numbered 22
    view.ActualitzarRegistreNotesDacort(sheets[22]);
    EXPECT_EQ(view.value(0, 0), 22);
    EXPECT_EQ(view.rowOf(sheets[19]), -1);
    expectShownAsStored();
    view.scrollToBottom();
    expectListedAsStored();
}

TEST_F(Register, NumbersGivenAfreshElsewhereAreListedAfresh) {
    terminal.execute("UPDATE Rot SET NumCon = NULL, Control = 0");
    accept(terminal, 5, "06.000");
    accept(file, 6, "07.000");
    view.ActualitzarRegistreNotesDacort(sheets[6]);
    EXPECT_EQ(view.recordCount(), 2);
    expectShownAsStored();
}

} // namespace
} // namespace brivol::scoring

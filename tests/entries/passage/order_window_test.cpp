/*
 * Drives the order window and its dialogs as a user would, by keys, clicks and menu actions, and
 * compares the grid with the database. open() stores an order and loads it into the window,
 * shown() reads the grid, and stored() tells what has really been saved. Prompts and modal dialogs
 * run inside the action that opens them, so answers and dialog handlers must be queued before that
 * action is triggered.
 */
#include "entries/windows/passage/draw_dialog.h"
#include "entries/windows/passage/order_window.h"
#include "ui/grid/grid.h"

#include "passage_fixture.h"

#include <QComboBox>
#include <QListWidget>
#include <QTest>

namespace brivol::entries {
namespace {

using namespace test;
using testing::HasSubstr;

class OrderWindow : public PassageTest {
protected:
    void open(const QString& order = {}) {
        store(order);
        // ASSERT_TRUE leaves only open(), not the test that called it.
        ASSERT_TRUE(window.CarregarOrdrePas());
        window.show();
        processEvents();
    }

    /// The list as brief() would give it, but with the first word of a header, and "*" on the current row.
    QString shown() const {
        QStringList words;
        for (int row = 0; row < grid.recordCount(); ++row) {
            QString word = grid.text(row, 2).section(u' ', 0, 0);
            // Apparatus 1 to 6 occupy columns 6 to 11, with an X under the one performed, so hoop
            // is column 7. A header has no X and shows just its first word.
            for (int apparatus = 1; apparatus <= 6; ++apparatus)
                word += grid.text(row, 5 + apparatus) == "X" ? QString::number(apparatus) : "";
            words << word + (row == grid.currentRow() && grid.isSelected(row) ? "*" : "");
        }
        return words.join(u' ');
    }

    void answer(std::initializer_list<Answer> answers) {
        for (const Answer answer : answers)
            pc.prompts.answer(answer);
    }
    std::string messages() { return pc.prompts.takeText().toStdString(); }

    void doubleClick(int row, int column) {
        const QPoint cell = grid.visualRect(grid.model()->index(row, column)).center();
        // Qt's double click event normally follows a first click, which also makes the row
        // current.
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell);
        QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, cell);
    }

    Form21 window{desktop};
    ui::Grid& grid = find<ui::Grid>(window, "GdRot");
};

TEST_F(OrderWindow, TheOrderIsTypedSearchedAndCorrectedFromTheKeyboard) {
    enter("AB");
    open();
    auto& CbSub = find<QComboBox>(window, "CbSub");
    emit CbSub.activated(1);
    // One of the twenty subdivisions is now in use and leaves the box.
    EXPECT_EQ(CbSub.count(), 19);

    // Enter on an empty field repeats the last number. After A2, B2 and A3 the first two add A4
    // and A5, and the third is refused.
    type(window, "1\n2\n1\n\n\n\n");
    EXPECT_EQ(messages(), "The gymnast 1 A it has assigned all the apparatuses.");
    // The x does not get into the number, since both messages speak of 9. Enter tries to insert it
    // and plus to search for it.
    type(window, "9x\n+");
    EXPECT_EQ(messages(), "The number 9 Does not exist.\nThe number 9 Does not exist.");
    EXPECT_EQ(pc.prompts.beeps, 1);
    EXPECT_EQ(shown(), "SECOND A2 B2 A3 A4 A5*");

    // The search goes to B2 and Down to A3, which Delete removes; the row that follows becomes
    // current.
    type(window, "2+");
    press(window, Qt::Key_Down);
    EXPECT_EQ(focusedName(window), "GdRot");
    press(window, Qt::Key_Delete);
    EXPECT_EQ(shown(), "SECOND A2 B2 A4* A5");
    press(window, Qt::Key_Up);
    // The number goes in below the current B2, as B3, since that is B's next apparatus.
    type(window, "2\n");
    // Column 6 is rope, which juniors do not perform, and row 0 is a header, so these two change
    // nothing. Column 10 is ribbon and turns B2 into B5.
    doubleClick(1, 6);
    doubleClick(0, 8);
    doubleClick(2, 10);
    EXPECT_EQ(shown(), "SECOND A2 B5* B3 A4 A5");
    // Everything so far has changed the window only.
    EXPECT_EQ(stored(), "");

    trigger(window, "StFormat(1)");
    EXPECT_EQ(stored(), "[2] A2 B5 B3 A4 A5");
    EXPECT_EQ(shown(), "SECOND A2 B5* B3 A4 A5");
    // Numbering skips the header: the sixth row of the grid is the fifth performance.
    EXPECT_EQ(grid.text(5, 0), "5");

    click(window, "ChCom(0)");
    // The combinations exclude each other, so checking the second clears the first.
    click(window, "ChCom(1)");
    EXPECT_EQ(readCombination(competition), Combination::Four);
    EXPECT_FALSE(find<QCheckBox>(window, "ChCom(0)").isChecked());
}

TEST_F(OrderWindow, AHeaderIsDeletedAloneOrWithItsRows) {
    enter("ABC");
    open("[1] A2 [2] B2 [3] C2");
    // The steps build on one another. Cancel changes nothing, Yes removes the first header with
    // A2, and No removes the second header but keeps B2.
    for (const auto& [reply, expected] : {std::pair{Answer::Cancel, "FIRST* A2 SECOND B2 THIRD C2"},
                                          {Answer::Yes, "SECOND* B2 THIRD C2"},
                                          {Answer::No, "B2* THIRD C2"}}) {
        answer({reply});
        press(window, Qt::Key_Delete);
        EXPECT_EQ(shown(), expected);
    }
    EXPECT_THAT(messages(), HasSubstr("to the second Subdivision ?"));
    // Only subdivision 3 is still in use, so the numbers of the two deleted headers are on offer
    // again.
    EXPECT_EQ(find<QComboBox>(window, "CbSub").count(), 19);
}

TEST_F(OrderWindow, ResultsAreErasedOnlyAfterTwoConfirmations) {
    enter("AB");
    open("A2");
    competition.execute("UPDATE Rot SET TOTAL = '12.000'");
    // The first answer is Yes in both rounds, so the second alone decides. Typing entry 2
    // beforehand gives the save a change to write.
    for (const Answer second : {Answer::No, Answer::Yes}) {
        type(window, "2\n");
        answer({Answer::Yes, second});
        trigger(window, "StFormat(1)");
        EXPECT_THAT(messages(), HasSubstr("There are 1 gymnasts with results"));
        EXPECT_EQ(countRowsWithResults(competition), second == Answer::No ? 1 : 0);
    }
}

TEST_F(OrderWindow, AFailedSaveKeepsTheWindowOpenWithItsChanges) {
    enter("A");
    open();
    type(window, "1\n\n\n\n");
    {
        // The lock lasts until the end of this block; closing again afterwards succeeds with the
        // same changes, without typing them anew.
        const FileLock otherComputer(competition);
        answer({Answer::Yes});
        trigger(window, "StFormat(11)");
        EXPECT_THAT(messages(), HasSubstr("Another computer"));
        EXPECT_TRUE(window.isVisible());
    }
    answer({Answer::Yes});
    trigger(window, "StFormat(11)");
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(stored(), "A2 A3 A4 A5");
    EXPECT_TRUE(pc.state().HiHaRotacions);
    EXPECT_EQ(pc.state().PeticioOrganitzador, OrganizerRequest::ShowScores);
}

TEST_F(OrderWindow, TheCheckDoesNotReloadOverChangesThatCouldNotBeSaved) {
    enter("AB");
    open("A2 A2");
    type(window, "2\n");
    // The trigger makes SQLite abort each insert into Rot, so the save that comes before the check
    // fails.
    competition.execute("CREATE TRIGGER Full BEFORE INSERT ON Rot BEGIN SELECT raise(ABORT, 'full'); END");
    answer({Answer::Yes});
    trigger(window, "StFormat(9)");
    EXPECT_THAT(messages(), HasSubstr("full"));
    // Had the check gone on, it would have removed one A2 and reloaded the list, losing the typed
    // B2.
    EXPECT_EQ(shown(), "A2 B2* A2");
}

TEST_F(OrderWindow, TheCheckRepairsTheListAndIsShownOnClosingWhenSomethingIsWrong) {
    enter("AB");
    open("A2 A3 A2 A4 A5");
    const auto expectCheck = [&](const QString& list, const char* line) {
        // The handler runs after expectCheck() has returned, so it copies the list name and the
        // line instead of referring to them.
        modals.expect("Form6", [=](QWidget& check) {
            EXPECT_THAT(find<QListWidget>(check, list).item(0)->text().toStdString(), HasSubstr(line));
            press(check, Qt::Key_Return);
        });
    };
    // The hoop is duplicated, and the first of the two rows stays because neither has a total.
    expectCheck("List3", "APPARATUS DUPLICATED HOOP");
    trigger(window, "StFormat(9)");
    EXPECT_EQ(shown(), "A2* A3 A4 A5");

    // B has an entry but no row, which the check can only report, so the same dialog appears on
    // closing.
    expectCheck("List1", "GYMNAST MISSING : 2");
    trigger(window, "StFormat(11)");
    EXPECT_FALSE(window.isVisible());
}

TEST_F(OrderWindow, ADrawIsRotatedAtClosingWhenThatWasPutOff) {
    enter("A", "Junior", "Vic");
    enter("B", "Junior", "Reus");
    open("A5");
    modals.expect("Form25", [&](QWidget& dialog) {
        EXPECT_THAT(messages(), HasSubstr("organised by GROUPS. There are 2 gymnasts"));
        EXPECT_FALSE(find(dialog, "OpSorteig(3)").isEnabled());
        click(dialog, "OpSorteig(1)");
        click(dialog, "OpOrdre(1)");
        // Five subdivisions are asked for, but there are just two entries, and the trial brings
        // the number down to 2.
        find<QComboBox>(dialog, "CbSub").setCurrentText("5");
        click(dialog, "BtProva");
        EXPECT_EQ(find<QComboBox>(dialog, "CbSub").currentText(), "2");
        click(dialog, "BtSorteig");
    });
    // Answering No puts the rotation off: the window shows the drawn first rotation, and the
    // database still has A5.
    answer({Answer::No});
    trigger(window, "StFormat(7)");
    EXPECT_EQ(shown(), "FIRST* B2 SECOND A2");
    EXPECT_EQ(stored(), "A5");

    answer({Answer::No, Answer::Yes, Answer::Yes});
    trigger(window, "StFormat(11)");
    // Closing completes the rotation within each subdivision before saving, so B has all four
    // apparatus before A begins.
    EXPECT_EQ(stored(), "[1] B2 B3 B4 B5 [2] A2 A3 A4 A5");
}

TEST_F(OrderWindow, RotationAsksBeforeItDropsLaterRotations) {
    enter("A");
    open("A4 A2");
    // A2 is A's second rotation and would be worked out anew. No leaves the list as it is.
    answer({Answer::No});
    trigger(window, "StFormat(5)");
    EXPECT_EQ(shown(), "A4* A2");

    // This empties the list in the window only, so the rotation has nothing to work on while the
    // stored order remains.
    trigger(window, "StFormat(2)");
    trigger(window, "StFormat(5)");
    EXPECT_THAT(messages(), HasSubstr("There is no registration."));
    EXPECT_EQ(stored(), "A4 A2");
}

TEST_F(OrderWindow, ThePredefinedOrderDrawsTheChosenGroupsOnly) {
    for (const char* club : {"Olot", "Reus", "Vic"})
        enter("X", "Junior", club);
    Form25 dialog(desktop);
    dialog.show();
    click(dialog, "OpSorteig(1)");
    const auto selectOrder = [&](const std::vector<int>& rows) {
        modals.expect("Form28", [=](QWidget& lists) {
            for (const int row : rows) {
                // NoUpdate moves the current row without selecting it, so the button has to work
                // from the current row.
                find<QListWidget>(lists, "LsImLlistat").setCurrentRow(row, QItemSelectionModel::NoUpdate);
                click(lists, "BtDeLlistat");
            }
            // The first attempt to leave asks about the clubs left out, and Yes keeps the lists
            // open. The second, answered No, closes them.
            click(lists, "BtImSortir");
            EXPECT_TRUE(lists.isVisible());
            click(lists, "BtImSortir");
        });
        answer({Answer::Yes, Answer::No});
        click(dialog, "BtOrdreSele");
    };

    // With no club chosen there is no predefined order to draw by. The dialog stays open and goes
    // back to the first kind of order.
    selectOrder({});
    click(dialog, "BtSorteig");
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(find<QAbstractButton>(dialog, "OpOrdre(0)").isChecked());

    // The choice carries over between visits: Vic first, then Olot, so entries 3 and 1 form the
    // groups in that order. Reus was not chosen and is absent.
    selectOrder({2});
    selectOrder({0});
    click(dialog, "BtSorteig");
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.plan().OrdreGrups, (std::vector<DrawGroup>{{3}, {1}}));
}

TEST_F(OrderWindow, TheScheduleTakesTimesAndMinutes) {
    enter("AB");
    open("[1] A2 [2] B2");
    modals.expect("Horari", [](QWidget& schedule) {
        // Enter goes from the time to the minutes and on to the next subdivision. A leading colon,
        // commas, letters and surplus digits are dropped and a point becomes a colon, so :9.3,0
        // gives 9:30 and 1a7:300 gives 17:30. The last 3 is saved without an Enter.
        type(schedule, ":9.3,0\n2:\n1a7:300\n3");
        click(schedule, "BtSortir");
    });
    trigger(window, "StFormat(8)");
    EXPECT_THAT(competition.queryTexts("SELECT HE || ' ' || HC FROM Horari ORDER BY Subdivisio"),
                testing::ElementsAre("9:30 2", "17:30 3"));
}

} // namespace
} // namespace brivol::entries

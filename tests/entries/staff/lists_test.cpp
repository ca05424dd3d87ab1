/*
 * Drives the groups, trainers, penalties and withdrawals windows with keystrokes and toolbar
 * triggers, then checks what reached the database. Each window test hands play() a script; the
 * grid and the prompts are inspected inside it, and the queries after play() see what remains once
 * the window has closed. An answer has to be queued before the trigger that asks for it. One
 * further test checks penaltyValue() without a window.
 */
#include "../competition_window_test.h"
#include "entries/renumbering.h"
#include "entries/staff/penalty_list.h"
#include "entries/windows/staff/coaches_window.h"
#include "entries/windows/staff/groups_window.h"
#include "entries/windows/staff/penalties_window.h"
#include "entries/windows/staff/withdrawals_window.h"

namespace brivol::entries {
namespace {

using namespace test;

class Lists : public CompetitionWindowTest {
protected:
    static ui::Grid& gridOf(QWidget& window) { return *window.findChild<ui::Grid*>(); }

    /// Picks the first item of the current cell's drop-down.
    static void chooseFirst(QWidget& window) {
        // Enter takes the item and moves on, so two calls in a row fill neighbouring cells, as for
        // Eva's club and federation.
        press(window, Qt::Key_F4);
        press(window, Qt::Key_Home);
        type(window, "\n");
    }

    void withdrawal(const QString& name, const Value& number, const Value& code = {},
                    const QString& club = "Vic") {
        file.insert("Baixes", {{"Cognoms", name},
                               {"Dorsal", number},
                               {"Licencia", code},
                               {"Categoria", "Junior"},
                               {"Club", club}});
    }
};

TEST_F(Lists, GroupsRefuseThePlaceholderAndAskBeforeDeleting) {
    play(Form12(desktop), [&](QWidget& window) {
        EXPECT_EQ(gridOf(window).recordCount(), 0);
        // The placeholder is refused, so three typed names give two records. The quote in L'A
        // would end an SQL literal early if pasted in unescaped.
        type(window, "(ninguno)\nL'A\nB\n");
        EXPECT_EQ(gridOf(window).recordCount(), 2);
        // The first pass answers No, and the query opening the second finds both groups still
        // there. Either answer clears the selection, so it is set again.
        for (const Answer answer : {Answer::No, Answer::Yes}) {
            EXPECT_EQ(shown("SELECT Grup FROM Grups WHERE Grup NOT LIKE '(%'"), "LA B");
            gridOf(window).setSelectedRows({0, 1});
            pc.prompts.answer(answer);
            trigger(window, "TbGrup(2)");
            EXPECT_EQ(pc.prompts.takeText(), "Are you sure you want to delete 2 groups ?.");
            EXPECT_TRUE(gridOf(window).selectedRows().empty());
        }
        // No Enter follows: closing has to store the row still being edited.
        type(window, "Unfinished");
        trigger(window, "TbGrup(4)");
    });
    EXPECT_EQ(shown("SELECT Grup FROM Grups WHERE Grup NOT LIKE '(%'"), "Unfinished");
}

TEST_F(Lists, ARowThatCannotBeStoredKeepsTheWindowOpen) {
    play(Form12(desktop), [&](QWidget& window) {
        type(window, "A");
        {
            // The lock ends with this block. The typed A survives the failed close, so the second
            // one stores it without retyping.
            const FileLock lock(file);
            trigger(window, "TbGrup(4)");
        }
        EXPECT_EQ(pc.prompts.take().size(), 1);
        trigger(window, "TbGrup(4)");
    });
    EXPECT_EQ(shown("SELECT Grup FROM Grups WHERE Grup = 'A'"), "A");
}

TEST_F(Lists, CoachesAreFilledFromTheirCodeOrTyped) {
    samples::addEntry(file, {"Ana", "Junior", "Vic"});
    general.execute("DELETE FROM Federacio");
    general.insert("Federacio", {{"Federacio", "Andorra"}, {"abre", "AND"}, {"Selec", true}});
    general.insert(
        "Entrenador",
        {{"Licencia", 5}, {"Entrenador", "Rosa"}, {"Club", "Olot"}, {"Fed", "AND"}, {"Rit", true}});
    general.insert("Entrenador", {{"Licencia", 6}, {"Entrenador", "Pere"}});
    const QString coaches = "SELECT Entrenador, Equip, Federacio, Fed, Licencia FROM Entrenador";
    play(Entrena(desktop), [&](QWidget& window) {
        // Code 6 is on record, but without Rit, club or federation, and is answered as if it did
        // not exist.
        type(window, "6\n");
        EXPECT_EQ(pc.prompts.takeText(), "There is no Trainer with this code number.");
        // Code 5 fills Rosa's whole row. Eva has no code: her club comes from the entries, and the
        // chosen federation brings its abbreviation.
        type(window, "5\nEva\n");
        chooseFirst(window);
        chooseFirst(window);
        gridOf(window).moveTo(0, 2);
        EXPECT_EQ(shown(coaches), "Rosa|Olot|Andorra|AND|5 Eva|Vic|Andorra|AND|-");

        // Clearing the federation clears its abbreviation too. The second Delete, after Home,
        // leaves Rosa's name and code as they were.
        press(window, Qt::Key_Delete);
        press(window, Qt::Key_Home);
        press(window, Qt::Key_Delete);
        type(window, "\n");

        // One row is asked about by name in capitals, several by their number.
        for (const auto& [rows, question] :
             {std::pair{std::vector{0}, "the trainer ROSA"}, {{0, 1}, "2 trainers"}}) {
            gridOf(window).setSelectedRows(rows);
            pc.prompts.answer(Answer::No);
            trigger(window, "TbEntrena(2)");
            const std::vector<Message> asked = pc.prompts.take();
            ASSERT_EQ(asked.size(), 1U);
            EXPECT_EQ(asked[0].title, "Control Delete");
            EXPECT_EQ(asked[0].text, QString("Are you sure you want to delete ") + question + " ?.");
        }
        trigger(window, "TbEntrena(4)");
    });
    EXPECT_EQ(shown(coaches), "Rosa|Olot|-|-|5 Eva|Vic|Andorra|AND|-");
}

TEST(PenaltyValue, IsStoredWithTwoDigitsAndThreeDecimals) {
    // Surplus decimals are cut, not rounded: 5.2567 gives 05.256. Empty text is accepted as a null
    // value, while nullopt means refused.
    const std::pair<const char*, std::optional<Value>> cases[] = {
        {"7", "07.000"}, {"12.", "12.000"}, {"5.2567", "05.256"}, {"0.25", "00.250"},
        {"0.0", "0"},    {"", Value()},     {".5", std::nullopt}, {"100", std::nullopt}};
    for (const auto& [typed, stored] : cases)
        EXPECT_TRUE(penaltyValue(typed) == stored) << typed;
}

TEST_F(Lists, PenaltiesAreNumberedAndSummedOnClosing) {
    samples::addEntry(file, {"Ana", "Junior", "L'Escala"});
    samples::addEntry(file, {"Bea", "Junior", "Vic"});
    play(Form31(desktop), [&](QWidget& window) {
        const auto add = [&](const QString& keys) {
            trigger(window, "TbPenal(1)");
            chooseFirst(window);
            type(window, keys);
        };
        for (const char* keys : {"1,5\nLate\n", "9\n\n", "0.25\n\n"})
            add(keys);
        // This row has no club and is not kept: otherwise the row added after the deletion would
        // be PEN4, not PEN3.
        gridOf(window).moveToNewRow(2);
        type(window, "3\nNo team\n");
        gridOf(window).moveToRow(1);
        pc.prompts.answer(Answer::Yes);
        trigger(window, "TbPenal(2)");
        // Deleting the 9 renumbers the 0.25 from PEN3 to PEN2, so no gap remains.
        EXPECT_EQ(gridOf(window).text(1, 0), "PEN2");
        add("0\n\n");
        EXPECT_EQ(gridOf(window).text(2, 0), "PEN3");
        trigger(window, "TbPenal(4)");
    });
    EXPECT_EQ(shown("SELECT NumPen, VarPen, Descripcio FROM PenEquip"),
              "PEN1|01.500|Late PEN2|00.250|- PEN3|0|-");
    // L'Escala gets 1.5 + 0.25 + 0 = 1.75.
    EXPECT_EQ(shown("SELECT PenEquip FROM gim ORDER BY Dorsal"), "01.750 -");
    EXPECT_TRUE(pc.state().HiHaCanviResultats);
}

TEST_F(Lists, WithdrawalsGoBackOnceAndAreNotLostWhenThatFails) {
    samples::addEntry(file, {.Cognoms = "Ana", .Club = "Vic", .more = {{"Licencia", 77}}});
    withdrawal("Renamed", "5", "77");
    withdrawal("Ana", "6");
    withdrawal("D'Or", "12", "78");
    withdrawal("Cloe", "1");
    withdrawal("Ana", {}, {}, "Xerta");
    play(Baixes(desktop), [&](QWidget& window) {
        gridOf(window).setSelectedRows({0, 1, 2, 3, 4});
        // Putting back and removing from the list succeed or fail together, so all five rows stay,
        // still selected for the retry.
        failWrites(file, "gim");
        trigger(window, "TbEntrena(1)");
        EXPECT_EQ(pc.prompts.take().size(), 1);
        EXPECT_EQ(shown("SELECT count(*) FROM Baixes"), "5");

        allowWrites(file, "gim");
        trigger(window, "TbEntrena(1)");
        EXPECT_EQ(gridOf(window).recordCount(), 0);
        // The list is empty by now, so nobody may be entered twice.
        trigger(window, "TbEntrena(1)");
        trigger(window, "TbEntrena(2)");
        trigger(window, "TbEntrena(4)");
    });
    // Renamed shares code 77 with Ana, and the second Ana her name and club, so neither returns.
    // D'Or keeps 12. Cloe's 1 is taken, so she gets 12 + 1 = 13, and Ana of Xerta, who had no
    // number, gets 14.
    EXPECT_EQ(shown("SELECT Cognoms, Dorsal, Licencia FROM gim ORDER BY RowKey"),
              "Ana|1|77 D'Or|12|78 Cloe|13|- Ana|14|-");
}

TEST_F(Lists, AWithdrawalPutBackAfterTheHighestPossibleNumberTakesAFreeOne) {
    // One more than the highest number would overflow int. A free number is taken instead: Bea
    // holds firstNumber, so Eva gets the next.
    samples::addEntry(file, {.Cognoms = "Ana", .more = {{"Dorsal", std::numeric_limits<int>::max()}}});
    samples::addEntry(file, {.Cognoms = "Bea", .more = {{"Dorsal", firstNumber}}});
    withdrawal("Eva", {});
    play(Baixes(desktop), [&](QWidget& window) {
        gridOf(window).setSelectedRows({0});
        trigger(window, "TbEntrena(1)");
        trigger(window, "TbEntrena(4)");
    });
    EXPECT_EQ(shown("SELECT Dorsal FROM gim WHERE Cognoms = 'Eva'"), QString::number(firstNumber + 1));
}

} // namespace
} // namespace brivol::entries

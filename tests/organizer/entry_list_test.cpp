/*
 * Exercises the entry list as a user would, with keys, menus and toolbar buttons, and compares the
 * cells shown with what the competition file holds. Settings and entries are put in place before
 * open(), and answers to questions are queued before the action that asks them. Several tests
 * change the file behind the window's back, with a lock, a deletion or a late score, to check that
 * the list copes with other computers. Messages are collected from pc.prompts afterwards.
 */
#include "organizer_test.h"

#include <QClipboard>
#include <QToolButton>

namespace brivol::organizer {
namespace {

using enum Apparatus;
using samples::addEntry;
using testing::HasSubstr;

using EntryListTest = OrganizerTest;

TEST_F(EntryListTest, ACompetitionIsTypedFromTheKeyboardAndRankedOnClosing) {
    open();
    EXPECT_FALSE(action("MnuOpcionsLlistat").isEnabled());
    // Two tabs lead from the name to the first score, and Enter moves on to the next. The fourth
    // decimal is lost without rounding: 9.5 + 12.345 = 21.845.
    type("Zoe \"Z\" <b>100%\t\t9,5\n12.3456\n");
    press(Qt::Key_Down);
    type("Núria d'Alòs\t\t30\n");
    press(Qt::Key_Down);

    // Quotes, markup and the percent sign survive, but the apostrophe of d'Alòs is dropped.
    EXPECT_EQ(listed(), "Zoe \"Z\" <b>100%,Núria dAlòs");
    EXPECT_EQ(listed(NumberColumn), "10,11");
    EXPECT_EQ(listed(TotalColumn), " 21.845, 30.000");
    EXPECT_EQ(label("PnTotal"), "Nº Gymnasts : 2");

    press(Qt::CTRL | Qt::Key_S);
    EXPECT_FALSE(window->isVisible());
    // In number order the ranks are 2,1 because Núria's 30.000 beats 21.845.
    EXPECT_EQ(stored("SELECT RanTot FROM gim ORDER BY Dorsal"), "2,1");
    EXPECT_FALSE(pc.state().HiHaCanviResultats);
}

TEST_F(EntryListTest, AZeroScoreTypedInTheListIsRankedAtOnce) {
    pc.settings.set("LlistatCompe/Actualitzar", 1);
    addEntry(file, {"Ana"});
    file.execute("UPDATE gim SET Pilota = '05.000', Total = ' 05.000'");
    open();
    list().moveToColumn(FirstScoreColumn + 1);
    type("0\n");
    list().commitRow();
    // Joining with || gives null if one part is null, so this also proves that the zero was stored
    // as a score and ranked, while the total stays at 5.
    EXPECT_EQ(stored("SELECT Aro||'/'||RanAro||'/'||Total FROM gim"), "0/1/ 05.000");
}

TEST_F(EntryListTest, EachColumnTakesOnlyItsCharactersTypedOrPasted) {
    pc.settings.set("LlistatCompe/ColDat", 1);
    addEntry(file, {"Ana"});
    open();
    // In the number, the letter and the fifth digit are refused. The date turns ten characters
    // into eight with two beeps, and a slash stands where x was typed. The score refuses the
    // leading point, the second point and the x, and turns the comma into a point.
    const std::tuple<int, const char*, const char*, int> cases[] = {
        {NumberColumn, "12a345", "1234", 2},
        {BirthDateColumn, "-1a-2x2010", "1/2/2010", 2},
        {FirstScoreColumn, ".1,2.x5", "1.25", 3}};
    for (const auto& [column, typed, kept, beeps] : cases) {
        list().moveToColumn(column);
        pc.prompts.beeps = 0;
        type(typed);
        EXPECT_EQ(list().currentText(), kept);
        EXPECT_EQ(pc.prompts.beeps, beeps);
        // Escape drops the typed text, so the paste below starts from the same cell content and
        // has to pass the same filter by itself.
        press(Qt::Key_Escape);

        QApplication::clipboard()->setText(typed);
        press(Qt::CTRL | Qt::Key_V);
        EXPECT_EQ(list().currentText(), kept);
        press(Qt::Key_Escape);
    }
}

TEST_F(EntryListTest, ACodeInTheNameColumnEntersThatGymnast) {
    pc.station.general().insert("Gimnasta",
                                {{"Licencia", 77}, {"Gimnasta", "Ana"}, {"Club", "Vic"}, {"Rit", true}});
    open();
    // 77 is found and fills a whole row, leaving the cursor on the new row. 5 is unknown and must
    // leave that row untouched.
    type("77\n5\n");
    EXPECT_THAT(pc.prompts.takeText().toStdString(), HasSubstr("no Gymnast with this code"));
    EXPECT_EQ(stored("SELECT Cognoms || Dorsal || Club || Licencia FROM gim"), "Ana10Vic77");
    EXPECT_TRUE(list().isOnNewRow());
    EXPECT_FALSE(list().isRowChanged());
}

TEST_F(EntryListTest, ChoosingAClubBringsItsFederation) {
    pc.settings.set("LlistatCompe/ColClu", 1);
    pc.station.general().insert("Club", {{"Club", "Vic"}, {"Fed", "CAT"}, {"Selec", true}, {"Rit", true}});
    addEntry(file, {"Ana"});
    open();
    list().moveToColumn(ClubColumn);
    press(Qt::Key_F4);
    // The keys go to the popup's focused widget because the list is not what receives them while
    // the popup is open.
    QTest::keyClick(QApplication::activePopupWidget()->focusWidget(), Qt::Key_End);
    QTest::keyClick(QApplication::activePopupWidget()->focusWidget(), Qt::Key_Return);
    list().commitRow();
    EXPECT_EQ(stored("SELECT Club || Fed FROM gim"), "VicCAT");
}

TEST_F(EntryListTest, ALockedFileKeepsWhatWasTypedAndADeletedRowLeavesTheList) {
    addEntry(file, {"Ana"});
    addEntry(file, {"Bea"});
    open();
    list().moveTo(0, FirstScoreColumn);
    {
        // The lock lasts until the end of this block, so the second Down finds the file free and
        // saves the 9 without retyping.
        const test::FileLock lock(file);
        type("9");
        press(Qt::Key_Down);
    }
    EXPECT_THAT(pc.prompts.takeText().toStdString(), HasSubstr("Another computer is using"));
    EXPECT_EQ(list().currentRow(), 0);
    press(Qt::Key_Down);
    EXPECT_EQ(stored("SELECT Corda FROM gim WHERE Dorsal = 1"), "09.000");

    // The cursor is now on Bea's row, which disappears from the file before her 8 can be saved.
    // Leaving the row reports it and discards the edit.
    file.remove("gim", 2);
    type("8");
    press(Qt::Key_Up);
    EXPECT_THAT(pc.prompts.takeText().toStdString(), HasSubstr("deleted"));
    EXPECT_EQ(listed(), "Ana");
    EXPECT_FALSE(list().isRowChanged());
}

TEST_F(EntryListTest, AnActivationLeavesAHalfTypedCellAlone) {
    addEntry(file, {"Bea"});
    open();
    list().moveToColumn(FirstScoreColumn);
    type("9.");
    addEntry(file, {"Ana"});
    // Ana's arrival moves Bea from row 0 to row 1 in mid-edit. The unfinished "9." must move with
    // her and stay unsaved until "5+" completes it to 9.5.
    reactivate();
    EXPECT_EQ(listed(), "Ana,Bea");
    EXPECT_EQ(stored("SELECT count(Corda) FROM gim"), "0");
    type("5+");
    EXPECT_EQ(stored("SELECT Corda FROM gim WHERE Cognoms = 'Bea'"), "09.500");
}

TEST_F(EntryListTest, AComputerThatMayNotChangeScoresOnlyFillsEmptyOnes) {
    pc.settings.set("LlistatCompe/NoModificarNotes", 1);
    addEntry(file, {"Ana", "Junior", "", {{Corda, "9"}}});
    open();
    type("X");
    press(Qt::Key_Delete);
    list().moveToColumn(FirstScoreColumn);
    type("5");
    press(Qt::Key_Delete);
    // Overwriting and deleting the existing 9 each bring a message. The next score is empty, so
    // the 8 is accepted and the total becomes 17.
    EXPECT_EQ(pc.prompts.take().size(), 2U);
    type("\n8+");
    EXPECT_EQ(stored("SELECT Cognoms || Total FROM gim"), "Ana 17.000");
}

TEST_F(EntryListTest, TheCursorStepsOverApparatusThatAreNotServed) {
    OrganizerOptions ballOnly;
    for (const Apparatus apparatus : allApparatus)
        ballOnly.SenseAcces[apparatus] = apparatus != Pilota;
    ballOnly.write(pc.settings);
    addEntry(file, {"Ana"});
    open();
    list().moveToColumn(NumberColumn);
    // A second Right stays on the ball column because no served apparatus follows it. The total is
    // reached with End instead.
    for (const auto& [key, column] : {std::pair{Qt::Key_Right, columnOf(Pilota)},
                                      {Qt::Key_Right, columnOf(Pilota)},
                                      {Qt::Key_End, TotalColumn},
                                      {Qt::Key_Left, columnOf(Pilota)},
                                      {Qt::Key_Left, NumberColumn}}) {
        press(key);
        EXPECT_EQ(list().currentColumn(), column);
    }
}

TEST_F(EntryListTest, TheMenuTheToolbarAndTheStatusLineShowOneOrder) {
    addEntry(file, {"Cris", "A", "Y", {{Aro, "9"}}});
    addEntry(file, {"ana", "B", "X"});
    addEntry(file, {"Bea", "A", "Z", {{Aro, "50"}, {Cinta, "50"}}});
    addEntry(file, {""});
    open();
    // Order 1 ignores case, order 2 is the order of adding, and order 3 puts category A before B.
    // Order 6 runs from Bea's 50 + 50 down to ana, who has no score. The entry with an empty name
    // is not listed in any of them.
    const char* const orders[] = {"ana,Bea,Cris", "Cris,ana,Bea", "Cris,Bea,ana",
                                  "ana,Cris,Bea", "ana,Cris,Bea", "Bea,Cris,ana"};
    for (int order = 1; order <= 6; ++order) {
        trigger(ui::indexedName("TbManten", 15 + order));
        EXPECT_EQ(listed(), orders[order - 1]);
        EXPECT_EQ(label("PnOrdre"), action(ui::indexedName("MnuOpcionsOrdre", order)).text());
        for (int other = 1; other <= 6; ++other) {
            EXPECT_EQ(action(ui::indexedName("TbManten", 15 + other)).isChecked(), other == order);
            EXPECT_EQ(action(ui::indexedName("MnuOpcionsOrdre", other)).isChecked(), other == order);
        }
    }
}

TEST_F(EntryListTest, RenumberingIsOfferedWhenNobodyHasANumberAndAlwaysAsks) {
    for (const char* name : {"Bea", "Ana"})
        addEntry(file, {.Cognoms = name, .more = {{"Dorsal", {}}}});
    // Opening the list already raises the offer, so the refusal has to be queued first. Ctrl+R
    // then asks again.
    pc.prompts.answer(Answer::No);
    open();
    EXPECT_EQ(listed(NumberColumn), ",");
    pc.prompts.answer(Answer::Yes);
    press(Qt::CTRL | Qt::Key_R);
    EXPECT_EQ(listed(NumberColumn), "10,11");
}

TEST_F(EntryListTest, DeletingAsksTakesTheSheetsAndClosesTheGapsOnClosing) {
    for (const char* name : {"Ana", "Bea", "Cris"})
        samples::addSheet(file, addEntry(file, {name}), Aro);
    open();
    pc.prompts.answer(Answer::No);
    press(Qt::CTRL | Qt::Key_E);
    EXPECT_EQ(pc.prompts.takeText(), "Are you sure you want to delete the gymnast ANA ?.");
    EXPECT_TRUE(list().selectedRows().empty());

    list().setSelectedRows({0, 1});
    pc.prompts.answer(Answer::Yes);
    trigger("TbManten(3)");
    EXPECT_EQ(pc.prompts.takeText(), "Are you sure you want to delete 2 gymnasts ?.");
    EXPECT_EQ(listed(), "Cris");
    EXPECT_TRUE(pc.state().HiHaCanviResultats);
    window->close();
    // Cris's sheet keeps its entry number 3 but moves up to position 1. A single result also shows
    // that the other two sheets went with their entries.
    EXPECT_EQ(stored("SELECT Num || '@' || OrdrePas FROM Rot"), "3@1");
}

TEST_F(EntryListTest, DeletingTheLastEntryLeavesAnEmptyCompetition) {
    addEntry(file, {.Cognoms = "Ana", .more = {{"Dorsal", 50}}});
    prepareForMarks();
    open();
    EXPECT_TRUE(action("TbManten(7)").isEnabled());
    pc.prompts.answer(Answer::Yes);
    trigger("MnuEditarEsborrar");
    for (const char* name : {"TbManten(7)", "TbManten(11)"})
        EXPECT_FALSE(action(name).isEnabled() || action(name).isChecked()) << name;
    type("Bea+");
    // Numbering starts again at 10 instead of continuing from the deleted 50.
    EXPECT_EQ(listed(NumberColumn), "10");
}

TEST_F(EntryListTest, WithdrawingTheLastGroupLeavesTheScoreboardTabNoSwitchToGroups) {
    addEntry(file, {"Ana"});
    addEntry(file, {"Reus A", "Junior", "Reus", {}, true});
    pc.settings.set("LlistatCompe/Editor", "True");
    OrganizerOptions{.Monitor = true}.write(pc.settings);
    open();
    auto& groups = test::find<QToolButton>(*window, "TbPanelLlist(30)");
    ASSERT_TRUE(groups.isEnabled());

    list().setSelectedRows({1});
    pc.prompts.answer(Answer::Yes);
    press(Qt::Key_F8);
    pc.prompts.take();
    ASSERT_EQ(listed(), "Ana");
    EXPECT_FALSE(groups.isEnabled());
    EXPECT_EQ(test::find<QLabel>(*window, "LbCom(1)").text(), "Classification Individual");
}

TEST_F(EntryListTest, OnlyEntriesWithoutResultsAreWithdrawn) {
    addEntry(file, {"Ana", "Junior", "", {{Aro, "9"}}});
    for (const char* name : {"Bea", "Cris", "Dora"})
        addEntry(file, {name});
    open();
    press(Qt::Key_F8);
    EXPECT_EQ(pc.prompts.takeText(), "Gymnast with results.\t\n\nYou cannot give outside competition.");

    list().setSelectedRows({0, 1, 2, 3});
    // The callback gives Dora a total while the question is open. She is counted among the 3 but
    // must be refused afterwards, which makes the third message.
    pc.prompts.answer(Answer::Yes, [&] { file.update("gim", 4, {{"Total", " 09.000"}}); });
    press(Qt::Key_F8);
    const std::vector<Message> shown = pc.prompts.take();
    ASSERT_EQ(shown.size(), 3U);
    EXPECT_EQ(shown[1].text, "Are you sure you want to give outside competition 3 gymnasts ?.");
    EXPECT_EQ(listed(), "Ana,Dora");
    EXPECT_EQ(stored("SELECT Cognoms FROM Baixes ORDER BY RowKey"), "Bea,Cris");
}

TEST_F(EntryListTest, AnEntryDeletedElsewhereDoesNotHoldUpTheOthersWithdrawal) {
    for (const char* name : {"Ana", "Bea", "Cris"})
        addEntry(file, {name});
    open();
    list().setSelectedRows({0, 1});
    // Ana vanishes between the question and the withdrawal. Bea must still be withdrawn, and Ana
    // must not reach Baixes.
    pc.prompts.answer(Answer::Yes, [&] { file.remove("gim", 1); });
    press(Qt::Key_F8);
    EXPECT_THAT(pc.prompts.take().back().text.toStdString(), HasSubstr("deleted"));
    EXPECT_EQ(listed(), "Cris");
    EXPECT_EQ(stored("SELECT Cognoms FROM Baixes"), "Bea");
}

} // namespace
} // namespace brivol::organizer

// The judging desk, worked from the keyboard in the real organizer.

#include "organizer/desk_fixture.h"
#include "support/restricted_file.h"

#include <QApplication>
#include <QClipboard>

namespace brivol::test {
namespace {

using testing::HasSubstr;

TEST_F(DeskTest, ASheetIsTypedAndAcceptedFromTheKeypad) {
    open();
    EXPECT_EQ(focusedName(*window), "TxNum");
    keys("2\n");
    EXPECT_EQ(onDesk(), "2 Aro");
    EXPECT_FALSE(find(*window, "TxA(0)").isVisible());

    // D is the mean of 5.3 and 5.4, 5.350. The E boxes take deductions: 1.5 and 1.7 become 8.500
    // and 8.300, with a mean of 8.400. Less the 0.30, the score is 13.450. The comma serves as a
    // point, and 1.3 reads as the time 1:30.
    keys("5,3\n5.4\n1.5\n1.7\n.3\n\n\n1.3\n");
    EXPECT_EQ(focusedName(*window), "TxNota");
    EXPECT_EQ(stored("SELECT max(Control) FROM Rot"), "0");
    keys("\n");

    EXPECT_EQ(
        stored(
            "SELECT D1||' '||E2||' '||PANALL||' '||TEMPS||' '||TOTALE||' '||TOTAL FROM Rot WHERE Control = 1"),
        "05.300 08.300 0.30 1:30 8.400 13.450");
    EXPECT_EQ(stored("SELECT Aro||Total FROM gim"), "- 13.450 13.450 -");
    EXPECT_EQ(window->list().cell(organizer::TotalColumn), " 13.450");
    EXPECT_EQ(shown("LbPunts"), "13.450");
    EXPECT_EQ(shown("LbPortemRot"), "Missing 5 exercises of 6");
    EXPECT_EQ(focusedName(*window), "TxNum");
    EXPECT_TRUE(pc.state().HiHaCanviResultats);
    EXPECT_EQ(pc.prompts.beeps, 0);

    // Her hoop is validated by now, so the same number brings her ball.
    keys("2\n");
    EXPECT_EQ(onDesk(), "2 Pilota");
}

TEST_F(DeskTest, EveryWayOutOfABoxValidatesItOnceAndAccepts) {
    const std::vector<std::pair<std::function<void()>, QString>> ways{
        {[&] { keys("+"); }, "2 Aro"},
        {[&] { keys("-"); }, "3 Aro"},
        {[&] { keys("*"); }, "1 Aro"},
        {[&] { trigger(*window, "TbAceptar(7)"); }, "2 Aro"},
        {[&] { trigger(*window, "TbAceptar(11)"); }, "3 Aro"},
        {[&] { click(*window, "TxNum"); }, "2 Aro"},
        {[&] { keys("\t\t\t\t\t\t\t"); }, "2 Aro"},
        {[&] { trigger(*window, "TbManten(29)"); }, "2 Aro"},
        {[&] { window->close(); }, "2 Aro"}};
    for (const auto& [leave, next] : ways) {
        // Each round starts with the hoop unvalidated, so that 2 finds that sheet again, and with
        // an empty E box to type into.
        file.execute("UPDATE Rot SET Control = 0, E1 = NULL");
        file.execute("UPDATE gim SET Aro = NULL");
        open();
        // D 5 and a deduction of 1.5 give 5 + 8.5 = 13.500; the empty boxes count for nothing.
        // Converting the box twice would turn 8.5 back into 1.5 and the score into 6.500.
        keys("2\n5\n\n1.5");
        leave();
        EXPECT_EQ(stored("SELECT Aro FROM gim"), "- 13.500 -");
        EXPECT_EQ(onDesk(), next);
    }
}

TEST_F(DeskTest, AutomaticSteppingRunsThroughTheOrderAndIgnoresTheOtherKeys) {
    open({{"PasarOrdrePas", 1}});
    // The last three keys are refused with a beep each; these are the three beeps counted at the
    // end.
    keys("\n-*/");
    EXPECT_EQ(onDesk(), "1 Aro");
    // The buttons that do not step to a neighbour in the order of passage still work.
    trigger(*window, "TbAceptar(13)");
    EXPECT_EQ(onDesk(), "3 Aro");
    trigger(*window, "TbAceptar(1)");
    trigger(*window, "TbAceptar(9)");
    EXPECT_EQ(onDesk(), "1 Pilota");
    trigger(*window, "TbAceptar(5)");
    EXPECT_EQ(onDesk(), "1 Aro");
    // After the 3 the order goes from the last hoop to the first ball. The 4 is still being typed
    // when the menu item is triggered, which stores it without stepping on.
    keys("1+2+3+4");
    trigger(*window, "MnuOpcionsNum");
    EXPECT_EQ(onDesk(), "1 Pilota");
    keys("2\n5+6+");

    EXPECT_EQ(stored("SELECT TOTAL FROM Rot"), "01.000 02.000 03.000 04.000 05.000 06.000");
    EXPECT_EQ(shown("LbSub"), "CONCLUDED COMPETITION");
    EXPECT_EQ(pc.prompts.beeps, 3);
}

TEST_F(DeskTest, SteppingOnShowsTheProgressThatTheAcceptanceHasMade) {
    open({{"PasarOrdrePas", 1}});
    keys("\n1+");
    EXPECT_EQ(onDesk(), "2 Aro");
    // A count from before the store would still read 6 here.
    EXPECT_EQ(shown("LbPortemRot"), "Missing 5 exercises of 6");
    keys("2+");
    EXPECT_EQ(shown("LbPortemRot"), "Missing 4 exercises of 6");
}

TEST_F(DeskTest, TheApparatusAndEndButtonsMoveOnlyAnUnchangedSheet) {
    open();
    keys("/");
    EXPECT_EQ(onDesk(), "1 Pilota");
    // The first key returns to the hoop. The 7 then makes the sheet a changed one, so the second
    // key and the button do nothing until + has stored it.
    keys("/7/");
    trigger(*window, "TbAceptar(13)");
    EXPECT_EQ(onDesk(), "1 Aro");
    keys("+");
    trigger(*window, "TbAceptar(13)");
    EXPECT_EQ(onDesk(), "3 Aro");
    trigger(*window, "TbAceptar(5)");
    EXPECT_EQ(onDesk(), "3 Pilota");
    EXPECT_EQ(window->list().currentColumn(), organizer::columnOf(Apparatus::Pilota));
}

TEST_F(DeskTest, BoxesRefuseWhatTheyCannotHold) {
    open();
    // The comma goes in as a point; the second point and the x are the two beeps.
    keys("\n8,.5x");
    EXPECT_EQ(shown("TxD(0)"), "8.5");
    EXPECT_EQ(pc.prompts.beeps, 2);

    keys("\n100+");
    EXPECT_EQ(pc.prompts.takeText(), "This result is superior to 100.");
    EXPECT_EQ(focusedName(*window), "TxD(1)");
    EXPECT_EQ(stored("SELECT max(Control) FROM Rot"), "0");

    keys("\n1\n\n0\n");
    EXPECT_EQ(focusedName(*window), "TxPenal(0)");
    // The 9 typed into TxNota is refused: the total stays at 8.5 plus 9.0, which is the deduction
    // of 1 taken from 10.
    keys("\n\n\n13,305\n9");
    EXPECT_EQ(shown("TxTemps"), "1:30");
    EXPECT_EQ(shown("TxNota"), "17.500");

    // A deduction that is not typed again is not converted again.
    focus(*window, "TxE(0)");
    // Converted again, 09.000 would turn into 01.000.
    keys("\n");
    EXPECT_EQ(shown("TxE(0)"), "09.000");
}

TEST_F(DeskTest, PassingThroughASheetChangesNothing) {
    // The sheet has a total but no marks, so a total worked out anew would differ and show in the
    // file's bytes.
    file.execute("UPDATE Rot SET Control = 1, TOTAL = '09.000' WHERE Num = 1");
    open();
    const QByteArray before = contentsOf(file.path());
    // Ten Returns go through TxNum and the nine boxes after it, the last of them in TxNota, where
    // a Return accepts.
    keys("\n\n\n\n\n\n\n\n\n\n/-*+");
    EXPECT_EQ(contentsOf(file.path()), before);
}

TEST_F(DeskTest, ARefusedConfirmationLeavesTheMarksPending) {
    open({{"Solicitar", 1}});
    pc.prompts.answer(Answer::Cancel);
    keys("\n7-");
    EXPECT_EQ(pc.prompts.takeText(), "1   ANA : 07.000");
    EXPECT_EQ(onDesk(), "1 Aro");
    EXPECT_EQ(focusedName(*window), "TxD(0)");

    pc.prompts.answer(Answer::Ok);
    // Nothing is typed again: the 7 is still in its box after the Cancel.
    keys("-");
    EXPECT_EQ(stored("SELECT Aro FROM gim"), "07.000 - -");
    EXPECT_EQ(onDesk(), "2 Aro");
}

TEST_F(DeskTest, AnActivationLeavesWhatIsBeingTyped) {
    open({{"Actualitzar", 1}});
    // The mark is left half typed. The 5 typed after the other window has closed must complete it
    // to 1.5, for 5 + 8.5 = 13.500.
    keys("\n5\n\n1.");
    modals.expect("Other", [](QWidget& dialog) { dialog.close(); });
    ui::Window(desktop, "Other").exec();
    EXPECT_EQ(stored("SELECT count(D1) FROM Rot"), "0");
    keys("5+");
    EXPECT_EQ(stored("SELECT Aro FROM gim"), "13.500 - -");
}

TEST_F(DeskTest, AValidatedSheetIsLockedAtOnceWhereScoresMayNotBeChanged) {
    open({{"NoModificarNotes", 1}});
    keys("\n7+");
    focus(*window, "TxD(0)");
    keys("8");
    EXPECT_THAT(pc.prompts.takeText().toStdString(), HasSubstr("PERMISSION"));
    press(*window, Qt::Key_Delete);
    QApplication::clipboard()->setText("9");
    press(*window, Qt::SHIFT | Qt::Key_Insert);
    pc.prompts.take();
    EXPECT_EQ(shown("TxD(0)"), "07.000");

    // The lock holds for the validated sheet; the next one still takes marks.
    keys("-8+");
    EXPECT_EQ(stored("SELECT Aro FROM gim"), "07.000 08.000 -");
}

TEST_F(DeskTest, AZeroScoreGivenOrTakenAwayIsRankedAtOnce) {
    // The total stays 05.000 whether the hoop is Null or 0, so the need for a new ranking cannot
    // be told from the total.
    file.execute("UPDATE gim SET Pilota = '05.000', Total = ' 05.000' WHERE Dorsal = 1");
    open({{"Actualitzar", 1}, {"Terminal", 2}});
    keys("\n0+");
    EXPECT_EQ(stored("SELECT Aro||'/'||RanAro||'/'||Total FROM gim WHERE Dorsal = 1"), "0/1/ 05.000");

    focus(*window, "TxD(0)");
    press(*window, Qt::Key_Delete);
    keys("+");
    EXPECT_EQ(stored("SELECT ifnull(Aro, '')||'/'||ifnull(RanAro, '')||'/'||Total FROM gim WHERE Dorsal = 1"),
              "// 05.000");
}

// The score and her ranks are stored together; a ranking that fails is undone alone, and left to the closing.
TEST_F(DeskTest, AScoreIsStoredAndRankedTogetherAndOutlivesAFailedRanking) {
    open({{"Actualitzar", 1}, {"Terminal", 2}});
    keys("\n7+");
    EXPECT_EQ(stored("SELECT Aro||'/'||RanAro||'/'||Total FROM gim WHERE Dorsal = 1"), "07.000/1/ 07.000");
    EXPECT_EQ(window->list().cell(organizer::TotalColumn), " 07.000");
    EXPECT_FALSE(pc.state().HiHaCanviResultats);

    // A temporary trigger belongs to this connection. It aborts just the statement that writes the
    // ranks and leaves the transaction open, so the score can still be committed.
    file.execute("CREATE TEMP TRIGGER noRanks BEFORE UPDATE OF RanAro ON gim "
                 "BEGIN SELECT raise(ABORT, 'injected'); END");
    keys("2\n8+");
    EXPECT_EQ(stored("SELECT Aro||'/'||ifnull(RanAro, '-') FROM gim WHERE Dorsal IN (1, 2)"),
              "07.000/1 08.000/-");
    EXPECT_EQ(stored("SELECT Control FROM Rot WHERE Num = 2 AND Aparell = 2"), "1");
    EXPECT_TRUE(pc.state().HiHaCanviResultats);
    EXPECT_TRUE(pc.prompts.take().empty());
}

TEST_F(DeskTest, AnEmptiedBoxDropsOutOfTheResultsThatAreShownAndStored) {
    file.execute("DELETE FROM Jutges");
    samples::addJudges(file, 2, 4, 4);
    file.execute(
        "UPDATE Rot SET D1 = '04.900', D2 = '04.900', A1 = '08.300', A2 = '08.300', A3 = '08.300', "
        "A4 = '08.300', E1 = '07.900', E2 = '08.000', E3 = '08.000', E4 = '08.100', TOTALD = '4.900', "
        "TOTALA = '8.300', TOTALE = '8.000', TOTAL = '21.200' WHERE Num = 1 AND Aparell = 2");
    file.execute("UPDATE gim SET Aro = '21.200', Total = ' 21.200' WHERE Dorsal = 1");
    open();
    // Six tabs from TxD(0) pass TxD(1) and the four A boxes and reach the first E box.
    keys("1\n\t\t\t\t\t\t");
    for (int box = 0; box < 4; ++box) {
        press(*window, Qt::Key_Delete);
        keys("\t");
    }
    EXPECT_EQ(shown("LbNE(2)"), "");
    // Without an E mark, 4.900 and 8.300 remain; TOTALE becomes Null and does not keep its 8.000.
    EXPECT_EQ(shown("TxNota"), "13.200");
    keys("+");
    EXPECT_EQ(stored("SELECT ifnull(TOTALE, '-')||' '||TOTAL FROM Rot WHERE Num = 1 AND Aparell = 2"),
              "- 13.200");
}

TEST_F(DeskTest, AnUnknownOrUnservedGymnastLeavesTheDeskAsItWas) {
    file.execute("DELETE FROM Rot WHERE Num = 1 AND Aparell = 3");
    // The desk starts at the ball here, where Ana has no sheet any more, so Bea is the first.
    open({{"OcultarAro", 0}});
    EXPECT_EQ(onDesk(), "2 Pilota");
    for (const auto& [typed, message] : {std::pair{"77\n", "The number 77 Does not exist."},
                                         {"1\n", "1   ANA   DOESN'T PARTICIPATE IN THIS APPARATUS."}}) {
        keys(typed);
        EXPECT_EQ(pc.prompts.takeText(), message);
        EXPECT_EQ(onDesk(), "2 Pilota");
        EXPECT_EQ(shown("TxNum"), "2");
        EXPECT_EQ(focusedName(*window), "TxNum");
    }
}

TEST_F(DeskTest, WithoutADifficultyJudgeTheScoreIsTypedIntoTheList) {
    // One E judge is listed for apparatus 3, the ball, and no D judge: there the boxes give way to
    // the list.
    file.insert("Jutges", {{"NumAparell", 3}, {"NumJut", "E-1"}});
    open({{"Actualitzar", 1}});
    keys("/");
    EXPECT_FALSE(find(*window, "FrNotes").isVisible());
    EXPECT_EQ(focusedName(*window), "SgGim");
    keys("9.5+");
    trigger(*window, "TbAceptar(7)");
    EXPECT_EQ(stored("SELECT Pilota FROM gim"), "09.500 - -");
    keys("-");
    EXPECT_EQ(onDesk(), "2 Pilota");
}

TEST_F(DeskTest, TheDeskFollowsTheListAndAnEntryThatIsRenumberedThere) {
    open();
    focus(*window, "SgGim");
    window->list().moveTo(1, organizer::columnOf(Apparatus::Pilota));
    EXPECT_EQ(onDesk(), "2 Pilota");
    EXPECT_EQ(focusedName(*window), "SgGim");

    // Leaving the cell stores the 20. Her sheets are renumbered with her, as the last check shows.
    window->list().moveToColumn(organizer::NumberColumn);
    keys("20");
    window->list().moveToColumn(organizer::columnOf(Apparatus::Aro));
    keys("+");
    EXPECT_EQ(shown("TxNum"), "20");
    keys("\n7+");
    EXPECT_EQ(stored("SELECT Num FROM Rot WHERE Control = 1"), "20");
}

TEST_F(DeskTest, AGroupShowsWhoHoldsWhat) {
    samples::addCategory(file, "Senior", {Apparatus::Aro, Apparatus::Pilota});
    file.execute("UPDATE AparellsConjunts SET DesAro = '3'");
    file.execute("UPDATE gim SET Conjunt = -1 WHERE Dorsal = 3");
    open();
    keys("3\n");
    // The labels are read joined: 3 and 2 for the hoop, which is divided, and an undivided 5 for
    // the ball.
    EXPECT_EQ(shown("LbApa") + shown("LbApa2"), "32");
    keys("/");
    EXPECT_EQ(shown("LbApa") + shown("LbApa2"), "5");
}

TEST_F(DeskTest, ALockedFileKeepsTheMarksUntilRetrySucceeds) {
    open({{"PasarOrdrePas", 1}});
    std::optional<FileLock> lock(std::in_place, file);
    pc.prompts.answer(Answer::Ignore);
    keys("\n7+");
    EXPECT_TRUE(pc.prompts.takeText().startsWith("ACEPTAR: 3260 "));
    EXPECT_EQ(onDesk(), "1 Aro");
    EXPECT_EQ(shown("TxD(0)"), "07.000");
    EXPECT_EQ(pc.station.folder().dir().entryList({"*.log"}).size(), 1);

    // The lock goes while the question is being answered, so the repeated store finds the file
    // free.
    pc.prompts.answer(Answer::Retry, [&] { lock.reset(); });
    keys("+");
    pc.prompts.take();
    EXPECT_EQ(stored("SELECT Aro FROM gim"), "07.000 - -");
    EXPECT_EQ(onDesk(), "2 Aro");
}

TEST_F(DeskTest, AFileOpenedReadOnlyStoresOnRetryOnceItCanBeWritten) {
    // Restricted before open(), so that the organizer meets the file read-only from the start.
    RestrictedFile restricted(file.path(), readOnly);
    open();
    keys("\n7");
    pc.prompts.answer(Answer::Retry, [&] { restricted.release(); });
    keys("+");
    EXPECT_TRUE(pc.prompts.takeText().startsWith("ACEPTAR: 3051 "));
    EXPECT_EQ(stored("SELECT Aro FROM gim"), "07.000 - -");
}

TEST_F(DeskTest, AVanishedFileCanComeBackAndAbortCloses) {
    open();
    const QString path = file.path();
    keys("\n7");
    QFile::rename(path, path + ".away");
    pc.prompts.answer(Answer::Retry, [&] { QFile::rename(path + ".away", path); });
    // The 7 is stored on Retry and the desk steps on; the 8 is then pending for Bea.
    keys("-8");
    EXPECT_EQ(stored("SELECT Aro FROM gim"), "07.000 - -");

    failWrites(file, "Rot");
    pc.prompts.answer(Answer::Ignore);
    // Ignore keeps the window open, since closing would lose the 8; Abort gives the mark up and
    // closes.
    EXPECT_FALSE(window->close());
    pc.prompts.answer(Answer::Abort);
    keys("+");
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(pc.prompts.take().size(), 3);
}

TEST_F(DeskTest, AGymnastMovedMeanwhileGetsHerMarksOnHerNewSheet) {
    open();
    keys("2\n7");
    // The sheet on the desk is gone, and one of the same number and apparatus stands in a new row.
    // The marks must be matched by number and apparatus, not by the row that was loaded.
    file.execute("DELETE FROM Rot WHERE Num = 2 AND Aparell = 2");
    samples::addSheet(file, 2, Apparatus::Aro);
    keys("+");
    EXPECT_EQ(stored("SELECT Aro FROM gim"), "- 07.000 -");
    keys("/");
    EXPECT_EQ(onDesk(), "2 Pilota");
}

TEST_F(DeskTest, AGymnastWithdrawnMeanwhileDoesNotHoldTheDesk) {
    open();
    keys("2\n7");
    file.execute("DELETE FROM gim WHERE Dorsal = 2");
    file.execute("DELETE FROM Rot WHERE Num = 2");
    pc.prompts.answer(Answer::Ignore);
    keys("+");
    pc.prompts.take();
    // Her marks are given up by now, so they do not hold back the step.
    keys("-");
    EXPECT_EQ(onDesk(), "3 Aro");
    EXPECT_EQ(stored("SELECT Aro FROM gim"), "- -");
}

} // namespace
} // namespace brivol::test

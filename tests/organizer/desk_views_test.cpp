// What follows the judging desk in the organizer: the register, the classification and the other computers.

#include "organizer/desk_fixture.h"
#include "scoring/windows/follower.h"
#include "scoring/windows/rotation_chooser.h"
#include "support/file_time.h"
#include "support/write_counter.h"

#include <QComboBox>
#include <QTabWidget>
#include <QTimer>

namespace brivol::test {
namespace {

class DeskViews : public DeskTest {
protected:
    using DeskTest::DeskTest;

    ui::Grid& grid(const QString& name) { return find<ui::Grid>(*window, name); }

    /// Some columns of every row, as they read.
    QString listed(const QString& name, std::initializer_list<int> columns) {
        // Each cell adds a blank and simplified() folds runs of them, so an empty cell leaves no
        // trace: a row with an empty first column and a 3 in the second reads as "3 |".
        QString text;
        for (int row = 0; row < grid(name).recordCount(); ++row) {
            for (const int column : columns)
                text += grid(name).text(row, column) + u' ';
            text += "| ";
        }
        return text.simplified();
    }

    /// An apparatus terminal accepts a score in the same file.
    void judgeElsewhere(int Num, Apparatus apparatus, const QString& score) {
        // A connection of its own stands for the other computer, whose store goes past the
        // organizer's windows and signals.
        Database shared = pc.station.open(file.path());
        const RowKey sheet =
            shared.queryValue("SELECT RowKey FROM Rot WHERE Num = ? AND Aparell = ?", {Num, apparatus})
                .toInt64();
        scoring::Marks marks{.results = {{score}}, .TOTAL = score};
        marks.judges[Jury::D][0] = score;
        scoring::acceptSheet(shared, {sheet, marks});
        // Stores in quick succession can leave the same time on the file, so the time is moved on
        // to make the change visible.
        advanceFileTime(file.path());
    }

    // Calls the follow-up directly, so that a test decides when it runs and need not wait for the
    // timer.
    void tick() { find<scoring::Follower>(*window, "LbRefresh").ACTUALITZARMATRIU(); }
};

TEST_F(DeskViews, TheRegisterNumbersTicksAndLoads) {
    open();
    keys("3\n5+");
    trigger(*window, "MnuOpcionsRot");
    EXPECT_EQ(focusedName(*window), "SgRot");
    // The first + brings the keys from the register back to the desk. Each score gets the next
    // number and the newest is on top: Carla 1, Bea 2, Ana 3.
    keys("+2\n/6+1\n7+");
    EXPECT_EQ(listed("SgRot", {0, 4, 9}), "3 1 07.000 | 2 2 06.000 | 1 3 05.000 |");

    focus(*window, "SgRot");
    // One down from the newest is Bea's row. The blank ticks it and Return loads it, with the
    // focus left in the register.
    press(*window, Qt::Key_Down);
    keys(" \n");
    EXPECT_EQ(stored("SELECT Num FROM Rot WHERE Veri <> 0"), "2");
    EXPECT_EQ(grid("SgRot").column(9).caption, "Ball");
    EXPECT_EQ(onDesk(), "2 Pilota");
    EXPECT_EQ(focusedName(*window), "SgRot");

    press(*window, Qt::Key_Insert);
    keys("8+");
    EXPECT_EQ(listed("SgRot", {0, 4, 9}), "3 1 07.000 | 2 2 08.000 | 1 3 05.000 |");
    judgeElsewhere(3, Apparatus::Pilota, "04.000");
    keys("1\n1+");
    // Carla's ball was accepted elsewhere and has no register number, so its row shows just her 3.
    EXPECT_EQ(listed("SgRot", {0, 4}), "4 1 | 3 1 | 2 2 | 1 3 | 3 |");
}

TEST_F(DeskViews, TheClassificationFollowsTheGymnastJustScored) {
    file.updateOnlyRow("Dades", {{"RanquinCat", true}, {"NumNt", 2}});
    open({{"Actualitzar", 1}});
    trigger(*window, "MnuOpcionsClas");
    EXPECT_FALSE(grid("SgClas").isVisible());
    keys("1\n7-7+");
    // A tie: Bea shares rank 1, which is written once, and row 1 is hers.
    EXPECT_EQ(listed("SgClas", {0, 2, 5}), "1.- Ana 7.000 | Bea 7.000 |");
    EXPECT_EQ(grid("SgClas").currentRow(), 1);

    keys("-9+");
    EXPECT_EQ(find<QComboBox>(*window, "CbCateg").currentText(), "Senior");
    EXPECT_EQ(listed("SgClas", {0, 2}), "1.- Carla |");

    trigger(*window, "TbClas(2)");
    keys("2\n1+");
    EXPECT_EQ(shown("LbCom(0)"), "Classification for Teams");
    // Bea's 7 and 1 make 8.000 for Reus. Carla's 9 is not in it, though she is of the same club,
    // because the list has returned to the juniors.
    EXPECT_EQ(listed("SgClas", {0, 1, 2}), "1.- Reus 8.000 | 2.- Girona 7.000 |");
    // The team's name takes the room that the gymnast's took, not her list's last column.
    EXPECT_GT(grid("SgClas").columnWidth(1), grid("SgClas").columnWidth(2));
    trigger(*window, "TbClas(5)");
    EXPECT_EQ(listed("SgClas", {2, 5}), "Bea 1.000 |");
}

TEST_F(DeskViews, TheClassificationTakesInEachNewcomerAndTheRanksSheMoves) {
    samples::addEntry(file, {"Dora", "Junior", "Girona"});
    for (const Apparatus apparatus : {Apparatus::Aro, Apparatus::Pilota})
        samples::addSheet(file, 4, apparatus, {{"Subdivisio", 1}});
    file.updateOnlyRow("Dades", {{"RanquinCat", true}});
    open({{"Actualitzar", 1}});
    trigger(*window, "MnuOpcionsClas");
    ui::Grid& list = grid("SgClas");
    // The rows of the same list read afresh.
    const auto readAfresh = [&] {
        trigger(*window, "TbClas(1)");
        return listed("SgClas", {0, 2, 5});
    };
    // Each listing ends with the current row after an @, counted from 0, which has to be that of
    // the gymnast just scored. A number typed a second time leads to her ball, so Dora's 3 is
    // added to her 6.
    const struct {
        QString typed;
        QString listed;
        QString elsewhere = {}; ///< What another computer writes first.
    } steps[] = {
        {"1\n7+", "1.- Ana 7.000 | @0"},
        // She comes in above the one scored before, whose rank moves.
        {"2\n8+", "1.- Bea 8.000 | 2.- Ana 7.000 | @0"},
        {"4\n6+", "1.- Bea 8.000 | 2.- Ana 7.000 | 3.- Dora 6.000 | @2"},
        // The same rows, in another order.
        {"4\n3+", "1.- Dora 9.000 | 2.- Bea 8.000 | 3.- Ana 7.000 | @0"},
        // One leaves the list, and the ranks below her move up.
        {"1\n1+", "1.- Dora 9.000 | 2.- Ana 8.000 | @1",
         "UPDATE gim SET Aro = NULL, Total = NULL, RanTot = NULL WHERE Dorsal = 2"},
    };
    for (const auto& step : steps) {
        if (!step.elsewhere.isEmpty()) {
            pc.station.open(file.path()).execute(step.elsewhere);
            advanceFileTime(file.path());
        }
        keys(step.typed);
        // The list brought up to date score by score is compared with the same list read anew. Its
        // rows and the current row are taken first, because the new reading may move them.
        const QString shown = listed("SgClas", {0, 2, 5});
        EXPECT_EQ(shown + QString(" @%1").arg(list.currentRow()), step.listed) << step.typed.toStdString();
        EXPECT_EQ(readAfresh(), shown) << step.typed.toStdString();
    }
}

TEST_F(DeskViews, TheClassificationFirstShownAfterAScoreListsTheCategoryOfTheGymnastOnTheDesk) {
    file.updateOnlyRow("Dades", {{"RanquinCat", true}});
    open({{"Actualitzar", 1}});
    // The tab is still closed while both scores come in, so no list has been shown yet from which
    // the category could have been kept.
    keys("1\n6+3\n7+");
    trigger(*window, "MnuOpcionsClas");
    EXPECT_EQ(find<QComboBox>(*window, "CbCateg").currentText(), "Senior");
    EXPECT_EQ(listed("SgClas", {0, 2, 5}), "1.- Carla 7.000 |");
    EXPECT_EQ(grid("SgClas").currentRow(), 0);
}

TEST_F(DeskViews, TheListOfTeamsGivesTheClubsTheRoomThatTheOthersGiveTheNames) {
    open();
    trigger(*window, "MnuOpcionsClas");
    ui::Grid& list = grid("SgClas");
    const auto widths = [&] {
        test::processEvents();
        QStringList read;
        for (int column = 1; column < list.columnCount(); ++column)
            read << (list.isColumnHidden(column) ? "-" : QString::number(list.columnWidth(column)));
        return read.join(' ');
    };
    trigger(*window, "TbClas(2)");
    // The club takes the room; the total keeps the width of a score.
    EXPECT_EQ(widths(), QString("%1 73").arg(list.viewport()->width() - 37 - 73));
    trigger(*window, "TbClas(1)");
    // The names get what 37, 38, 47 and 54 leave of the viewport. The 37 is for column 0, which
    // widths() skips, and the dash is a hidden column.
    EXPECT_EQ(widths(), QString("38 %1 47 - 54").arg(list.viewport()->width() - 37 - 38 - 47 - 54));
}

/// An organizer whose write transactions are counted.
class DeskWrites : public DeskViews {
protected:
    // The counter sits below the database's file access, so it has to be in place before the
    // competition is created: the options go to the base constructors, which run ahead of the
    // member that creates it.
    DeskWrites() : DeskViews({.filesBelow = WriteCounter::vfs()}) {}

    /// With the register, and the teams on the classification tab, whose totals the tab stores.
    void openAmongTeams() {
        file.updateOnlyRow("Dades", {{"RanquinCat", true}, {"NumNt", 2}});
        open({{"Actualitzar", 1}});
        pc.state().FiltreGimnastes = EntryFilter::ofCategory("Junior");
        trigger(*window, "MnuOpcionsRot");
        trigger(*window, "MnuOpcionsClas");
        trigger(*window, "TbClas(2)");
    }

    /// The write transactions that typing takes.
    int writesOf(const QString& typed) {
        // Reset here, so that the writes of opening the window and its tabs are left out.
        WriteCounter::reset();
        keys(typed);
        return WriteCounter::writes();
    }
};

TEST_F(DeskWrites, AScoreIsOneWriteWithItsRankingNumberAndTeamTotals) {
    openAmongTeams();
    // The mark, the ranks, the register number and the team total share a single transaction.
    EXPECT_EQ(writesOf("2\n8+"), 1);
    EXPECT_EQ(stored("SELECT RanTot || ' ' || ClasMillor || ' ' || RanEquip FROM gim WHERE Dorsal = 2"),
              "1 008.000 1");
    EXPECT_EQ(listed("SgClas", {0, 1, 2}), "1.- Reus 8.000 |");
    EXPECT_EQ(listed("SgRot", {0, 4, 9}), "1 2 08.000 |");
    EXPECT_EQ(writesOf("1\n7+"), 1);
    EXPECT_EQ(listed("SgClas", {0, 1, 2}), "1.- Reus 8.000 | 2.- Girona 7.000 |");
}

TEST_F(DeskWrites, AFailedTeamTotallingKeepsTheScoreAndListsTheTeamsAsStored) {
    openAmongTeams();
    // The trigger stops only the team total. The transaction goes on without it, so there is still
    // one write, with the score, its rank and its register number.
    file.execute("CREATE TEMP TRIGGER noTeams BEFORE UPDATE OF ClasMillor ON gim "
                 "BEGIN SELECT raise(ABORT, 'injected'); END");
    EXPECT_EQ(writesOf("2\n8+"), 1);
    EXPECT_EQ(stored("SELECT TOTAL || ' ' || NumCon FROM Rot WHERE Control <> 0"), "08.000 1");
    EXPECT_EQ(stored("SELECT RanTot || ' ' || ifnull(ClasMillor, '-') FROM gim WHERE Dorsal = 2"), "1 -");
    EXPECT_EQ(grid("SgClas").recordCount(), 0);
    EXPECT_EQ(listed("SgRot", {0, 4, 9}), "1 2 08.000 |");
}

TEST_F(DeskViews, TheControlComputerTakesOverOneScoreAtEachTick) {
    open({{"Actualitzar", 1},
          {"PasarOrdrePas", 1},
          {"Solicitar", 1},
          {"Panel", 1},
          {"Monitor", 1},
          {"OcultarMans", 0}});
    std::vector<int> announced;
    QObject::connect(&window->judgingDesk(), &scoring::JudgingDesk::scoreAnnounced,
                     [&](scoring::Exercise exercise) { announced.push_back(exercise.Num); });
    // Stored in the reverse of the order of passage: Bea's hoop, the later store, is taken over
    // first.
    judgeElsewhere(1, Apparatus::Pilota, "06.000");
    judgeElsewhere(2, Apparatus::Aro, "08.000");

    tick();
    EXPECT_EQ(onDesk(), "2 Aro");
    EXPECT_EQ(stored("SELECT RanTot FROM gim"), "2 1 -");

    // Without a screen for the hall, the scoreboard stands over the organizer, which waits until it closes:
    // meanwhile the follow-up idles, and it takes over again afterwards.
    QPointer<QWidget> scoreboard = QApplication::activeModalWidget();
    ASSERT_TRUE(scoreboard);
    EXPECT_EQ(scoreboard->objectName(), "Panel");
    tick();
    EXPECT_EQ(onDesk(), "2 Aro");
    QTest::keyClick(scoreboard, Qt::Key_Escape);
    QTest::keyClick(scoreboard, Qt::Key_Escape);
    processEvents();
    // QPointer turns null when the scoreboard is destroyed, which shows that it is gone and not
    // just hidden.
    EXPECT_FALSE(scoreboard);
    EXPECT_EQ(window->Tag, organizer::Form2::Mailbox::Empty);
    tick();
    tick();
    EXPECT_EQ(onDesk(), "1 Pilota");
    EXPECT_EQ(window->list().cell(organizer::TotalColumn), " 06.000");
    EXPECT_EQ(stored("SELECT TOTAL FROM Rot"), "- 08.000 - 06.000 - -");
    // Both scores are announced once, in the order in which the desk showed them, despite the
    // extra ticks.
    EXPECT_THAT(announced, testing::ElementsAre(2, 1));
}

TEST_F(DeskViews, ATakeOverWaitsForPendingMarksAndIsRepeatedAfterIgnore) {
    open({{"Actualitzar", 1}});
    keys("\n7");
    judgeElsewhere(3, Apparatus::Aro, "08.000");
    tick();
    // The 7 is still pending, and loading Carla's sheet would drop it.
    EXPECT_EQ(onDesk(), "1 Aro");
    keys("+");
    {
        // The lock ends with this block, so the next tick finds the file free. Nothing new is
        // stored in between, and the score must be taken up again all the same.
        const FileLock lock(file);
        pc.prompts.answer(Answer::Ignore);
        tick();
        pc.prompts.take();
    }
    EXPECT_EQ(stored("SELECT RanAro FROM gim WHERE Dorsal = 3"), "-");
    tick();
    EXPECT_EQ(stored("SELECT RanAro FROM gim WHERE Dorsal = 3"), "1");
}

TEST_F(DeskViews, AScoreOfTheControlComputerItselfDoesNotPullItsDeskBack) {
    open({{"Actualitzar", 1}, {"PasarOrdrePas", 1}});
    keys("\n7+");
    // The file looks changed to the follow-up, though the only new score is the desk's own.
    advanceFileTime(file.path());
    tick();
    // The desk is already at Bea. Had the tick gone back to Ana, the 3 would have replaced her 7.
    keys("3\n+");
    EXPECT_EQ(stored("SELECT Aro FROM gim"), "07.000 03.000 -");
}

TEST_F(DeskViews, TheStepAfterAScoreShowsTheNextSheetAsStoredMeanwhile) {
    open({{"PasarOrdrePas", 1}});
    // As soon as a score has been stored, before the desk steps on, the next sheet is stored: Bea's hoop by
    // another computer, then Carla's by this one, through its own connection to the file.
    int scores = 0;
    // The count tells the two typed scores apart: after Ana's comes Bea's sheet, and after Bea's
    // comes Carla's.
    QObject::connect(&window->judgingDesk(), &scoring::JudgingDesk::accepted, [&] {
        if (++scores == 1)
            judgeElsewhere(2, Apparatus::Aro, "06.000");
        else if (scores == 2)
            scoring::acceptSheet(
                pc.station.competition(),
                {pc.station.competition()
                     .queryValue("SELECT RowKey FROM Rot WHERE Num = 3 AND Aparell = ?", {Apparatus::Aro})
                     .toInt64(),
                 scoring::Marks{.results = {{"05.000"}}, .TOTAL = "05.000"}});
    });
    keys("1\n7+");
    EXPECT_EQ(onDesk(), "2 Aro");
    EXPECT_EQ(window->judgingDesk().sheet()->marks.TOTAL, "06.000");
    keys("8+");
    EXPECT_EQ(onDesk(), "3 Aro");
    EXPECT_EQ(window->judgingDesk().sheet()->marks.TOTAL, "05.000");
}

TEST_F(DeskViews, MarksStoredElsewhereSinceTheLoadAreReplacedOnlyOnRequest) {
    open();
    keys("\n7");
    judgeElsewhere(1, Apparatus::Aro, "08.000");
    // The order matters: Cancel keeps the 7 in its box, which the second round needs to be asked
    // again. No gives it up and shows the stored 08.000. Neither writes to the file.
    for (const auto& [answer, left] : {std::pair{Answer::Cancel, "07.000"}, {Answer::No, "08.000"}}) {
        pc.prompts.answer(answer);
        keys("-");
        EXPECT_TRUE(pc.prompts.takeText().startsWith("1   ANA : 08.000 → 07.000"));
        EXPECT_EQ(stored("SELECT Aro FROM gim"), "08.000 - -");
        EXPECT_EQ(shown("TxNota"), left);
    }

    // After the No the desk starts from the stored 8, so it takes another store elsewhere, the 9,
    // to raise the question again.
    keys("6");
    judgeElsewhere(1, Apparatus::Aro, "09.000");
    pc.prompts.answer(Answer::Yes);
    keys("-");
    pc.prompts.take();
    EXPECT_EQ(stored("SELECT Aro FROM gim"), "06.000 - -");
    EXPECT_EQ(onDesk(), "2 Aro");
}

TEST_F(DeskViews, ASheetValidatedElsewhereSinceTheLoadIsProtectedToo) {
    open({{"NoModificarNotes", 1}});
    keys("\n7");
    judgeElsewhere(1, Apparatus::Aro, "08.000");
    // The sheet was still open for marks when it was loaded, so the lock has to go by the file as
    // it is at the moment of storing.
    keys("+");
    EXPECT_TRUE(pc.prompts.takeText().contains("PERMISSION"));
    EXPECT_EQ(stored("SELECT Aro FROM gim"), "08.000 - -");
    EXPECT_EQ(shown("LbPunts"), "8.000");
}

TEST_F(DeskViews, AScoreEmptiedOnTheControlComputerIsAwaitedAgain) {
    file.execute("UPDATE Rot SET Control = 1, D1 = '05.000', TOTALD = '5.000', TOTAL = '05.000'");
    open({{"Actualitzar", 1}});
    keys("2\n");
    press(*window, Qt::Key_Delete);
    // The + stores Bea's emptied sheet, whose Control falls to 0. Carla's is then loaded, so that
    // the later return to Bea can be seen.
    keys("+3\n");
    EXPECT_EQ(stored("SELECT Control FROM Rot ORDER BY RowKey"), "1 0 1 1 1 1");
    judgeElsewhere(2, Apparatus::Aro, "08.000");
    tick();
    EXPECT_EQ(shown("LbPunts"), "8.000");
}

TEST_F(DeskViews, TheLinkSwitchesTheFollowUpButNotOnATerminal) {
    open({{"ActualitzarIntervar", 100}});
    const QTimer& timer = find<QTimer>(*window, "Timer3");
    pc.prompts.answer(Answer::Ok);
    click(*window, "LbRefresh");
    EXPECT_EQ(shown("LbRefresh"), "Refresh: Activated");
    EXPECT_TRUE(timer.isActive());
    // The interval is set in seconds and the timer counts milliseconds: 100 becomes 100'000.
    EXPECT_EQ(timer.interval(), 100'000);
    EXPECT_FALSE(find<QAction>(*window, "MnuEditarEsborrar").isEnabled());

    pc.prompts.answer(Answer::Ok);
    click(*window, "LbRefresh");
    EXPECT_FALSE(timer.isActive());
    EXPECT_TRUE(pc.state().HiHaCanviResultats);
    EXPECT_EQ(pc.settings.text("LlistatCompe/Actualitzar"), "0");

    open({{"Actualitzar", 1}, {"Terminal", 2}});
    click(*window, "LbRefresh");
    // Looked up again, since open() has replaced the window and the earlier reference was to a
    // child of the old one.
    EXPECT_FALSE(find<QTimer>(*window, "Timer3").isActive());
    judgeElsewhere(1, Apparatus::Aro, "08.000");
    keys("2\n");
    // The terminal has no running timer, yet loading a sheet brings Ana's new total into the list.
    EXPECT_EQ(window->list().value(0, organizer::TotalColumn), " 08.000");
}

/// The controls that Tab reaches in the window, in their order, as Qt's focus chain gives them to it.
QStringList tabOrder(const QWidget& window) {
    QStringList names;
    // The chain is a ring, so the walk ends when it is back at the window.
    for (const QWidget* widget = window.nextInFocusChain(); widget != &window;
         widget = widget->nextInFocusChain()) {
        // Controls on the tabs that are not shown are left out by isVisible(). A widget with a
        // focus proxy hands the focus on, and the proxy has its own place in the chain.
        if (widget->isVisible() && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus) &&
            !widget->focusProxy())
            names << (widget->objectName().isEmpty() ? widget->metaObject()->className()
                                                     : widget->objectName());
    }
    return names;
}

TEST_F(DeskViews, EachSideTabKeepsItsPlaceInTheTabOrderWhenShownAtOpeningOrLater) {
    file.updateOnlyRow("Dades", {{"RanquinCat", true}, {"NumNt", 2}});
    const QString desk = "TxNum,TxD(0),TxD(1),TxE(0),TxE(1),TxPenal(0),TxPenal(1),TxPenal(2),TxTemps,TxNota";
    const std::pair<organizer::SideTab, QString> orders[] = {
        {organizer::SideTab::Classification, "SgGim,SgRot,CbCateg,SgClas," + desk},
        {organizer::SideTab::Tasks, "SgGim,LsTareas,SgRot," + desk},
        {organizer::SideTab::Scoreboard,
         "SgGim,SgRot,QScrollArea,CbCatePanel,CbRecursos,CbSubdi,CbRota," + desk}};
    for (const bool atOpening : {true, false}) {
        window.reset();
        open({{"Actualitzar", 1},
              {"Classificacions", atOpening},
              {"RegistreNotes", 1},
              {"ControlTareas", 1},
              {"Editor", 1},
              {"Monitor", 1}});
        if (!atOpening)
            trigger(*window, "MnuOpcionsClas");
        // Scores, so that the classification has rows to show.
        keys("1\n7-7+");
        auto& tabs = find<QTabWidget>(*window, "PnClas");
        for (const auto& [tab, order] : orders) {
            tabs.setCurrentIndex(int(tab));
            processEvents();
            EXPECT_EQ(tabOrder(*window).join(','), order) << atOpening << int(tab);
        }
    }
}

TEST_F(DeskViews, TabFromTheTotalBoxAcceptsTheScoreWhicheverSideTabIsShown) {
    open({{"Classificacions", 1}, {"ControlTareas", 1}, {"Editor", 1}, {"Monitor", 1}});
    auto& tabs = find<QTabWidget>(*window, "PnClas");
    int accepted = 0;
    for (const auto tab :
         {organizer::SideTab::Classification, organizer::SideTab::Tasks, organizer::SideTab::Scoreboard}) {
        tabs.setCurrentIndex(int(tab));
        processEvents();
        // The counter is both the gymnast's number and the count of scores expected so far: each
        // tab takes the next gymnast.
        keys(QString::number(++accepted) + "\n7");
        // Eight tabs go from TxD(0) over TxD(1), two TxE, three TxPenal and TxTemps to TxNota; the
        // ninth accepts.
        for (int box = 0; box < 8; ++box)
            keys("\t");
        ASSERT_EQ(focusedName(*window), "TxNota") << int(tab);
        keys("\t");
        EXPECT_EQ(stored("SELECT count(*) FROM Rot WHERE Control = 1"), QString::number(accepted))
            << int(tab);
        EXPECT_EQ(focusedName(*window), "TxNum") << int(tab);
    }
}

TEST_F(DeskViews, TheRotationOfTheDeskIsChosenByItsNumber) {
    // Subdivision 4 is only the second in use, and Carla's ball moves from rotation 2 to 6, so a
    // choice by place in the list would give other numbers.
    file.execute("UPDATE Rot SET Subdivisio = 4, Rotacio = Rotacio * 3 WHERE Num = 3");
    open();
    keys("3\n/");
    scoring::RotationChooser chooser(pc.station, window->judgingDesk());
    EXPECT_EQ(chooser.subdivision(), 1);
    // This takes both numbers from the sheet on the desk, Carla's ball.
    chooser.button(1)->trigger();
    EXPECT_EQ(chooser.subdivision(), 4);
    EXPECT_EQ(chooser.rotation(), 6);

    file.execute("UPDATE Rot SET Subdivisio = 0 WHERE Num = 1");
    chooser.refill();
    EXPECT_EQ(chooser.subdivision(), std::nullopt);
    EXPECT_EQ(find<QComboBox>(chooser, "CbRota").count(), 4);
}

} // namespace
} // namespace brivol::test

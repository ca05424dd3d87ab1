/*
 * Runs the scoreboard both ways it is used: by keys, and by messages that set TxNum and Tag and
 * then call receive(). The results are read from its captions, its state and its list rows. The
 * later tests have it follow the competition file: another connection validates a score, the
 * file's time is moved on, and followUpTick() is called directly instead of waiting for a timer.
 * The last test makes reads of the file fail through an SQLite file layer of its own, and so
 * builds its own computer and panel instead of using the fixture.
 */
#include "data/file_shim.h"
#include "scoreboard/panel_fixture.h"
#include "scoring/acceptance.h"
#include "support/file_time.h"

#include <QTest>
#include <QToolButton>

namespace brivol::scoreboard {
namespace {

using enum Apparatus;

TEST_F(PanelTest, ShowsAScoreThenAListAndClosesOnASecondEscape) {
    // Without judges, the first show opens on the all-around list.
    panel->receive();
    EXPECT_EQ(panel->state().shown, Pane::FrNotes);
    panel->TxNum = "1";
    panel->Tag = {Word::Score};
    panel->receive();
    // The caption is the entry's number, two spaces and her name. Other tests take it apart at the
    // spaces.
    EXPECT_EQ(panel->caption("LbNom"), "1  Ana");
    EXPECT_EQ(panel->caption("LbPunts"), "12.500");
    EXPECT_EQ(panel->caption("LbRan"), "(1)");

    QTest::keyClick(panel, Qt::Key_F6); // Hoop.
    EXPECT_EQ(panel->state().shown, Pane::FrNotes);
    ASSERT_EQ(panel->listRows().size(), 1);
    EXPECT_EQ(panel->listRows().front().name, "Ana");

    // This Esc does not count towards closing, because F2 comes between it and the next. Only two
    // in a row close the scoreboard.
    QTest::keyClick(panel, Qt::Key_Escape);
    QTest::keyClick(panel, Qt::Key_F2);
    EXPECT_EQ(panel->caption("LbPunts"), "12.500"); // The list had hidden it.
    QTest::keyClick(panel, Qt::Key_Escape);
    EXPECT_TRUE(panel);
    QTest::keyClick(panel, Qt::Key_Escape);
    // The QPointer turns null when the panel is destroyed, which happens in events still waiting
    // after the second Esc.
    test::processEvents();
    EXPECT_FALSE(panel);
}

TEST_F(PanelTest, EveryPaneSpansTheWindowAndAnApparatusTerminalListsOnlyWhatItServes) {
    panel->receive();
    QTest::keyClick(panel, Qt::Key_F2);
    // The lines of the panes that were hidden when the window was sized run to its right edge.
    for (const char* line : {"Linia", "Line1", "Line2"}) {
        const auto* drawn = panel->findChild<QWidget*>(line);
        // QRect::right() is the last column inside the rectangle, left + width - 1, hence the
        // added 1.
        EXPECT_EQ(drawn->geometry().right() + 1, 1920) << line;
    }

    pc.settings.set("LlistatCompe/Actualitzar", 1);
    pc.settings.set("LlistatCompe/Terminal", 2);
    pc.settings.set("LlistatCompe/OcultarPilota", 0);
    // The panel takes up changed settings with this word, so each change below is followed by it.
    panel->Tag = {Word::VincOpcions};
    panel->receive();
    QTest::keyClick(panel, Qt::Key_F7); // Ball, which it does not serve.
    EXPECT_EQ(panel->state().shown, Pane::PnLocal);
    pc.settings.set("LlistatCompe/Ocultar", 0); // Nor the lists of every apparatus.
    panel->Tag = {Word::VincOpcions};
    panel->receive();
    QTest::keyClick(panel, Qt::Key_F3);
    EXPECT_EQ(panel->state().shown, Pane::PnLocal);
    // Hoop was not taken away, so its list still opens.
    QTest::keyClick(panel, Qt::Key_F6);
    EXPECT_EQ(panel->state().shown, Pane::FrNotes);
}

TEST_F(PanelTest, AnEntryWithoutAServedApparatusLeavesTheNextOneItsWalk) {
    // Bea has a rope sheet and nothing else. Once rope is not served there is no sheet of hers to
    // show.
    const int bea = samples::addEntry(file, {"Bea"});
    samples::addSheet(file, bea, Corda);
    const int cris = samples::addEntry(file, {"Cris"});
    samples::addSheet(file, cris, Corda);
    // Cris's rope sheet was added first, so the panel has to pass over it to reach her hoop.
    samples::addSheet(file, cris, Aro, {{"TOTAL", "08.000"}});
    pc.settings.set("LlistatCompe/OcultarCorda", 0);
    panel->Tag = {Word::VincOpcions};
    panel->receive();
    // Bea comes first on purpose: the search that finds nothing for her must not leave Cris's
    // search starting part way.
    for (const int Num : {bea, cris}) {
        panel->TxNum = QString::number(Num);
        panel->Tag = {Word::Score};
        panel->receive();
    }
    EXPECT_EQ(panel->caption("LbNom"), QString::number(cris) + "  Cris");
    // Stored as 08.000 and shown without its leading zero.
    EXPECT_EQ(panel->caption("LbPunts"), "8.000"); // Her hoop, not her rope.
}

TEST_F(PanelTest, PlusAndMinusStepThroughSheetsThatShareTheirPlaceInTheOrder) {
    for (const char* name : {"Bea", "Cris", "Dana"})
        samples::addSheet(file, samples::addEntry(file, {name}), Aro);
    // Before a renumbering two sheets may stand at one place.
    file.execute("UPDATE Rot SET OrdrePas = 5");
    panel->receive();
    // Starts from the lowest RowKey, since with every OrdrePas at 5 the key is what orders the
    // sheets.
    panel->TxNum = QString::number(file.queryValue("SELECT Num FROM Rot ORDER BY RowKey LIMIT 1").toInt());
    panel->Tag = {Word::Score};
    panel->receive();
    // The last part after a space is the name: "1  Ana" gives "Ana".
    QStringList shown{panel->caption("LbNom").section(u' ', -1)};
    for (const Qt::Key key : {Qt::Key_Plus, Qt::Key_Plus, Qt::Key_Plus, Qt::Key_Plus, Qt::Key_Minus}) {
        QTest::keyClick(panel, key);
        shown << panel->caption("LbNom").section(u' ', -1);
    }
    // Plus goes from Ana to Bea, Cris and Dana. The fourth plus finds no sheet further on and
    // stays at Dana, and minus goes back to Cris.
    EXPECT_EQ(shown.join(','), "Ana,Bea,Cris,Dana,Dana,Cris");
}

TEST_F(PanelTest, WhatTheStoreLacksStaysAsDesigned) {
    Database store = pc.station.open(layoutStorePath(pc.station.folder()));
    // A row that is missing altogether: LbPunts must keep its designed size and colour.
    store.execute("DELETE FROM Notes WHERE NomObjecte = 'NF'");
    // A row that is there but has empty fields. Only those fall back to the design, while the Left
    // given next is still used.
    store.execute("UPDATE Notes SET Tamany = NULL, CFont = NULL WHERE NomObjecte = 'NP'");
    store.execute("UPDATE Notes SET Left = 30000 WHERE NomObjecte = 'NP'");
    panel->Tag = {Word::VincOpcions};
    panel->receive();
    const auto& score = test::find<QLabel>(*panel, "LbPunts");
    EXPECT_EQ(score.font().pointSize(), 270);
    EXPECT_EQ(score.palette().color(QPalette::WindowText), QColor(255, 255, 0));
    const auto& D = test::find<QLabel>(*panel, "LbExe");
    EXPECT_EQ(D.font().pointSize(), 72);
    // For this label the stored Left sets the right edge, not the left one.
    EXPECT_EQ(D.geometry().right() + 1, pixels(30000));
}

TEST_F(PanelTest, NothingShownOverTheTeamCoversIt) {
    panel->receive();
    panel->TxNum = "1";
    panel->Tag = {Word::Score};
    panel->receive();
    const auto& team = test::find<QLabel>(*panel, "LbEquip");
    const QObjectList stacked = team.parentWidget()->children();
    // Siblings come in stacking order: those after the team are drawn over it, and would cut its descenders.
    for (qsizetype above = stacked.indexOf(&team) + 1; above < stacked.size(); ++above) {
        const auto* over = qobject_cast<QWidget*>(stacked[above]);
        // Children need not be widgets, and hidden ones cover nothing.
        if (over && over->isVisible()) {
            EXPECT_FALSE(over->geometry().intersects(team.geometry())) << over->objectName().toStdString();
        }
    }
    // The score itself stays over the marks and free texts that a layout may move onto it.
    const auto& score = test::find<QLabel>(*panel, "LbPunts");
    // A lower index is drawn earlier and so lies underneath.
    for (const char* name : {"LbPredeN", "LbExe", "LbJut", "LbEle", "LbPenal"})
        EXPECT_LT(stacked.indexOf(&test::find<QLabel>(*panel, name)), stacked.indexOf(&score)) << name;
}

TEST_F(PanelTest, TheKeyHelpNamesThePanesKeysAndTakesEveryKeyUntilTheSpaceBarOrItsX) {
    panel->receive(); // The list pane.
    // Gives an empty string for a help line that is hidden as well as for one that does not exist,
    // so "" below means that nothing is shown there.
    const auto line = [&](int number) {
        const auto* shown = panel->findChild<QLabel*>(QString("LbAjuda(%1)").arg(number));
        return shown && shown->isVisible() ? shown->text() : QString();
    };
    QTest::keyClick(panel, Qt::Key_F1);
    EXPECT_EQ(line(14), "Begin : First Category");
    EXPECT_EQ(line(24), "Control + T : Training Time");
    EXPECT_EQ(line(20), "Alt : Podium");
    // While the help is open F2 does not reach the panes: the list is still there.
    QTest::keyClick(panel, Qt::Key_F2);
    EXPECT_EQ(panel->state().shown, Pane::FrNotes);
    QTest::keyClick(panel, Qt::Key_Space);
    EXPECT_EQ(line(14), "");

    QTest::keyClick(panel, Qt::Key_F2);
    QTest::keyClick(panel, Qt::Key_F1);
    EXPECT_EQ(line(14), "- : Previous Gymnast");
    EXPECT_EQ(line(18), "Intro : Gymnast Number Search");
    // The podium's line belongs to the list pane's help and must not be left over from it.
    EXPECT_EQ(line(20), "");
    QTest::mouseClick(&test::find<QToolButton>(*panel, "LbTancar"), Qt::LeftButton);
    EXPECT_EQ(line(14), "");
}

TEST_F(PanelTest, ADorsalTypedAfterAnEntryIsShownReplacesHers) {
    const int bea = samples::addEntry(file, {"Bea", "Junior", "Reus"});
    samples::addSheet(file, bea, Aro, {{"TOTAL", "11.000"}, {"Control", 1}});
    // With judges in the file the first show is the entry asked for and not a list, so receive()
    // needs no word here.
    samples::addJudges(file, 1, 1, 1);
    pc.reload();
    panel->TxNum = "1";
    panel->receive();
    ASSERT_EQ(panel->caption("LbNom"), "1  Ana");
    // The number shown is selected, as after every entry shown: a digit typed replaces it.
    QTest::keyClick(panel, Qt::Key_2);
    EXPECT_EQ(panel->TxNum, "2");
    QTest::keyClick(panel, Qt::Key_Return);
    EXPECT_EQ(panel->caption("LbNom"), "2  Bea");
    QTest::keyClick(panel, Qt::Key_Backspace); // Takes the whole selected number.
    EXPECT_EQ(panel->TxNum, "");
    // After Return the number is selected again, so the 2 replaces the 1. Otherwise the second
    // search would be for 12.
    for (const Qt::Key key : {Qt::Key_1, Qt::Key_Return, Qt::Key_2, Qt::Key_Return})
        QTest::keyClick(panel, key);
    EXPECT_EQ(panel->caption("LbNom"), "2  Bea");
}

TEST_F(PanelTest, KeypadDigitsTypeTheNumberAndDrivenItTakesNoKeys) {
    QTest::keyClick(panel, Qt::Key_7, Qt::KeypadModifier);
    EXPECT_EQ(panel->TxNum, "7");
    // From here the organizer decides what is shown, so the 8 is dropped and does not make 78.
    panel->setDriven(true);
    QTest::keyClick(panel, Qt::Key_8);
    EXPECT_EQ(panel->TxNum, "7");
}

TEST_F(PanelTest, AListThatFollowsAnEntryFromAllCategoriesIntoHersPagesOnToTheNextCategory) {
    const int bea = samples::addEntry(file, {"Bea", "Senior", "Reus", {{Aro, "11"}}});
    samples::addSheet(file, bea, Aro, {{"TOTAL", "11.000"}, {"Control", 1}});
    ranking::CalcularRanquins(file, ranking::sharedOptions(pc.station));
    pc.reload();
    pc.station.state().RanquinPerCategoria = true;
    // The categories are listed when a panel is built, so Senior needs a new one.
    delete panel;
    panel = new Panel(pc.station, clocks, switches, pictures);
    panel->resize(1920, 1080);
    panel->show();
    panel->receive(); // The all-around list of the first category.
    // Index 0 is all categories together. The others follow it, here Junior at 1 and Senior at 2.
    panel->chooseCategory(0);

    panel->TxNum = QString::number(bea);
    panel->receive(); // A score of Bea: the list takes her category.
    ASSERT_EQ(panel->categories().at(panel->state().categoryIndex), "Senior");
    QTest::keyClick(panel, Qt::Key_PageDown); // Her list fits on one page.
    // Senior is the last category, so paging on wraps round to Junior and passes over the choice
    // of all categories.
    EXPECT_EQ(panel->categories().at(panel->state().categoryIndex), "Junior");
}

TEST_F(PanelTest, HomeAndEndShowTheListOfAllCategoriesAgainAlsoWhereNoEntryHasOne) {
    // With no category in the file, all categories together is the one choice left.
    file.execute("UPDATE gim SET Categoria = ''");
    delete panel;
    panel = new Panel(pc.station, clocks, switches, pictures);
    panel->resize(1920, 1080);
    panel->show();
    panel->receive(); // The all-around list of all categories, the only choice.
    ASSERT_EQ(panel->categories().size(), 1);
    ASSERT_EQ(panel->state().shown, Pane::FrNotes);
    ASSERT_EQ(panel->listRows().size(), 1);
    for (const Qt::Key key : {Qt::Key_Home, Qt::Key_End}) {
        const int added = samples::addEntry(file, {"Bea", "", "Reus", {{Aro, "11"}}});
        samples::addSheet(file, added, Aro, {{"TOTAL", "11.000"}, {"Control", 1}});
        ranking::CalcularRanquins(file, ranking::sharedOptions(pc.station));
        // Taken after the entry is in the file but before the key, so the one row more must come
        // from the key building the list again: 1 to 2 for Home, then 2 to 3 for End.
        const std::size_t before = panel->listRows().size();
        QTest::keyClick(panel, key);
        EXPECT_EQ(panel->listRows().size(), before + 1) << int(key);
        EXPECT_EQ(panel->state().categoryIndex, 0);
    }
}

TEST_F(PanelTest, BesideTwoTerminalsItShowsEachScoreTheyValidateOneAtEachTick) {
    for (const char* name : {"Bea", "Cris", "Dana"})
        samples::addSheet(file, samples::addEntry(file, {name, "Junior", "Reus"}), Aro);
    samples::addJudges(file, 1, 1, 1);
    pc.reload();
    panel->TxNum = "1";
    panel->Tag = {Word::Score};
    panel->receive();
    // The score of Ana is on show when following starts, so what the ticks bring can be told from
    // it.
    panel->followFile(5);

    // Each terminal judges in a file of its own connection, in an order that is not that of passage.
    const auto judge = [&](Database& terminal, int Num, const QString& score) {
        // The numbers follow the order of adding: Ana 1, Bea 2, Cris 3, Dana 4.
        const RowKey sheet = terminal.queryValue("SELECT RowKey FROM Rot WHERE Num = ?", {Num}).toInt64();
        scoring::Marks marks{.results = {{score}}, .TOTAL = score};
        marks.judges[Jury::D][0] = score;
        scoring::acceptSheet(terminal, {sheet, marks});
        // Moves the file's time on by hand, so that writes made in quick succession still leave it
        // looking changed.
        test::advanceFileTime(file.path());
    };
    Database first = pc.station.open(file.path());
    Database second = pc.station.open(file.path());
    panel->followUpTick();
    EXPECT_EQ(panel->caption("LbNom"), "1  Ana"); // Nothing validated yet.
    // Dana is validated before Bea, yet Bea is shown first below: scores that wait together come
    // in the order of passage.
    judge(second, 4, "07.000");
    judge(first, 2, "09.000");
    std::vector<QString> shown;
    // Two scores for four ticks: the first two ticks show one each, and the last two must leave
    // Dana standing.
    for (int tick = 0; tick < 4; ++tick) {
        panel->followUpTick();
        shown.push_back(panel->caption("LbNom") + ' ' + panel->caption("LbPunts"));
    }
    EXPECT_THAT(shown,
                testing::ElementsAre("2  Bea 9.000", "4  Dana 7.000", "4  Dana 7.000", "4  Dana 7.000"));
    // Cris passes before Dana, who has already been shown. Her later validation must still be
    // noticed.
    judge(first, 3, "08.000");
    panel->followUpTick();
    EXPECT_EQ(panel->caption("LbNom"), "3  Cris");
}

TEST_F(PanelTest, AScoreTakenOverOnAListOfAnotherCategoryTakesTheListIntoHers) {
    samples::addEntry(file, {"Bea", "Senior", "Reus", {{Aro, "11"}}});
    samples::addSheet(file, samples::addEntry(file, {"Cris", "Junior", "Vic"}), Aro);
    samples::addJudges(file, 1, 1, 1);
    // Her places are among every entry, yet the list shown is of one category.
    pc.state().RanquinPerCategoria = false;
    ranking::CalcularRanquins(file, ranking::sharedOptions(pc.station));
    // One that lists the categories of these entries.
    delete panel;
    panel = new Panel(pc.station, clocks, switches, pictures);
    panel->resize(1920, 1080);
    panel->show();
    panel->receive();
    QTest::keyClick(panel, Qt::Key_F6);
    // Index 2 is Senior, where Bea is the one entry.
    panel->chooseCategory(2);
    ASSERT_EQ(panel->listRows().front().name, "Bea");
    panel->followFile(5);

    Database terminal = pc.station.open(file.path());
    const RowKey sheet = terminal.queryValue("SELECT RowKey FROM Rot WHERE Num = 3").toInt64();
    scoring::Marks marks{.results = {{"08.000"}}, .TOTAL = "08.000"};
    scoring::acceptSheet(terminal, {sheet, marks});
    // The places are worked out again before the tick, so that the list it builds has Cris ranked.
    ranking::CalcularRanquins(terminal, ranking::sharedOptions(pc.station));
    test::advanceFileTime(file.path());
    panel->followUpTick();
    // From Senior at 2 to Junior at 1, the category of Cris.
    EXPECT_EQ(panel->state().categoryIndex, 1);
    ASSERT_EQ(panel->listRows().size(), 2);
    // Ana's 12.500 stands before Cris's 8.000, so Cris is last of the two.
    EXPECT_EQ(panel->listRows().back().name, "Cris");
    EXPECT_TRUE(panel->state().MarcarGimnasta);
}

TEST_F(PanelTest, ItStopsFollowingTheFileOnceItsComputerIsNoLongerTheControlComputer) {
    for (const char* name : {"Bea", "Cris"})
        samples::addSheet(file, samples::addEntry(file, {name, "Junior", "Reus"}), Aro);
    samples::addJudges(file, 1, 1, 1);
    // Each pass begins as the control computer with both settings at 1, then changes one of them,
    // so either alone must end the following.
    for (const QString stopped : {"LlistatCompe/Terminal", "LlistatCompe/Actualitzar"}) {
        pc.settings.set("LlistatCompe/Actualitzar", 1);
        pc.settings.set("LlistatCompe/Terminal", 1);
        pc.reload();
        panel->TxNum = "1";
        panel->Tag = {Word::Score};
        panel->receive();
        panel->followFile(5);

        // An apparatus terminal, or a computer that does not follow the file at all.
        pc.settings.set(stopped, stopped.endsWith("Terminal") ? 2 : 0);
        panel->Tag = {Word::VincOpcions};
        panel->receive();
        Database terminal = pc.station.open(file.path());
        const RowKey sheet = terminal.queryValue("SELECT RowKey FROM Rot WHERE Num = 2").toInt64();
        // Validates Bea's sheet directly in the table. A panel that still followed the file would
        // show her at the next tick.
        terminal.execute("UPDATE Rot SET Control = 1, TOTAL = '09.000' WHERE RowKey = ?", {sheet});
        test::advanceFileTime(file.path());
        panel->followUpTick();
        EXPECT_EQ(panel->caption("LbNom"), "1  Ana") << stopped.toStdString();
        // Takes the validation back, so that the second pass also begins with Bea not yet
        // validated.
        terminal.execute("UPDATE Rot SET Control = 0, TOTAL = NULL WHERE RowKey = ?", {sheet});
    }
}

TEST_F(PanelTest, AFileThatLacksAMarkShowsTheRestAndGivesNoKeyAnError) {
    panel->receive(); // The first show, on the all-around list.
    // First A's total, then the score as well.
    for (const char* lost : {"TOTALA", "TOTAL"}) {
        SCOPED_TRACE(lost);
        // Starts from the fields the table has now, so the second pass lacks TOTALA as well as
        // TOTAL.
        QStringList kept = file.fieldsOf("Rot");
        kept.removeAll(lost);
        std::ranges::transform(kept, kept.begin(), quoted);
        file.execute("ALTER TABLE Rot RENAME TO Whole");
        // The table is copied without the lost field and takes the old name. In SQLite a table
        // made this way has no primary key or other constraints, so RowKey is an ordinary column
        // here.
        file.execute("CREATE TABLE Rot AS SELECT " + kept.join(u',') + " FROM Whole");
        file.execute("DROP TABLE Whole");
        panel->TxNum = "1";
        panel->Tag = {Word::Score};
        panel->receive();
        EXPECT_EQ(panel->caption("LbNom"), "1  Ana");
        // A missing score leaves its caption empty, while a missing TOTALA does not touch it.
        EXPECT_EQ(panel->caption("LbPunts"), QString(lost) == "TOTAL" ? "" : "12.500");
        for (const Qt::Key key : {Qt::Key_F2, Qt::Key_2, Qt::Key_Plus, Qt::Key_3, Qt::Key_Home, Qt::Key_0,
                                  Qt::Key_Minus, Qt::Key_F6, Qt::Key_End}) {
            SCOPED_TRACE(QKeySequence(key).toString().toStdString());
            try {
                QTest::keyClick(panel, key);
            } catch (const std::exception& error) {
                ADD_FAILURE() << error.what();
            }
        }
    }
}

/// The engine's files, whose shared locks are refused with `answer` from the `allowed`-th on, while
/// `refusing`: another computer's lock, or a share that lost the lock file.
struct RefusedReads {
    // How many shared locks are still granted before the refusals start. -1 sets no limit.
    static inline int allowed = -1;
    // Once set it stays set, so trying again is refused too until the test clears it.
    static inline bool refusing = false;
    static inline int answer = SQLITE_BUSY;

    static int lock(sqlite3_file* file, int level) {
        // With allowed at 1, the first shared lock finds 1, is granted and leaves 0. The second
        // finds 0 and is refused. Other lock levels pass through uncounted.
        if (level == SQLITE_LOCK_SHARED && (refusing || (allowed >= 0 && allowed-- == 0))) {
            refusing = true;
            return answer;
        }
        return shim::real(file)->pMethods->xLock(shim::real(file), level);
    }
    static int open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
        // Static because SQLite keeps a pointer to this table in each open file and calls through
        // it until the file is closed.
        static const sqlite3_io_methods methods = [] {
            sqlite3_io_methods forwarding = shim::forwardingMethods();
            forwarding.xLock = lock;
            return forwarding;
        }();
        return shim::openBelow(vfs, name, file, flags, outFlags, &methods, nullptr);
    }
    static const QByteArray& vfs() {
        static const QByteArray name = [] {
            // SQLite keeps the pointer it is given at registration, so this has to outlive the
            // connections. The outer static makes the registration happen once.
            static sqlite3_vfs vfs = shim::forwardingVfs("refused-reads", sqlite3_vfs_find(nullptr));
            vfs.xOpen = open;
            // The 0 keeps it from becoming the default, so only connections that ask for it by
            // name go through it.
            sqlite3_vfs_register(&vfs, 0);
            return QByteArray(vfs.zName);
        }();
        return name;
    }
};

TEST(PanelFollowingTheFile, AScoreWhoseLookUpFailsIsShownAtALaterTick) {
    // The file layer has to be named when the computer is made, which is why this test cannot use
    // the fixture's.
    test::TestComputer pc({.filesBelow = RefusedReads::vfs()});
    generateLayoutStore(pc.station.folder(), pc.station.access());
    Database& file = pc.newCompetition();
    samples::addJudges(file, 1, 1, 1);
    for (const char* name : {"Ana", "Bea", "Cris"})
        samples::addSheet(file, samples::addEntry(file, {name, "Junior", "Reus"}), Aro);
    pc.reload();
    Clocks clocks;
    ListSwitches switches;
    formats::Pictures pictures{pc.station.folder()};
    const QPointer panel = new Panel(pc.station, clocks, switches, pictures);
    panel->resize(1920, 1080);
    panel->show();
    panel->TxNum = "1";
    panel->Tag = {Word::Score};
    panel->receive();
    panel->followFile(5);

    Database terminal = Database::open(file.path(), pc.station.access());
    // Another computer's lock, and a share that has lost the lock file as the sheet is read.
    const std::pair<int, const char*> failures[] = {{SQLITE_BUSY, "2  Bea"}, {SQLITE_IOERR_LOCK, "3  Cris"}};
    for (const auto& [answer, entry] : failures) {
        SCOPED_TRACE(entry);
        // "2  Bea" gives 2, the number before the first space.
        const int Num = QString(entry).section(u' ', 0, 0).toInt();
        const RowKey sheet = terminal.queryValue("SELECT RowKey FROM Rot WHERE Num = ?", {Num}).toInt64();
        scoring::Marks marks{.results = {{"09.000"}}, .TOTAL = "09.000"};
        marks.judges[Jury::D][0] = "09.000";
        scoring::acceptSheet(terminal, {sheet, marks});
        test::advanceFileTime(file.path());
        // The tick finds her score validated, and then fails to read her sheet.
        const QString before = panel->caption("LbNom");
        RefusedReads::answer = answer;
        // One shared lock is granted, for the read that finds the validated score, and the next is
        // refused, for the read of her sheet. Set after the terminal has finished writing, so its
        // locks are not counted.
        RefusedReads::allowed = 1;
        panel->followUpTick();
        RefusedReads::allowed = -1;
        // Resetting allowed alone would not do: the refusal has latched and would go on into the
        // next tick.
        RefusedReads::refusing = false;
        EXPECT_EQ(panel->caption("LbNom"), before);
        // The file has not changed since the failed tick, so the panel must not have counted this
        // score as shown.
        panel->followUpTick();
        EXPECT_EQ(panel->caption("LbNom"), QString(entry));
        EXPECT_EQ(panel->caption("LbPunts"), "9.000");
    }
    // The QPointer does not own the panel. It is deleted here, before the clocks, switches and
    // pictures it was built with go out of scope.
    delete panel;
}

} // namespace
} // namespace brivol::scoreboard

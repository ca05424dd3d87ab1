// The organizer's scoreboard tab driving the scoreboard, on a desktop of two screens.

#include "ranking/ranks.h"
#include "scoreboard/layout_store.h"
#include "scoreboard/resources.h"
#include "scoreboard/windows/list_grid.h"
#include "scoreboard/windows/monitors.h"
#include "scoreboard/windows/scoreboard_tab.h"
#include "support/file_time.h"
#include "support/windows/window_test.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>

namespace brivol::scoreboard {
namespace {

using enum Apparatus;
using namespace std::chrono_literals;
using test::click;
using testing::ElementsAre;

// Builds a competition of thirteen scored entries and a scoreboard tab inside an organizer window
// on the first of two screens. A test opens the scoreboard with VISUALITZARPANEL, works it through
// the tab's buttons and menu, and reads the result from the panel's captions and state. Time is
// the member now, which the tab reads through a function, so after() can pass seconds without
// waiting. The tab owns the path to the panel: before the first VISUALITZARPANEL there is none.
class TabTest : public test::WindowTest {
protected:
    TabTest() {
        generateLayoutStore(pc.station.folder(), pc.station.access());
        // With 1 the scoreboard goes to the second screen and the organizer stays usable. Tests
        // that set 0 before opening it get a modal window over the organizer instead.
        pc.settings.set("LlistatCompe/Monitor", 1);
        // Entries are numbered in this order, Ana 1 to Mar 12, and Nora below is 13. Cris and Dana
        // share the score 9 on purpose, so that lists and podium have a tie to show.
        const std::pair<const char*, const char*> entries[] = {
            {"Ana", "11"}, {"Bea", "10"}, {"Cris", "9"}, {"Dana", "9"},  {"Eva", "8"},  {"Fina", "7"},
            {"Gala", "6"}, {"Hana", "5"}, {"Iris", "4"}, {"Joana", "3"}, {"Laia", "2"}, {"Mar", "1"}};
        for (const auto& [name, score] : entries)
            addEntry({name, "Junior", "Reus", {{Aro, score}}});
        addEntry({"Nora", "Senior", "Lleida", {{Aro, "12"}}});
        // Ana and Bea go in rotation 1, the others in rotation 2. The test of the running order
        // counts on the first round holding just these two.
        for (int Num = 1; Num <= 13; ++Num)
            samples::addSheet(file, Num, Aro, {{"Subdivisio", 0}, {"Rotacio", Num <= 2 ? 1 : 2}});
        // The places are worked out from the scores added above, so this comes after them, and the
        // reload after both.
        ranking::CalcularRanquins(file, ranking::sharedOptions(pc.station));
        pc.reload();
        // As in a competition of both kinds, whose lists switch between individuals and groups.
        pc.state().Composicio = Composition::Both;
        tab.setParent(&organizer);
        tab.resize(1000, 700);
        organizer.setScreen(QGuiApplication::primaryScreen());
        organizer.setGeometry(0, 0, 1366, 768);
        organizer.show();
        tab.OmplirCategories();
    }
    // Closes the scoreboard while the tab, the organizer and the station are all still there.
    ~TabTest() override { tab.closePanel(); }

    void addEntry(const samples::Entry& entry) { samples::addEntry(file, entry); }
    // Valid only while a scoreboard is open, as the pointer is followed without a check.
    Panel& panel() { return *tab.panel(); }
    QStringList listed() {
        QStringList rows;
        // A tied entry may have an empty label; simplified() then removes the leading space, so
        // the row reads "Dana" and not " Dana".
        for (const ListRow& row : panel().listRows())
            rows << (row.label + ' ' + row.name).simplified();
        return rows;
    }
    // Joins the one-character labels of a clock: LbTime(0) to LbTime(3) give "0:05", with the
    // colon in a label of its own. An empty label adds nothing, so a two-digit count at zero reads
    // "0".
    QString clock(const QString& prefix, int digits) {
        QString read;
        for (int digit = 0; digit < digits; ++digit)
            read += panel().caption(QString("%1(%2)").arg(prefix).arg(digit));
        return read;
    }
    // Moves the time in one leap and ticks once. The clocks therefore have to work from the time
    // elapsed and not from the number of ticks.
    void after(std::chrono::seconds time) {
        now += time;
        tab.clocks().tick();
    }
    QString button(const QString& name) { return test::find<QToolButton>(tab, name).text(); }
    void menu(int entry) { test::trigger(tab, QString("MnuSec(%1)").arg(entry)); }
    /// Entries 2 and 4 without a score, with judges: the desk takes their marks.
    void judge() {
        samples::addJudges(file, 1, 1, 1);
        file.execute("UPDATE Rot SET Control = 0, TOTAL = NULL WHERE Num IN (2, 4)");
        pc.reload();
    }
    bool showsGo() { return panel().showsLabel("ImGo"); }

    Database& file = pc.newCompetition();
    // Declared before the tab, whose function reads it. The organizer also comes before the tab,
    // so the tab is destroyed first and leaves its parent, which then doesn't delete it a second
    // time.
    std::chrono::steady_clock::time_point now{};
    QWidget organizer;
    ScoreboardTab tab{pc.station, [this] { return now; }};
};

TEST_F(TabTest, TheScoreboardStandsOnTheHallsScreenWithoutTheKeyboardAndShowsTheTabsLists) {
    tab.VISUALITZARPANEL(organizer, 1);
    ASSERT_TRUE(tab.panel());
    EXPECT_EQ(panel().screen()->name(), "second");
    // The lines of the panes not shown span the hall's screen too.
    test::processEvents();
    for (const char* line : {"Line1", "Line2"})
        EXPECT_EQ(test::find<QWidget>(panel(), line).width(), 1920) << line;
    // The first screen is 1366 pixels wide, so the hall's screen begins at x = 1366.
    EXPECT_EQ(panel().geometry().topLeft(), QPoint(1366, 0));
    EXPECT_TRUE(panel().state().SegonMonitor);
    EXPECT_TRUE(panel().windowFlags() & Qt::WindowDoesNotAcceptFocus);
    EXPECT_FALSE(panel().isModal());
    EXPECT_FALSE(tab.thumbnail().isNull());

    // The first start opened the all-around list on the first category, in the tab's combo too.
    auto& categories = test::find<QComboBox>(tab, "CbCatePanel");
    EXPECT_EQ(categories.currentText(), "Junior");
    EXPECT_EQ(panel().caption("LbCate"), "Junior");
    // Index 0 stands for every category. Setting it from code doesn't send activated, so the list
    // follows only with the click below.
    categories.setCurrentIndex(0);
    click(tab, "TbPanelLlist(7)"); // Hoop, of every category.
    EXPECT_EQ(panel().state().shown, Pane::FrNotes);
    // Nora leads the hoop with 12 across both categories. Cris and Dana have 9 each, and the
    // second of them is listed without a number.
    EXPECT_EQ(listed().mid(0, 5), QStringList({"1.- Nora", "2.- Ana", "3.- Bea", "4.- Cris", "Dana"}));
    click(tab, "TbPanelLlist(17)");
    EXPECT_TRUE(tab.switches().ModePodi);
    EXPECT_THAT(listed(), ElementsAre("1.- Nora", "2.- Ana", "3.- Bea"));
    // The competition's title stands over the list, as wide as it.
    const QRect title = test::find<QLabel>(panel(), "TxCompe").geometry();
    const QRect grid = test::find<QWidget>(panel(), "SgClas").geometry();
    EXPECT_EQ(title.left(), grid.left());
    EXPECT_EQ(title.width(), grid.width());
    // QRect::bottom() is the last row inside the rectangle, so 1 is added to reach the first row
    // below the title before the gap is counted.
    EXPECT_EQ(grid.top(), title.bottom() + 1 + pixels(100));
    // Switches the podium off again; left on, it would cut the junior list below to the first
    // places.
    click(tab, "TbPanelLlist(17)");

    // A category of the tab's combo, then its pages, moved by the top row.
    categories.setCurrentIndex(categories.findText("Junior"));
    // Sent by hand, as a QComboBox sends it for a user's choice but not for setCurrentIndex.
    emit categories.activated(categories.currentIndex());
    EXPECT_EQ(panel().caption("LbCate"), "Junior");
    ASSERT_EQ(listed().size(), 12);
    const int perPage = panel().pager().perPage();
    // With all twelve juniors on one page, the step forward below would prove nothing.
    ASSERT_LT(perPage, 12);
    click(tab, "TbAvansar(13)");
    EXPECT_EQ(panel().pager().top(), perPage);
    click(tab, "TbAvansar(1)");
    EXPECT_EQ(panel().pager().top(), 0);

    click(tab, "TbPanelLlist(5)");
    // The category is still Junior, whose entries are all from Reus; Nora's Lleida is among the
    // seniors.
    EXPECT_THAT(listed(), ElementsAre("1.- Reus"));

    // The groups switch names the lists shown; the list of teams stays.
    click(tab, "TbPanelLlist(30)");
    EXPECT_TRUE(tab.switches().EsLlistatConjuntPanel);
    EXPECT_EQ(test::find<QLabel>(tab, "LbCom(1)").text(), "Classification Groups");
    EXPECT_THAT(listed(), ElementsAre("1.- Reus"));
    click(tab, "TbPanelLlist(4)");
    // The fixture has no groups, so their all-around list is empty.
    EXPECT_TRUE(listed().isEmpty());
}

TEST_F(TabTest, ImatgesShowsTheResourceChosenAndTheComboReadsTheStoreOnlyOnceItHasChanged) {
    const QString path = layoutStorePath(pc.station.folder());
    // A store written a moment ago is read at each request until its time has settled. Setting it
    // back an hour lets the test count on the cache.
    const auto age = [&] {
        std::filesystem::last_write_time(
            path.toStdU16String(), std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    };
    // Writes a plain image of 64 by 48 pixels into the station's folder and returns its full path.
    // The film is such an image too, which will do because a scripted player takes the place of a
    // real one.
    const auto picture = [&](const QString& name, QColor colour) {
        QImage image(64, 48, QImage::Format_RGB32);
        image.fill(colour);
        image.save(pc.station.folder().dir().absoluteFilePath(name), "PNG");
        return pc.station.folder().dir().absoluteFilePath(name);
    };
    {
        Database store = pc.station.open(path);
        // Two resources share the letter P: the chosen one is shown, not the first.
        addResource(store, {.Nom = "Podium",
                            .Recurs = pictureKind,
                            .Tecla = "P",
                            .Direccio = picture("podium.png", Qt::red),
                            .Completa = false});
        addResource(store, {.Nom = "L'himne",
                            .Recurs = pictureKind,
                            .Tecla = "P",
                            .Direccio = picture("himne.png", Qt::green),
                            .Completa = false});
        addResource(
            store,
            {.Nom = "Film", .Recurs = videoKind, .Tecla = "V", .Direccio = picture("film.avi", Qt::blue)});
    }
    age();
    tab.BURCARRECURSPANEL();
    auto& combo = test::find<QComboBox>(tab, "CbRecursos");
    ASSERT_EQ(combo.count(), 3);
    // The seven characters of the name, 44 spaces and then the key letter. The item's data holds
    // the bare name, which is what the test searches by.
    EXPECT_EQ(combo.itemText(0), "L'himne" + QString(44, ' ') + "P");
    EXPECT_EQ(combo.itemData(2).toString(), "Film");
    // Compared with itself and not with a fixed number, as only a further read matters here.
    const int reads = tab.resourceStore().reads();
    tab.BURCARRECURSPANEL();
    EXPECT_EQ(tab.resourceStore().reads(), reads);

    tab.VISUALITZARPANEL(organizer, 1);
    auto fake = std::make_unique<ScriptedPlayer>();
    // Taken before the pointer is moved into the panel, which owns the player from then on; the
    // test uses it to end the video.
    ScriptedPlayer& player = *fake;
    panel().usePlayer(std::move(fake));
    // Podium comes second under the letter P. Looking the resource up by its letter would show
    // L'himne, in green.
    combo.setCurrentIndex(1);
    click(tab, "TbPanelLlist(24)");
    EXPECT_EQ(panel().state().shown, Pane::PnVideo);
    const auto& shown = test::find<QLabel>(panel(), "PcImatge");
    EXPECT_EQ(shown.pixmap().toImage().pixelColor(0, 0), QColor(Qt::red));
    // Shown at its own size in the middle of 1920 by 1080: (1920 - 64) / 2 = 928 and (1080 - 48) /
    // 2 = 516.
    EXPECT_EQ(shown.geometry(), QRect(928, 516, 64, 48));

    // While the video plays on the hall's screen the organizer waits.
    combo.setCurrentIndex(2);
    click(tab, "TbPanelLlist(24)");
    EXPECT_FALSE(organizer.isEnabled());
    EXPECT_EQ(tab.thumbnail().size(), QSize(96, 96)); // A film, while the video plays.
    player.reach(PlayState::Ended);
    EXPECT_TRUE(organizer.isEnabled());
    EXPECT_EQ(tab.thumbnail().size(), QSize(1920, 1080));

    // A resource deleted elsewhere leaves the combo on the one chosen, and the scoreboard as it was.
    {
        Database store = pc.station.open(path);
        deleteResource(store, "L'himne");
    }
    test::advanceFileTime(path);
    tab.BURCARRECURSPANEL();
    EXPECT_EQ(combo.count(), 2);
    // Film moved from index 2 to index 1 when L'himne went, so the choice is kept by name and not
    // by position.
    EXPECT_EQ(combo.currentData().toString(), "Film");
    // Puts a list up first, so that it can be seen to stay when the picture's file turns out to be
    // gone.
    click(tab, "TbPanelLlist(4)");
    combo.setCurrentIndex(combo.findData("Podium"));
    QFile::remove(pc.station.folder().dir().absoluteFilePath("podium.png"));
    click(tab, "TbPanelLlist(24)");
    EXPECT_EQ(panel().state().shown, Pane::FrNotes);
    EXPECT_TRUE(organizer.isEnabled());

    // A category key chooses the lists' category, on the organizer's combo too.
    {
        Database store = pc.station.open(path);
        addResource(store,
                    {.Nom = categoryKeyName("Senior"), .Recurs = categoryKeyName("Senior"), .Tecla = "S"});
    }
    test::advanceFileTime(path);
    tab.BURCARRECURSPANEL();
    combo.setCurrentIndex(combo.findData(categoryKeyName("Senior")));
    click(tab, "TbPanelLlist(24)");
    EXPECT_EQ(panel().caption("LbCate"), "Senior");
    EXPECT_THAT(listed(), ElementsAre("1.- Nora"));
    EXPECT_EQ(test::find<QComboBox>(tab, "CbCatePanel").currentText(), "Senior");
}

TEST_F(TabTest, TheControlThatHadTheKeyboardHasItBackOnceTheVideoOnTheHallsScreenIsOver) {
    {
        Database store = pc.station.open(layoutStorePath(pc.station.folder()));
        const QString film = pc.station.folder().dir().absoluteFilePath("film.webm");
        // An empty file is enough: the path has to exist, and the scripted player decides how the
        // playing goes.
        QFile(film).open(QIODevice::WriteOnly);
        addResource(store, {.Nom = "Film", .Recurs = videoKind, .Tecla = "V", .Direccio = film});
    }
    tab.BURCARRECURSPANEL();
    QLineEdit desk(&organizer);
    desk.show();
    tab.VISUALITZARPANEL(organizer, 1);
    auto fake = std::make_unique<ScriptedPlayer>();
    ScriptedPlayer& player = *fake;
    panel().usePlayer(std::move(fake));
    QApplication::setActiveWindow(&organizer);
    // Played to its end, stopped by a click on it, or failing once it has begun.
    const std::function<void()> ends[] = {
        [&] { player.reach(PlayState::Ended); },
        [&] { QTest::mouseClick(&player.view(), Qt::LeftButton); },
        [&] { player.reach(PlayState::Failed); },
    };
    for (const auto& end : ends) {
        desk.setFocus();
        ASSERT_EQ(organizer.focusWidget(), &desk);
        click(tab, "TbPanelLlist(24)");
        ASSERT_FALSE(organizer.isEnabled());
        end();
        EXPECT_TRUE(organizer.isEnabled());
        // Disabling the organizer takes the focus from the control inside it, and enabling it
        // again doesn't return it by itself, so it has to be remembered and set back.
        EXPECT_EQ(organizer.focusWidget(), &desk);
    }
}

TEST_F(TabTest, AVideosLinkShowsItsListOnTheHallsScreenAndNeverReachesTheOrganizersShortcuts) {
    {
        Database store = pc.station.open(layoutStorePath(pc.station.folder()));
        const QString film = pc.station.folder().dir().absoluteFilePath("film.avi");
        QFile(film).open(QIODevice::WriteOnly);
        addResource(store, {.Nom = "Film",
                            .Recurs = videoKind,
                            .Tecla = "V",
                            .Direccio = film,
                            .Enllas = "{brivol} 04.Hoop Classification"});
    }
    tab.BURCARRECURSPANEL();
    // The organizer's own command on the key of the hoop list.
    QAction command(&organizer);
    // F6 also opens the hoop list on the scoreboard. A link carried out by sending that key to the
    // active window would set off this command instead.
    command.setShortcut(Qt::Key_F6);
    organizer.addAction(&command);
    QSignalSpy stolen(&command, &QAction::triggered);
    tab.VISUALITZARPANEL(organizer, 1);
    auto fake = std::make_unique<ScriptedPlayer>();
    ScriptedPlayer& player = *fake;
    panel().usePlayer(std::move(fake));
    QApplication::setActiveWindow(&organizer);
    click(tab, "TbPanelLlist(24)");
    player.reach(PlayState::Ended);
    // Lets a key still waiting in the queue arrive before the test concludes that none did.
    test::processEvents();
    EXPECT_TRUE(stolen.isEmpty());
    EXPECT_EQ(panel().state().shown, Pane::FrNotes);
    EXPECT_EQ(panel().state().listButton, listButtonOf(Aro));
}

TEST_F(TabTest, WhileTheRotationButtonIsDownTheApparatusListsShowTheRoundsRunningOrder) {
    QToolBar bar;
    QAction* button = bar.addAction("Rotation");
    button->setCheckable(true);
    // The round given is subdivision 0, rotation 1, the one of Ana's and Bea's sheets. Their
    // running order is listed without places, and the heading names the rotation in place of a
    // category.
    tab.addRotationBar(&bar, button, [] { return std::optional(Round{0, 1}); });
    tab.VISUALITZARPANEL(organizer, std::nullopt);
    click(tab, "TbPanelLlist(16)");
    button->setChecked(true);
    // Pressed just before, this button is released when the rotation button goes down.
    EXPECT_FALSE(test::find<QToolButton>(tab, "TbPanelLlist(16)").isChecked());

    click(tab, "TbPanelLlist(7)");
    EXPECT_TRUE(panel().showsRotation());
    EXPECT_THAT(listed(), ElementsAre("Ana", "Bea"));
    EXPECT_EQ(panel().caption("LbSub"), "FIRST");
    EXPECT_EQ(panel().caption("LbRot"), "ROTATION");
    EXPECT_EQ(panel().caption("LbCate"), "");

    // The all-around list is never a running order, and the score pane releases the button.
    click(tab, "TbPanelLlist(4)"); // Of the first category, which the first start chose.
    // Twelve juniors and not two: the all-around list ignores the rotation button, which stays
    // down until the score pane is chosen.
    EXPECT_EQ(listed().size(), 12);
    click(tab, "TbPanelLlist(1)");
    EXPECT_FALSE(button->isChecked());
}

TEST_F(TabTest, TheSequenceRunsTheGoCountAndTheExerciseClockAndTheTrainingCountdownRepeats) {
    judge();
    tab.VISUALITZARPANEL(organizer, 2);
    ASSERT_EQ(panel().state().shown, Pane::PnLocal);
    EXPECT_EQ(panel().caption("LbNom"), "2  Bea");

    // TbSec(1) is labelled with the step that the next click takes. It goes round from Stop to Go,
    // Go exercise, End exercise and back to Stop.
    click(tab, "TbSec(1)"); // Stop.
    EXPECT_EQ(test::find<QToolButton>(tab, "TbSec(1)").text(), "Go");
    click(tab, "TbSec(1)");
    EXPECT_EQ(clock("LbTime2", 2), "0");
    after(20s);
    EXPECT_EQ(clock("LbTime2", 2), "20");
    EXPECT_EQ(test::find<QToolButton>(tab, "BtActiu").text(), "2  Bea");

    click(tab, "TbSec(1)"); // Go exercise: the clock from 0:00.
    EXPECT_EQ(clock("LbTime", 4), "0:00");
    after(70s);
    click(tab, "TbSec(2)"); // Paused for 20 seconds.
    after(20s);
    click(tab, "TbSec(2)");
    after(1s);
    // 70 seconds before the pause and 1 after it make 71, or 1:11; the 20 seconds in between don't
    // count.
    EXPECT_EQ(clock("LbTime", 4), "1:11");
    click(tab, "TbSec(1)"); // End exercise: the time stays.
    after(5s);
    EXPECT_EQ(clock("LbTime", 4), "1:11");
    EXPECT_EQ(test::find<QToolButton>(tab, "TbSec(1)").text(), "Stop");

    // No training while it stands: Stop clears it first.
    click(tab, "TbSec(3)");
    // The training was refused: the finished time is still on the score pane, and the click on
    // Stop below has to clear it first.
    EXPECT_EQ(panel().state().shown, Pane::PnLocal);
    click(tab, "TbSec(1)");
    EXPECT_FALSE(panel().showsLabel("LbTime(3)"));
    click(tab, "TbSec(3)");
    EXPECT_EQ(panel().state().shown, Pane::PnCrono);
    EXPECT_EQ(clock("LbEnt", 2), "30");
    after(1s);
    EXPECT_EQ(clock("LbEnt", 2), "29");
    EXPECT_TRUE(tab.clocks().trainingRuns());
    click(tab, "TbPanelLlist(4)"); // Any list stops it.
    EXPECT_FALSE(tab.clocks().trainingRuns());
}

TEST_F(TabTest, BtActiuBringsTheSequencesEntryBackOnItsApparatusWhileOthersAreScored) {
    // Gives Bea a sheet on a second apparatus, so that the entry's number alone doesn't say which
    // exercise the sequence belongs to.
    samples::addSheet(file, 2, Pilota, {{"Subdivisio", 0}, {"Rotacio", 2}});
    judge();
    tab.VISUALITZARPANEL(organizer, 2, int(Pilota));
    ASSERT_EQ(panel().shownApparatus(), int(Pilota));
    click(tab, "TbSec(1)"); // Stop: the sequence is Bea's, on the ball.

    tab.VISUALITZARPANEL(organizer, 5);
    tab.scoreAnnounced(organizer, {5, Aro});
    // Eva's score was shown and announced after the sequence began, yet the button keeps the entry
    // of the sequence. Once menu(5) has ended it, the same two calls put Eva's name there.
    EXPECT_EQ(button("BtActiu"), "2  Bea");
    click(tab, "BtActiu");
    EXPECT_EQ(panel().state().NumGimnasta, 2);
    EXPECT_EQ(panel().shownApparatus(), int(Pilota));
    EXPECT_TRUE(showsGo());

    // Without a sequence it names the entry whose score was shown last.
    menu(5);
    tab.VISUALITZARPANEL(organizer, 5);
    tab.scoreAnnounced(organizer, {5, Aro});
    EXPECT_EQ(button("BtActiu"), "5  Eva");
}

TEST_F(TabTest, OutsideScoreEntryTheSequenceItsPauseAndBtActiuDoNothing) {
    judge();
    tab.VISUALITZARPANEL(organizer, 2);
    menu(3); // Go exercise.
    ASSERT_EQ(button("TbSec(1)"), "End exercise");
    // Without judges there is no score entry. The sequence was started beforehand, so the checks
    // show that it is left just as it was: same step, clock running.
    pc.station.state().HiHaJutges = false;

    click(tab, "TbSec(2)");
    EXPECT_EQ(button("TbSec(2)"), "Stop Time");
    click(tab, "TbSec(1)");
    menu(5);
    EXPECT_EQ(button("TbSec(1)"), "End exercise");
    EXPECT_TRUE(tab.clocks().RellotgeEnMarxa());
    click(tab, "TbPanelLlist(4)");
    click(tab, "BtActiu");
    // The list stays up, as BtActiu would otherwise have brought Bea's score pane back.
    EXPECT_EQ(panel().state().shown, Pane::FrNotes);
}

TEST_F(TabTest, TheScorePanesButtonEndsTheSequenceOnceTheDeskHasLeftItsEntry) {
    judge();
    DeskEntry desk;
    // The function refers to the local variable, so assigning desk in the loop is all it takes to
    // change what the tab finds there.
    tab.setEntrySource([&] { return desk; });
    struct Case {
        DeskEntry desk;
        bool ends;
    };
    // The sequence is Bea's, number 2 on the hoop. It ends when the desk shows her score on that
    // apparatus, or holds another entry that has no score yet. A score of someone else, or hers on
    // another apparatus, is merely being looked at and leaves it running.
    const Case cases[] = {
        {{2, int(Aro), true, "2   Bea"}, true},     // Her score is on the desk.
        {{4, int(Aro), false, "4   Dana"}, true},   // The desk waits for the next entry.
        {{2, int(Aro), false, "2   Bea"}, false},   // She is still being judged.
        {{4, int(Aro), true, "4   Dana"}, false},   // Another's score is being looked at.
        {{2, int(Pilota), true, "2   Bea"}, false}, // Her score on another apparatus.
    };
    for (const Case& c : cases) {
        tab.VISUALITZARPANEL(organizer, 2);
        menu(2); // Go, for Bea.
        desk = c.desk;
        click(tab, "TbPanelLlist(1)");
        const std::string name = c.desk.LbNom.toStdString() + (c.desk.scored ? " scored" : "");
        EXPECT_EQ(tab.clocks().SequenciaNum.has_value(), !c.ends) << name;
        EXPECT_EQ(tab.clocks().RellotgeEnMarxa(), !c.ends) << name;
        EXPECT_EQ(button("TbSec(1)"), c.ends ? "Stop" : "Go exercise") << name;
        // The desk writes three spaces after the number and the tab two, so the text also tells
        // which of them the name came from.
        EXPECT_EQ(button("BtActiu"), c.ends ? c.desk.LbNom : "2  Bea") << name;
        // The Go picture needs both: a sequence still running and its own entry on the pane. With
        // Dana shown it is hidden, although Bea's sequence goes on.
        EXPECT_EQ(showsGo(), !c.ends && c.desk.Num == 2) << name;
        // Ends what is left of the sequence, so that the next case starts from Stop.
        menu(5);
    }
}

TEST_F(TabTest, TheSequencesMenuTakesItToAnyStepAndResetClearsTheScreen) {
    judge();
    tab.VISUALITZARPANEL(organizer, 2);
    menu(3); // Go exercise, straight away.
    EXPECT_EQ(button("TbSec(1)"), "End exercise");
    after(5s);
    EXPECT_EQ(clock("LbTime", 4), "0:05");

    // Another entry's sequence can only be stopped.
    tab.VISUALITZARPANEL(organizer, 4);
    menu(2);
    // With Dana on the pane, choosing Go neither starts a sequence for her nor sets Bea's back to
    // an earlier step.
    EXPECT_EQ(tab.clocks().SequenciaNum, 2);
    EXPECT_EQ(button("TbSec(1)"), "End exercise");

    tab.VISUALITZARPANEL(organizer, 2); // Back, with her clock.
    EXPECT_EQ(clock("LbTime", 4), "0:05");
    menu(4); // End exercise: the clock stops.
    after(5s);
    EXPECT_EQ(clock("LbTime", 4), "0:05");
    EXPECT_EQ(button("TbSec(1)"), "Stop");
    // A new Go count starts in the normal colour, not in the red of the last one's end.
    const auto goColour = [&] {
        return test::find<QLabel>(panel(), "LbTime2(1)").palette().color(QPalette::WindowText);
    };
    menu(2);
    // At 30 seconds the Go count has reached its end and turned red, which the second Go has to
    // undo.
    after(30s);
    ASSERT_EQ(goColour(), QColor(Qt::red));
    menu(2);
    EXPECT_NE(goColour(), QColor(Qt::red));

    menu(3);
    menu(5); // Reset.
    EXPECT_EQ(button("TbSec(1)"), "Stop");
    EXPECT_FALSE(tab.clocks().SequenciaNum);
    EXPECT_FALSE(tab.clocks().RellotgeEnMarxa());
    EXPECT_FALSE(showsGo());
    EXPECT_FALSE(panel().showsLabel("LbTime(3)"));

    // An entry with a score has no sequence.
    file.execute("UPDATE Rot SET TOTAL = '11.000' WHERE Num = 1");
    // The entry is shown again after its score was written, and the Go below finds nothing to
    // start.
    tab.VISUALITZARPANEL(organizer, 1);
    menu(2);
    EXPECT_FALSE(tab.clocks().SequenciaNum);
}

TEST_F(TabTest, AnExerciseClockThatTheLayoutHidesNeverRunsAndTrainingTakesBackItsPause) {
    // Done before the scoreboard is opened. The row called Time2 governs the exercise clock: the
    // Go count, whose labels are named LbTime2, still runs below.
    pc.station.open(layoutStorePath(pc.station.folder()))
        .execute("UPDATE Notes SET Visible = 0 WHERE NomObjecte = 'Time2'");
    judge();
    tab.VISUALITZARPANEL(organizer, 2);
    click(tab, "TbSec(1)"); // Stop.
    click(tab, "TbSec(1)"); // Go: the count runs.
    ASSERT_TRUE(tab.clocks().RellotgeEnMarxa());
    click(tab, "TbSec(1)"); // Go exercise, with no clock to show.
    EXPECT_FALSE(tab.clocks().RellotgeEnMarxa());
    click(tab, "TbSec(2)");
    EXPECT_EQ(button("TbSec(2)"), "Start Time");
    // Releasing the pause changes the button back but must not start a clock that was never
    // started.
    click(tab, "TbSec(2)");
    EXPECT_FALSE(tab.clocks().RellotgeEnMarxa());

    click(tab, "TbSec(2)");
    click(tab, "TbSec(3)");
    EXPECT_EQ(panel().state().shown, Pane::PnCrono);
    // The button had been left on Start Time by the pause; beginning the training puts it back.
    EXPECT_EQ(button("TbSec(2)"), "Stop Time");
}

TEST_F(TabTest, TheScoreboardStaysShownWhenItsWindowChangesScreen) {
    tab.VISUALITZARPANEL(organizer, 1);
    test::processEvents();
    // Kept so that its address can be compared after each move. Changing the flags through
    // QWidget::setWindowFlags would hide the scoreboard, so it has to change them without losing
    // the window.
    QWindow& window = *panel().windowHandle();
    // Moved onto the operator's screen, as when the hall's goes away or while the window system places it, it
    // takes the keyboard there; back on the hall's screen it is driven again. It is shown all along.
    const struct {
        int screen;
        bool driven;
    } moves[] = {{0, false}, {1, true}};
    for (const auto& move : moves) {
        window.setScreen(QGuiApplication::screens().at(move.screen));
        test::processEvents();
        EXPECT_TRUE(panel().isVisible()) << move.screen;
        EXPECT_EQ(panel().windowHandle(), &window) << move.screen;
        EXPECT_EQ(panel().state().SegonMonitor, move.driven) << move.screen;
        // The native window and the widget each hold flags of their own, so both are checked; if
        // they disagreed, a later show could bring the old behaviour back.
        EXPECT_EQ(bool(window.flags() & Qt::WindowDoesNotAcceptFocus), move.driven) << move.screen;
        EXPECT_EQ(bool(panel().windowFlags() & Qt::WindowDoesNotAcceptFocus), move.driven) << move.screen;
    }
    // The organizer shows it as before, without opening another.
    tab.VISUALITZARPANEL(organizer, 2);
    EXPECT_TRUE(panel().isVisible());
    EXPECT_EQ(panel().state().NumGimnasta, 2);
}

TEST_F(TabTest, WithoutTheExtendedDesktopItStandsOverTheOrganizerAndItsKeysSwitchTheTabsPodium) {
    pc.settings.set("LlistatCompe/Monitor", 0);
    bool closed = false;
    QObject::connect(&tab, &ScoreboardTab::panelClosed, [&] { closed = true; });
    tab.VISUALITZARPANEL(organizer, std::nullopt);
    EXPECT_EQ(panel().screen()->name(), "main");
    EXPECT_TRUE(panel().isModal());
    EXPECT_FALSE(panel().state().SegonMonitor);

    // It opens on the all-around list of the first category, and tied places share the podium.
    EXPECT_EQ(panel().caption("LbCate"), "Junior");
    // F6 opens the hoop list and Alt turns it into the podium, which must show on the tab's button
    // as well.
    QTest::keyClick(&panel(), Qt::Key_F6);
    QTest::keyClick(&panel(), Qt::Key_Alt);
    EXPECT_TRUE(test::find<QToolButton>(tab, "TbPanelLlist(17)").isChecked());
    // Four rows for three places: Cris and Dana both have 9 and stand third. Here the number is
    // repeated, unlike in the full list.
    EXPECT_THAT(listed(), ElementsAre("1.- Ana", "2.- Bea", "3.- Cris", "3.- Dana"));
    EXPECT_EQ(panel().caption("LbCate"), "Junior");
    QTest::keyClick(&panel(), Qt::Key_Less); // The title off, and on again.
    EXPECT_EQ(panel().caption("LbCate"), "");
    QTest::keyClick(&panel(), Qt::Key_Less);
    EXPECT_EQ(panel().caption("LbCate"), "Junior");
    pc.state().RanquinPerCategoria = false; // An entry's places are then among every entry.
    // Puts the number where the digits typed on the scoreboard are collected; Return then shows
    // that entry.
    panel().TxNum = "2";
    QTest::keyClick(&panel(), Qt::Key_Return);
    EXPECT_EQ(panel().caption("LbCate"), "");

    QTest::keyClick(&panel(), Qt::Key_Escape);
    QTest::keyClick(&panel(), Qt::Key_Escape);
    test::processEvents();
    EXPECT_FALSE(tab.panel());
    EXPECT_TRUE(closed);
}

TEST_F(TabTest, TheListsFollowTheKindOfTheOrganizerListsRowWhenAnEntryIsShown) {
    // Conjunt has three states: a group's row, an individual's row, or no row at all.
    DeskEntry desk{.Num = 1, .Conjunt = true};
    tab.setEntrySource([&] { return desk; });
    tab.VISUALITZARPANEL(organizer, 1);
    EXPECT_TRUE(tab.switches().EsLlistatConjuntPanel);
    EXPECT_EQ(test::find<QLabel>(tab, "LbCom(1)").text(), "Classification Groups");
    desk.Conjunt = false;
    // The score pane's button asks the desk again, so it picks up the changed row without a new
    // VISUALITZARPANEL.
    click(tab, "TbPanelLlist(1)");
    EXPECT_FALSE(tab.switches().EsLlistatConjuntPanel);
    EXPECT_EQ(test::find<QLabel>(tab, "LbCom(1)").text(), "Classification Individual");
    // Without a row, and without an entry to show, the switch stays as it is.
    click(tab, "TbPanelLlist(30)");
    desk.Conjunt.reset();
    // There is no row now, so the groups switch turned on above stays on. The call after it has a
    // row for individuals but no entry to show, and leaves it on as well.
    tab.VISUALITZARPANEL(organizer, 1);
    desk.Conjunt = false;
    tab.VISUALITZARPANEL(organizer, std::nullopt);
    EXPECT_TRUE(tab.switches().EsLlistatConjuntPanel);
}

TEST_F(TabTest, AScoreShownWhileTheHallShowsAListKeepsTheListOnTheEntrysCategoryAndRow) {
    tab.VISUALITZARPANEL(organizer, std::nullopt);
    auto& categories = test::find<QComboBox>(tab, "CbCatePanel");
    categories.setCurrentIndex(categories.findText("Senior"));
    emit categories.activated(categories.currentIndex());
    ASSERT_THAT(listed(), ElementsAre("1.- Nora"));

    tab.VISUALITZARPANEL(organizer, 5); // Eva's score, of the juniors.
    // The list isn't replaced by the score pane; it changes to Eva's category instead and marks
    // her row.
    EXPECT_EQ(panel().state().shown, Pane::FrNotes);
    EXPECT_EQ(panel().state().NumGimnasta, 5);
    EXPECT_EQ(panel().caption("LbCate"), "Junior");
    // Eva is the fifth row, index 4, behind Ana, Bea, Cris and Dana. The tie takes up two places,
    // so she is fifth and not fourth.
    ASSERT_EQ(listed().value(4), "5.- Eva");
    EXPECT_EQ(static_cast<ListGrid&>(test::find<QWidget>(panel(), "SgClas")).marked(), 4);
    // Without an entry to show, nothing changes; the score pane's button shows hers.
    tab.VISUALITZARPANEL(organizer, std::nullopt);
    EXPECT_EQ(panel().state().shown, Pane::FrNotes);
    // Eva's number was kept while the list was up, through the call without an entry too, so the
    // button needs nothing else to show her.
    click(tab, "TbPanelLlist(1)");
    EXPECT_EQ(panel().state().shown, Pane::PnLocal);
    EXPECT_EQ(panel().caption("LbNom"), "5  Eva");
}

TEST_F(TabTest, TheExerciseClockStandsInCellsOfOneDigitWithItsColonCentred) {
    judge();
    tab.VISUALITZARPANEL(organizer, 2);
    menu(3); // Go exercise.
    after(3s);
    ASSERT_EQ(clock("LbTime", 4), "0:03");
    const auto cell = [&](int digit) {
        return test::find<QLabel>(panel(), QString("LbTime(%1)").arg(digit)).geometry();
    };
    // Equal cells side by side keep the digits from shifting as they change. Cell 1 is the colon,
    // centred between the minutes and the seconds.
    for (int digit = 1; digit < 4; ++digit) {
        EXPECT_EQ(cell(digit).width(), cell(0).width()) << digit;
        EXPECT_EQ(cell(digit).x(), cell(0).x() + digit * cell(0).width()) << digit;
    }
    EXPECT_TRUE(test::find<QLabel>(panel(), "LbTime(1)").alignment() & Qt::AlignHCenter);
    EXPECT_TRUE(test::find<QLabel>(panel(), "LbTime(3)").alignment() & Qt::AlignRight);
}

TEST_F(TabTest, TheTrainingCountdownRunsOnWhileItsDigitsStandAndAnyKeyStopsItOnceAListHidThem) {
    pc.settings.set("LlistatCompe/Monitor", 0);
    tab.VISUALITZARPANEL(organizer, std::nullopt);
    QTest::keyClick(&panel(), Qt::Key_T, Qt::ControlModifier);
    ASSERT_EQ(panel().state().shown, Pane::PnCrono);
    ASSERT_TRUE(tab.clocks().trainingRuns());
    for (const Qt::Key key : {Qt::Key_5, Qt::Key_Escape, Qt::Key_F2, Qt::Key_PageDown})
        EXPECT_TRUE(tab.clocks().trainingRuns()) << (QTest::keyClick(&panel(), key), key);
    // Once a list stands in place of the digits, the countdown ends.
    QTest::keyClick(&panel(), Qt::Key_F5); // The list hides the digits.
    EXPECT_FALSE(tab.clocks().trainingRuns());
    QTest::keyClick(&panel(), Qt::Key_T, Qt::ControlModifier);
    QTest::keyClick(&panel(), Qt::Key_F5);
    // Started, hidden by a list and started again: the stop caused by the list must not prevent a
    // new countdown.
    QTest::keyClick(&panel(), Qt::Key_T, Qt::ControlModifier);
    EXPECT_TRUE(tab.clocks().trainingRuns());
}

TEST_F(TabTest, TheCategoryComboOpensOnTheEntrysCategoryAndKeepsTheOneChosen) {
    auto& categories = test::find<QComboBox>(tab, "CbCatePanel");
    tab.OmplirCategories("Senior");
    EXPECT_EQ(categories.currentText(), "Senior");
    categories.setCurrentIndex(categories.findText("Junior"));
    // The same request as before, but now the user has chosen Junior, and filling the combo again
    // must not undo that.
    tab.OmplirCategories("Senior");
    EXPECT_EQ(categories.currentText(), "Junior");
}

TEST_F(TabTest, ItOffersTheListsOfTheApparatusServedAndThoseThatTheOptionsAllow) {
    OrganizerOptions options;
    // Pilota is button 8, next to the hoop on 7. Denying the list options takes away buttons 4, 5
    // and 14, so of 4 to 11 those left are 6, 7, 9, 10 and 11.
    options.SenseAcces[Pilota] = true;
    options.denied = {Permission::ListOptions};
    tab.applyOptions(options);
    QList<QImage> pictures;
    // The layout editor, a list option too, is denied with them.
    EXPECT_FALSE(test::find<QToolButton>(tab, "TbPanelLlist(14)").isEnabled());
    for (int button = 4; button <= 11; ++button) {
        const QString name = QString("TbPanelLlist(%1)").arg(button);
        EXPECT_EQ(test::find<QToolButton>(tab, name).isEnabled(), button != 4 && button != 5 && button != 8)
            << name.toStdString();
        // Each list by a picture of its own, the apparatus by theirs.
        const QImage picture = test::find<QToolButton>(tab, name).icon().pixmap(22).toImage();
        EXPECT_FALSE(picture.isNull() || pictures.contains(picture)) << name.toStdString();
        pictures << picture;
    }
}

TEST_F(TabTest, ACompetitionOfOneKindOfEntriesHasNoSwitchBetweenIndividualsAndGroups) {
    auto& groups = test::find<QToolButton>(tab, "TbPanelLlist(30)");
    auto& caption = test::find<QLabel>(tab, "LbCom(1)");
    const struct {
        Composition kinds;
        bool switchable;
        const char* caption;
    } cases[] = {{Composition::Groups, false, "Classification Groups"},
                 {Composition::Individuals, false, "Classification Individual"},
                 {Composition::Both, true, "Classification Individual"}};
    for (const auto& [kinds, switchable, shown] : cases) {
        pc.state().Composicio = kinds;
        // Applying the options makes the tab look at the kinds of entries again, so the change of
        // state above comes first.
        tab.applyOptions(OrganizerOptions());
        EXPECT_EQ(groups.isEnabled(), switchable) << shown;
        EXPECT_EQ(caption.text(), shown);
    }
    EXPECT_TRUE(test::find<QToolButton>(tab, "TbPanelLlist(14)").isEnabled());
}

TEST_F(TabTest, WithoutCategoriesTheCategoryComboOffersOnlyAllAndIsDisabled) {
    auto& categories = test::find<QComboBox>(tab, "CbCatePanel");
    EXPECT_TRUE(categories.isEnabled());
    // The combo's categories come from the entries, so without entries just the choice of all is
    // left.
    file.execute("DELETE FROM gim");
    tab.OmplirCategories();
    EXPECT_FALSE(categories.isEnabled());
    EXPECT_EQ(categories.count(), 1);
    EXPECT_EQ(categories.currentIndex(), 0);
}

TEST_F(TabTest, AScoreboardOpenedBeforeItsTabWasEverShownHasTheOptionsAndResourcesGivenMeanwhile) {
    // A second tab that is never shown, so its controls don't exist yet when the calls below reach
    // it.
    ScoreboardTab late(pc.station, [this] { return now; });
    late.setParent(&organizer);
    OrganizerOptions options;
    options.SenseAcces[Pilota] = true;
    options.denied = {Permission::ListOptions};
    late.applyOptions(options);
    late.releaseSwitches();
    late.BURCARRECURSPANEL();
    {
        Database store = pc.station.open(layoutStorePath(pc.station.folder()));
        // Added after BURCARRECURSPANEL was called, so opening the scoreboard has to read the
        // store for the combo and not rely on that earlier request.
        addResource(store, {.Nom = "Podium", .Recurs = pictureKind, .Tecla = "P", .Direccio = "podium.png"});
    }
    // Proves that none of the calls above built the controls; what they set must have been kept
    // for later.
    ASSERT_FALSE(late.isBuilt());

    // Opened from the tool bar or by its key.
    late.VISUALITZARPANEL(organizer, 1);
    ASSERT_TRUE(late.panel());
    for (int button = 4; button <= 11; ++button) {
        const QString name = QString("TbPanelLlist(%1)").arg(button);
        EXPECT_EQ(test::find<QToolButton>(late, name).isEnabled(), button != 4 && button != 5 && button != 8)
            << name.toStdString();
    }
    EXPECT_EQ(test::find<QComboBox>(late, "CbRecursos").currentData().toString(), "Podium");
    // The choice of every category, then Junior and Senior.
    EXPECT_EQ(test::find<QComboBox>(late, "CbCatePanel").count(), 3);
    // The fixture closes the scoreboard of its own tab alone, so this one is closed before its tab
    // goes out of scope.
    late.closePanel();
}

TEST_F(TabTest, TheFirstStartShowsTheEntryOfTheOrganizersListWhileScoresAreBeingTaken) {
    // Judges make it a competition in which scores are being taken. Without them the same first
    // start opens the all-around list, as other tests show.
    samples::addJudges(file, 1, 1, 1);
    pc.reload();
    tab.setEntrySource([] { return DeskEntry{.Num = 3}; });
    tab.VISUALITZARPANEL(organizer, std::nullopt);
    EXPECT_EQ(panel().state().shown, Pane::PnLocal);
    EXPECT_EQ(panel().caption("LbNom"), "3  Cris");
}

TEST_F(TabTest, AboveTheListsStandTheirPictureAndForGroupsTheDigitsOfTheirCategory) {
    samples::addCategory(file, "Junior", {Aro});
    file.execute("UPDATE AparellsConjunts SET DesAro = '2'");
    addEntry({"Reus A", "Junior", "Reus", {{Aro, "20"}}, true});
    // The places have to be worked out again, as the group was added after the fixture did so.
    ranking::CalcularRanquins(file, ranking::sharedOptions(pc.station));
    tab.VISUALITZARPANEL(organizer, std::nullopt);
    // Gives "picture" for a label with an image, the text of one without, and nothing for a hidden
    // one, so the whole heading can be compared as one string.
    const auto picture = [&](const char* name) {
        const auto& shown = test::find<QLabel>(panel(), name);
        return shown.isVisible() ? shown.pixmap().isNull() ? shown.text() : QString("picture") : QString();
    };
    click(tab, "TbPanelLlist(4)");
    EXPECT_EQ(picture("ImClassi"), "picture");
    click(tab, "TbPanelLlist(5)");
    EXPECT_EQ(picture("ImClassi"), "picture");

    // The groups of a category whose hoop is three hoops and two balls.
    click(tab, "TbPanelLlist(30)");
    auto& categories = test::find<QComboBox>(tab, "CbCatePanel");
    categories.setCurrentIndex(categories.findText("Junior"));
    click(tab, "TbPanelLlist(7)");
    EXPECT_THAT(listed(), ElementsAre("1.- Reus A"));
    EXPECT_EQ(picture("LbClassi") + picture("ImClassi") + picture("LbClassi2") + picture("ImClassi2"),
              "3picture2picture");
    // Digit and picture take turns in cells of equal width: 3, picture, 2, picture. The second
    // picture thus stands two cells to the right of the first.
    EXPECT_EQ(test::find<QLabel>(panel(), "ImClassi2").x() - test::find<QLabel>(panel(), "ImClassi").x(),
              2 * test::find<QLabel>(panel(), "ImClassi").width());
}

TEST_F(TabTest, FlagFilesAreFoundInAnyCaseOnceForEveryScoreboardTheTabOpens) {
    file.execute("UPDATE gim SET Fed = 'Cat' WHERE Dorsal = 1");
    QDir().mkpath(pc.station.folder().flags());
    QImage flag(30, 20, QImage::Format_RGB32);
    flag.fill(Qt::yellow);
    ASSERT_TRUE(flag.save(QDir(pc.station.folder().flags()).filePath("cat.BMP"), "BMP"));
    // A tab of its own, made once the flag file is in place. Fed says "Cat" and the file is
    // cat.BMP, so the name has to match without regard to capitals.
    ScoreboardTab flagged(pc.station);
    flagged.setParent(&organizer);
    // The second round opens a new scoreboard from the same tab, which has to show the flag as
    // well.
    for (int opened = 0; opened < 2; ++opened) {
        flagged.VISUALITZARPANEL(organizer, 1);
        const auto& ImFlag = test::find<QLabel>(*flagged.panel(), "ImFlag");
        EXPECT_FALSE(ImFlag.isHidden());
        EXPECT_EQ(ImFlag.pixmap().toImage().pixelColor(5, 5), QColor(Qt::yellow));
        flagged.closePanel();
        test::processEvents();
    }
}

TEST(MonitorCheck, CountsTheScreensAndWhetherTheOthersStandRightOfTheMainOne) {
    const QRect main(0, 0, 1366, 768);
    struct Case {
        QList<QRect> screens;
        MonitorCheck check;
    };
    // One screen alone counts as correct. A second one to the left doesn't, whether it touches the
    // main screen or leaves a gap, while one straight above, with the same left edge, does.
    const Case cases[] = {
        {{main}, {1, true}},
        {{main, {1366, 0, 1920, 1080}}, {2, true}},
        {{main, {-1920, 0, 1920, 1080}}, {2, false}}, // Its right edge at the main one's left.
        {{main, {-3000, 0, 1920, 1080}}, {2, false}},
        {{main, {0, -1080, 1920, 1080}}, {2, true}}, // Above.
    };
    for (const Case& c : cases)
        EXPECT_EQ(checkMonitors(c.screens, main), c.check) << c.screens.size() << ' ' << c.screens.last().x();
}

TEST_F(TabTest, TheMonitorTestFindsTheHallsScreenToTheRight) {
    // Uses the test desktop, whose second screen starts where the main one ends, so the count is 2
    // and the position is reported as right.
    Monitors test(desktop);
    EXPECT_EQ(test::find<QLabel>(test, "Label2").text(), "2");
    EXPECT_EQ(test::find<QLabel>(test, "Label5").text(), "Is correct");
    EXPECT_EQ(test::find<QLabel>(test, "Label3").text(),
              "The secondary monitor is to the right of the main.");
    EXPECT_EQ(test::find<QLabel>(test, "Label6").text(), "");
    EXPECT_TRUE(test::find<QLabel>(test, "Label7").text().startsWith("Warning"));
}

} // namespace
} // namespace brivol::scoreboard

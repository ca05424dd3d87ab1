// The scoreboard's pictures, videos, links and category keys.

#include "scoreboard/layout_store.h"
#include "scoreboard/resources.h"
#include "scoreboard/windows/panel.h"
#include "support/windows/window_test.h"

#include <QSignalSpy>
#include <QTest>

namespace brivol::scoreboard {
namespace {

using enum Apparatus;

// Each test starts with Junior and Senior entries on rope and a panel filling the hall's screen on
// PnLocal, the pane that later checks take as the unchanged state. Resources are added after the
// panel exists, so a key must find what was stored since it was built.
class MediaTest : public test::WindowTest {
protected:
    MediaTest() {
        // Comes first because add() opens the store that this generates.
        generateLayoutStore(pc.station.folder(), pc.station.access());
        // One entry in each of two categories gives the category keys something to choose between.
        // They are in the file before the panel is built.
        for (const char* category : {"Junior", "Senior"})
            samples::addSheet(file, samples::addEntry(file, {"Ana", category, "Reus", {{Corda, "10"}}}),
                              Corda);
        pc.reload();
        panel = new Panel(pc.station, clocks, switches, pictures);
        auto fake = std::make_unique<ScriptedPlayer>();
        // The raw pointer is taken before the move, which leaves fake empty. The tests script the
        // player through it, so it must not be used once the panel has gone.
        player = fake.get();
        panel->usePlayer(std::move(fake));
        panel->setScreen(QGuiApplication::screens().at(1));
        panel->setGeometry(QGuiApplication::screens().at(1)->geometry());
        panel->show();
        panel->receive();
        // Without judges the first show opens on a list. F2 leaves it for PnLocal.
        QTest::keyClick(panel, Qt::Key_F2);
    }
    // The destructor's body runs before the members are destroyed, so the panel goes before the
    // clocks, switches and pictures it was built with.
    ~MediaTest() override { delete panel; }

    // Only names a path in the station's folder and creates nothing, which is how a test gets a
    // file that does not exist.
    QString media(const QString& name) { return pc.station.folder().dir().absoluteFilePath(name); }
    // Writes a real image of exactly this size, because the expected geometry is worked out from
    // it.
    QString picture(const QString& name, QSize size) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::red);
        image.save(media(name));
        return media(name);
    }
    // An empty file is enough, since the scripted player stands in for the real one. As a picture
    // such a file exists but cannot be decoded.
    QString video(const QString& name) {
        QFile file(media(name));
        file.open(QIODevice::WriteOnly);
        return media(name);
    }
    // Opens the store for this one resource and lets it go on return. A failed ASSERT leaves only
    // this helper, so the test itself would run on.
    void add(Resource resource) {
        Database store = pc.station.open(layoutStorePath(pc.station.folder()));
        ASSERT_TRUE(addResource(store, resource));
    }
    // isVisible() is true only when the widget's parents are shown too, so a picture on a hidden
    // pane counts as not shown.
    bool shows(const char* name) { return test::find<QWidget>(*panel, name).isVisible(); }

    // Initialised before the constructor's body runs, so the competition is already there when the
    // body adds entries to it.
    Database& file = pc.newCompetition();
    Clocks clocks;
    ListSwitches switches;
    formats::Pictures pictures{pc.station.folder()};
    Panel* panel = nullptr;
    ScriptedPlayer* player = nullptr;
};

TEST_F(MediaTest, ALetterShowsTheFirstPictureOfItsKeyFullOrCentredOnTheScoreboardsScreen) {
    // Stored before Alfa under the same key, so the first picture of a key is the first by name
    // and not the first added.
    add({.Nom = "Zeta", .Recurs = pictureKind, .Tecla = "P", .Direccio = picture("zeta.png", {10, 10})});
    add({.Nom = "Alfa",
         .Recurs = pictureKind,
         .Tecla = "P",
         .Direccio = picture("alfa.png", {200, 100}),
         .Completa = false});
    add({.Nom = "Big",
         .Recurs = pictureKind,
         .Tecla = "B",
         .Direccio = picture("big.png", {2000, 1200}),
         .Completa = false});
    add({.Nom = "Full", .Recurs = pictureKind, .Tecla = "F", .Direccio = picture("full.png", {30, 20})});

    // Alfa is centred at its own size: (1920 - 200) / 2 = 860 across and (1080 - 100) / 2 = 490
    // down.
    QTest::keyClick(panel, Qt::Key_P);
    EXPECT_EQ(panel->state().shown, Pane::PnVideo);
    EXPECT_TRUE(shows("PcImatge"));
    // The hall's screen is 1920 x 1080.
    EXPECT_EQ(test::find<QWidget>(*panel, "PcImatge").geometry(), QRect(860, 490, 200, 100));
    QTest::keyClick(panel, Qt::Key_B);
    // A picture larger than the screen is not shrunk but overhangs evenly: (1920 - 2000) / 2 = -40
    // and (1080 - 1200) / 2 = -60.
    EXPECT_EQ(test::find<QWidget>(*panel, "PcImatge").geometry(), QRect(-40, -60, 2000, 1200));
    // Shift makes no difference to the key. Completa is left at its default here, so the 30 x 20
    // picture goes to ImImatge, which fills the screen.
    QTest::keyClick(panel, Qt::Key_F, Qt::ShiftModifier);
    EXPECT_FALSE(shows("PcImatge"));
    EXPECT_TRUE(shows("ImImatge"));
    EXPECT_EQ(test::find<QWidget>(*panel, "ImImatge").size(), QSize(1920, 1080));

    // Any other key takes the picture away, and a key of no resource changes nothing.
    QTest::keyClick(panel, Qt::Key_Q);
    EXPECT_FALSE(shows("ImImatge"));
    // The picture goes but the media pane stays, so it takes F2 to come back to PnLocal.
    EXPECT_EQ(panel->state().shown, Pane::PnVideo);
    QTest::keyClick(panel, Qt::Key_F2);
    EXPECT_FALSE(panel->BUSCARRECURS("Q"));
    EXPECT_EQ(panel->state().shown, Pane::PnLocal);
}

TEST_F(MediaTest, AResourceWhoseFileIsGoneOrUnreadableLeavesTheScoreboardAsItWas) {
    add({.Nom = "Gone", .Recurs = pictureKind, .Tecla = "G", .Direccio = media("gone.png")});
    // This one exists but holds no image, unlike gone.png, which is not there at all.
    const QString broken = video("broken.png");
    add({.Nom = "Broken", .Recurs = pictureKind, .Tecla = "K", .Direccio = broken});
    add({.Nom = "Lost film", .Recurs = videoKind, .Tecla = "L", .Direccio = media("lost.avi")});
    for (const char* key : {"G", "K", "L"}) {
        // Fails only if the key is taken and the pane has also changed. The next check asks for
        // the pane whatever the call returned.
        EXPECT_FALSE(panel->BUSCARRECURS(key) && panel->state().shown != Pane::PnLocal) << key;
        EXPECT_EQ(panel->state().shown, Pane::PnLocal) << key;
    }
    // The missing film is turned down before the player is asked to play it.
    EXPECT_TRUE(player->played.isEmpty());
}

TEST_F(MediaTest, ACategoryKeyChoosesItsCategoryAndOneOfNoCategoryDoesNothing) {
    // A category key carries the same built name as its name and as its resource.
    add({.Nom = categoryKeyName("Senior"), .Recurs = categoryKeyName("Senior"), .Tecla = "S"});
    add({.Nom = categoryKeyName("Infantil"), .Recurs = categoryKeyName("Infantil"), .Tecla = "I"});
    QTest::keyClick(panel, Qt::Key_F3);
    QTest::keyClick(panel, Qt::Key_S);
    EXPECT_EQ(panel->categories().at(panel->state().categoryIndex), "Senior");
    EXPECT_EQ(panel->caption("LbCate"), "Senior");
    EXPECT_EQ(panel->state().shown, Pane::FrNotes);
    // No entry is in Infantil, so the key is refused and the category chosen before stays.
    EXPECT_FALSE(panel->BUSCARRECURS("I"));
    EXPECT_EQ(panel->categories().at(panel->state().categoryIndex), "Senior");
    // A key made before its category's capitals changed still finds it.
    add({.Nom = categoryKeyName("JUNIOR"), .Recurs = categoryKeyName("JUNIOR"), .Tecla = "J"});
    QTest::keyClick(panel, Qt::Key_J);
    EXPECT_EQ(panel->categories().at(panel->state().categoryIndex), "Junior");
    EXPECT_EQ(panel->caption("LbCate"), "Junior");
}

TEST_F(MediaTest, AVideoPlaysInTheMediaPaneAndItsLinkIsFollowedOnceAtItsEnd) {
    // Clip's link below writes this name as "final" and still finds it, so capitals do not matter
    // in a link.
    add({.Nom = "Final", .Recurs = pictureKind, .Tecla = "F", .Direccio = picture("final.png", {40, 40})});
    // This link names a list of the scoreboard instead of a resource: at the video's end the panel
    // goes to the rope list.
    add({.Nom = "Intro",
         .Recurs = videoKind,
         .Tecla = "V",
         .Direccio = video("intro.avi"),
         .Enllas = "{brivol} 03.Rope Classification"});
    add({.Nom = "Clip", .Recurs = videoKind, .Tecla = "C", .Direccio = video("clip.avi"), .Enllas = "final"});
    add({.Nom = "Nowhere", .Recurs = videoKind, .Tecla = "N", .Direccio = video("n.avi"), .Enllas = "Gone"});

    QTest::keyClick(panel, Qt::Key_V);
    EXPECT_EQ(player->played, QStringList(media("intro.avi")));
    EXPECT_TRUE(panel->playsVideo());
    EXPECT_EQ(panel->state().shown, Pane::PnVideo);
    EXPECT_EQ(test::find<QWidget>(*panel, "PcVideo").size(), QSize(1920, 1080));
    player->reach(PlayState::Ended);
    test::processEvents();
    EXPECT_EQ(panel->state().shown, Pane::FrNotes);
    EXPECT_EQ(panel->state().listButton, listButtonOf(Corda));
    // The player reports a stop and an end once more after the link was followed, and the list
    // must stay as it is.
    player->reach(PlayState::Stopped);
    player->reach(PlayState::Ended);
    test::processEvents();
    EXPECT_EQ(panel->state().shown, Pane::FrNotes);

    // A video that leads to a picture shows it; a link to nothing leaves the video's pane.
    QTest::keyClick(panel, Qt::Key_C);
    player->reach(PlayState::Ended);
    EXPECT_TRUE(shows("ImImatge"));
    QTest::keyClick(panel, Qt::Key_N);
    player->reach(PlayState::Ended);
    EXPECT_EQ(panel->state().shown, Pane::PnVideo);
    // Intro, Clip and Nowhere. The picture that Clip leads to does not go through the player.
    EXPECT_EQ(player->played.size(), 3);
}

TEST_F(MediaTest, AVideoThatCannotPlayGivesBackTheScoreboardAndTheOrganizer) {
    const QString film = video("film.avi");
    add({.Nom = "Film", .Recurs = videoKind, .Tecla = "V", .Direccio = film, .Enllas = "{brivol} 01."});
    panel->setDriven(true);
    // While driven, the panel tells the organizer with true that a video has begun and with false
    // that it is over.
    QSignalSpy waiting(panel, &Panel::videoPlaying);
    EXPECT_TRUE(panel->BUSCARRECURS("V"));
    // An ASSERT, because at(0) on an empty spy would be out of range.
    ASSERT_EQ(waiting.size(), 1);
    EXPECT_TRUE(waiting.at(0).at(0).toBool());
    player->reach(PlayState::Failed);
    ASSERT_EQ(waiting.size(), 2);
    EXPECT_FALSE(waiting.at(1).at(0).toBool());
    EXPECT_EQ(panel->state().shown, Pane::PnLocal);
    // Lets events still waiting run first, so that a link followed late would show.
    test::processEvents();
    EXPECT_EQ(panel->state().shown, Pane::PnLocal); // Its link is not followed.

    // One that is stopped gives the organizer back too.
    EXPECT_TRUE(panel->BUSCARRECURS("V"));
    player->stop();
    // The second showing adds its own pair: true at index 2, false at index 3.
    EXPECT_EQ(waiting.size(), 4);
    EXPECT_FALSE(waiting.at(3).at(0).toBool());
}

TEST_F(MediaTest, AVideoThatNeverBeginsToPlayGivesTheOrganizerBackAfterAWhile) {
    add({.Nom = "Film", .Recurs = videoKind, .Tecla = "V", .Direccio = video("film.avi")});
    panel->setDriven(true);
    // With a limit of zero the wait runs out as soon as events are processed, not after real time.
    // It is set before the key that starts the video.
    panel->videoStartLimit = std::chrono::milliseconds(0);
    player->hangs = true;
    QSignalSpy waiting(panel, &Panel::videoPlaying);
    EXPECT_TRUE(panel->BUSCARRECURS("V"));
    // Only the start has been told so far: the limit acts from the event loop, not within the
    // call.
    ASSERT_EQ(waiting.size(), 1);
    test::processEvents();
    ASSERT_EQ(waiting.size(), 2);
    EXPECT_FALSE(waiting.at(1).at(0).toBool());
    EXPECT_EQ(panel->state().shown, Pane::PnLocal);
}

TEST_F(MediaTest, AKeyTypedOverTheVideoStopsItAndThenWorksAsOnTheScoreboard) {
    add({.Nom = "Film", .Recurs = videoKind, .Tecla = "V", .Direccio = video("film.avi")});
    QTest::keyClick(panel, Qt::Key_V);
    // Sent to the player's own view, which covers the panel while a video plays. The key has two
    // effects: the video stops, and then the teams' list comes up.
    QTest::keyClick(&player->view(), Qt::Key_F4);
    EXPECT_EQ(player->state(), PlayState::Stopped);
    test::processEvents();
    EXPECT_EQ(panel->state().shown, Pane::FrNotes);
    EXPECT_EQ(panel->state().listButton, int(ListKind::Teams));
    // The media pane is black again, until a picture or a video is called up.
    QTest::keyClick(panel, Qt::Key_F11);
    EXPECT_EQ(panel->state().shown, Pane::PnVideo);
    EXPECT_FALSE(shows("PcVideo"));

    // The Esc that stops a video only stops it: two more close the scoreboard.
    QSignalSpy closed(panel, &Panel::closedByUser);
    QTest::keyClick(panel, Qt::Key_V);
    QTest::keyClick(panel, Qt::Key_Escape);
    EXPECT_EQ(player->state(), PlayState::Stopped);
    QTest::keyClick(panel, Qt::Key_Escape);
    EXPECT_TRUE(closed.isEmpty());
    QTest::keyClick(panel, Qt::Key_Escape);
    EXPECT_EQ(closed.size(), 1);
}

TEST_F(MediaTest, OnTheHallsScreenAClickOnTheVideoStopsItAndGivesTheOrganizerBack) {
    add({.Nom = "Film", .Recurs = videoKind, .Tecla = "V", .Direccio = video("film.avi")});
    panel->setDriven(true);
    QSignalSpy waiting(panel, &Panel::videoPlaying);
    EXPECT_TRUE(panel->BUSCARRECURS("V"));
    QTest::mouseClick(&player->view(), Qt::LeftButton);
    EXPECT_EQ(player->state(), PlayState::Stopped);
    // The true of the start and the false of the click, which arrives without processing events.
    ASSERT_EQ(waiting.size(), 2);
    EXPECT_FALSE(waiting.at(1).at(0).toBool());
}

} // namespace
} // namespace brivol::scoreboard

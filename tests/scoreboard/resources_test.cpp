// The media resources of the layout store.

#include "scoreboard/layout_store.h"
#include "scoreboard/resources.h"
#include "support/file_time.h"
#include "support/restricted_file.h"
#include "support/test_computer.h"

namespace brivol::scoreboard {
namespace {

using testing::ElementsAre;

// Checks the functions that add, read, update and delete resources, and the cache over them, on a
// layout store generated anew for each test. Changes go through a connection from open(), while
// read() and listed() fetch the rows from the station's folder again, so a check sees what was
// really stored. The sample podium is a picture without a link.
class Resources : public testing::Test {
protected:
    Resources() { generateLayoutStore(pc.station.folder(), pc.station.access()); }

    Database open() { return pc.station.open(layoutStorePath(pc.station.folder())); }
    std::vector<Resource> read() { return readResources(pc.station.folder(), pc.station.access()); }
    QStringList listed() {
        QStringList names;
        for (const Resource& each : read())
            names << each.Tecla + ' ' + each.Nom;
        return names;
    }

    test::TestComputer pc;
    Resource podium{.Nom = "Podium",
                    .Recurs = pictureKind,
                    .Tecla = "P",
                    .Direccio = "/media/podi.jpg",
                    .Completa = false};
};

TEST_F(Resources, NamesAreUniqueInAnyCapitalsAndListedByKeyThenName) {
    Database store = open();
    ASSERT_TRUE(addResource(store, podium));
    // A name already taken in other capitals is refused with false and not with an exception; the
    // different kind and key make no difference.
    EXPECT_FALSE(addResource(store, {.Nom = "PODIUM", .Recurs = videoKind, .Tecla = "A"}));
    // The apostrophes in the name and in the path have to be stored as they are and not end a text
    // in the store's statements.
    ASSERT_TRUE(addResource(store, {.Nom = "L'entrada",
                                    .Recurs = videoKind,
                                    .Tecla = "P",
                                    .Direccio = "/media/it's.avi",
                                    .Enllas = "Podium"}));
    ASSERT_TRUE(addResource(store, {.Nom = categoryKeyName("Júnior"),
                                    .Recurs = categoryKeyName("Júnior"),
                                    .Tecla = "J",
                                    .Direccio = "/not/kept"}));
    EXPECT_THAT(listed(), ElementsAre("J {brivol} Júnior", "P L'entrada", "P Podium"));

    const std::vector<Resource> resources = read();
    // The letter matches in either case. Two resources share P, and the first by name is returned,
    // although Podium was added earlier.
    EXPECT_EQ(firstOfKey(resources, "p")->Nom, "L'entrada");
    const std::optional<Resource> video = findResource(resources, "l'ENTRADA");
    ASSERT_TRUE(video);
    EXPECT_EQ(video->Direccio, "/media/it's.avi");
    EXPECT_EQ(video->Enllas, "Podium");
    // Never set, this stays without a value, which is different from the false stored for Podium
    // below.
    EXPECT_EQ(video->Completa, std::nullopt);
    EXPECT_EQ(findResource(resources, "Podium")->Completa, false);
    const Resource key = *findResource(resources, "{brivol} júnior");
    EXPECT_EQ(key.category(), "Júnior");
    // The path given with the category key was dropped when it was stored.
    EXPECT_EQ(key.Direccio, "");
    EXPECT_FALSE(video->category());
}

TEST_F(Resources, AnUpdateKeepsTheNameAndADeleteRemovesOnlyItsRow) {
    Database store = open();
    addResource(store, podium);
    addResource(store, {.Nom = "Entrada", .Recurs = videoKind, .Tecla = "E", .Direccio = "/a.avi"});
    Resource changed = podium;
    // The capitals still find the row of Podium, but they don't replace the spelling stored there.
    changed.Nom = "PODIUM";
    changed.Tecla = "A";
    changed.Direccio = "/media/other.png";
    changed.Completa = true;
    updateResource(store, changed);
    // The local variable hides the method of the same name from its own declaration on, hence
    // this->.
    const Resource read = *findResource(this->read(), "Podium");
    EXPECT_EQ(read.Nom, "Podium");
    EXPECT_EQ(read.Tecla, "A");
    EXPECT_EQ(read.Direccio, "/media/other.png");
    EXPECT_EQ(read.Completa, true);
    EXPECT_EQ(read.Enllas, std::nullopt);

    // Updating a name that isn't there throws, whereas deleting one, two lines below, just returns
    // false.
    EXPECT_THROW(updateResource(store, {.Nom = "Gone", .Tecla = "G"}), DatabaseError);
    EXPECT_TRUE(deleteResource(store, "podium"));
    EXPECT_FALSE(deleteResource(store, "podium"));
    EXPECT_THAT(listed(), ElementsAre("E Entrada"));
}

TEST_F(Resources, AStoreThatCannotBeWrittenIsReportedAndKeepsItsRows) {
    Database store = open();
    addResource(store, podium);
    const test::RestrictedFile locked(store.path(), test::readOnly);
    // A second connection, opened while the file is read-only; the first one was opened when
    // writing was still allowed.
    Database readOnly = open();
    EXPECT_THROW(addResource(readOnly, {.Nom = "New", .Recurs = videoKind, .Tecla = "N"}), DatabaseError);
    EXPECT_THROW(deleteResource(readOnly, "Podium"), DatabaseError);
    EXPECT_THAT(listed(), ElementsAre("P Podium"));
}

TEST_F(Resources, ClassificationLinksAreReadByTheirTwoDigits) {
    // Two digits from 01 to 08 followed by a dot give the number, whatever the language of the
    // text after it, or with no text at all. 00 and 09 lie outside the range, and a single digit
    // is not enough.
    const std::pair<QString, std::optional<int>> cases[] = {
        {"{brivol} 01.Individual Classification", 1},
        {"{brivol} 03.Classificació de Corda", 3},
        {"{brivol} 08.", 8},
        {"{brivol} 09.", std::nullopt},
        {"{brivol} 00.", std::nullopt},
        {"{brivol} 3.", std::nullopt},
        {"Podium", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [link, list] : cases)
        EXPECT_EQ(linkedList(link), list) << link.toStdString();
}

TEST_F(Resources, TheCacheReadsTheStoreAgainOnlyOnceItHasChanged) {
    const QString path = layoutStorePath(pc.station.folder());
    test::advanceFileTime(path);
    // Written long ago, as the store usually is.
    std::filesystem::last_write_time(path.toStdU16String(),
                                     std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    ResourceCache cache;
    EXPECT_TRUE(cache.current(pc.station.folder(), pc.station.access()).empty());
    cache.current(pc.station.folder(), pc.station.access());
    // Two requests, one read: the file's time is an hour old, so the second request is served from
    // memory.
    EXPECT_EQ(cache.reads(), 1);

    Database store = open();
    addResource(store, podium);
    ASSERT_EQ(cache.current(pc.station.folder(), pc.station.access()).size(), 1);
    EXPECT_EQ(cache.reads(), 2);
    // Just written, the store is read each time until its time has settled.
    cache.current(pc.station.folder(), pc.station.access());
    EXPECT_EQ(cache.reads(), 3);

    // Another store put in its place, of the same size and written as long ago, is read too.
    const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    std::filesystem::last_write_time(path.toStdU16String(), old);
    // Lets the cache take in the store with the old time, so that the file put in its place later
    // can't be told apart by its time.
    cache.current(pc.station.folder(), pc.station.access());
    const QString other = path + ".new";
    QFile::copy(path, other);
    {
        // The block closes the copy before its size is compared, its time set and the file moved.
        Database copy = pc.station.open(other);
        updateResource(copy,
                       {.Nom = "Podium", .Recurs = pictureKind, .Tecla = "Z", .Direccio = "/other.jpg"});
    }
    // Guards the test itself: with another size, the cache could notice the new file by that
    // alone.
    ASSERT_EQ(QFileInfo(other).size(), QFileInfo(path).size());
    std::filesystem::last_write_time(other.toStdU16String(), old);
    // Replaces the store in one step. Size and time are now the same as before, so the cache has
    // to recognize the other file by something else to find the key Z.
    std::filesystem::rename(other.toStdU16String(), path.toStdU16String());
    EXPECT_EQ(cache.current(pc.station.folder(), pc.station.access()).at(0).Tecla, "Z");

    QFile::remove(path);
    // A store that is gone gives an empty list, neither an exception nor the rows remembered from
    // before.
    EXPECT_TRUE(cache.current(pc.station.folder(), pc.station.access()).empty());
}

} // namespace
} // namespace brivol::scoreboard

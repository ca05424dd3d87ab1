#include "data/file_version.h"
#include "support/test_computer.h"

#include <filesystem>

namespace brivol::test {
namespace {

/// What a timer keeps is kept under the version: each way of changing the file must change it, also where
/// the file's time stays, as on a share that keeps whole seconds.
class FileVersionTest : public testing::Test {
protected:
    /// Runs `change`, then gives the file back the time that it had, and tells whether `reader` sees a new
    /// version.
    bool changesVersion(Database& reader, const std::function<void()>& change) {
        const std::filesystem::path path = reader.path().toStdU16String();
        const FileVersion before = fileVersion(reader);
        const auto time = last_write_time(path);
        change();
        last_write_time(path, time);
        return fileVersion(reader) != before;
    }

    TestComputer pc;
    Database& file = pc.newCompetition();
    Database reader = pc.station.open(file.path());
};

TEST_F(FileVersionTest, EveryWriteChangesItAndReadingDoesNot) {
    EXPECT_FALSE(changesVersion(reader, [&] { reader.query("SELECT * FROM gim"); }));
    EXPECT_TRUE(changesVersion(reader, [&] { samples::addEntry(reader, {"Own"}); }));
    EXPECT_TRUE(changesVersion(reader, [&] { samples::addEntry(file, {"Other connection"}); }));
    EXPECT_TRUE(changesVersion(reader, [&] {
        TestComputer other;
        samples::addEntry(other.open(file.path()), {"Other computer"});
    }));
    // Undone, but the file may have been read in between.
    EXPECT_TRUE(changesVersion(reader, [&] {
        Transaction write(reader);
        samples::addEntry(reader, {"Undone"});
    }));
}

// The engine counts versions afresh for each opening of the file.
TEST_F(FileVersionTest, AFilePutInPlaceOfTheOneReadChangesIt) {
    samples::addEntry(file, {"Ana"});
    const QString other = pc.path("Other.mdb");
    file.copyTo(other, [](Database& copy) { copy.execute("UPDATE gim SET Cognoms = 'Bea'"); });
    Database fresh = pc.station.open(file.path());
    EXPECT_TRUE(changesVersion(
        fresh, [&] { std::filesystem::rename(other.toStdU16String(), file.path().toStdU16String()); }));
    EXPECT_EQ(fresh.queryTexts("SELECT Cognoms FROM gim").join(u' '), "Bea");
}

} // namespace
} // namespace brivol::test

/*
 * Checks how the layout store of another computer is taken over in place of the one in use.
 * inspectStore reads the chosen file and refuses an unfit one; its result goes to importStore,
 * which puts the store in place, keeps the former one as a backup and, if asked, copies the media
 * files. The fixture sets up both stores, and a changed Left of 'Sub' in the chosen one tells them
 * apart. Failures are compared by their DatabaseError kind, with nullopt for none.
 */
#include "scoreboard/layout_import.h"
#include "scoreboard/layout_store.h"
#include "support/test_computer.h"

#include <QStorageInfo>

namespace brivol::scoreboard {
namespace {

using Kind = DatabaseError::Kind;

/// A computer with its own store, and another computer's store, with media files of its own, to import.
class LayoutImport : public testing::Test {
protected:
    LayoutImport() {
        generateLayoutStore(folder(), pc.station.access());
        QDir().mkpath(pc.path("usb/Brivol"));
        generateLayoutStore(ProgramFolder(pc.path("usb/Brivol")), pc.station.access());
        Database store = pc.station.open(chosen);
        // The mark that subLeft() looks for: after an import the store in use has to answer 4321.
        store.execute("UPDATE Llistats SET Left = 4321 WHERE NomObjecte = 'Sub'");
    }

    const ProgramFolder& folder() { return pc.station.folder(); }
    QString own() { return layoutStorePath(folder()); }
    QString backup() { return layoutBackupPath(folder()); }
    QString image(const QString& name) { return QDir(importedMediaFolder(folder())).filePath(name); }
    // A null path is stored as a database NULL and an empty one as an empty text; the media test
    // needs both.
    void addResource(const QString& name, const QVariant& path) {
        Database store = pc.station.open(chosen);
        store.insert("Recursos", {{"Nom", name},
                                  {"Recurs", "Imatge"},
                                  {"Tecla", "A"},
                                  {"Direccio", path.isNull() ? Value() : Value(path.toString())}});
    }
    QStringList paths(const QString& store) {
        // RowKey order is the order of adding, so the expected lists can be written in that order.
        // A NULL comes back as an empty text.
        return pc.station.open(store).queryTexts("SELECT Direccio FROM Recursos ORDER BY RowKey");
    }
    QString makeFile(const QString& path, const QByteArray& bytes = "picture") {
        // QFile does not create missing folders, so they are made first. An existing file is
        // emptied and written anew.
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        EXPECT_TRUE(file.open(QFile::WriteOnly));
        file.write(bytes);
        return path;
    }
    int subLeft(const QString& store) {
        return pc.station.open(store)
            .queryValue("SELECT Left FROM Llistats WHERE NomObjecte = 'Sub'")
            .toInt();
    }
    /// Files of the program's own making that an import may leave beside the store.
    QStringList leftovers() { return folder().dir().entryList({".*"}, QDir::Hidden | QDir::Files); }
    ImportOutcome import(bool media) {
        // The inspection runs first, so a store that it refuses does not reach importStore.
        return importStore(inspectStore(chosen, pc.station.access()), folder(), media);
    }

    test::TestComputer pc;
    // Declared after pc, because its initialiser uses pc and members are built in the order of
    // declaration.
    QString chosen = pc.path("usb/Brivol/RScreen.mdb");
};

TEST_F(LayoutImport, OnlyAnotherFileNamedAsTheStoreIsImportable) {
    EXPECT_TRUE(isImportable(chosen, folder()));
    EXPECT_FALSE(isImportable(own(), folder()));
    EXPECT_FALSE(isImportable(pc.path("usb/Brivol/RScreen2.mdb"), folder()));
    // This copy really exists and is a good store, so the name in lower case is what rules it out.
    QFile::copy(chosen, pc.path("usb/Brivol/rscreen.mdb"));
    EXPECT_FALSE(isImportable(pc.path("usb/Brivol/rscreen.mdb"), folder()));
    EXPECT_FALSE(isImportable(pc.path("elsewhere/RScreen.mdb"), folder()));
}

TEST_F(LayoutImport, ADamagedOrForeignStoreIsRefusedBeforeAnythingChanges) {
    // Makes a fresh copy of the good store, lets the caller spoil it and returns the kind of
    // failure that inspecting it gives. The folder is emptied first because QFile::copy does not
    // overwrite. The spoiling runs outside failureOf, so an error in it is not taken for a
    // refusal.
    const auto refusal = [&](const std::function<void(const QString&)>& spoil) {
        const QString path = pc.path("bad/RScreen.mdb");
        QDir(pc.path("bad")).removeRecursively();
        QDir().mkpath(pc.path("bad"));
        QFile::copy(chosen, path);
        spoil(path);
        return test::failureOf([&] { inspectStore(path, pc.station.access()); });
    };
    const auto run = [&](const QString& path, const QString& sql) { pc.station.open(path).execute(sql); };
    EXPECT_EQ(refusal([&](const QString& path) { makeFile(path, QByteArray(4096, 'x')); }),
              Kind::NotADatabase);
    // A store made with another password cannot be told from a file of rubbish: both are refused
    // as NotADatabase.
    EXPECT_EQ(refusal([&](const QString& path) {
                  QFile::remove(path);
                  DatabaseAccess other = pc.station.access();
                  other.password = "another";
                  generateLayoutStore(ProgramFolder(pc.path("bad")), other);
              }),
              Kind::NotADatabase);
    EXPECT_EQ(refusal([&](const QString& path) { run(path, "DROP TABLE Crono"); }), Kind::NoSuchField);
    EXPECT_EQ(refusal([&](const QString& path) { run(path, "DROP TABLE Recursos"); }), Kind::NoSuchField);
    // A missing row is reported with the same kind as a missing table.
    EXPECT_EQ(refusal([&](const QString& path) { run(path, "DELETE FROM Notes WHERE NomObjecte = 'NF'"); }),
              Kind::NoSuchField);
    // The name of the row is still right here; a changed NomRecurs alone is enough for the
    // refusal.
    EXPECT_EQ(refusal([&](const QString& path) {
                  run(path, "UPDATE Llistats SET NomRecurs = 'Other' WHERE NomObjecte = '%TotE'");
              }),
              Kind::NoSuchField);
    // The free texts and the widths may read anyhow.
    EXPECT_EQ(refusal([&](const QString& path) {
                  run(path, "UPDATE Notes SET NomObjecte = 'Hello' WHERE NomObjecte = 'Free Text 2'");
                  run(path, "UPDATE Llistats SET NomObjecte = '%TotE' WHERE NomObjecte = '%RanE'");
              }),
              Kind::NoSuchField);
    EXPECT_EQ(refusal([&](const QString& path) {
                  run(path, "UPDATE Notes SET NomObjecte = 'Hello' WHERE NomObjecte = 'Free Text 2'");
              }),
              std::nullopt);
}

TEST_F(LayoutImport, TheStoreInUseBecomesTheBackupAndTheChosenFileIsLeftAlone) {
    // The file does not exist, which must not matter to an import without media.
    addResource("Podium", pc.path("nowhere/podium.jpg"));
    const QByteArray chosenBefore = test::contentsOf(chosen);
    const QByteArray ownBefore = test::contentsOf(own());
    EXPECT_EQ(inspectStore(chosen, pc.station.access()).resources, 1);
    import(false);

    EXPECT_EQ(subLeft(own()), 4321);
    EXPECT_TRUE(paths(own()).isEmpty()); // Without its resources.
    // Compared byte for byte, so the backup is the very store that was in use and not one written
    // anew.
    EXPECT_EQ(test::contentsOf(backup()), ownBefore);
    EXPECT_EQ(test::contentsOf(chosen), chosenBefore);

    // A second import keeps the store from just before it.
    pc.station.open(chosen).execute("UPDATE Llistats SET Left = 55 WHERE NomObjecte = 'Sub'");
    import(false);
    EXPECT_EQ(subLeft(own()), 55);
    // The first import's store, with its 4321, has replaced the older backup: one step back is
    // kept, not a history.
    EXPECT_EQ(subLeft(backup()), 4321);
    EXPECT_TRUE(leftovers().isEmpty());
}

TEST_F(LayoutImport, MediaFilesAreBroughtIntoTheImageFolderFromWhereverTheyAreFound) {
    // The same folders on the chosen file's volume, whatever the other computer called its drive.
    const QString samePath = makeFile(pc.path("media/video.mp4"));
    // Rewritten as the other computer would have stored it. With the volume mounted at /, a file
    // /tmp/t/media/video.mp4 becomes D:\tmp\t\media\video.mp4, and the search has to drop the
    // drive and turn the slashes round.
    const QString below = QDir(QStorageInfo(samePath).rootPath()).relativeFilePath(samePath);
    addResource("Video", "D:\\" + QString(below).replace('/', '\\'));
    // A path of this system keeps its first folder.
    const QString clip = makeFile(pc.path("clips/clip.mp4"));
    addResource("Clip", '/' + QDir(QStorageInfo(clip).rootPath()).relativeFilePath(clip));
    makeFile(pc.path("usb/Brivol/beside.jpg"), "beside");
    // No file is at that path, so it has to be found by its name beside the chosen store. The
    // quotes in both texts would break an SQL statement put together without escaping.
    addResource("Beside d'Anna", "C:\\Users\\o'neill\\beside.jpg");
    addResource("Gone", "C:\\Users\\anna\\gone.jpg");
    addResource("Empty", "");
    addResource("Category", QVariant());
    // The path ends in a folder reference and names no file that could be copied.
    addResource("Parent", "C:\\Users\\anna\\..");
    makeFile(pc.path("usb/Brivol/there.jpg"), "new");
    makeFile(image("there.jpg"), "old");
    addResource("There", "/home/anna/there.jpg");

    const ImportOutcome outcome = import(true);
    // Video, Clip, Beside and There. The last one counts as copied although the file already in
    // the image folder is left as it was.
    EXPECT_EQ(outcome.copied, 4);
    // Gone and Parent, whose paths stay as stored. The empty and the NULL path count in neither
    // number, so the eight resources give 4 and 2.
    EXPECT_EQ(outcome.kept, 2);
    EXPECT_EQ(paths(own()),
              (QStringList{image("video.mp4"), image("clip.mp4"), image("beside.jpg"),
                           "C:\\Users\\anna\\gone.jpg", "", "", "C:\\Users\\anna\\..", image("there.jpg")}));
    EXPECT_EQ(test::contentsOf(image("beside.jpg")), "beside");
    EXPECT_EQ(test::contentsOf(image("there.jpg")), "old"); // Not overwritten.
    EXPECT_TRUE(QFileInfo::exists(samePath));
}

TEST_F(LayoutImport, AStoreInUseIsNotSwappedAndNothingIsLeftBehind) {
    addResource("Beside", "beside.jpg");
    makeFile(pc.path("usb/Brivol/beside.jpg"));
    const QByteArray ownBefore = test::contentsOf(own());
    // SQLite keeps its rollback journal under this name, so a file there stands for a store with a
    // write still under way.
    makeFile(own() + "-journal", "unfinished");
    EXPECT_EQ(test::failureOf([&] { import(true); }), Kind::Locked);
    EXPECT_EQ(test::contentsOf(own()), ownBefore);
    EXPECT_FALSE(QFileInfo::exists(backup()));
    // The picture could be found beside the chosen store, so its absence shows that a failed
    // import leaves no media behind either.
    EXPECT_FALSE(QFileInfo::exists(image("beside.jpg")));
    EXPECT_TRUE(leftovers().isEmpty());
}

} // namespace
} // namespace brivol::scoreboard

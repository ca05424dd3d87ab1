#include "data/file_key.h"
#include "data/schema.h"
#include "support/restricted_file.h"
#include "support/test_computer.h"

#include <QRandomGenerator>

#include <sqlite3.h>

#include <unistd.h>

namespace brivol::test {
namespace {

using enum DatabaseError::Kind;

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QFile::WriteOnly));
    file.write(bytes);
}

class DatabaseTest : public testing::Test {
protected:
    int entries() { return file.queryValue("SELECT count(*) FROM gim").toInt(); }
    QStringList documents() const { return QDir(pc.path("")).entryList(QDir::Files | QDir::Hidden); }

    TestComputer pc;
    Database& file = pc.newCompetition();
};

TEST_F(DatabaseTest, ValuesComeBackAsTheyWereBound) {
    const QString awkward = "O'Neill \"%\" <b>Àlex</b>; DROP TABLE gim; --";
    const QByteArray picture("\0\1\2", 3);
    const RowKey key = file.insert("gim", {{"Cognoms", awkward},
                                           {"Conjunt", true},
                                           {"NoEquip", {}},
                                           {"Total", " 09.500"},
                                           {"Grup", QString()},
                                           {"Dataneix", QDate(2010, 3, 4)},
                                           {"Logo", picture}});
    const Row row = file.onlyRow("gim");
    EXPECT_EQ(row.key(), key);
    EXPECT_EQ(row["COGNOMS"], awkward);
    EXPECT_EQ(row["Conjunt"], -1);
    EXPECT_EQ(row["NoEquip"], 0);
    EXPECT_EQ(row["Total"], " 09.500");
    EXPECT_EQ(row["Grup"], "");
    EXPECT_TRUE(row["Club"].isNull());
    EXPECT_EQ(row["Dataneix"].toDate(), QDate(2010, 3, 4));
    EXPECT_EQ(row["Logo"].toBytes(), picture);
    EXPECT_TRUE(file.queryRow("SELECT [1LogoNom] FROM Dades")->has("1LogoNom"));
    EXPECT_FALSE(contentsOf(file.path()).contains("Neill")) << "The file is encrypted.";
}

TEST_F(DatabaseTest, SqlComparesNamesAndScoresAsTheProgramDoes) {
    file.insert("gim", {{"Cognoms", "Zoe"}, {"Total", "0"}});
    file.insert("gim", {{"Cognoms", "ÁLVAREZ"}, {"Total", " 45.500"}});
    file.insert("gim", {{"Cognoms", "bosch"}, {"Total", "100,000"}});
    file.insert("gim", {{"Cognoms", "Abad"}, {"Total", ""}});
    const auto names = [&](const QString& rest) {
        return file.queryTexts("SELECT Cognoms FROM gim " + rest).join(u' ');
    };
    EXPECT_EQ(names("ORDER BY Cognoms"), "Abad ÁLVAREZ bosch Zoe");
    EXPECT_EQ(names("WHERE Cognoms = 'álvarez'"), "ÁLVAREZ");
    EXPECT_EQ(names("WHERE score(Total) IS NOT NULL ORDER BY score(Total) DESC"), "bosch ÁLVAREZ Zoe");
}

TEST_F(DatabaseTest, QueryEachFindsTheRowsOfManyValuesOnce) {
    Transaction write(file);
    for (int Dorsal = 1; Dorsal <= 450; ++Dorsal)
        file.insert("gim", {{"Dorsal", Dorsal}});
    write.commit();
    std::vector<Value> wanted{Value(), 999};
    for (int Dorsal = 450; Dorsal >= 2; Dorsal -= 2)
        wanted.insert(wanted.end(), {Dorsal, Dorsal});

    const Rows found = queryEach(file, "SELECT Dorsal FROM gim WHERE Dorsal IN (%1)", wanted);
    std::vector<int> numbers;
    for (const Row& row : found)
        numbers.push_back(row[0].toInt());
    std::ranges::sort(numbers);
    ASSERT_EQ(numbers.size(), 225u);
    EXPECT_EQ(numbers.front(), 2);
    EXPECT_EQ(numbers.back(), 450);
    EXPECT_EQ(std::ranges::adjacent_find(numbers), numbers.end());
}

TEST_F(DatabaseTest, AWalkGivesEachRowAsAQueryWouldUntilItIsStopped) {
    // Every type of cell, a row that leaves a cell Null after one that filled it, and a long text that no
    // other row shares.
    file.insert("gim", {{"Cognoms", "Abad"}, {"Dorsal", 1}, {"Logo", QByteArray("\0\1", 2)}});
    file.insert("gim", {{"Dorsal", 2}, {"Total", " 09.500"}});
    file.insert("gim", {{"Cognoms", QString(40, u'x')}, {"Dorsal", 3}, {"Total", 2.5}});
    const QString read = "SELECT Cognoms, Dorsal, Total, Logo FROM gim WHERE Dorsal >= ? ORDER BY RowKey";

    Rows walked;
    file.walk(read, {1}, [&](const Columns& columns, std::span<Value> values) {
        walked.emplace_back(std::make_shared<Columns>(columns), std::vector(values.begin(), values.end()));
        // What a walk takes out of a row is not seen in the next.
        values[0].takeText();
        return true;
    });
    EXPECT_EQ(walked, file.query(read, {1}));
    ASSERT_EQ(walked.size(), 3u);
    EXPECT_EQ(walked.front().names(), QStringList({"Cognoms", "Dorsal", "Total", "Logo"}));

    int seen = 0;
    file.walk(read, {2}, [&](const Columns&, std::span<Value>) { return ++seen < 1; });
    EXPECT_EQ(seen, 1) << "false stops the walk";
    file.walk(read, {4}, [&](const Columns&, std::span<Value>) { return ++seen > 0; });
    EXPECT_EQ(seen, 1) << "no row, no call";
    EXPECT_THROW(
        file.walk("SELECT Nothing FROM gim", {}, [](const Columns&, std::span<Value>) { return true; }),
        DatabaseError);
}

TEST_F(DatabaseTest, UpdateWritesOnlyWhatDiffersExactly) {
    const RowKey key = file.insert("gim", {{"Cognoms", "Ana"}, {"Dorsal", 10}});
    const QByteArray before = contentsOf(file.path());
    EXPECT_FALSE(file.update("gim", key, {{"Cognoms", "Ana"}, {"Dorsal", "10"}, {"Club", {}}}));
    EXPECT_EQ(contentsOf(file.path()), before);
    EXPECT_TRUE(file.update("gim", key, {{"Cognoms", "ANA"}, {"Dorsal", 10}}));

    EXPECT_TRUE(file.remove("gim", key));
    EXPECT_NE(file.insert("gim", {}), key) << "A stale key must not reach another entry.";
    EXPECT_EQ(failureOf([&] { file.update("gim", key, {{"Dorsal", 11}}); }), RowGone);
}

TEST_F(DatabaseTest, OnlyTheEditedFieldsThatDifferAreWrittenBack) {
    file.insert("gim", {{"Cognoms", "Ana"}, {"Club", "Girona"}, {"Grup", "A"}});
    const Row loaded = file.onlyRow("gim");
    const Fields edited{{"Cognoms", "Ana"}, {"Club", QString()}, {"Grup", "a"}, {"Categoria", QString()}};
    std::vector<std::pair<QString, Value>> changes;
    for (const Field& field : changedFields(loaded, edited))
        changes.emplace_back(field.name, field.value);
    EXPECT_EQ(changes, (std::vector<std::pair<QString, Value>>{{"Club", {}}, {"Grup", "a"}}));
    EXPECT_EQ(changedFields(std::nullopt, edited).size(), 2u)
        << "Nothing loaded: the fields that hold a value.";
}

TEST_F(DatabaseTest, FailuresCanBeToldApart) {
    file.insert("gim", {{"Licencia", 7}});
    file.insert("gim", {{"Cognoms", QString(entryNameSize, u'à')}});
    file.insert("gim", {});
    EXPECT_EQ(failureOf([&] { file.insert("gim", {{"Licencia", 7}}); }), DuplicateKey);
    EXPECT_EQ(failureOf([&] {
                  file.insert("gim", {{"Cognoms", QString(entryNameSize + 1, u'a')}});
              }),
              TextTooLong);
    EXPECT_EQ(failureOf([&] { file.query("SELECT * FROM Missing"); }), NoSuchField);
    EXPECT_EQ(failureOf([&] { file.query("SELECT " + quoted("Missing") + " FROM gim"); }), NoSuchField);
    EXPECT_EQ(failureOf([&] { file.insert("gim", {{"Missing", 1}}); }), NoSuchField);
    EXPECT_EQ(failureOf([&] { file.onlyRow("Dades")["Missing"]; }), NoSuchField);
    {
        const FileLock lock(file);
        EXPECT_EQ(failureOf([&] { Transaction write(file); }), Locked);
        EXPECT_EQ(entries(), 3);
    }
    const FileLock lock(file, FileLock::Blocks::Everyone);
    EXPECT_EQ(failureOf([&] { entries(); }), Locked);
    EXPECT_EQ(failureOf([&] { pc.station.open(file.path()); }), Locked);
}

/// The key derived before a file is opened opens it by itself, as the engine's own derivation does; another
/// password's does not, and the program then reports what the engine would.
TEST_F(DatabaseTest, TheKeyDerivedBeforeOpeningIsTheEnginesOwn) {
    file.insert("gim", {{"Licencia", 7}});
    const auto entriesWith = [&](const QByteArray& key) {
        sqlite3* engine = nullptr;
        sqlite3_open_v2(file.path().toUtf8().constData(), &engine, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_key(engine, key.constData(), int(key.size()));
        sqlite3_stmt* count = nullptr;
        const bool read =
            sqlite3_prepare_v2(engine, "SELECT count(*) FROM gim", -1, &count, nullptr) == SQLITE_OK &&
            sqlite3_step(count) == SQLITE_ROW;
        const int entries = read ? sqlite3_column_int(count, 0) : -1;
        sqlite3_finalize(count);
        sqlite3_close_v2(engine);
        return entries;
    };
    const QString password = pc.station.settings().databasePassword();
    const std::optional<QByteArray> key = fileKey(file.path(), password);
    ASSERT_TRUE(key);
    EXPECT_EQ(entriesWith(*key), 1);
    EXPECT_EQ(fileKey(file.path(), password), key) << "kept, and the same";
    EXPECT_EQ(entriesWith(*fileKey(file.path(), password + "x")), -1);
    EXPECT_EQ(failureOf([&] { Database::open(file.path(), {password + "x"}); }), NotADatabase);

    const QString tiny = pc.path("Tiny.mdb");
    writeFile(tiny, "SQLite");
    EXPECT_EQ(fileKey(tiny, password), std::nullopt) << "no salt yet";
}

TEST_F(DatabaseTest, BadFilesAreRefusedAndLeftAlone) {
    const QString path = pc.path("Bad.mdb");
    EXPECT_EQ(failureOf([&] { pc.station.open(path); }), NoSuchFile);
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(failureOf([&] { Database::open(file.path(), {"another"}); }), NotADatabase);

    const QByteArray sound = contentsOf(file.path());
    QByteArray noise(8192, 0);
    std::ranges::generate(noise, [random = QRandomGenerator(1)]() mutable { return char(random()); });
    QByteArray flipped = sound;
    for (qsizetype position = 1500; position < flipped.size(); position += 1024)
        flipped[position] = char(~flipped[position]);

    for (const QByteArray& bytes :
         {QByteArray(), QByteArray("x"), sound.first(500), sound.first(sound.size() / 2), noise, flipped,
          QByteArray("SQLite format 3").append(4096, 0)}) {
        writeFile(path, bytes);
        EXPECT_EQ(failureOf([&] { pc.station.open(path).onlyRow("Dades"); }), NotADatabase) << bytes.size();
        EXPECT_EQ(contentsOf(path), bytes);
    }
}

TEST_F(DatabaseTest, ADamagedPageIsReportedAsDamage) {
    samples::addEntry(file, {"Ana"});
    const int pageSize = file.queryValue("PRAGMA page_size").toInt();
    const int page = file.queryValue("SELECT rootpage FROM sqlite_master WHERE name = 'gim'").toInt();
    QByteArray bytes = contentsOf(file.path());
    bytes[(page - 1) * pageSize + 100] ^= 1;
    writeFile(pc.path("Bad.mdb"), bytes);
    EXPECT_EQ(failureOf([&] { pc.station.open(pc.path("Bad.mdb")).query("SELECT * FROM gim"); }),
              NotADatabase);
}

TEST_F(DatabaseTest, TransactionsAreAllOrNothingAndNest) {
    {
        Transaction outer(file);
        file.insert("gim", {});
        {
            Transaction abandoned(file);
            file.insert("gim", {});
        }
        Transaction inner(file);
        file.insert("gim", {});
        inner.commit();
        EXPECT_EQ(entries(), 2);
    }
    EXPECT_EQ(entries(), 0);
}

TEST_F(DatabaseTest, TheFieldsOfATableFollowEveryChangeToTheSchema) {
    ASSERT_FALSE(file.hasField("gim", "Extra"));
    Database elsewhere = pc.station.open(file.path());
    elsewhere.execute("ALTER TABLE gim ADD COLUMN Extra TEXT");
    EXPECT_TRUE(file.hasField("gim", "Extra"));
    {
        Transaction undone(file);
        file.execute("ALTER TABLE gim ADD COLUMN Undone TEXT");
        EXPECT_TRUE(file.hasField("gim", "Undone"));
    }
    EXPECT_FALSE(file.hasField("gim", "Undone"));
    EXPECT_TRUE(file.fieldsOf("Absent").isEmpty());
    elsewhere.execute("CREATE TABLE Absent (RowKey INTEGER PRIMARY KEY)");
    EXPECT_EQ(file.fieldsOf("Absent"), QStringList{"RowKey"});
}

// A reader that keeps rows between transactions reads again only those that the record names, so it must
// name every row written, or nothing at all.
TEST_F(DatabaseTest, TheRecordOfWritesNamesEveryRowWrittenOrTellsNothing) {
    const RowKey first = file.insert("gim", {});
    const RowKey second = file.insert("gim", {});
    const auto since = [&](const std::function<void()>& change) {
        const WriteMark mark = file.writeMark();
        change();
        return file.writtenSince(mark, "GIM");
    };
    using Keys = std::optional<std::vector<RowKey>>;

    EXPECT_EQ(since([&] {
                  file.execute("UPDATE gim SET Cognoms = 'Ana' WHERE RowKey = ?", {second});
                  file.execute("UPDATE gim SET Cognoms = 'Bea' WHERE RowKey = ?", {second});
                  file.query("SELECT * FROM gim");
                  const Transaction read(file, Transaction::Mode::Read);
              }),
              Keys(std::vector{second}));
    EXPECT_EQ(since([&] {
                  file.remove("gim", first);
                  file.updateOnlyRow("Dades", {{"NumNt", 3}});
                  file.execute("CREATE TEMP TABLE [new values] (v)");
                  file.execute("INSERT INTO temp.[new values] VALUES (1), (2)");
                  file.execute("DELETE FROM temp.[new values] WHERE 1");
              }),
              Keys(std::vector{first}));
    EXPECT_EQ(since([&] {
                  Transaction write(file);
                  const RowKey added = file.insert("gim", {});
                  write.commit();
                  EXPECT_EQ(file.writtenSince(file.writeMark(), "gim"), Keys(std::vector<RowKey>()));
                  EXPECT_EQ(file.writtenSince(WriteMark(), "gim"), std::nullopt);
                  EXPECT_GT(added, second);
              })->size(),
              1);

    EXPECT_EQ(since([&] {
                  Transaction undone(file);
                  file.execute("UPDATE gim SET Cognoms = 'Undone'");
              }),
              std::nullopt);
    EXPECT_EQ(since([&] { file.execute("DELETE FROM gim"); }), std::nullopt);
    const RowKey noted = file.insert("gim", {});
    file.execute("CREATE TEMP TRIGGER noted AFTER UPDATE ON main.Dades BEGIN "
                 "UPDATE gim SET Cognoms = 'Noted'; END");
    EXPECT_EQ(since([&] { file.updateOnlyRow("Dades", {{"NumNt", 4}}); }), Keys(std::vector{noted}));
}

TEST_F(DatabaseTest, AWalkGivesEachRowAsAQueryDoesWithNothingLeftOfTheOneBefore) {
    // Every cell changes its type from one row to the next, Null included.
    file.insert("gim", {{"Cognoms", "Àlex"}, {"Dorsal", 7}, {"Logo", QByteArray("\0\1", 2)}, {"Total", 9.5}});
    file.insert("gim", {{"Cognoms", {}}, {"Dorsal", "x"}, {"Logo", {}}, {"Total", " 09.500"}});
    file.insert("gim", {{"Cognoms", 3}, {"Dorsal", {}}, {"Logo", "y"}, {"Total", {}}});
    const QString sql =
        "SELECT RowKey, Cognoms, Dorsal, Logo, Total FROM gim WHERE RowKey > ? ORDER BY RowKey";
    const auto walk = [&](int after) {
        Rows walked;
        file.walk(sql, {after}, [&](const Columns& columns, std::span<Value> values) {
            walked.emplace_back(std::make_shared<Columns>(columns),
                                std::vector(values.begin(), values.end()));
            return true;
        });
        return walked;
    };
    EXPECT_EQ(walk(0), file.query(sql, {0}));
    ASSERT_EQ(walk(0).size(), 3u);
    EXPECT_EQ(walk(0).back().names(), file.query(sql, {0}).back().names());
    EXPECT_TRUE(walk(99).empty());
}

TEST_F(DatabaseTest, ARowReadAgainIsGivenByTheEarlierOneOnlyWhenEveryCellIsTheSame) {
    const Fields initial{
        {"Cognoms", "Àlex"}, {"Dorsal", 7}, {"Logo", QByteArray("\0\1", 2)}, {"Total", " 09.500"}};
    // Each is made to the first of two equal rows.
    const std::vector<std::pair<const char*, Fields>> changes{
        {"the case of a name", {{"Cognoms", "àlex"}}},
        {"a blank after it", {{"Cognoms", "Àlex "}}},
        {"a letter of a score", {{"Total", " 09.501"}}},
        {"a shorter score", {{"Total", " 09.50"}}},
        {"an emptied score", {{"Total", ""}}},
        {"a score made Null", {{"Total", {}}}},
        {"a number", {{"Dorsal", 8}}},
        {"a picture", {{"Logo", QByteArray("\0\2", 2)}}},
    };
    std::vector<RowKey> changed;
    for (std::size_t pair = 0; pair < changes.size(); ++pair) {
        changed.push_back(file.insert("gim", initial));
        file.insert("gim", initial);
    }
    const RowKey gone = file.insert("gim", initial);
    file.insert("gim", initial);
    const QString read =
        "SELECT RowKey, Cognoms, Dorsal, Logo, Total, Dorsal / 4.0 AS Quarter FROM gim ORDER BY RowKey";
    const Rows before = file.query(read);
    // As a caller keeps them after a first reading again.
    const std::vector<RowImage> images = file.queryAgain(read, {}, {}, {}).images;
    ASSERT_EQ(images.size(), before.size());

    for (std::size_t index = 0; index < changes.size(); ++index)
        file.update("gim", changed[index], changes[index].second);
    file.remove("gim", gone);
    file.insert("gim", initial);
    std::vector<const Row*> earlier;
    for (const Row& row : before)
        earlier.push_back(&row);

    const Rows now = file.query(read);
    std::vector<RowKey> expected = changed;
    expected.push_back(now.back().key());
    // Compared by their values, by their images, and by their values where the image is not known.
    std::vector<RowImage> someImages = images;
    for (std::size_t index = 0; index < someImages.size(); index += 2)
        someImages[index].cells.clear();
    const std::vector<RowImage>* none = nullptr;
    for (const std::vector<RowImage>* kept : {none, &images, &std::as_const(someImages)}) {
        SCOPED_TRACE(kept == nullptr ? "by values" : kept == &images ? "by images" : "by some images");
        const RowsAgain again =
            kept ? file.queryAgain(read, {}, earlier, *kept) : file.queryAgain(read, {}, earlier);
        ASSERT_EQ(again.earlierOf.size(), now.size());
        auto fresh = again.rows.begin();
        std::vector<RowKey> readAgain;
        for (std::size_t index = 0; index < now.size(); ++index) {
            const std::ptrdiff_t same = again.earlierOf[index];
            if (same < 0)
                readAgain.push_back(fresh->key());
            EXPECT_EQ(same < 0 ? *fresh++ : before[same], now[index]) << "row " << index;
            if (kept) {
                // An image left empty is the earlier row's, which the caller keeps.
                const RowImage& image = again.images.at(index);
                EXPECT_EQ(image.cells.empty(), same >= 0 && !(*kept)[same].cells.empty()) << "row " << index;
                EXPECT_EQ(image.cells.empty() ? (*kept)[same].key : image.key, now[index].key());
            }
        }
        EXPECT_EQ(fresh, again.rows.end());
        EXPECT_EQ(readAgain, expected) << "Only the changed rows and the new one are read.";
    }

    const Rows narrower = file.query("SELECT RowKey, Cognoms FROM gim ORDER BY RowKey");
    const std::vector<const Row*> narrowerRows{&narrower.front()};
    EXPECT_EQ(file.queryAgain("SELECT RowKey, Cognoms, Dorsal FROM gim ORDER BY RowKey", {}, narrowerRows)
                  .rows.size(),
              now.size())
        << "Rows of other fields stand for nothing.";
    EXPECT_THROW(file.queryAgain("SELECT Cognoms FROM gim", {}, {}), DatabaseError);
}

TEST_F(DatabaseTest, ACellReadAgainStandsForTheKeptOneOnlyInTheSameTypeAndForm) {
    file.execute("CREATE TEMP TABLE cells (RowKey INTEGER PRIMARY KEY, Cell)");
    const Value blob3(QByteArray("3")), emptyBlob(QByteArray(""));
    // A column of no type keeps what it is given as it is given.
    const std::vector<std::tuple<const char*, Value, Value, bool>> cells{
        {"a number and its text", 3, "3", false},
        {"a whole and a real number", 3, 3.0, false},
        {"an empty text and Null", "", Value(), false},
        {"Null and an empty text", Value(), "", false},
        {"bytes and their text", blob3, "3", false},
        {"no bytes and an empty text", emptyBlob, "", false},
        {"a letter in another case", "a", "A", false},
        {"a blank after a text", "a", "a ", false},
        {"a text cut short", "a ", "a", false},
        {"an accent after the same letters", "Al", "Alè", false},
        {"the same letters less an accent", "Alè", "Al", false},
        {"the same real number", 1.5, 1.5, true},
        {"the same text of other letters", "Àlex", "Àlex", true},
        {"the same bytes", blob3, blob3, true},
        {"Null", Value(), Value(), true},
    };
    for (const auto& [what, before, after, kept] : cells) {
        file.execute("DELETE FROM temp.cells");
        file.execute("INSERT INTO temp.cells (RowKey, Cell) VALUES (1, ?)", {before});
        const QString read = "SELECT RowKey, Cell FROM temp.cells ORDER BY RowKey";
        const Rows earlier = file.query(read);
        const std::vector<RowImage> images = file.queryAgain(read, {}, {}, {}).images;
        file.execute("UPDATE temp.cells SET Cell = ?", {after});
        const std::vector<const Row*> rows{&earlier.front()};
        for (const bool byImage : {false, true}) {
            const RowsAgain again =
                byImage ? file.queryAgain(read, {}, rows, images) : file.queryAgain(read, {}, rows);
            ASSERT_EQ(again.earlierOf.size(), 1u) << what;
            EXPECT_EQ(again.earlierOf.front() == 0, kept) << what << (byImage ? ", by its image" : "");
            const Row& now = kept ? earlier.front() : again.rows.front();
            EXPECT_EQ(now, file.query(read).front()) << what;
        }
    }
}

TEST_F(DatabaseTest, ACopyOfARowChangesAloneEachWay) {
    file.insert("gim", {{"Cognoms", "Ana"}, {"Club", "Tàrrega"}});
    Rows rows = file.query("SELECT Cognoms, Club FROM gim");
    const Row read = rows.front();
    Row copy = read;
    copy.set("Cognoms", "Bea");
    EXPECT_EQ(copy.takeText(1), "Tàrrega");
    EXPECT_EQ(read["Cognoms"], "Ana");
    EXPECT_EQ(read["Club"], "Tàrrega");
    EXPECT_NE(copy, read);
    dropLastFields(rows, 1);
    EXPECT_EQ(rows.front().names(), QStringList{"Cognoms"});
    EXPECT_EQ(read.names().size(), 2);
    EXPECT_EQ(read, Row(read));
}

TEST_F(DatabaseTest, TheCacheFollowsAFileThatGrowsWhileItIsOpen) {
    const auto cacheKibibytes = [&] { return -file.queryValue("PRAGMA cache_size").toInt(); };
    const int opened = cacheKibibytes();
    file.execute("CREATE TABLE Fotos (RowKey INTEGER PRIMARY KEY, Foto BLOB)");
    {
        Transaction write(file);
        for (int photo = 0; photo < 40; ++photo)
            file.insert("Fotos", {{"Foto", QByteArray(512 * 1024, char(photo))}});
        write.commit();
    }
    EXPECT_EQ(cacheKibibytes(), opened);
    // The next write finds room for the whole file, so that its dirty pages never spill before the commit.
    Transaction write(file);
    EXPECT_GE(cacheKibibytes(), QFileInfo(file.path()).size() / 1024);
}

TEST_F(DatabaseTest, ACommitThatAReaderBlocksIsRolledBack) {
    Database other = pc.station.open(file.path());
    {
        const Transaction read(other, Transaction::Mode::Read);
        other.onlyRow("Dades");
        EXPECT_EQ(failureOf([&] {
                      Transaction write(file);
                      file.insert("gim", {});
                      write.commit();
                  }),
                  Locked);
    }
    EXPECT_EQ(entries(), 0);
    other.insert("gim", {});
    EXPECT_EQ(entries(), 1);
}

TEST_F(DatabaseTest, AFullDiskStoresNothingOfTheTransaction) {
    const QByteArray before = contentsOf(file.path());
    file.query("PRAGMA max_page_count = 1");
    EXPECT_EQ(failureOf([&] {
                  Transaction write(file);
                  file.insert("gim", {{"Cognoms", "Ana"}});
                  file.insert("gim", {{"Logo", QByteArray(100'000, 'x')}});
                  write.commit();
              }),
              CannotWrite);
    EXPECT_EQ(contentsOf(file.path()), before);
    EXPECT_EQ(entries(), 0);
}

TEST_F(DatabaseTest, AFolderThatTakesNoLockFileIsNeitherReadNorWritten) {
    const QByteArray before = contentsOf(file.path());
    const QFile::Permissions writable = QFile::permissions(pc.path(""));
    QFile::setPermissions(pc.path(""),
                          QFile::ReadOwner | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther);
    // Permissions do not bind the superuser.
    const uid_t user = geteuid();
    ASSERT_EQ(seteuid(user == 0 ? 65534 : user), 0);

    EXPECT_EQ(failureOf([&] { file.insert("gim", {}); }), CannotWrite);
    EXPECT_EQ(failureOf([&] { file.copyTo(pc.path("Copy.mdb")); }), CannotWrite);
    try {
        entries();
        ADD_FAILURE() << "read without a lock file";
    } catch (const DatabaseError& error) {
        EXPECT_EQ(error.kind(), CannotWrite);
        EXPECT_THAT(error.description().toStdString(), testing::HasSubstr("cannot make the lock file"));
    }

    ASSERT_EQ(seteuid(user), 0);
    QFile::setPermissions(pc.path(""), writable);
    EXPECT_EQ(contentsOf(file.path()), before);
}

TEST_F(DatabaseTest, AReadOnlyFileInAFolderThatTakesNoLockFileIsStillRead) {
    samples::addEntry(file, {"Ana"});
    RestrictedFile restricted(file.path(), readOnly);
    RestrictedFile folder(pc.path(""),
                          QFile::ReadOwner | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther);
    Database reader = pc.station.open(file.path());
    EXPECT_TRUE(reader.isReadOnly());
    EXPECT_EQ(reader.queryTexts("SELECT Cognoms FROM gim").join(u' '), "Ana");
    EXPECT_EQ(failureOf([&] { reader.insert("gim", {}); }), CannotWrite);
    EXPECT_FALSE(QFile::exists(file.path() + lockFileSuffix.toString()));
}

TEST_F(DatabaseTest, AFileOpenedReadOnlyIsWrittenOnceItCanBe) {
    samples::addEntry(file, {"Ana"});
    RestrictedFile restricted(file.path(), readOnly);
    Database reader = pc.station.open(file.path());
    EXPECT_TRUE(reader.isReadOnly());
    EXPECT_FALSE(file.isReadOnly());
    const auto rename = [&](const QString& name) {
        Transaction write(reader);
        reader.execute("UPDATE gim SET Cognoms = ?", {name});
        write.commit();
    };
    EXPECT_EQ(failureOf([&] { rename("Bea"); }), CannotWrite);
    EXPECT_EQ(failureOf([&] { reader.insert("gim", {}); }), CannotWrite);
    EXPECT_EQ(reader.queryTexts("SELECT Cognoms FROM gim").join(u' '), "Ana");

    restricted.release();
    rename("Bea");
    EXPECT_FALSE(reader.isReadOnly());
    EXPECT_EQ(file.queryTexts("SELECT Cognoms FROM gim").join(u' '), "Bea");
}

TEST_F(DatabaseTest, AVanishedFileFailsUntilItIsBack) {
    const QByteArray bytes = contentsOf(file.path());
    ASSERT_TRUE(QFile::remove(file.path()));
    EXPECT_EQ(failureOf([&] { file.insert("gim", {}); }), NoSuchFile);
    EXPECT_FALSE(QFile::exists(file.path()));

    writeFile(file.path(), bytes);
    file.insert("gim", {});
    EXPECT_EQ(pc.station.open(file.path()).query("SELECT * FROM gim").size(), 1u);
}

TEST_F(DatabaseTest, ACopyAppearsWholeOrNotAtAllAndReplacesNothing) {
    samples::addEntry(file, {"Ana"});
    const QStringList before = documents();
    const QString copy = pc.path("Copy.mdb");
    EXPECT_EQ(failureOf([&] { file.copyTo(copy, [](Database& draft) { draft.onlyRow("Missing"); }); }),
              NoSuchField);
    {
        const FileLock lock(file, FileLock::Blocks::Everyone);
        EXPECT_EQ(failureOf([&] { file.copyTo(copy); }), Locked);
    }
    EXPECT_EQ(documents(), before);

    file.copyTo(copy, [](Database& draft) { samples::addEntry(draft, {"Berta"}); });
    EXPECT_EQ(failureOf([&] { file.copyTo(copy); }), CannotWrite);
    EXPECT_EQ(pc.station.open(copy).queryTexts("SELECT Cognoms FROM gim").join(u' '), "Ana Berta");
    EXPECT_EQ(entries(), 1);
}

TEST_F(DatabaseTest, AFileWithoutAPasswordIsPlainAndCanBeAttachedToAnEncryptedOne) {
    samples::addEntry(file, {"O'Neill"});
    DatabaseAccess keyless = file.access();
    keyless.password.clear();
    keyless.unencrypted = true;

    const QString plain = pc.path("Plain.mdb");
    Database::create(plain, keyless, [](Database& made) { made.execute("CREATE TABLE Notes (Text TEXT)"); });
    EXPECT_TRUE(contentsOf(plain).startsWith("SQLite format 3")) << "No page is encrypted.";
    EXPECT_EQ(failureOf([&] { Database::open(plain, file.access()); }), NotADatabase);
    EXPECT_EQ(failureOf([&] { Database::open(file.path(), keyless); }), NotADatabase);
    DatabaseAccess emptied = file.access();
    emptied.password.clear();
    EXPECT_TRUE(failureOf([&] { Database::create(pc.path("Lost.mdb"), emptied, [](Database&) {}); }))
        << "An empty password never makes a plain file: only the unencrypted access does.";
    EXPECT_FALSE(QFile::exists(pc.path("Lost.mdb")));
    EXPECT_TRUE(failureOf([&] { Database::open(plain, emptied); }));

    writeFile(pc.path("Attached.mdb"), {});
    file.attachPlain(pc.path("Attached.mdb"), "copy");
    {
        Transaction write(file);
        file.execute("CREATE TABLE copy.Names (Cognoms TEXT)");
        file.execute("INSERT INTO copy.Names SELECT Cognoms FROM main.gim");
        write.commit();
    }
    EXPECT_EQ(failureOf([&] {
                  Transaction write(file);
                  file.attachPlain(plain, "other");
              }),
              Other)
        << "Not inside a transaction.";
    file.detach("copy");

    const QByteArray bytes = contentsOf(pc.path("Attached.mdb"));
    EXPECT_TRUE(bytes.startsWith("SQLite format 3"));
    EXPECT_TRUE(bytes.contains("O'Neill"));
    EXPECT_EQ(Database::open(pc.path("Attached.mdb"), keyless).queryValue("SELECT Cognoms FROM Names"),
              "O'Neill");
    EXPECT_FALSE(file.hasTable("Names"));
    EXPECT_EQ(entries(), 1);
}

TEST_F(DatabaseTest, AFailedActionIsRolledBackAndReported) {
    EXPECT_FALSE(pc.station.attempt([&] {
        Transaction write(file);
        file.insert("gim", {{"Licencia", 7}});
        file.insert("gim", {{"Licencia", 7}});
    }));
    EXPECT_THAT(
        pc.prompts.takeText().toStdString(),
        testing::AllOf(testing::StartsWith("This code already exists."), testing::HasSubstr("Trophy.mdb")));
    EXPECT_EQ(entries(), 0);
}

// The schema's version goes back with an undone change, so a later change, by any computer, can bring it to
// the version that the undone one had: the fields known then are not those of the file.
TEST_F(DatabaseTest, TheFieldsSeenInAnUndoneChangeAreNotTakenForThoseOfALaterOne) {
    Database elsewhere = pc.station.open(file.path());
    for (Database* later : {&file, &elsewhere}) {
        const QString undone = later == &file ? "UndoneHere" : "UndoneThere";
        const QString added = later == &file ? "AddedHere" : "AddedThere";
        {
            Transaction write(file);
            file.execute("ALTER TABLE gim ADD COLUMN " + undone + " TEXT");
            ASSERT_TRUE(file.hasField("gim", undone));
        }
        later->execute("ALTER TABLE gim ADD COLUMN " + added + " TEXT");
        EXPECT_FALSE(file.hasField("gim", undone)) << added.toStdString();
        EXPECT_TRUE(file.hasField("gim", added)) << added.toStdString();
        EXPECT_EQ(file.fieldsOf("gim").join(u' '), elsewhere.fieldsOf("gim").join(u' '))
            << added.toStdString();
    }
}

} // namespace
} // namespace brivol::test

/*
 * Checks that opening a source tells Access files, our own databases and plain SQLite files apart,
 * lists their tables and reads their rows. A test builds a file in a temporary folder, passes it
 * to openSource with a SourceReading that holds the password, the reader program and the time
 * limits, and then passes the resulting Source with a table name to readRows or forEachRow. The
 * Source comes first because it carries the kind and the tables, though its rows may be read later
 * with different settings. Failures arrive as SourceError, and the tests compare its kind. The
 * later tests damage the files or replace the reader program to show that the caller gets an error
 * within a time limit.
 */
#include "importing/source.h"

#include "common/text.h"
#include "data/database.h"
#include "exporting/access_copy.h"
#include "exporting/export_request.h"
#include "samples/sample_entries.h"
#include "support/access_writer.h"
#include "support/child_processes.h"
#include "support/test_computer.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace brivol::importing {
namespace {

using namespace test;
using ::testing::ElementsAre;
using enum ColumnKind;

// The password that the fixture's settings offer. Access files written with it count as ours, and
// those written with an empty one are read as ordinary Access files.
constexpr auto password = "brivol";

// GoogleTest builds a new fixture for each test, so the files of one test are not seen by another.
// Within a test, a name written twice refers to the same path, and loops use this to replace the
// file of the round before.
class SourceTest : public ::testing::Test {
protected:
    // Gives a path in the folder whether or not a file is there, so it also serves for the missing
    // file and the missing reader.
    QString path(const QString& name) const { return folder.filePath(name); }

    // Returns the path so that the call can stand as the argument of openSource.
    QString write(const QString& name, const AccessFile& file) const {
        writeAccessFile(path(name), file);
        return path(name);
    }

    // Opening with WriteOnly empties a file that already exists. The QFile is closed when the
    // function ends, which puts the bytes on disk before the caller can open the path.
    QString writeBytes(const QString& name, const QByteArray& bytes) const {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QFile::WriteOnly));
        file.write(bytes);
        return path(name);
    }

    /// A stand-in for the reader program: a shell script.
    QString script(const QString& name, const QByteArray& body) const {
        // The first line makes the system run the body with the shell, so the file can be started
        // like a program.
        const QString file = writeBytes(name, "#!/bin/sh\n" + body + "\n");
        // The owner may read and run the script but not write it. A second script under the same
        // name therefore needs the first one removed before it.
        QFile::setPermissions(file, QFile::ReadOwner | QFile::ExeOwner);
        return file;
    }

    // Gives the kind of the SourceError that the action throws, or nullopt if it ends normally, so
    // comparing the result with a kind also fails when nothing was thrown. Exceptions of other
    // types pass through and fail the test.
    std::optional<SourceError::Kind> failureOf(const std::function<void()>& action) const {
        try {
            action();
        } catch (const SourceError& error) {
            return error.kind();
        }
        return std::nullopt;
    }

    // Removes itself with its contents when the fixture is destroyed.
    QTemporaryDir folder;
    // The settings for the real reader. Tests that need another password, reader or limit change a
    // copy and leave this one as it is.
    SourceReading reading{password, BRIVOL_ACCESS_READER};
};

/// The exchange table with every kind of column, those that feed an entry and those that do not.
AccessTable exchangeTable(bool compressed) {
    // The {2} after the rows marks the row at index 2, counted from 0, as deleted: "Gone" is
    // written but must not be read. Four rows therefore give three, and the row with code
    // 2147483647 comes back at index 2.
    return {"Import",
            {{"Code Brivol", AccessType::LongInteger},
             {"Name", AccessType::Text},
             {"Surnames", AccessType::Text},
             {"Date", AccessType::DateTime},
             {"Group", AccessType::YesNo},
             {"Rank", AccessType::Integer},
             {"Age", AccessType::Byte},
             {"Notes", AccessType::Memo}},
            {{qint64(1042), "Anna", "Puig i Soler", "2011-02-03T00:00:00", true, 7, 12, "A note"},
             {Value(), "Berta", Value(), Value(), false, Value(), Value(), Value()},
             {qint64(-5), "Gone", "", Value(), false, 1, 1, Value()},
             {qint64(2147483647), "", "Nu\u00f1ez", "1999-12-31T23:59:00", false, 1, 1, "x"}},
            {2},
            compressed};
}

TEST_F(SourceTest, ListsTheUserTablesOfJet3AndJet4FilesWithTheirColumnsAndKinds) {
    // Version 0 is Jet 3 and version 1 is Jet 4. The two formats must give the same listing.
    for (const int version : {0, 1}) {
        SCOPED_TRACE(version);
        AccessFile file{version, "", {}};
        file.tables.push_back(exchangeTable(version == 1));
        // The last flag marks a system table here, and in the next table the one after it marks a
        // linked table.
        file.tables.push_back({"MSysACEs", {{"ACM", AccessType::LongInteger}}, {}, {}, false, true});
        file.tables.push_back({"Elsewhere", {}, {}, {}, false, false, true});
        // Has no system flag, so its name alone keeps it out of the list, and the lower case shows
        // that the prefix is matched in any case.
        file.tables.push_back({"msysLookalike", {{"A", AccessType::Text}}});
        file.tables.push_back({"Club list", {{"Poblaci\u00f3", AccessType::Text}}, {{"Girona"}}});
        const Source source = openSource(write(QString("v%1.mdb").arg(version), file), reading);

        EXPECT_EQ(source.kind, SourceKind::Access);
        // An ASSERT and not an EXPECT, because the lines below index the vector and must not run
        // if it is shorter.
        ASSERT_EQ(source.tables.size(), 2u) << "No system, linked or \"MSys\" table";
        EXPECT_EQ(source.tables[0].name, "Import");
        // Columns that cannot feed an entry are still listed, as NotOffered, in the order of the
        // table.
        EXPECT_THAT(source.tables[0].columns,
                    ElementsAre(SourceColumn{"Code Brivol", LongInteger}, SourceColumn{"Name", Text},
                                SourceColumn{"Surnames", Text}, SourceColumn{"Date", DateTime},
                                SourceColumn{"Group", YesNo}, SourceColumn{"Rank", NotOffered},
                                SourceColumn{"Age", NotOffered}, SourceColumn{"Notes", NotOffered}));
        EXPECT_EQ(source.tables[1], (SourceTable{"Club list", {{"Poblaci\u00f3", Text}}}));
        // Compares addresses: the lookup ignores case and returns a pointer to the element inside
        // the Source, which is valid only while that Source lives.
        EXPECT_EQ(source.table("IMPORT"), &source.tables[0]);
    }
}

TEST_F(SourceTest, ReadsTheRowsOfEveryColumnWithNullsDatesAndUnicodeSkippingDeletedOnes) {
    for (const int version : {0, 1}) {
        for (const bool compressed : {false, true}) {
            // Jet 3 stores one byte a character and has no compressed form of text, so this pair
            // is left out.
            if (version == 0 && compressed)
                continue;
            SCOPED_TRACE(QString("version %1, compressed %2").arg(version).arg(compressed).toStdString());
            AccessFile file{version, "", {exchangeTable(compressed)}};
            const Source source = openSource(write("rows.mdb", file), reading);
            const Rows rows = readRows(source, "import", reading);
            ASSERT_EQ(rows.size(), 3u);
            EXPECT_EQ(rows[0].names(), QStringList({"Code Brivol", "Name", "Surnames", "Date", "Group",
                                                    "Rank", "Age", "Notes"}));
            EXPECT_EQ(rows[0]["Code Brivol"], Value(qint64(1042)));
            EXPECT_EQ(rows[0]["Name"], Value("Anna"));
            EXPECT_EQ(rows[0]["Surnames"], Value("Puig i Soler"));
            EXPECT_EQ(rows[0]["Date"].toDate(), QDate(2011, 2, 3));
            EXPECT_EQ(rows[0]["Group"], Value(true));
            // Offered to nobody, but given for the fixed tables that read them by name.
            EXPECT_EQ(rows[0]["Rank"], Value(qint64(7)));
            EXPECT_EQ(rows[0]["Age"], Value(qint64(12)));
            EXPECT_EQ(rows[0]["Notes"], Value("A note"));
            EXPECT_TRUE(rows[1]["Rank"].isNull());

            EXPECT_TRUE(rows[1]["Code Brivol"].isNull());
            EXPECT_TRUE(rows[1]["Surnames"].isNull());
            EXPECT_TRUE(rows[1]["Date"].isNull());
            EXPECT_EQ(rows[1]["Group"], Value(false)) << "A Yes/No is never missing";

            // Column names match in any case, and asking for one that the table lacks is no error:
            // "Absent" is simply left out.
            const Rows named = readRows(source, "import", reading, {"age", "NAME", "Absent"});
            ASSERT_EQ(named.size(), 3u);
            EXPECT_EQ(named[0].names(), QStringList({"Name", "Age"})) << "Those named, in the table's order";
            EXPECT_EQ(named[0]["Age"], Value(qint64(12)));

            // The largest signed 32-bit number, which must come through unchanged.
            EXPECT_EQ(rows[2]["Code Brivol"], Value(qint64(2147483647)));
            EXPECT_EQ(rows[2]["Surnames"], Value("Nu\u00f1ez"));
            // The stored time is 23:59, so a reader that rounded to whole days would give 1
            // January 2000.
            EXPECT_EQ(rows[2]["Date"].toDate(), QDate(1999, 12, 31));
        }
    }
}

TEST_F(SourceTest, ReadsManyPagesLongTextsAndCharactersBeyondLatin) {
    // Stored compressed but for the one text that holds characters beyond one byte.
    const QString name = QString("\u0141ukasz \u00c0ngels-\u4e2d") + QString(240, u'w');
    AccessTable big{
        "Gymnasts", {{"Code", AccessType::LongInteger}, {"Name", AccessType::Text}}, {}, {}, true};
    // The texts hold a tab, a line end and a backslash, characters that could break up output made
    // of lines and tabs. Row 1500 has the long name instead, so a text of another encoding stands
    // in the middle of the table.
    for (int i = 0; i < 2000; ++i)
        big.rows.push_back({qint64(i), i == 1500 ? name : QString("Gymnast\t%1\n\\").arg(i)});
    const Source source = openSource(write("big.mdb", {1, "", {big}}), reading);
    int count = 0;
    // The count serves twice: during the reading it is the code expected next, which proves the
    // order, and afterwards it is the number of rows.
    forEachRow(source, "Gymnasts", reading, [&](const Row& row) {
        EXPECT_EQ(row["Code"].toInt(), count);
        if (count == 1500) {
            EXPECT_EQ(row["Name"].toText(), name);
        } else if (count == 7) {
            EXPECT_EQ(row["Name"].toText(), "Gymnast\t7\n\\")
                << "Tabs, line ends and backslashes come through";
        }
        ++count;
    });
    EXPECT_EQ(count, 2000);

    // Jet 3 keeps to one byte a character, and its rows find offsets past 256 bytes through a table of jumps.
    AccessTable latin{"Llista",
                      {{"Nom", AccessType::Text},
                       {"Cognoms", AccessType::Text},
                       {"Codi", AccessType::LongInteger},
                       {"Club", AccessType::Text}},
                      {{QString("\u00c0ngels Ferr\u00e9"), Value(), qint64(1), "Vic"}}};
    // Two texts grow while the last one shrinks, so a row holds 255 + i % 256 characters of text,
    // from 255 to 510. For i = 300 the lengths are 44, 44 and 211, or 299 in all; for i = 255 they
    // are 255, 255 and 0, which also covers an empty text at the end.
    for (int i = 0; i < 600; ++i) {
        const QString text(i % 256, QChar(u'a' + i % 26));
        latin.rows.push_back({text, text, qint64(i), QString(255 - i % 256, u'z')});
    }
    const Rows rows = readRows(openSource(write("jet3.mdb", {0, "", {latin}}), reading), "Llista", reading);
    // The 600 rows of the loop and the one with accents before them, which is why row i of the
    // loop is found at i + 1.
    ASSERT_EQ(rows.size(), 601u);
    EXPECT_EQ(rows[0]["Nom"].toText(), QString("\u00c0ngels Ferr\u00e9"));
    EXPECT_TRUE(rows[0]["Cognoms"].isNull());
    for (int i = 0; i < 600; ++i) {
        const QString text(i % 256, QChar(u'a' + i % 26));
        ASSERT_EQ(rows[size_t(i) + 1]["Cognoms"].toText(), text) << i;
        ASSERT_EQ(rows[size_t(i) + 1]["Codi"].toInt(), i);
        ASSERT_EQ(rows[size_t(i) + 1]["Club"].toText(), QString(255 - i % 256, u'z')) << i;
    }
}

TEST_F(SourceTest, TakesAnAccessFileWithTheDatabasePasswordForOursAndRefusesAnyOther) {
    AccessTable gim{
        "gim", {{"Licencia", AccessType::LongInteger}, {"cognoms", AccessType::Text}}, {{qint64(3), "Anna"}}};
    AccessTable other{"Other", {{"A", AccessType::Text}}, {{"x"}}};
    for (const int version : {0, 1}) {
        SCOPED_TRACE(version);
        // The right password makes the file ours, and then the other table is not listed, although
        // it is an ordinary user table.
        const Source ours = openSource(write("ours.mdb", {version, password, {other, gim}}), reading);
        EXPECT_EQ(ours.kind, SourceKind::Ours);
        ASSERT_EQ(ours.tables.size(), 1u) << "Only gim";
        EXPECT_EQ(ours.tables[0].name, "gim");
        EXPECT_EQ(readRows(ours, "gim", reading).at(0)["cognoms"], Value("Anna"));

        // One differs from the right password only in case and one only by an added character, so
        // a match must be exact.
        for (const QString& wrong : {QString("Brivol"), QString("brivol2"), QString("x")})
            EXPECT_EQ(failureOf([&] {
                          openSource(write("theirs.mdb", {version, wrong, {gim}}), reading);
                      }),
                      SourceError::Kind::PasswordRefused);
        // The password is right but there is no gim table, so the file is refused as no database
        // of ours and not for its password.
        EXPECT_EQ(failureOf([&] {
                      openSource(write("nogim.mdb", {version, password, {other}}), reading);
                  }),
                  SourceError::Kind::NotADatabase);
    }
    // A later engine's file with a password is encrypted, and the library cannot read it.
    QByteArray later = accessFileBytes({1, password, {gim}});
    // Puts the header of a later version over the first 0x98 (152) bytes and keeps the Jet 4 pages
    // behind it. The refusal must come although the password is the right one.
    later.replace(0, 0x98, accessHeaderBytes(3, password));
    EXPECT_EQ(failureOf([&] { openSource(writeBytes("later.accdb", later), reading); }),
              SourceError::Kind::PasswordRefused);
    // Its password need not be stored where the earlier engines keep it: its encoding key tells it too.
    later.replace(0, 0x98, accessHeaderBytes(3, ""));
    // Changes the four bytes from 0x3e to 0x41. The mask is itself an XOR, so changing a stored
    // byte changes the unmasked one by the same bits: 0 becomes 0x5a.
    for (qsizetype i = 0x3e; i < 0x42; ++i)
        later[i] = char(later[i] ^ 0x5a); // under the mask, a key of 0x5a5a5a5a
    EXPECT_EQ(failureOf([&] { openSource(writeBytes("encrypted.accdb", later), reading); }),
              SourceError::Kind::PasswordRefused);
    EXPECT_EQ(SourceError(SourceError::Kind::PasswordRefused, "").text(), Text::RemoveFilePassword);
}

TEST_F(SourceTest, ReadsOurCompetitionFileAndOurUnprotectedCopy) {
    TestComputer pc;
    Database& competition = pc.newCompetition();
    samples::addEntry(competition, {"Anna Puig", "Junior", "Girona", {}, false, {{"Licencia", 77}}});
    // The competition has its own password, so the settings are copied and given that one.
    SourceReading ours = reading;
    ours.password = competition.access().password;
    const Source source = openSource(competition.path(), ours);
    EXPECT_EQ(source.kind, SourceKind::Ours);
    ASSERT_EQ(source.tables.size(), 1u);
    EXPECT_EQ(source.tables[0].name, "gim");
    const Rows rows = readRows(source, "gim", ours);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]["Cognoms"], Value("Anna Puig"));
    EXPECT_EQ(rows[0]["Licencia"], Value(qint64(77)));

    SourceReading wrong = ours;
    wrong.password = "another";
    // Here a wrong password gives NotADatabase, whereas an Access file with a wrong one gives
    // PasswordRefused.
    EXPECT_EQ(failureOf([&] { openSource(competition.path(), wrong); }), SourceError::Kind::NotADatabase);

    DatabaseAccess keyless;
    keyless.unencrypted = true;
    const QString copy = path("copy.mdb");
    // Spaces, quotes and brackets in a table name must survive both the SQL below and the reading.
    const QString odd = "Gimnastes \"2026\" [A]";
    Database::create(copy, keyless, [&](Database& file) {
        file.execute(QString("CREATE TABLE %1 (Codi INTEGER, Nom TEXT, Club VARCHAR(30), Neix DATE, "
                             "Hora DATETIME, Grup BOOLEAN, Puntuacio REAL, Foto BLOB, Res)")
                         .arg(quoted(odd)));
        // Must be left out of the list, as in Access files, which is why one table is expected
        // below.
        file.execute("CREATE TABLE MSysExtra (A TEXT)");
        // SQLite keeps a text that is no number as text even in an INTEGER column, so 'x' can
        // stand where a code belongs. The other odd values are a date column with 'no date' and -1
        // for true.
        file.execute(
            QString("INSERT INTO %1 VALUES (5, 'Berta', 'Reus', '2012-06-07', 'no date', -1, 1.5, x'00', 1),"
                    "('x', NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL)")
                .arg(quoted(odd)));
    });
    const Source plain = openSource(copy, reading);
    EXPECT_EQ(plain.kind, SourceKind::PlainSqlite);
    ASSERT_EQ(plain.tables.size(), 1u);
    EXPECT_THAT(plain.tables[0].columns,
                ElementsAre(SourceColumn{"Codi", LongInteger}, SourceColumn{"Nom", Text},
                            SourceColumn{"Club", Text}, SourceColumn{"Neix", DateTime},
                            SourceColumn{"Hora", DateTime}, SourceColumn{"Grup", YesNo},
                            SourceColumn{"Puntuacio", NotOffered}, SourceColumn{"Foto", NotOffered},
                            SourceColumn{"Res", NotOffered}));
    const Rows copied = readRows(plain, odd, reading);
    ASSERT_EQ(copied.size(), 2u);
    EXPECT_EQ(copied[0].names(),
              QStringList({"Codi", "Nom", "Club", "Neix", "Hora", "Grup", "Puntuacio", "Foto", "Res"}));
    EXPECT_EQ(copied[0]["Puntuacio"], Value(1.5)) << "A column offered to nobody comes as stored";
    EXPECT_EQ(copied[0]["Res"], Value(qint64(1)));
    EXPECT_EQ(readRows(plain, odd, reading, {"grup", "codi", "Absent"}).at(0).names(),
              QStringList({"Codi", "Grup"}));
    EXPECT_EQ(copied[0]["Neix"].toDate(), QDate(2012, 6, 7));
    EXPECT_TRUE(copied[0]["Hora"].isNull()) << "What is no date reads as missing";
    EXPECT_EQ(copied[0]["Grup"], Value(true));
    EXPECT_TRUE(copied[1]["Codi"].isNull()) << "What is no code reads as missing";
    EXPECT_TRUE(copied[1]["Nom"].isNull());
}

TEST_F(SourceTest, ReadsTheUnprotectedCopyThatTheExportMakes) {
    TestComputer pc;
    Database& competition = pc.newCompetition();
    samples::addEntry(competition,
                      {"Anna Puig", "Junior", "Girona", {}, false, {{"Dataneix", "2011-02-03"}}});
    samples::addEntry(competition, {"Berta Vila", "Junior", "Reus"});
    const QString copy = pc.path("Copy.mdb");
    exporting::writeAccessCopy(competition, exporting::initialRequest(pc.station), copy);

    const Source source = openSource(copy, reading);
    EXPECT_EQ(source.kind, SourceKind::PlainSqlite);
    // Finds the table by its shape and not by its name: a date column, a Yes/No column and two
    // rows. The columns are tested first, so rows are read only from tables that pass.
    const auto entries = std::ranges::find_if(source.tables, [&](const SourceTable& table) {
        return std::ranges::count(table.columns, DateTime, &SourceColumn::kind) > 0 &&
               std::ranges::count(table.columns, YesNo, &SourceColumn::kind) > 0 &&
               readRows(source, table.name, reading).size() == 2;
    });
    // Must stop the test when nothing was found, because the iterator is dereferenced below.
    ASSERT_NE(entries, source.tables.end()) << "The entries, with their dates and Yes/No columns";
    const Rows rows = readRows(source, entries->name, reading);
    // Takes the first date column. The search above has already made sure that there is one.
    const auto date = std::ranges::find(entries->columns, DateTime, &SourceColumn::kind);
    EXPECT_EQ(rows[0][date->name].toDate(), QDate(2011, 2, 3));
    EXPECT_TRUE(rows[1][date->name].isNull());
}

TEST_F(SourceTest, TellsTheDeclaredTypesOfPlainFiles) {
    // The last three hold two type names each and fix which one wins: BOOLINT is Yes/No although
    // it contains INT, DATETEXT is a date although it contains TEXT, and INTTEXT is a number
    // although it contains TEXT. A column with no declared type is not offered.
    const std::pair<QString, ColumnKind> cases[] = {
        {"BOOLEAN", YesNo},      {"bool", YesNo},          {"DATE", DateTime},       {"DATETIME", DateTime},
        {"TIMESTAMP", DateTime}, {"INTEGER", LongInteger}, {"bigint", LongInteger},  {"TEXT", Text},
        {"VARCHAR(20)", Text},   {"NCHAR", Text},          {"REAL", NotOffered},     {"", NotOffered},
        {"BOOLINT", YesNo},      {"DATETEXT", DateTime},   {"INTTEXT", LongInteger},
    };
    for (const auto& [declared, kind] : cases)
        EXPECT_EQ(kindOfDeclared(declared), kind) << declared.toStdString();
}

TEST_F(SourceTest, RefusesFilesThatAreNoDatabase) {
    const QByteArray jet = accessHeaderBytes(1, "");
    // The last case starts with the true SQLite signature. Its length of 16 is given so that the
    // zero byte after the 15 characters is kept, and what follows is no valid header, so the
    // signature alone must not be enough.
    for (const auto& [name, bytes] : std::vector<std::pair<QString, QByteArray>>{
             {"empty.mdb", {}},
             {"text.mdb", "Name;Surnames\nAnna;Puig\n"},
             {"noise.mdb", QByteArray(8192, '\x5a')},
             {"sqlite-start.mdb", QByteArray("SQLite format 3\0", 16) + QByteArray(4000, '\1')}}) {
        SCOPED_TRACE(name.toStdString());
        const std::optional<SourceError::Kind> failure =
            failureOf([&] { openSource(writeBytes(name, bytes), reading); });
        EXPECT_EQ(failure, SourceError::Kind::NotADatabase);
    }
    // A file that does not exist gives the same kind as one with the wrong contents.
    EXPECT_EQ(failureOf([&] { openSource(path("missing.mdb"), reading); }), SourceError::Kind::NotADatabase);
    // An Access header and nothing after it: the reader cannot open it.
    EXPECT_EQ(failureOf([&] { openSource(writeBytes("header.mdb", jet), reading); }),
              SourceError::Kind::Damaged);
    // The two kinds differ for the program but show the user the same text.
    EXPECT_EQ(SourceError(SourceError::Kind::Damaged, "").text(), Text::NotBrivolFile);
    EXPECT_EQ(SourceError(SourceError::Kind::NotADatabase, "").text(), Text::NotBrivolFile);
}

TEST_F(SourceTest, ReportsAReaderThatCrashesHangsOrTalksNonsenseAndCarriesOn) {
    const QString file = write("fine.mdb", {1, "", {exchangeTable(false)}});
    // Opened with the real reader, so that reading rows can be tried with a broken one even though
    // opening with that one fails.
    const Source source = openSource(file, reading);
    // The scripts use exec so that sleep takes the place of the shell: ending the process then
    // ends the sleep too, which would otherwise go on as a child of its own.
    const struct {
        QByteArray body;
        const char* what;
    } readers[] = {
        {"kill -SEGV $$", "crashes"},
        {"exec sleep 30", "hangs"},
        {"printf 'T\\tImport\\n'; exec sleep 30", "hangs part way"},
        {"printf 'Q\\tnonsense\\n'", "talks nonsense"},
        {"printf 'T\\tImport'", "stops in a line"},
        {"exit 7", "fails"},
    };
    for (const auto& broken : readers) {
        SCOPED_TRACE(broken.what);
        SourceReading failing = reading;
        failing.reader = script("reader.sh", broken.body);
        // Two calls that hang take about one second together. That is well under the three seconds
        // allowed below and far from the 30 that the script would sleep.
        failing.listLimit = failing.rowsLimit = std::chrono::milliseconds(500);
        const auto started = std::chrono::steady_clock::now();
        EXPECT_EQ(failureOf([&] { openSource(file, failing); }), SourceError::Kind::Damaged);
        EXPECT_EQ(failureOf([&] { readRows(source, "Import", failing); }), SourceError::Kind::Damaged);
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(3));
        // The script is not writable, so the next round could not open it to write another body.
        QFile::remove(failing.reader);
    }
    SourceReading absent = reading;
    absent.reader = path("no-reader");
    // A reader that cannot be started gives the same kind as one that fails while running.
    EXPECT_EQ(failureOf([&] { openSource(file, absent); }), SourceError::Kind::Damaged);
    EXPECT_EQ(readRows(source, "Import", reading).size(), 3u) << "The real reader still reads the file";
}

TEST_F(SourceTest, ReportsATableThatCannotBeRead) {
    AccessFile file{1, "", {exchangeTable(false), {"Clubs", {{"Club", AccessType::Text}}, {{"Reus"}}}}};
    // The file is built whole as bytes first, so that one byte can be changed before it is
    // written.
    QByteArray bytes = accessFileBytes(file);
    // The second table's definition, at page 5, is no longer one.
    bytes[5 * 4096] = '\x01';
    const Source source = openSource(writeBytes("damaged.mdb", bytes), reading);
    ASSERT_EQ(source.tables.size(), 2u);
    EXPECT_EQ(source.tables[1], (SourceTable{"Clubs", {}}))
        << "Listed, so that choosing it tells what is wrong";
    EXPECT_EQ(failureOf([&] { readRows(source, "Clubs", reading); }), SourceError::Kind::UnreadableTable);
    // A name that is not in the list gives the same kind as a listed table that cannot be read.
    EXPECT_EQ(failureOf([&] { readRows(source, "Nowhere", reading); }), SourceError::Kind::UnreadableTable);
    // The damage is confined to one table: the other is still read in full.
    EXPECT_EQ(readRows(source, "Import", reading).size(), 3u);
    EXPECT_EQ(SourceError(SourceError::Kind::UnreadableTable, "").text(), Text::TableNotCorrect);
}

TEST_F(SourceTest, ADamagedAccessFileFailsAsOneErrorAndNeverHangsTheProgram) {
    AccessFile file{
        1, "", {exchangeTable(true), {"Clubs", {{"Club", AccessType::Text}}, {{"Reus"}, {"Vic"}}}}};
    const QByteArray whole = accessFileBytes(file);
    SourceReading limited = reading;
    limited.listLimit = limited.rowsLimit = std::chrono::milliseconds(2000);
    // The fixed seed gives the same damage on each run, so a failing variant can be repeated by
    // its number.
    QRandomGenerator random(23);
    for (int variant = 0; variant < 40; ++variant) {
        SCOPED_TRACE(variant);
        QByteArray damaged = whole;
        // Writes 1 to 8 random bytes: variant 0 writes one and variant 7 writes eight. The offsets
        // start at 8192, so the first two pages stay whole and the damage falls on what comes
        // after the header.
        for (int n = 0; n < 1 + variant % 8; ++n)
            damaged[4096 * 2 + random.bounded(int(damaged.size()) - 4096 * 2)] = char(random.bounded(256));
        const QString name = writeBytes("damaged.mdb", damaged);
        // A variant passes if it is read to the end or fails with a SourceError. Another exception
        // would leave the block and fail the test. The first error also ends the reading of that
        // variant's remaining tables.
        try {
            const Source source = openSource(name, limited);
            for (const SourceTable& table : source.tables)
                forEachRow(source, table.name, limited, [](const Row&) {});
        } catch (const SourceError&) {
            // Each failure is one of ours, whatever the damage.
        }
    }
}

TEST_F(SourceTest, AFileThatHangsTheRealReaderFailsAtTheLimitAndLeavesNoReaderRunning) {
    AccessFile file{1, "", {exchangeTable(false)}};
    // The memo's data leads back into itself, so a reader that follows it never reaches the end
    // and only the time limit stops it.
    const QString name = writeBytes("ring.mdb", withMemoRing(accessFileBytes(file), 4, 0x10000));
    SourceReading limited = reading;
    limited.listLimit = limited.rowsLimit = std::chrono::milliseconds(1000);
    const Source source = openSource(name, limited);
    ASSERT_EQ(source.tables.size(), 1u) << "Its tables are listed: the ring is in a row";
    // An empty list asks for all the columns. Both lists include the memo, so both must run into
    // the ring.
    for (const QStringList& columns : {QStringList(), QStringList{"Name", "Notes"}}) {
        const auto started = std::chrono::steady_clock::now();
        EXPECT_EQ(failureOf([&] { readRows(source, "Import", limited, columns); }),
                  SourceError::Kind::Damaged);
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(3));
        // The reader must be gone by the time the error arrives, not merely told to stop.
        EXPECT_EQ(childProcesses(), QStringList());
    }
    // The memo is not followed when its column is not asked for, so the same file gives its three
    // rows within the limit.
    EXPECT_EQ(readRows(source, "Import", limited, {"Name"}).size(), 3u) << "The columns without the memo";
}

} // namespace
} // namespace brivol::importing

/*
 * Checks writeAccessCopy(), which turns a competition or consultation file into an unencrypted
 * copy with translated table and column names, along with copiedTables() and examineTarget(). A
 * typical test fills the source, adjusts an ExportRequest, writes to target and reads the result
 * back with the keyless access, so a copy that still needed a password would not open. Texts
 * planted in dropped tables and columns are then searched for in the raw bytes of the copy. Some
 * tests also compare the source bytes, the folder listing or an earlier target, because an export
 * may change nothing but its target, and not even that when it fails.
 */
#include "exporting/access_copy.h"

#include "data/access_header.h"
#include "support/access_writer.h"
#include "support/restricted_file.h"
#include "support/test_computer.h"

#include <QDir>

namespace brivol::exporting {
namespace {

using namespace test;
using enum Apparatus;

/// What a reader finds in a copy: each table's name, with its columns' names and declared kinds in order.
struct Found {
    QString table;
    // Runs parallel to kinds: an index found here also serves there, as for PerMin in the
    // consultation test.
    QStringList columns;
    QStringList kinds;
};

// GoogleTest builds a new fixture for each test, so every test starts with its own competition and
// without the rows of another.
class AccessCopy : public testing::Test {
protected:
    void SetUp() override {
        // Starts from the source's own access and takes away just the password and the encryption,
        // so the remaining settings stay in step with it.
        keyless = file.access();
        keyless.password.clear();
        keyless.unencrypted = true;
        pc.state().NotesEquip = 2;
    }

    ExportRequest request(std::initializer_list<Box> ticked) {
        // Clears the ticks of the initial request before setting the given ones. Everything else
        // stays as it came, ChCat included, so tests that depend on categories set it themselves.
        ExportRequest chosen = initialRequest(pc.station);
        chosen.ChExel.fill(false);
        for (const Box box : ticked)
            chosen.ChExel[size_t(box)] = true;
        return chosen;
    }

    void fillCompetition() {
        // Ana and Bea make up Girona, while Cris is alone in Reus. The texts starting with
        // "Dropped" sit in places the copy leaves out, so finding one in its bytes means that data
        // was left behind.
        samples::addEntry(
            file, {"Ana", "Junior", "Girona", {{Aro, "9.1"}, {Corda, "7"}}, false, {{"Licencia", 11}}});
        samples::addEntry(file, {"Bea", "Junior", "Girona", {{Aro, "8.5"}}, false, {{"PenEquip", "00.300"}}});
        samples::addEntry(file, {"Cris", "Senior", "Reus", {{Aro, "7"}}});
        // Gives Working_Order its rows; without a sheet there would be no gymnast to read from it.
        samples::addSheet(file, 1, Aro);
        file.insert("Entrenador", {{"Licencia", 77}, {"Entrenador", "Marta"}, {"Equip", "Girona"}});
        file.insert("Jutges", {{"Nom", "Judith"}, {"NumJut", "1"}, {"TipusCom", "Dropped judging kind"}});
        file.insert("Horari", {{"Subdivisio", 1}, {"Rotacio", 1}, {"HE", "09:00"}, {"HC", "09:30"}});
        file.insert("Baixes", {{"Cognoms", "Dora"}, {"Club", "Reus"}});
        file.insert("PenEquip", {{"Club", "Girona"}, {"Descripcio", "Dropped penalty reason"}});
        file.insert("Grups", {{"Grup", "Dropped group name"}});
    }

    std::vector<Found> read(const QString& path) {
        Database copy = Database::open(path, keyless);
        std::vector<Found> tables;
        // The order given by tables() is kept, since the tests compare the tables in sequence and
        // not just as a set.
        for (const QString& table : copy.tables()) {
            Found found{table, {}, {}};
            for (const Row& field : copy.query("PRAGMA table_info(" + quoted(table) + ")")) {
                found.columns << field["name"].toText();
                found.kinds << field["type"].toText();
            }
            tables.push_back(found);
        }
        return tables;
    }

    static QStringList namesOf(const std::vector<Found>& tables) {
        QStringList names;
        for (const Found& table : tables)
            names << table.table;
        return names;
    }

    // The result refers into the given vector, which therefore has to outlive it. A missing name
    // fails the test without ending it: the caller gets an empty Found, so the checks that follow
    // fail in turn instead of reading past the end.
    static const Found& table(const std::vector<Found>& tables, const QString& name) {
        const auto found = std::ranges::find(tables, name, &Found::table);
        EXPECT_NE(found, tables.end()) << qPrintable(name);
        static const Found none;
        return found == tables.end() ? none : *found;
    }

    QStringList folderEntries() const {
        // Hidden files count, so a leftover with a leading dot would be noticed. Subfolders do
        // not, which lets a test keep a tmp folder here without upsetting the comparison.
        return QDir(pc.path("")).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    // Has to be declared before file and target: members are initialised in the order of
    // declaration, and both are obtained from pc.
    TestComputer pc;
    Database& file = pc.newCompetition();
    DatabaseAccess keyless;
    const QString target = pc.path("Results.mdb");
};

// In a competition copy these keep their names and follow the renamed tables, whichever boxes the
// tests tick.
const QStringList untouchedTables{"AparellsConjunts", "Conjunts", "Tasques"};

TEST_F(AccessCopy, OnlyTheGymnastsKeepTheEntriesInTheirNewOrderAndTheIdentity) {
    fillCompetition();
    writeAccessCopy(file, request({Box::Gymnasts}), target);

    const std::vector<Found> tables = read(target);
    EXPECT_EQ(namesOf(tables), QStringList({"Competition", "Classification"}) + untouchedTables);
    const Found& entries = table(tables, "Classification");
    EXPECT_EQ(entries.columns.mid(0, 12),
              QStringList({"Code", "Gymnast", "Category", "Date of birth", "Team", "Initials_Federation",
                           "No_Participating_Team", "Number", "Group", "Rope", "Hoop", "Ball"}));
    EXPECT_EQ(entries.columns.mid(12, 6),
              QStringList({"Clubs_1", "Clubs_2", "Total_Clubs", "Ribbon", "Handsfree", "Total_Gymnast"}));
    // Looks at two of the six places, 18 to 23, that lie between Total_Gymnast and Ranking_Total
    // at 24.
    EXPECT_EQ(entries.columns.mid(18, 2), QStringList({"Ranking_Rope", "Ranking_Hoop"}));
    EXPECT_EQ(
        entries.columns.mid(24, 11),
        QStringList({"Ranking_Total", "Team_Rope", "Team_Hoop", "Team_Ball", "Team_Clubs", "Team_Ribbon",
                     "Team_Handsfree", "Gymnast_Total_Team", "Subtotal_Team", "Penalty_Team", "Total_Team"}));
    // The others follow in their order.
    EXPECT_EQ(entries.columns.mid(35, 3), QStringList({"Institucio", "Conjunt", "Salt1"}));
    // The copy has no RowKey to sort by, so its rows themselves have to lie in the order of the
    // entries. The query for the gymnasts below relies on that and has no ORDER BY.
    EXPECT_FALSE(entries.columns.contains("RowKey"));
    EXPECT_EQ(entries.kinds.mid(0, 10), QStringList({"INTEGER", "TEXT", "TEXT", "DATE", "TEXT", "TEXT",
                                                     "BOOLEAN", "INTEGER", "TEXT", "TEXT"}));

    const Found& identity = table(tables, "Competition");
    EXPECT_EQ(identity.columns.mid(0, 4), QStringList({"Competition", "Place", "Dates", "CombiApa"}));
    // These four are added behind the columns taken from the file, so they are counted from the
    // end.
    EXPECT_EQ(identity.columns.mid(identity.columns.size() - 4),
              QStringList({"Yes_Individual", "Yes_Teams", "Yes_Apparatuses", "Classification_for_Category"}));
    for (const char* dropped :
         {"Concurs", "NumGm", "NumNt", "Compe", "TipusRot", "1LogoNom", "Model", "Versio"})
        EXPECT_FALSE(identity.columns.contains(dropped)) << dropped;
    Database copy = Database::open(target, keyless);
    const Row flags = copy.onlyRow("Competition");
    // Ticking Gymnasts keeps the entries without asking for a classification, so this flag is 0.
    // The category flag follows ChCat instead, which is still on here.
    EXPECT_EQ(flags["Yes_Individual"], 0);
    EXPECT_EQ(flags["Classification_for_Category"], 1);
    EXPECT_EQ(copy.queryTexts("SELECT Gymnast FROM Classification").join(u' '), "Ana Bea Cris");
    // Code is the new name of Licencia, which fillCompetition() sets to 11 for Ana.
    EXPECT_EQ(copy.queryValue("SELECT Code FROM Classification WHERE Gymnast = 'Ana'"), 11);
}

TEST_F(AccessCopy, AnyClassificationKeepsTheEntriesAndItsFlag) {
    fillCompetition();
    const std::vector<std::pair<Box, QString>> cases{
        {Box::Individual, "Yes_Individual"}, {Box::Teams, "Yes_Teams"}, {Box::Apparatus, "Yes_Apparatuses"}};
    // Each round writes over the copy of the round before, so a flag carried over would show: in
    // the Teams round Yes_Individual has to be back at 0.
    for (const auto& [box, flag] : cases) {
        SCOPED_TRACE(flag.toStdString());
        ExportRequest chosen = request({box});
        chosen.ChCat = false;
        writeAccessCopy(file, chosen, target);
        EXPECT_EQ(namesOf(read(target)), QStringList({"Competition", "Classification"}) + untouchedTables);
        const Row flags = Database::open(target, keyless).onlyRow("Competition");
        for (const auto& [other, otherFlag] : cases)
            EXPECT_EQ(flags[otherFlag], other == box ? 1 : 0);
        EXPECT_EQ(flags["Classification_for_Category"], 0);
    }
}

TEST_F(AccessCopy, EveryBoxKeepsEveryListUnderItsNewNames) {
    fillCompetition();
    // The request is used unchanged, and the tables found below show that its initial ticks take
    // in all the lists.
    writeAccessCopy(file, initialRequest(pc.station), target);

    const std::vector<Found> tables = read(target);
    // PenEquip and Grups hold rows too, but are left out even with every list ticked.
    EXPECT_EQ(namesOf(tables), QStringList({"Competition", "Classification", "Working_Order", "Judges",
                                            "Trainers", "Schedule", "Outside"}) +
                                   untouchedTables);
    // The whole list is compared, not a slice, so the Licencia stored for Marta cannot have come
    // along.
    EXPECT_EQ(table(tables, "Trainers").columns,
              QStringList({"Trainer", "Team", "Federation", "Initials_Federation"}));
    EXPECT_EQ(
        table(tables, "Judges").columns.mid(0, 6),
        QStringList({"Judge", "Team", "Initials_Federation", "Apparatuses", "Num_Apparatuses", "Category"}));
    EXPECT_FALSE(table(tables, "Judges").columns.contains("TipusCom"));
    const Found& passage = table(tables, "Working_Order");
    EXPECT_EQ(passage.columns.mid(0, 10),
              QStringList({"Working_Order", "Subdivision", "Rotation", "Apparatus", "Number", "Gymnast",
                           "Team", "Category", "Group", "NumCon"}));
    for (const char* dropped : {"Control", "CTCEXE", "CTCEXE2", "HEscalfament", "HCompeticio"})
        EXPECT_FALSE(passage.columns.contains(dropped)) << dropped;
    EXPECT_EQ(table(tables, "Schedule").columns,
              QStringList({"Subdivision", "Rotation", "Warm-up_Schedule", "Competition_Schedule_"}));
    EXPECT_EQ(table(tables, "Outside").columns.mid(0, 9),
              QStringList({"Code", "Gymnast", "Category", "Date of birth", "Team", "Initials_Federation",
                           "No_Participating_Team", "Number", "Group"}));
    Database copy = Database::open(target, keyless);
    EXPECT_EQ(copy.queryValue("SELECT Judge FROM Judges"), "Judith");
    // HC was filled with 09:30 and HE with 09:00, so the other time here would mean that the two
    // columns had been swapped.
    EXPECT_EQ(copy.queryValue("SELECT [Competition_Schedule_] FROM Schedule"), "09:30");
    EXPECT_EQ(copy.queryValue("SELECT Gymnast FROM Working_Order"), "Ana");

    // Dropped tables and columns leave nothing behind, not even in a free page of the file.
    const QByteArray bytes = contentsOf(target);
    // The plain header shows that the search below can find something: in an encrypted file the
    // texts would be unreadable, and missing from the search even if they had been copied.
    EXPECT_TRUE(bytes.startsWith("SQLite format 3"));
    for (const char* gone : {"Dropped judging kind", "Dropped penalty reason", "Dropped group name"})
        EXPECT_FALSE(bytes.contains(gone)) << gone;
}

TEST_F(AccessCopy, WhatTheFileLacksIsLeftOutAndWhatItHasBesidesIsKeptAsItIs) {
    // A source table that does not exist is no error: its list is left out although its box is
    // ticked.
    file.execute("DROP TABLE Horari");
    // Names that the export does not translate have to survive, spaces included. Declared types
    // are mapped to known ones, so WHATEVER arrives as TEXT while REAL stays.
    file.execute("CREATE TABLE `Notes of the day` (`Text` TEXT, `Weight` REAL, `Extra` WHATEVER)");
    file.execute("INSERT INTO `Notes of the day` VALUES ('Hall opens at 8', 1.5, 'x')");
    writeAccessCopy(file, initialRequest(pc.station), target);
    const std::vector<Found> tables = read(target);
    EXPECT_FALSE(namesOf(tables).contains("Schedule"));
    EXPECT_EQ(table(tables, "Notes of the day").kinds, QStringList({"TEXT", "REAL", "TEXT"}));
    EXPECT_EQ(Database::open(target, keyless).queryValue("SELECT Text FROM `Notes of the day`"),
              "Hall opens at 8");
}

TEST_F(AccessCopy, TheCopyHoldsItsOwnTeamTotalsAndRanksWhileTheOpenFileIsOnlyRead) {
    fillCompetition();
    const QByteArray before = contentsOf(file.path());
    // The target does not exist yet, so its name is added in advance. Sorting puts it where
    // folderEntries() will list it.
    QStringList documents = folderEntries() + QStringList{"Results.mdb"};
    documents.sort();

    ExportRequest chosen = request({Box::Teams});
    chosen.ChCat = false;
    // The run and ChCat have to agree on whether teams are formed per category; here both say no.
    chosen.teams = ranking::exportRun(pc.station, false);
    const auto exported = [&](Database& source) {
        // Both rounds start without a target, so the second cannot pass on the copy left by the
        // first.
        QFile::remove(target);
        writeAccessCopy(source, chosen, target);
        EXPECT_EQ(contentsOf(file.path()), before);
        EXPECT_EQ(folderEntries(), documents);
        Database copy = Database::open(target, keyless);
        const auto column = [&](const QString& name) {
            // A null becomes a dash, so a missing total shows up in the joined text instead of as
            // a gap.
            return copy.queryTexts("SELECT ifnull(" + quoted(name) + ", '-') FROM Classification").join(u' ');
        };
        EXPECT_EQ(column("Team_Hoop"), "09.100 08.500 07.000");
        // Both Girona rows carry the sum of the club: 9.1 + 7 from Ana and 8.5 from Bea make 24.6.
        // The total then takes off Bea's penalty of 0.3, which leaves 24.3.
        EXPECT_EQ(column("Subtotal_Team"), "024.600 024.600 007.000");
        EXPECT_EQ(column("Total_Team"), "024.300 024.300 007.000");
        EXPECT_EQ(column("RanEquip"), "1 1 2"); // Ranked in the copy, by its own totals.
    };
    exported(file);

    // A file that can only be read is exported all the same.
    const RestrictedFile restricted(file.path(), readOnly);
    // Opened while the restriction holds. The assertion makes sure that this round really differs
    // from the first, which used the writable connection.
    Database reader = pc.station.open(file.path());
    ASSERT_TRUE(reader.isReadOnly());
    exported(reader);
}

TEST_F(AccessCopy, PerCategoryAClubIsATeamInEachCategoryThoseWithoutOneIncluded) {
    // The two Juniors make 9 + 9 = 18. The Senior and the entry with a blank category are teams of
    // their own with 9 each. The results follow the order of entry, so 18 comes first and last.
    for (const char* category : {"Junior", "Senior", "", "Junior"})
        samples::addEntry(file, {"Ana", category, "Girona", {{Aro, "9"}}});
    ExportRequest chosen = request({Box::Teams});
    chosen.ChCat = true;
    chosen.teams = ranking::exportRun(pc.station, true);
    writeAccessCopy(file, chosen, target);
    EXPECT_EQ(
        Database::open(target, keyless).queryTexts("SELECT Subtotal_Team FROM Classification").join(u' '),
        "018.000 009.000 009.000 018.000");
}

TEST_F(AccessCopy, AFailureLeavesTheTargetAndNoFileBehind) {
    fillCompetition();
    QDir().mkpath(pc.path("tmp"));
    // Sends temporary files to an empty folder of the test, where anything that a failed export
    // leaves behind can be listed at the end.
    qputenv("TMPDIR", pc.path("tmp").toLocal8Bit());
    const auto writeTarget = [&](const QByteArray& bytes) {
        QFile old(target);
        ASSERT_TRUE(old.open(QFile::WriteOnly));
        old.write(bytes);
    };
    writeTarget("an earlier export");
    // Taken once the earlier export is in place, so Results.mdb belongs to the expected listing.
    const QStringList documents = folderEntries();

    // A table of that name is already there once the entries have been renamed.
    file.execute("CREATE TABLE Classification (Name TEXT)");
    EXPECT_EQ(failureOf([&] { writeAccessCopy(file, request({Box::Gymnasts}), target); }),
              DatabaseError::Kind::Other);
    // Removed again, so that the next cases fail for their own reasons and the last export can
    // succeed.
    file.execute("DROP TABLE Classification");
    {
        // The export only reads its source, so the lock has to shut out readers as well as
        // writers. It ends with the block.
        const FileLock lock(file, FileLock::Blocks::Everyone);
        EXPECT_EQ(failureOf([&] { writeAccessCopy(file, request({Box::Gymnasts}), target); }),
                  DatabaseError::Kind::Locked);
    }

    // A damaged page of the entries.
    const int pageSize = file.queryValue("PRAGMA page_size").toInt();
    const int page = file.queryValue("SELECT rootpage FROM sqlite_master WHERE name = 'gim'").toInt();
    QByteArray bytes = contentsOf(file.path());
    // Root pages are counted from 1 but bytes from 0, hence page - 1: with pages of 4096 bytes and
    // root page 3, the byte changed is 2 * 4096 + 100 = 8292. One flipped bit is enough for the
    // page to be rejected.
    bytes[(page - 1) * pageSize + 100] ^= 1;
    {
        // The damage goes into a second file, so the open one stays usable for the cases after
        // this. The block closes the QFile, which flushes its bytes before the database is opened.
        QFile damaged(pc.path("Damaged.mdb"));
        ASSERT_TRUE(damaged.open(QFile::WriteOnly));
        damaged.write(bytes);
    }
    // Opening still works, because the damage lies in the entries. The error comes when the export
    // reads them, after it has begun.
    Database damaged = pc.station.open(pc.path("Damaged.mdb"));
    EXPECT_EQ(failureOf([&] { writeAccessCopy(damaged, request({Box::Gymnasts}), target); }),
              DatabaseError::Kind::NotADatabase);
    // The listing in documents was taken without this file, so it has to go before the comparison.
    QFile::remove(pc.path("Damaged.mdb"));

    // An earlier export that the user may not write is left as it is, as the workbook leaves one.
    {
        // Ends with the block, because the last export of the test has to be able to replace the
        // target.
        const RestrictedFile readOnlyTarget(target, readOnly);
        EXPECT_EQ(failureOf([&] { writeAccessCopy(file, request({Box::Gymnasts}), target); }),
                  DatabaseError::Kind::CannotWrite);
    }

    // Holds for all the failures together: a collision of names, a locked source, a damaged source
    // and a target that may not be written.
    EXPECT_EQ(contentsOf(target), "an earlier export");
    EXPECT_EQ(folderEntries(), documents);
    EXPECT_EQ(QDir(pc.path("tmp")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());

    // The same request succeeds once nothing stands in its way and replaces the earlier export.
    // The count is that of the three entries from fillCompetition().
    writeAccessCopy(file, request({Box::Gymnasts}), target);
    EXPECT_EQ(Database::open(target, keyless).queryValue("SELECT count(*) FROM Classification"), 3);
}

// Adds a consultation beside the competition. The base class is constructed first, so pc exists by
// the time consultation is initialised from it.
class AccessCopyOfAConsultation : public AccessCopy {
protected:
    Database& consultation = pc.newConsultation();

    void fillConsultation() {
        consultation.updateOnlyRow("Dades",
                                   {{"Titol", "SEASON"}, {"SiNoPunts", 1}, {"NumNt", 2}, {"PerMin", 2.5}});
        consultation.insert("Competicio",
                            {{"Competicio", "Spring Cup"}, {"Path", "/secret/Spring.mdb"}, {"Id_Compe", 1}});
        // The first tuple fixes the element type, so the others can be written as plain braces and
        // are converted to it.
        for (const auto& [name, club, points] :
             {std::tuple{"Ana", "Girona", 10}, {"Bea", "Girona", 8}, {"Cris", "Reus", 6}}) {
            // The club here differs from the one in Gim, which supplies the team in the copy.
            // "Hidden club" can therefore appear there only if the dropped column of Notes got
            // through.
            consultation.insert("Notes", {{"Cognoms", name},
                                          {"Club", "Hidden club"},
                                          {"Dataneix", QDate(2011, 5, 6)},
                                          {"Competicio", "Spring Cup"},
                                          {"Id_Compe", 1},
                                          {"Aro", "09.000"},
                                          {"Salt", "08.000"},
                                          {"PuntAro", points}});
            consultation.insert("Gim", {{"Cognoms", name},
                                        {"Club", club},
                                        {"Categoria", "Junior"},
                                        {"Aro", "09.000"},
                                        {"PuntAro", double(points)},
                                        {"PuntTot", double(points)}});
        }
        consultation.insert("Concurs", {{"NomConcurs", "Dropped contest"}});
    }

    ExportRequest consultationRequest() {
        // To be called after fillConsultation(): the reload comes before the request and the
        // ranking run are made, so that both start from what was written there.
        pc.reload();
        ExportRequest chosen = initialRequest(pc.station);
        chosen.ConsultaPerPunts = true;
        chosen.ChCat = false;
        chosen.teams = ranking::exportRun(pc.station, false);
        return chosen;
    }
};

TEST_F(AccessCopyOfAConsultation, KeepsItsFourTablesUnderNewNamesWithoutPathsOrPersonalDetails) {
    fillConsultation();
    const QByteArray before = contentsOf(consultation.path());
    writeAccessCopy(consultation, consultationRequest(), target);
    EXPECT_EQ(contentsOf(consultation.path()), before);

    const std::vector<Found> tables = read(target);
    // The list is complete: Concurs is left out, and no tables follow under their old names,
    // unlike in a competition copy.
    EXPECT_EQ(namesOf(tables),
              QStringList({"Query", "Competitions", "Results_Competitions", "Classification"}));
    const Found& identity = table(tables, "Query");
    // Lloc and Data keep their names here, whereas a competition copy translates its place and
    // dates. NumNt was filled in but does not appear.
    EXPECT_EQ(identity.columns, QStringList({"Query", "Lloc", "Data", "Yes_Points", "SiEquip", "PerPercent",
                                             "PerMillor", "PerMin", "PerMax", "Yes_Individual", "Yes_Teams",
                                             "Yes_Apparatuses", "Classification_for_Category"}));
    EXPECT_EQ(identity.kinds[identity.columns.indexOf("PerMin")], "REAL");
    EXPECT_EQ(identity.kinds[identity.columns.indexOf("SiEquip")], "BOOLEAN");
    // Being exact, this also shows that the Path column is gone, whatever it held.
    EXPECT_EQ(table(tables, "Competitions").columns,
              QStringList({"Competition", "Place", "Dates", "Id_Competition"}));

    const Found& results = table(tables, "Results_Competitions");
    EXPECT_EQ(results.columns.mid(0, 6), QStringList({"Code", "Gymnast", "Competition", "Id_Competition",
                                                      "Exclude_Result", "Concourse"}));
    EXPECT_TRUE(results.columns.contains("Clubs"));
    EXPECT_TRUE(results.columns.contains("Sum_Value_Handsfree"));
    EXPECT_TRUE(results.columns.contains("Sum_Points_Total"));
    EXPECT_TRUE(results.columns.contains("DCorda")); // Not renamed.
    for (const char* dropped : {"Dataneix", "Categoria", "Club", "Fed"})
        EXPECT_FALSE(results.columns.contains(dropped)) << dropped;

    const Found& entries = table(tables, "Classification");
    EXPECT_EQ(entries.columns.mid(0, 13),
              QStringList({"Gymnast", "Code", "Category", "Team", "Initials_Federation", "Rope", "Hoop",
                           "Ball", "Clubs", "Ribbon", "Handsfree", "Total", "Ranking_Rope"}));
    EXPECT_EQ(entries.columns.mid(25, 4),
              QStringList({"Gymnast_Total_Team", "Total_Team", "Num_Competitions", "Num_Rope"}));
    EXPECT_EQ(entries.columns.mid(45, 4), QStringList({"Points_Team_Ribbon", "Points_Team_Handsfree",
                                                       "Points_Gymnast_Team", "Points_Team_Total"}));
    EXPECT_FALSE(entries.columns.contains("EquipTotal"));

    Database copy = Database::open(target, keyless);
    // Points are added up per club: 10 + 8 = 18 for both Ana and Bea, and 6 for Cris alone.
    EXPECT_EQ(copy.queryTexts("SELECT ifnull(Points_Team_Total, '-') FROM Classification").join(u' '),
              "18 18 6");
    const QByteArray bytes = contentsOf(target);
    // fillConsultation() put the path into Competicio, the club and the birth date into Notes and
    // the contest into Concurs. The date is searched for in its ISO spelling.
    for (const char* gone : {"/secret/Spring.mdb", "Hidden club", "2011-05-06", "Dropped contest"})
        EXPECT_FALSE(bytes.contains(gone)) << gone;
}

TEST_F(AccessCopy, NoTwoNamesOfATableAreEqualIgnoringCaseInAnyLanguage) {
    // Works on a copy in the test folder. No rows are needed, because copiedTables() is asked for
    // the names and nothing is exported.
    pc.station.open(pc.station.folder().consultationTemplate()).copyTo(pc.path("Season.mdb"));
    Database consultation = pc.station.open(pc.path("Season.mdb"));
    for (const Language language : allLanguages) {
        for (Database* source : {&file, &consultation}) {
            ExportRequest chosen = initialRequest(pc.station);
            // Ticks everything, so that no list escapes the comparison because its box was off.
            chosen.ChExel.fill(true);
            // The two kinds of file have different tables, so the request has to say which one the
            // source is.
            chosen.ModeConsulta = source == &consultation;
            chosen.Idioma = language;
            const std::vector<CopiedTable> tables = copiedTables(*source, chosen);
            QStringList tableNames;
            for (const CopiedTable& table : tables) {
                tableNames << table.name;
                QStringList columns;
                for (const CopiedColumn& column : table.columns) {
                    EXPECT_FALSE(column.name.trimmed().isEmpty());
                    // SQLite treats names that differ only in ASCII case as the same, so Total
                    // beside total could not be created. The comparison made here is wider and
                    // also matches accented letters, such as É and é.
                    EXPECT_FALSE(columns.contains(column.name, Qt::CaseInsensitive))
                        << int(language) << " " << qPrintable(table.name) << " " << qPrintable(column.name);
                    columns << column.name;
                }
            }
            // Shortens just the list shown in the message. The check compares the folded names
            // with the number of tables, so exact repeats count as well: Total and total fold to
            // one name for two tables.
            tableNames.removeDuplicates();
            QStringList folded = tableNames;
            for (QString& name : folded)
                name = name.toCaseFolded();
            folded.removeDuplicates();
            EXPECT_EQ(folded.size(), qsizetype(tables.size()))
                << int(language) << " " << qPrintable(tableNames.join(u' '));
        }
    }
    // Spot check that the language reaches the names: the seven translated tables come in the same
    // order as in English.
    ExportRequest catalan = initialRequest(pc.station);
    catalan.Idioma = Language::Catalan;
    catalan.ChExel.fill(true);
    QStringList names;
    for (const CopiedTable& table : copiedTables(file, catalan))
        names << table.name;
    EXPECT_EQ(names.mid(0, 7), QStringList({"Competició", "Classificació", "Ordre_de_Pas", "Jutges",
                                            "Entrenadors", "Horari", "Baixes"}));
}

TEST_F(AccessCopy, OnlyFilesOfOursOrAccessFilesWithAPasswordAreProtected) {
    // Called while the list of cases is being built, so each file exists before the loop examines
    // it.
    const auto make = [&](const QString& name, const QByteArray& bytes) {
        QFile made(pc.path(name));
        EXPECT_TRUE(made.open(QFile::WriteOnly));
        made.write(bytes);
        return pc.path(name);
    };
    const QString other = pc.path("Other.mdb");
    file.copyTo(other);
    writeAccessCopy(file, request({Box::Gymnasts}), target);
    // An export is replaceable although its source is protected, because the copy has no password.
    // Content that is no database at all may be replaced too. For the Access headers the password
    // decides, not the format: Jet3 and Jet4 each appear once protected and once open.
    const std::vector<std::pair<QString, Target>> cases{
        {pc.path("Nothing.mdb"), Target::Absent},
        {file.path(), Target::Protected},
        {other, Target::Protected},
        {target, Target::Replaceable},
        {make("Notes.mdb", "some notes"), Target::Replaceable},
        {make("Empty.mdb", {}), Target::Replaceable},
        {make("Jet3.mdb", accessHeaderBytes(0, "secret")), Target::Protected},
        {make("Jet3Open.mdb", accessHeaderBytes(0, "")), Target::Replaceable},
        {make("Jet4.mdb", accessHeaderBytes(1, "clau")), Target::Protected},
        {make("Jet4Open.mdb", accessHeaderBytes(1, "")), Target::Replaceable},
        {make("Ace.mdb", accessHeaderBytes(3, "x")), Target::Protected},
    };
    for (const auto& [path, expected] : cases)
        EXPECT_EQ(examineTarget(path, file.access()), expected) << qPrintable(path);

    // With everyone locked out, the file cannot be read to find out what it is. The answer then
    // has to be Protected, since Replaceable would allow a competition in use to be overwritten.
    const FileLock lock(pc.station.open(other), FileLock::Blocks::Everyone);
    EXPECT_EQ(examineTarget(other, file.access()), Target::Protected) << "Busy on another computer.";
}

} // namespace
} // namespace brivol::exporting

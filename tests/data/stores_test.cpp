/*
 * Exercises the generation, translation and upgrade of the program's database files on a
 * TestComputer, with real files on disk. The upgrade tests mostly follow one path: oldCompetition
 * builds a file at a chosen schema version, upgradeCompetition brings it forward, and its fields,
 * rows or indexes are then compared. Failures are provoked inside the databases themselves, by a
 * trigger, a dropped table or a held lock, to show what is undone and what goes through without
 * writing. Format stores are filled by writeTwoRows, whose titles carry the language number, so a
 * row shows which template it came from.
 */
#include "data/document_kind.h"
#include "data/schema.h"
#include "data/stored_texts.h"
#include "data/stores.h"
#include "data/upgrade.h"
#include "support/test_computer.h"

namespace brivol::test {
namespace {

using enum DatabaseError::Kind;

// Joins the texts with a bar, so that one string comparison checks the values, their number and
// their order together.
QString column(Database& file, const QString& sql) {
    return file.queryTexts(sql).join(u'|');
}

/// A competition as the release of `version` left it.
Database oldCompetition(TestComputer& pc, int version) {
    // The version is part of the file name, so one test can hold several competitions on the same
    // computer, as the loops over versions below do.
    const QString path = pc.path(QString("Version %1.mdb").arg(version));
    Database::create(path, pc.station.access(), [&](Database& file) {
        schema::createTables(file, schema::competitionTables(), version);
        file.insert("Dades", {{"Model", "ARIT"}, {"Versio", version}});
        file.insert("gim", {{"Cognoms", "Ana"}});
    });
    return pc.station.open(path);
}

void writeTwoRows(Database& store, Language language) {
    // Both rows share Id 1, so only IdAuto can keep them in order. The number in the title is that
    // of the language: Catalan gives first1, English first3.
    for (const QString title : {"first", "second"})
        store.insert("FormatIndividual", {{"Id", 1}, {"Titol", title + QString::number(int(language))}});
}

TEST(Stores, AFirstStartGivesTheGeneralDatabaseItsRows) {
    TestComputer pc({.language = Language::Spanish});
    Database& general = pc.station.general();
    EXPECT_EQ(general.onlyRow(ownClubTable)["Versio"], schema::generalVersion);
    for (const QString list : {"Categoria", "CategoriaJut", "CategoriaEntrena", "Club"})
        EXPECT_EQ(general.onlyRow(list)[list], "(Ninguno)");
    // The placeholder row is the one whose abre is Null, so the query has to ask for Null apart
    // from 'ESP'.
    EXPECT_EQ(column(general, "SELECT Federacio FROM Federacio WHERE abre IS NULL OR abre = 'ESP'"),
              "(Ninguno)|España");
    EXPECT_EQ(column(general, "SELECT Concurs FROM Concurs"),
              "Concurso I|Concurso II|Concurso III|Concurso IV|Concurso Modificado");
    EXPECT_EQ(column(general, "SELECT DISTINCT Nom FROM Puntuacio"), "(Brivol)");
}

TEST(Stores, OnlyMissingStoresAreGeneratedAndDamagedOnesAreReported) {
    TestComputer pc({.installed = false});
    const ProgramFolder& folder = pc.station.folder();
    const auto start = [&] {
        generateMissingStores(folder, pc.station.access(), Language::English);
        generateMissingFormatStores(folder, pc.station.access(), Language::English, writeTwoRows);
    };
    start();
    // One store is removed and another cut to 100 bytes. The second start has to bring back the
    // first and leave the second as it is, since a damaged file may still hold the user's data.
    ASSERT_TRUE(QFile::remove(folder.competitionTemplate()));
    ASSERT_TRUE(QFile::resize(folder.general(), 100));
    start();
    EXPECT_EQ(pc.station.open(folder.competitionTemplate()).onlyRow("Dades")["Versio"], 0);

    ActualitzarVersioBasesDades(pc.station);
    EXPECT_TRUE(pc.prompts.takeText().contains("General.mdb"));
    // The size is still 100, so neither the second start nor the upgrade put a fresh file in place
    // of the damaged one. It was only named in the prompt.
    EXPECT_EQ(QFileInfo(folder.general()).size(), 100);
}

TEST(Stores, StoredTextsFollowTheLanguage) {
    TestComputer pc({.language = Language::Catalan});
    Database& general = pc.station.general();
    // The items are Catalan apart from "12 - ,", which holds no word and has to come through the
    // translation unchanged.
    for (const char* item : {" 5 - Primer Cognom", "12 - ,", "11 - Espai"})
        general.insert("FormatCognoms", {{"Format", item}});
    // With the table emptied there is no placeholder left to translate. The translation has to
    // insert "(None)" again, with the flags Rit, Air and Selec set.
    general.execute("DELETE FROM Club");
    translateGeneralTexts(general, Language::English);
    EXPECT_EQ(column(general, "SELECT Format FROM FormatCognoms"),
              " 5 - First Last name|12 - ,|11 - Blank Space ");
    EXPECT_EQ(column(general, "SELECT Categoria FROM Categoria"), "(None)");
    EXPECT_EQ(column(general, "SELECT Club FROM Club WHERE Rit AND Air AND Selec"), "(None)");
    EXPECT_TRUE(column(general, "SELECT Concurs FROM Concurs").endsWith("IV|Modified Concourse"));

    Database& competition = pc.newCompetition();
    EXPECT_EQ(column(competition, "SELECT Grup FROM Grups"), "(Cap)");
    TraduirGrupsCompeticio(competition, Language::Spanish);
    const FileLock lock(competition);
    // The group is already in Spanish here, so the call finds nothing to change and has to get by
    // while the lock is held.
    TraduirGrupsCompeticio(competition, Language::Spanish);
    EXPECT_EQ(column(competition, "SELECT Grup FROM Grups"), "(Ninguno)");
}

TEST(Upgrade, EveryOlderCompetitionEndsLikeANewOne) {
    TestComputer pc;
    // A competition created directly at the newest version serves as the pattern that each
    // upgraded file has to match.
    Database current = oldCompetition(pc, schema::competitionVersion);
    for (int version = 0; version < schema::competitionVersion; ++version) {
        Database file = oldCompetition(pc, version);
        upgradeCompetition(file);
        // Fields are compared without regard to order, because a column added to an existing table
        // comes last, while a new table has it in its declared place.
        for (const QString& table : current.tables())
            EXPECT_THAT(file.fieldsOf(table), testing::UnorderedElementsAreArray(current.fieldsOf(table)));
        // One printf puts eleven fields into a single text, so a wrong default shows up next to
        // its neighbours. The leading 6 is the version reached.
        EXPECT_EQ(
            column(file,
                   "SELECT printf('%d %d %d %d %d %d %d %d %d %d %d', Versio, Qualificacio, QInd, QIndMax, "
                   "QIndRes, QApa, QApaMax, QApaRes, QEquip, QConjun, QAgrupar) FROM Dades"),
            "6 0 24 2 3 8 2 3 8 8 -1");
        EXPECT_EQ(file.onlyRow("gim")["Cognoms"], "Ana");
    }
}

TEST(Upgrade, ACurrentOrNewerCompetitionNeedsNoLock) {
    TestComputer pc;
    for (const int version : {6, 7}) {
        Database file = oldCompetition(pc, version);
        // The lock is held during the upgrade. Version 6 is current and 7 is newer, so both have
        // to be left alone without an error.
        const FileLock lock(file);
        EXPECT_EQ(failureOf([&] { upgradeCompetition(file); }), std::nullopt);
    }
}

TEST(Upgrade, AMissingIndexIsAddedAndTheVersionStays) {
    TestComputer pc;
    Database file = oldCompetition(pc, schema::competitionVersion);
    // SQLite keeps no SQL text for the indexes it makes itself for keys and unique constraints, so
    // the condition on sql leaves only those that were created by a statement.
    const QString indexes =
        "SELECT name FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL ORDER BY name";
    const QString all = column(file, indexes);
    file.execute("DROP INDEX [Rot by NumCon]");
    // The version is already current, so the missing index has to be noticed without any version
    // step being due.
    upgradeCompetition(file);
    EXPECT_EQ(column(file, indexes), all);
    EXPECT_THAT(all.split(u'|'), testing::Contains("Rot by NumCon"));
    EXPECT_EQ(file.onlyRow("Dades")["Versio"], schema::competitionVersion);

    // The general database's too, which other programs may have written without them.
    Database& general = pc.station.general();
    const QStringList byDiscipline{"Entrenador by Rit", "Gimnasta by Rit", "Jutges by Rit"};
    for (const QString& index : byDiscipline)
        general.execute("DROP INDEX " + quoted(index));
    upgradeGeneral(general, pc.station.folder(), pc.station.access());
    EXPECT_THAT(column(general, indexes).split(u'|'), testing::IsSupersetOf(byDiscipline));
}

TEST(Upgrade, AFailedStepIsUndoneAndTakenUpAgain) {
    TestComputer pc;
    Database file = oldCompetition(pc, 2);
    // The trigger is temporary and so exists only on this connection, which is why the same
    // Database object is handed to the upgrade. It stops the step that writes version 4.
    file.execute("CREATE TEMP TRIGGER stop BEFORE UPDATE ON Dades WHEN new.Versio = 4 "
                 "BEGIN SELECT raise(ABORT, 'injected'); END");
    EXPECT_TRUE(failureOf([&] { upgradeCompetition(file); }));
    // The step from 2 to 3 is kept, while the one to 4 is undone as a whole: the version stays 3
    // and the field RanEquip, added in that step, is gone again.
    EXPECT_EQ(file.onlyRow("Dades")["Versio"], 3);
    EXPECT_FALSE(file.hasField("gim", "RanEquip"));

    file.execute("DROP TRIGGER stop");
    upgradeCompetition(file);
    EXPECT_EQ(file.onlyRow("Dades")["Versio"], 6);
}

TEST(Upgrade, AFileWithoutAVersionCountsAsVersionOne) {
    TestComputer pc;
    Database file = oldCompetition(pc, 0);
    // Dades is rebuilt with Model alone and one empty row, so the file has no field that could
    // tell its version.
    file.execute("DROP TABLE Dades");
    schema::createTable(file, {"Dades", schema::text("Model")}, 0);
    file.insert("Dades", {});
    upgradeConsultation(file);
    EXPECT_EQ(file.onlyRow("Dades")["Versio"], 1);
    upgradeCompetition(file);
    EXPECT_TRUE(file.hasField("Dades", "CombiApa"));
    // The file was built at version 0 but counts as 1, so the upgrade starts after the first step
    // and Baixes stays without Institucio.
    EXPECT_FALSE(file.hasField("Baixes", "Institucio"));
}

TEST(Upgrade, OnlyUnknownFederationsAreMergedIn) {
    TestComputer pc({.installed = false});
    generateMissingStores(pc.station.folder(), pc.station.access(), Language::English);
    Database& general = pc.station.general();
    // The abbreviation is in small letters on purpose. It still matches ESP, so the user's own
    // name stays and no second row for Spain appears, while Portugal is added.
    general.insert("Federacio", {{"Federacio", "Our own name"}, {"abre", "esp"}});
    upgradeGeneral(general, pc.station.folder(), pc.station.access());
    EXPECT_EQ(column(general, "SELECT Federacio FROM Federacio WHERE abre IN ('ESP', 'POR')"),
              "Our own name|Portugal");
}

TEST(Upgrade, BuiltInFormatsAreReplacedInOrderOrNotAtAll) {
    TestComputer pc;
    const ProgramFolder& folder = pc.station.folder();
    generateMissingFormatStores(folder, pc.station.access(), Language::English, writeTwoRows);
    Database store = pc.station.open(folder.formatStore());
    // Rows from firstUserFormat on belong to the user and have to outlive each replacement of the
    // built-in ones.
    store.insert("FormatIndividual", {{"Id", firstUserFormat}, {"Titol", "mine"}});
    // A store without the table Versio counts as outdated, so the upgrade has to replace the
    // built-in formats.
    store.execute("DROP TABLE Versio");
    const auto titles = [&] {
        return column(store, "SELECT Titol FROM FormatIndividual ORDER BY Id, IdAuto");
    };
    const auto upgrade = [&](Language language) {
        return failureOf([&] { upgradeFormatStore(store, folder, pc.station.access(), language); });
    };

    // The Spanish template now lacks a table, so copying from it fails. The English titles must
    // all still be there afterwards, not a mixture of two languages.
    pc.station.open(folder.formatTemplate(Language::Spanish)).execute("DROP TABLE CosLlistatBaixes");
    EXPECT_EQ(upgrade(Language::Spanish), NoSuchField);
    EXPECT_EQ(titles(), "first3|second3|mine");
    EXPECT_EQ(upgrade(Language::Catalan), std::nullopt);
    EXPECT_EQ(titles(), "first1|second1|mine");
    EXPECT_EQ(store.onlyRow("Versio")["Versio"], schema::formatStoreVersion);
}

} // namespace
} // namespace brivol::test

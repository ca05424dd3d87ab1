/*
 * Raises a file's stored version one step at a time until it reaches the schema's current one.
 * climb drives the loop for competitions, the general database and format stores: it adds the
 * fields of the next version, runs the caller's change to the rows and stores the new number, in
 * that order and in one transaction. A consultation goes no further than versionOf, which gives it
 * a number. Missing indexes are added after the climb, outside its transactions.
 */
#include "data/upgrade.h"

#include "data/document_kind.h"
#include "data/schema.h"
#include "data/workstation.h"

namespace brivol {
namespace {

/// What a step does to the rows, once the fields that come with `version` are there.
using RowStep = std::function<void(int version)>;

// Nothing means that the field is missing or the table has no row. A Null in the field reads as 0,
// which is a version like any other. The first row speaks for the table.
std::optional<int> storedVersion(Database& file, const QString& table) {
    if (!file.hasField(table, "Versio"))
        return std::nullopt;
    const std::optional<Row> row = file.queryRow("SELECT Versio FROM " + quoted(table) + " ORDER BY rowid");
    return row ? std::optional((*row)[0].toInt()) : std::nullopt;
}

/// Files that have no version are older than versions are, and count as version 1.
int versionOf(Database& file, const QString& table) {
    if (const std::optional<int> version = storedVersion(file, table))
        return *version;

    // Only a file without a version gets here, so one that has its version is read and not
    // written.
    Transaction write(file);
    const schema::TableSchema versioned{table, schema::integer("Versio")};
    // Only the table called Versio is made when it is missing; any other versioned table has to be
    // there already.
    if (table == "Versio" && !file.hasTable(table))
        schema::createTable(file, versioned, 0);
    schema::addFieldsOfVersion(file, table, versioned.fields, 0);
    // The coalesce turns the Null of a field just added into 1. A count of 0 means that there was
    // no row to hold the version, so one is inserted.
    if (file.execute("UPDATE " + quoted(table) + " SET Versio = coalesce(Versio, 1)") == 0)
        file.insert(table, {{"Versio", 1}});
    write.commit();
    return storedVersion(file, table).value_or(1);
}

// Example: a file at 4 with `current` 6 goes through the loop twice, calling changeRows with 5 and
// then 6. A file at `current` or above, or with a negative version, is left alone.
void climb(Database& file, const QString& versionTable, int current, schema::FileSchema (*tables)(),
           const RowStep& changeRows) {
    for (int version = versionOf(file, versionTable); version >= 0 && version < current; ++version) {
        Transaction write(file);
        // Another computer may be upgrading the same file.
        if (storedVersion(file, versionTable) > version)
            continue;
        // The fields come before changeRows, which may write to them, and the version is stored
        // last. The check above is made inside the transaction because the number read before the
        // loop may be out of date by now; a step already done elsewhere is passed over without a
        // commit.
        for (const schema::TableSchema& table : tables())
            schema::addFieldsOfVersion(file, table.name, table.fields, version + 1);
        changeRows(version + 1);
        file.execute("UPDATE " + quoted(versionTable) + " SET Versio = ?", {version + 1});
        write.commit();
    }
}

// Federations already present keep their own data. The look-up is repeated for each row, so an
// `abre` that occurs twice in the source is inserted once, from the first row in this order. Rows
// whose `abre` is Null fail the comparison and are left out, like the empty ones.
void mergeFederations(Database& general, Database source) {
    for (const Row& federation :
         source.query("SELECT * FROM Federacio WHERE abre <> '' ORDER BY Federacio, RowKey")) {
        if (!general.queryRow("SELECT 1 FROM Federacio WHERE abre = ?", {federation["abre"]}))
            general.insert("Federacio", federation.fields());
    }
}

// Rows with an Id from firstUserFormat upwards are not deleted, and the timetable tables are not
// touched. It runs inside the transaction of climb, so a failure between deleting and inserting
// leaves the old formats in place.
void replaceBuiltInFormats(Database& store, Database source) {
    for (const DocumentTables& tables : allDocumentTables()) {
        if (tables.family == DocumentFamily::Timetable)
            continue;
        for (const QString& table : {tables.page, tables.body}) {
            store.execute("DELETE FROM " + quoted(table) + " WHERE Id < ?", {firstUserFormat});
            // In their own order: the first start recognises the language from the first row.
            for (const Row& row : source.query("SELECT * FROM " + quoted(table) + " ORDER BY Id, IdAuto"))
                store.insert(table, row.fields(formatKeyField));
        }
    }
}

} // namespace

void upgradeCompetition(Database& competition) {
    // Has to come before climb: versionOf would insert a row into a `Dades` that has none.
    competition.onlyRow("Dades");
    climb(competition, "Dades", schema::competitionVersion, schema::competitionTables, [&](int version) {
        // `version` is the one being reached, so its new fields are already there to be filled. A
        // file at 4 passes through both branches, in separate transactions.
        if (version == 5)
            competition.updateOnlyRow("Dades", {{"Desempat", false}});
        if (version == 6)
            competition.updateOnlyRow("Dades", {{"Qualificacio", false},
                                                {"QInd", 24},
                                                {"QIndMax", 2},
                                                {"QIndRes", 3},
                                                {"QApa", 8},
                                                {"QApaMax", 2},
                                                {"QApaRes", 3},
                                                {"QEquip", 8},
                                                {"QConjun", 8},
                                                {"QAgrupar", true}});
    });
    // A file that cannot be written just now is read without them, only more slowly.
    Workstation::attemptQuietly([&] { schema::addMissingIndexes(competition, schema::competitionTables()); });
}

void upgradeConsultation(Database& consultation) {
    consultation.onlyRow("Dades");
    // Called for what it writes; the number it returns is not needed.
    versionOf(consultation, "Dades");
}

void upgradeGeneral(Database& general, const ProgramFolder& folder, const DatabaseAccess& access) {
    climb(general, ownClubTable, schema::generalVersion, schema::generalTables, [&](int version) {
        // The template is opened only for this step, so a general database already at 3 does not
        // need it. If it cannot be opened, the exception leaves climb before the commit and the
        // version stays at 2.
        if (version == 3)
            mergeFederations(general, Database::open(folder.federationTemplate(), access));
    });
    // A file that cannot be written just now is read without them, only more slowly.
    Workstation::attemptQuietly([&] { schema::addMissingIndexes(general, schema::generalTables()); });
}

void upgradeFormatStore(Database& store, const ProgramFolder& folder, const DatabaseAccess& access,
                        Language language) {
    climb(store, "Versio", schema::formatStoreVersion, schema::formatStoreTables, [&](int version) {
        if (version == 2)
            replaceBuiltInFormats(store, Database::open(folder.formatTemplate(language), access));
    });
}

void ActualitzarVersioBasesDades(Workstation& station) {
    const ProgramFolder& folder = station.folder();
    // Two separate attempts, so that a failure in the general database does not keep the format
    // store from being upgraded. Opening happens inside them because it can throw too.
    station.attempt([&] { upgradeGeneral(station.general(), folder, station.access()); });
    station.attempt([&] {
        Database store = station.open(folder.formatStore());
        upgradeFormatStore(store, folder, station.access(), station.state().Idioma);
    });
}

} // namespace brivol

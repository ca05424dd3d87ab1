/*
 * Makes the databases and templates that the program folder lacks, each by a fill function that
 * creates the tables from the schema and adds the first rows. generateIfMissing() is the way to
 * all of them and leaves an existing file alone, whatever its version. The version written into a
 * file has to suit the one its tables were created at, since an upgrade adds only the fields of
 * the versions that follow.
 */
#include "data/stores.h"

#include "data/federations.h"
#include "data/schema.h"
#include "data/stored_texts.h"

#include <future>

namespace brivol {
namespace {

// mkpath() makes the parents too and succeeds when the folder is there already.
void makeFolder(const QString& path) {
    if (!QDir().mkpath(path))
        throw DatabaseError(DatabaseError::Kind::CannotWrite, "the folder cannot be made", path);
}

void insertIdentity(Database& file, const QString& model, int version) {
    file.insert("Dades", {{"Model", model},
                          {"Versio", version},
                          {"NumGm", 4},
                          {"NumPar", 4},
                          {"NumNt", 3},
                          {"RanquinCat", true},
                          {"Concurs", 1}});
}

void fillGeneral(Database& general, Language language) {
    // One version short, so that the upgrade at start brings in the federations.
    constexpr int version = schema::generalVersion - 1;
    // At version 2 the tables have every field marked since 1 or 2, among them the "Versio" of the
    // own club's table, which the next insert needs.
    schema::createTables(general, schema::generalTables(), version);
    general.insert(ownClubTable, {{"Versio", version}});
    translateGeneralTexts(general, language);

    // Raised before each use, so 50 points go to place 1 and 1 point to place 20.
    int place = 0;
    for (const int points : {50, 45, 40, 36, 32, 29, 26, 23, 20, 18, 16, 14, 12, 10, 8, 6, 4, 3, 2, 1})
        general.insert("Puntuacio", {{"Nom", "(Brivol)"}, {"NumPunt", ++place}, {"NumVal", points}});
}

void fillFederations(Database& file, Language language) {
    schema::createTable(file, schema::federationTable(), schema::generalVersion);
    // Languages count from 1 and the names from 0, hence the subtraction. "Logo" and "Ter" exist
    // in the table but are not filled here.
    for (const Federation& federation : nationalFederations())
        file.insert("Federacio", {{"Selec", true},
                                  {"Federacio", federation.names.at(int(language) - 1)},
                                  {"abre", federation.code}});
}

} // namespace

void generateIfMissing(const QString& path, const DatabaseAccess& access,
                       const std::function<void(Database&)>& fill) {
    // `fill` thus runs on a new file only.
    if (QFileInfo::exists(path))
        return;
    try {
        Database::create(path, access, fill);
    } catch (const DatabaseError&) {
        // A second program starting at the same moment may have got there first.
        if (!QFileInfo::exists(path))
            throw;
    }
}

// Fields of later versions are left out: "CombiApa", for one, comes with version 2. The identity
// row may therefore name only fields of version 0.
void fillCompetitionTemplate(Database& file) {
    schema::createTables(file, schema::competitionTables(), 0);
    insertIdentity(file, "ARIT", 0);
}

void generateMissingStores(const ProgramFolder& folder, const DatabaseAccess& access, Language language) {
    makeFolder(folder.path());
    makeFolder(folder.flags());
    generateIfMissing(folder.general(), access, [&](Database& file) { fillGeneral(file, language); });
    generateIfMissing(folder.federationTemplate(), access,
                      [&](Database& file) { fillFederations(file, language); });
    generateIfMissing(folder.competitionTemplate(), access, fillCompetitionTemplate);
    // The tables are created at 0 although the row says 1; no consultation field has a version, so
    // none is left out.
    generateIfMissing(folder.consultationTemplate(), access, [](Database& file) {
        schema::createTables(file, schema::consultationTables(), 0);
        insertIdentity(file, "CRIT", 1);
    });
}

void generateMissingFormatStores(const ProgramFolder& folder, const DatabaseAccess& access, Language language,
                                 const FormatWriter& writeFormats) {
    // Runs on several threads at once, so `writeFormats` must bear being called for different
    // stores at the same time. It is captured by reference, as is `access`, so both must last
    // until each thread ends.
    const auto generate = [&](const QString& path, Language wording) {
        generateIfMissing(path, access, [&](Database& store) {
            schema::createTables(store, schema::formatStoreTables(), schema::formatStoreVersion);
            store.insert("Versio", {{"Versio", schema::formatStoreVersion}});
            writeFormats(store, wording);
        });
    };
    makeFolder(folder.path());
    // Side by side: these five files are most of what a first start waits for.
    std::vector<std::future<void>> templates;
    for (const Language each : allLanguages) {
        if (const QString path = folder.formatTemplate(each); !QFileInfo::exists(path))
            templates.push_back(std::async(std::launch::async, generate, path, each));
    }
    // Made on the calling thread while the templates are under way. Should it throw, the futures
    // from std::async wait for their threads when destroyed, so the references stay valid.
    generate(folder.formatStore(), language);
    // get() throws again here what a thread threw; without it a failed template would go
    // unnoticed.
    for (std::future<void>& generated : templates)
        generated.get();
}

} // namespace brivol

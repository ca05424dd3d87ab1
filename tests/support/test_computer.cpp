/*
 * Sets up the program's station for a test, with a settable clock, a fixed random seed and a short
 * wait for locks, and opens files in it. Both makers of new files end in open(), which loads the
 * file into the station and returns its competition database. The remaining helpers provoke
 * failures and observe them: FileLock holds a file from a second connection, temporary triggers
 * refuse writes to one table, and failureOf() turns a DatabaseError into its kind.
 */
#include "support/test_computer.h"

#include "data/competition_state.h"
#include "data/open_file.h"
#include "data/stores.h"
#include "data/upgrade.h"

#include <sqlite3.h>

namespace brivol::test {
namespace {

constexpr std::chrono::milliseconds shortLockWait{20};
constexpr std::array writeEvents{"INSERT", "UPDATE", "DELETE"};

QString triggerName(const QString& table, const QString& event) {
    return quoted("fail " + event + u' ' + table);
}

} // namespace

// The clock reads `now` at each call, so a test can move the time after construction. The lambda
// holds `this`, so the object must stay where it was built.
TestComputer::TestComputer(const ComputerOptions& options)
    : settings(path("settings.conf")), station({.folder = ProgramFolder(path("Brivol/RG")),
                                                .locale = options.locale,
                                                .clock = [this] { return now; },
                                                .randomSeed = 1,
                                                .lockWait = shortLockWait,
                                                .filesBelow = options.filesBelow},
                                               settings, prompts) {
    // As the program's own start leaves it.
    settings.setShippedPassword();
    if (!options.installed)
        return;
    state().Idioma = options.language;
    settings.set("Preferencies/Idioma", int(options.language));
    generateMissingStores(station.folder(), station.access(), options.language);
    upgradeGeneral(station.general(), station.folder(), station.access());
}

Database& TestComputer::newCompetition(const QString& name) {
    samples::createCompetition(path(name), station.access());
    return open(path(name));
}

Database& TestComputer::newConsultation(const QString& name) {
    station.open(station.folder().consultationTemplate()).copyTo(path(name));
    return open(path(name));
}

Database& TestComputer::open(const QString& path) {
    loadFile(station, station.open(path), OpenedBy::RecentList);
    if (!state().ModeConsulta)
        BuscarPrimerOrdrePas(station.competition(), settings, state());
    return station.competition();
}

void TestComputer::reload() {
    // The explicit QString is a copy that lives through the whole call, whatever loading does to
    // the name in the state.
    open(QString(state().NomBaseDades));
}

// BEGIN EXCLUSIVE keeps readers out too, except in WAL mode; BEGIN IMMEDIATE lets others read but
// not write.
FileLock::FileLock(const Database& file, Blocks blocks) {
    if (blocks == Blocks::Everyone) {
        m_holder = Database::open(file.path(), {"brivol", shortLockWait});
        m_holder->execute("BEGIN EXCLUSIVE");
        return;
    }
    // The chain stops at the first failure and keeps the order SQLCipher needs: key, compatibility
    // setting, then first access to the file.
    const bool locked = sqlite3_open_v2(file.path().toUtf8().constData(), &m_engine, SQLITE_OPEN_READWRITE,
                                        nullptr) == SQLITE_OK &&
                        sqlite3_key(m_engine, "brivol", 6) == SQLITE_OK &&
                        sqlite3_exec(m_engine, "PRAGMA cipher_compatibility = 3; BEGIN IMMEDIATE", nullptr,
                                     nullptr, nullptr) == SQLITE_OK;
    if (!locked)
        throw DatabaseError(DatabaseError::Kind::Locked, sqlite3_errmsg(m_engine), file.path());
}

FileLock::~FileLock() {
    // Closing rolls back the open transaction, which frees the lock.
    sqlite3_close_v2(m_engine);
}

// Temporary triggers belong to this connection alone, so other connections still write. They fire
// for each row: an UPDATE that matches no row still succeeds.
void failWrites(Database& file, const QString& table) {
    for (const QString event : writeEvents)
        file.execute(
            QString("CREATE TEMP TRIGGER %1 BEFORE %2 ON %3 BEGIN SELECT raise(ABORT, 'injected'); END")
                .arg(triggerName(table, event), event, quoted(table)));
}

// Needs an earlier failWrites() for the same table on the same connection, as dropping a missing
// trigger is an error.
void allowWrites(Database& file, const QString& table) {
    for (const QString event : writeEvents)
        file.execute("DROP TRIGGER " + triggerName(table, event));
}

QByteArray contentsOf(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QFile::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// Empty when the action completes; exceptions of other types pass through to the caller.
std::optional<DatabaseError::Kind> failureOf(const std::function<void()>& action) {
    try {
        action();
        return std::nullopt;
    } catch (const DatabaseError& error) {
        return error.kind();
    }
}

} // namespace brivol::test

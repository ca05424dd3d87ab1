#pragma once

#include "data/workstation.h"
#include "samples/sample_entries.h"
#include "support/printers.h"
#include "support/scripted_prompts.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

struct sqlite3;

namespace brivol::test {

struct ComputerOptions {
    Language language = Language::English;
    QLocale locale{QLocale::English, QLocale::UnitedKingdom};
    /// False leaves the program folder and the language unset, as before a first start.
    bool installed = true;
    QByteArray filesBelow; ///< As Environment has it.
};

/// A computer of its own in a temporary folder: settings, a program folder with the general database and the
/// templates (not the print formats), a scripted user and a clock. Two of them can share one file.
///
///     TestComputer pc;
///     Database& competition = pc.newCompetition();
///     const int ana = samples::addEntry(competition, {"Ana", "Junior", "Girona", {{Apparatus::Aro,
///     "12.5"}}}); samples::addSheet(competition, ana, Apparatus::Aro); pc.reload();
class TestComputer {
public:
    explicit TestComputer(const ComputerOptions& options = {});

    /// A path in the user's documents.
    QString path(const QString& name) const { return m_home.filePath(name); }

    /// Each makes a file the open one, and returns it.
    Database& newCompetition(const QString& name = "Trophy.mdb");
    Database& newConsultation(const QString& name = "Season.mdb");
    Database& open(const QString& path);
    /// Reads the open file's options, judges, kinds of entry and first passage into the shared state again.
    void reload();

    GIM11& state() { return station.state(); }

private:
    QTemporaryDir m_home;

public:
    QDateTime now{QDate(2026, 3, 14), QTime(9, 30)};
    Settings settings;
    ScriptedPrompts prompts;
    Workstation station;
};

/// Another computer that holds the lock on a file for as long as this lives.
///
/// Blocks::Writers holds the engine's write lock alone, with no lock file: a computer whose program takes
/// none, as an earlier version; others can still read. Blocks::Everyone holds the lock file as well.
class FileLock {
public:
    enum class Blocks { Writers, Everyone };

    explicit FileLock(const Database& file, Blocks blocks = Blocks::Writers);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    std::optional<Database> m_holder;
    sqlite3* m_engine = nullptr;
};

/// Makes every write into `table` fail, on this connection, until allowWrites(): a fault half-way through.
void failWrites(Database& file, const QString& table);
void allowWrites(Database& file, const QString& table);

/// The bytes of a file that no transaction is open on, to show that nothing was written.
QByteArray contentsOf(const QString& path);

/// The kind of DatabaseError that `action` throws, if any.
std::optional<DatabaseError::Kind> failureOf(const std::function<void()>& action);

} // namespace brivol::test

#pragma once

#include "common/prompts.h"
#include "common/settings.h"
#include "data/database.h"
#include "data/file_version.h"
#include "data/gim11.h"
#include "data/program_folder.h"

#include <QDateTime>
#include <QLocale>

#include <optional>
#include <random>

namespace brivol {

/// What a running program takes from the computer it runs on. Tests give their own.
struct Environment {
    ProgramFolder folder;
    QLocale locale; ///< The system's: it gives the decimal separator and the order of a date.
    std::function<QDateTime()> clock;
    std::uint32_t randomSeed = 0;
    std::chrono::milliseconds lockWait = DatabaseAccess().lockWait;
    bool plainFiles = false; ///< See DatabaseAccess.
    QByteArray filesBelow;   ///< See DatabaseAccess: a test watches the files' locks through its own.
    /// The most that one run of the Access reader may take, where it is shorter than the reader's own limits:
    /// a test of a file that hangs the reader waits less.
    std::optional<std::chrono::milliseconds> readerLimit;
};

/// The open file as this program last ranked it whole: while its version and the switches are the same, a
/// new ranking would change nothing. Kept in memory only: a restart ranks again.
struct LastRanking {
    FileVersion version;      ///< Just after the ranking.
    std::uint32_t switches{}; ///< What it ranked by, in the ranking's own coding.
    QStringList unreadable;   ///< The entries whose stored scores it could not read.
};

/// One running program: its shared state, its settings, its user and its two long-lived connections.
/// Windows get it by reference. Rules take only the pieces that they need.
class Workstation {
public:
    Workstation(Environment environment, Settings& settings, Prompts& prompts);
    Workstation(const Workstation&) = delete;
    Workstation& operator=(const Workstation&) = delete;

    GIM11& state() { return m_state; }
    const GIM11& state() const { return m_state; }
    Settings& settings() const { return m_settings; }
    Prompts& prompts() const { return m_prompts; }
    const ProgramFolder& folder() const { return m_environment.folder; }
    const QLocale& locale() const { return m_environment.locale; }
    QChar decimalSeparator() const { return locale().decimalPoint() == "," ? u',' : u'.'; }
    QDateTime now() const { return m_environment.clock(); }
    const std::optional<std::chrono::milliseconds>& readerLimit() const { return m_environment.readerLimit; }
    /// The one generator of all draws, seeded once.
    std::mt19937& random() { return m_random; }

    /// A text in the interface language.
    QString text(Text id) const { return brivol::text(m_state.Idioma, id); }

    DatabaseAccess access() const;
    /// Opens any other file, for the length of one job. Throws DatabaseError.
    Database open(const QString& path) const { return Database::open(path, access()); }
    /// The general database, opened at its first use. Throws DatabaseError.
    Database& general();

    bool hasOpenFile() const { return m_competition.has_value(); }
    /// The open competition or consultation. Throws DatabaseError (NoSuchFile) while none is open.
    Database& competition();
    /// Makes `file` the open file and `state` the shared state, both at once.
    void adopt(Database file, GIM11 state);
    /// Nothing until the open file is ranked, and again once another file is adopted.
    std::optional<LastRanking>& lastRanking() { return m_lastRanking; }

    /// A failure as the user reads it. A file refused for its password names the setting that gives it.
    QString explanation(const DatabaseError& error) const;
    /// Tells the user of a failure.
    void report(const DatabaseError& error) const;
    /// Runs one action of the user and tells whether it succeeded. A DatabaseError is reported once the
    /// action's transaction has been rolled back.
    bool attempt(const std::function<void()>& action) const;
    /// Runs a read that a timer will repeat, and tells whether it succeeded. The user is not interrupted.
    static bool attemptQuietly(const std::function<void()>& action);

private:
    Environment m_environment;
    Settings& m_settings;
    Prompts& m_prompts;
    std::mt19937 m_random;
    GIM11 m_state;
    std::optional<Database> m_general;
    std::optional<Database> m_competition;
    std::optional<LastRanking> m_lastRanking;
};

} // namespace brivol

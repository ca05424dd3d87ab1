/*
 * Keeps the program's two long-lived connections and turns database failures into messages or log
 * lines. Each file opened here gets its password and lock settings from access(). The general
 * database opens itself when first needed, whereas the competition has to be handed over through
 * adopt before competition() can return it.
 */
#include "data/workstation.h"

#include "common/text.h"

#include <QDir>

namespace brivol {

// The seed is read from the member, because the parameter has been moved from by then. This relies
// on m_environment being declared before m_random.
Workstation::Workstation(Environment environment, Settings& settings, Prompts& prompts)
    : m_environment(std::move(environment)), m_settings(settings), m_prompts(prompts),
      m_random(m_environment.randomSeed) {}

DatabaseAccess Workstation::access() const {
    return {.password = m_settings.databasePassword(),
            .lockWait = m_environment.lockWait,
            .filesBelow = m_environment.filesBelow,
            .plainFiles = m_environment.plainFiles};
}

Database& Workstation::general() {
    // If opening throws, m_general stays empty and the next call tries again.
    if (!m_general)
        m_general = open(folder().general());
    return *m_general;
}

Database& Workstation::competition() {
    if (!m_competition)
        throw DatabaseError(DatabaseError::Kind::NoSuchFile, "no competition is open", {});
    return *m_competition;
}

void Workstation::adopt(Database file, GIM11 state) {
    m_state = std::move(state);
    // The path has to be taken before `file` is moved away. It replaces whatever name `state`
    // brought.
    m_state.NomBaseDades = file.path();
    m_competition = std::move(file);
    m_lastRanking.reset();
}

QString Workstation::explanation(const DatabaseError& error) const {
    QString explained = error.explanation(m_state.Idioma);
    if (error.kind() == DatabaseError::Kind::NotADatabase)
        explained += "\n\n" + text(Text::PasswordSetting)
                                  .arg(Settings::passwordKey, QDir::toNativeSeparators(m_settings.path()));
    return explained;
}

void Workstation::report(const DatabaseError& error) const {
    m_prompts.show({controlTitle, explanation(error), Severity::Critical});
}

bool Workstation::attempt(const std::function<void()>& action) const {
    try {
        action();
        // Only a DatabaseError is turned into false; other exceptions pass through to the caller.
        return true;
    } catch (const DatabaseError& error) {
        report(error);
        return false;
    }
}

bool Workstation::attemptQuietly(const std::function<void()>& action) {
    try {
        action();
        return true;
    } catch (const DatabaseError& error) {
        qInfo("%s: %s", qPrintable(error.path()), error.what());
        return false;
    }
}

} // namespace brivol

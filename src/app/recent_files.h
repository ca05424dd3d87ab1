#pragma once

#include "common/settings.h"

#include <QStringList>

namespace brivol::app {

/// The files last opened, the most recent first. Every change is saved at once, so that the open competition
/// is still listed after a power cut.
class RecentFiles {
public:
    static constexpr int capacity = 4;

    explicit RecentFiles(Settings& settings);

    const QStringList& paths() const { return m_paths; }

    /// Puts `path` at the top. The oldest falls off a full list.
    void AfegirFitxerRecent(const QString& path);
    void remove(const QString& path);
    void save() const;

    /// What stands before the path at `position`, in the menu and in the settings: "&1 ".
    static QString prefix(int position);

private:
    Settings& m_settings;
    QStringList m_paths;
};

} // namespace brivol::app

/*
 * Keeps a most-recent-first list of paths in memory, read from numbered settings at construction
 * and written back in full on each change.
 */
#include "app/recent_files.h"

namespace brivol::app {
namespace {

QString settingOf(int position) {
    return "StartUp/Fitxer" + QString::number(position);
}

} // namespace

RecentFiles::RecentFiles(Settings& settings) : m_settings(settings) {
    for (int position = 0; position < capacity; ++position) {
        const QString caption = settings.text(settingOf(position));
        // Strips the three characters of `&1 `; a setting with nothing after them is skipped, and
        // the entries behind it move up.
        const QString path = caption.mid(prefix(position).size());
        if (caption.startsWith(u'&') && !path.isEmpty())
            m_paths << path;
    }
}

void RecentFiles::AfegirFitxerRecent(const QString& path) {
    m_paths.prepend(path);
    // Keeps the first occurrence, so a reopened file moves up: A, B, C with C added becomes C, A,
    // B.
    m_paths.removeDuplicates();
    m_paths = m_paths.mid(0, capacity);
    save();
}

void RecentFiles::remove(const QString& path) {
    m_paths.removeAll(path);
    save();
}

// Slots past the end are overwritten with an empty string, or removed paths would return at the
// next start.
void RecentFiles::save() const {
    for (int position = 0; position < capacity; ++position)
        m_settings.set(settingOf(position),
                       position < m_paths.size() ? prefix(position) + m_paths[position] : QString());
}

QString RecentFiles::prefix(int position) {
    return QString("&%1 ").arg(position + 1);
}

} // namespace brivol::app

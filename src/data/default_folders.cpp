/*
 * Keeps one folder per kind of file in the workstation's settings, with the program folder in
 * place of one that cannot be used.
 */
#include "data/default_folders.h"

namespace brivol {
namespace {

QString settingOf(DefaultFolder kind) {
    // Indexed by the enumerators' values, 0 to 2, so the order must follow DefaultFolder.
    constexpr std::array keys{"Preferencies/Competicio", "Preferencies/Consulta", "Preferencies/Imatges"};
    return keys.at(int(kind));
}

} // namespace

QString preferredFolder(const Workstation& station, DefaultFolder kind) {
    const QString path = station.settings().text(settingOf(kind));
    // An empty or relative setting fails this test.
    return QDir::isAbsolutePath(path) ? path : station.folder().path();
}

void setPreferredFolder(Workstation& station, DefaultFolder kind, const QString& path) {
    station.settings().set(settingOf(kind), path);
}

QString startFolder(const Workstation& station, DefaultFolder kind) {
    const QString path = preferredFolder(station, kind);
    return QFileInfo(path).isDir() ? path : station.folder().path();
}

} // namespace brivol

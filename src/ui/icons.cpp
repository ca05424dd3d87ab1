#include "ui/icons.h"

#include "common/pictures.h"

#include <QCoreApplication>
#include <QHash>

namespace brivol::ui {
namespace {

/// Each icon is made once for the application, so that a window opened again finds its pictures already
/// read and drawn at the sizes it shows them.
QIcon kept(const QString& key, QIcon (*make)(const QString&)) {
    static QHash<QString, QIcon> icons;
    if (icons.isEmpty())
        qAddPostRoutine([] { icons.clear(); });
    auto found = icons.constFind(key);
    if (found == icons.constEnd())
        found = icons.insert(key, make(key));
    return *found;
}

QIcon fromFile(const QString& path) {
    return QIcon(path);
}

QIcon fromTheme(const QString& name) {
    return QIcon::fromTheme(name);
}

} // namespace

QIcon icon(const QString& name) {
    // Theme names hold no colon, resource paths begin with one: the two never meet in the cache.
    return kept(name, fromTheme);
}

QIcon apparatusIcon(Apparatus apparatus) {
    return kept(picturePath(apparatus), fromFile);
}

QIcon programIcon() {
    return kept(resourcePath("program.svg"), fromFile);
}

QIcon emblem() {
    return kept(resourcePath("emblem.svg"), fromFile);
}

} // namespace brivol::ui

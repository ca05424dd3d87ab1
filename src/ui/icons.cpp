#include "ui/icons.h"

#include "common/pictures.h"

namespace brivol::ui {

QIcon icon(const QString& name) {
    return QIcon::fromTheme(name);
}

QIcon apparatusIcon(Apparatus apparatus) {
    return QIcon(picturePath(apparatus));
}

QIcon programIcon() {
    return QIcon(resourcePath("program.svg"));
}

QIcon emblem() {
    return QIcon(resourcePath("emblem.svg"));
}

} // namespace brivol::ui

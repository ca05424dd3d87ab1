#pragma once

#include "common/apparatus.h"

#include <QIcon>

namespace brivol::ui {

/// An icon of the Breeze theme by its name: "document-open". Null when there is no such icon.
QIcon icon(const QString& name);

/// Our own pictures, sharp at any size: `apparatusIcon(Apparatus::Aro).pixmap(32)`.
QIcon apparatusIcon(Apparatus apparatus);
QIcon programIcon();
/// The emblem of the main window's background: transparent, in pale tones, and 480 x 360 by design.
QIcon emblem();

} // namespace brivol::ui

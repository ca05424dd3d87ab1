#pragma once

#include "ui/window.h"

class QLabel;

namespace brivol::scoreboard {

/// What the desktop offers the scoreboard: how many screens, and whether the other screens stand to the
/// right of the main one. A screen stands to its left when its right edge, x + width, is at or before the
/// main screen's left edge; one above or below counts as to the right.
struct MonitorCheck {
    int count = 0;
    bool toTheRight = true;

    bool operator==(const MonitorCheck&) const = default;
};
MonitorCheck checkMonitors(const QList<QRect>& screens, const QRect& main);

/// `Monitors`: tells the operator whether the desktop has a second screen to the right of the main one, and
/// what to change in this desktop's screen settings when it has not. It closes with its button.
class Monitors : public ui::Window {
    Q_OBJECT

public:
    explicit Monitors(ui::Desktop& desktop);

private:
    QLabel* addLabel(const QString& name, int row, int column, int columns = 1);
};

} // namespace brivol::scoreboard

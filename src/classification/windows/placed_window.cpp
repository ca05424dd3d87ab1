/*
 * Restores a child window's position when it is first shown and stores it on closing, in twips,
 * the unit of the designed position that serves as the default.
 */
#include "classification/windows/placed_window.h"

#include "ui/units.h"

namespace brivol::classification {

PlacedWindow::PlacedWindow(ui::Desktop& desktop, const QString& name, const QString& positionWord,
                           QPoint designedTwips)
    : ChildWindow(desktop, name), m_leftKey("ClasCompe/" + positionWord + "Left"),
      m_topKey("ClasCompe/" + positionWord + "Top"), m_designedTwips(designedTwips) {
    setAttribute(Qt::WA_DeleteOnClose);
}

void PlacedWindow::moveWithinReach(QPoint wanted) {
    constexpr int leastInView = 60;
    // In an area of 800 by 600, a window 300 wide may have its left edge from -240 to 740 and its
    // top from 0 to 540. The outer qMax keeps the top at 0 even in a lower area.
    if (const QWidget* area = parentWidget())
        move(qMax(leastInView - width(), qMin(wanted.x(), area->width() - leastInView)),
             qMax(0, qMin(wanted.y(), area->height() - leastInView)));
}

/// The area is known only now, and may be smaller than when the position was stored.
void PlacedWindow::showEvent(QShowEvent* event) {
    const Settings& settings = station().settings();
    // Later shows leave the window where it has been moved to.
    if (!std::exchange(m_placed, true))
        moveWithinReach({ui::pixelsFromTwips(settings.number(m_leftKey, m_designedTwips.x())),
                         ui::pixelsFromTwips(settings.number(m_topKey, m_designedTwips.y()))});
    ChildWindow::showEvent(event);
}

bool PlacedWindow::mayClose() {
    station().settings().set(m_leftKey, ui::twipsFromPixels(x()));
    station().settings().set(m_topKey, ui::twipsFromPixels(y()));
    emit closed();
    return true;
}

} // namespace brivol::classification

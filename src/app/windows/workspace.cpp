/*
 * Paints the emblem in the centre of the MDI area and stacks minimised windows in rows from the
 * bottom up.
 */
#include "app/windows/workspace.h"

#include "ui/icons.h"

#include <QMdiSubWindow>

namespace brivol::app {

Workspace::Workspace() : m_emblem(ui::emblem()) {
    setBackground(QColor(0xDDE3EC));
    // Closing a window goes back to the one that was in use before it.
    setActivationOrder(ActivationHistoryOrder);
}

void Workspace::arrangeIcons() {
    QPoint corner(0, viewport()->height());
    for (QMdiSubWindow* window : subWindowList()) {
        if (!window->isVisible() || !window->isMinimized())
            continue;
        // In a viewport 500 wide, a third window of 200 would end at 600, so it starts the row
        // above. A window wider than the viewport stays in an empty row.
        if (corner.x() > 0 && corner.x() + window->width() > viewport()->width())
            corner = {0, corner.y() - window->height()};
        window->move(corner.x(), corner.y() - window->height());
        corner.rx() += window->width();
    }
}

void Workspace::paintEvent(QPaintEvent* event) {
    QMdiArea::paintEvent(event);
    QRect place(0, 0, 480, 360);
    place.moveCenter(viewport()->rect().center());
    QPainter painter(viewport());
    m_emblem.paint(&painter, place);
}

void Workspace::resizeEvent(QResizeEvent* event) {
    QMdiArea::resizeEvent(event);
    // The emblem is centred, so a new size moves it and the whole viewport must be repainted.
    viewport()->update();
}

} // namespace brivol::app

#include "scoring/windows/desk_strip.h"

#include <QEvent>

namespace brivol::scoring {

DeskStrip::DeskStrip(const QString& name) : m_surface(new QWidget(this)) {
    setObjectName(name);
    setFrameShape(StyledPanel);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // The surface has no layout around it, so its own layout's requests stop here, where the hints are
    // compared.
    m_surface->installEventFilter(this);
    m_surface->setGeometry(contentsRect());
}

QSize DeskStrip::sizeHint() const {
    return m_surface->sizeHint().grownBy(contentsMargins());
}

QSize DeskStrip::minimumSizeHint() const {
    return m_surface->minimumSizeHint().grownBy(contentsMargins());
}

bool DeskStrip::hasHeightForWidth() const {
    return m_surface->hasHeightForWidth();
}

int DeskStrip::heightForWidth(int width) const {
    const QMargins margins = contentsMargins();
    const int height = m_surface->heightForWidth(width - margins.left() - margins.right());
    return height < 0 ? height : height + margins.top() + margins.bottom();
}

void DeskStrip::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    m_surface->setGeometry(contentsRect());
}

void DeskStrip::showEvent(QShowEvent* event) {
    QFrame::showEvent(event);
    // Shown with the pane around it, the panel may have changed while hidden, when its surface asked nothing.
    takeHints();
}

bool DeskStrip::event(QEvent* event) {
    // The surface asks its parent, which has no layout, to take its hints afresh: so it does once its layout
    // has run after the pane around the panel was hidden.
    if (event->type() == QEvent::LayoutRequest)
        takeHints();
    return QFrame::event(event);
}

void DeskStrip::takeHints() {
    if (const Hints now = hints(); now != std::exchange(m_hints, now))
        updateGeometry();
}

DeskStrip::Hints DeskStrip::hints() const {
    return {minimumSizeHint(), sizeHint().height(), hasHeightForWidth() ? heightForWidth(width()) : -1};
}

bool DeskStrip::eventFilter(QObject* watched, QEvent* event) {
    // The surface's layout has just been brought up to date, before the filters see its request.
    if (watched == m_surface && event->type() == QEvent::LayoutRequest)
        takeHints();
    return QFrame::eventFilter(watched, event);
}

} // namespace brivol::scoring

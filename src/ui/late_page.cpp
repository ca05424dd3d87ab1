#include "ui/late_page.h"

#include <vector>

namespace brivol::ui {

void LatePage::build() {
    if (std::exchange(m_built, true))
        return;
    addControls();
    placeInTabOrder(*this);
}

void LatePage::showEvent(QShowEvent* event) {
    build();
    QWidget::showEvent(event);
}

void placeInTabOrder(QWidget& page) {
    QWidget* window = page.window();
    // Tab passes over the widgets that take no focus, and QWidget::setTabOrder() moves only the others.
    std::vector<QWidget*> inside;
    for (QWidget* widget = window->nextInFocusChain(); widget != window;
         widget = widget->nextInFocusChain()) {
        if (widget->focusPolicy() != Qt::NoFocus && page.isAncestorOf(widget))
            inside.push_back(widget);
    }
    // Nor does it place a widget after one that takes no focus, as a page mostly is.
    const Qt::FocusPolicy policy = page.focusPolicy();
    page.setFocusPolicy(Qt::TabFocus);
    QWidget* previous = &page;
    for (QWidget* widget : inside)
        QWidget::setTabOrder(std::exchange(previous, widget), widget);
    page.setFocusPolicy(policy);
}

} // namespace brivol::ui

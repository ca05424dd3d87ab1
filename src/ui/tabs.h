#pragma once

#include <QTabBar>
#include <QTabWidget>

namespace brivol::ui {

/// Shows or hides a tab. QTabWidget::setTabVisible() alone leaves it within reach of Ctrl+Tab.
inline void setTabShown(QTabWidget& tabs, int index, bool shown) {
    tabs.setTabVisible(index, shown);
    tabs.tabBar()->setTabEnabled(index, shown);
}

} // namespace brivol::ui

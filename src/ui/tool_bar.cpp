/*
 * Builds a tool bar whose buttons are kept in a map by position. addCheckButton() goes through
 * addButton(), and both leave the texts to setTip().
 */
#include "ui/tool_bar.h"

#include "common/language.h"

namespace brivol::ui {

ToolBar::ToolBar(const QString& name, QWidget* parent) : QToolBar(parent) {
    setObjectName(name);
    setMovable(false);
    setIconSize({22, 22});
    // A frame's context menu would otherwise offer to hide the bar.
    toggleViewAction()->setVisible(false);
}

QAction* ToolBar::addButton(int position, const QIcon& icon, const QString& tip, Handler onClick) {
    // Position 4 after 2 gets a separator, since 4 > 2 + 1; position 3 would not. The first button
    // gets none, whatever its position.
    if (!m_buttons.empty() && position > m_buttons.rbegin()->first + 1)
        addSeparator();
    QAction* action = addAction(icon, QString());
    action->setObjectName(indexedName(objectName(), position));
    widgetForAction(action)->setFocusPolicy(Qt::NoFocus);
    onValidatedTrigger(action, std::move(onClick));
    // Must precede setTip(), which looks the button up and throws if it is not in the map.
    m_buttons[position] = action;
    setTip(position, tip);
    return action;
}

QAction* ToolBar::addCheckButton(int position, const QIcon& icon, const QString& tip, Handler onClick) {
    QAction* action = addButton(position, icon, tip, std::move(onClick));
    action->setCheckable(true);
    return action;
}

void ToolBar::setTip(int position, const QString& tip) {
    const QString plain = withoutAccessKey(tip);
    button(position)->setText(plain);
    button(position)->setToolTip(plain);
}

} // namespace brivol::ui

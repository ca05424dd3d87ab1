#pragma once

#include "ui/controls.h"

#include <QToolBar>

#include <map>

namespace brivol::ui {

/// A fixed row of icon buttons that take no focus, addressed by their position from 1. Each is a QAction
/// named like `TbManten(7)`. Handlers are as in ui/controls.h.
class ToolBar : public QToolBar {
    Q_OBJECT

public:
    explicit ToolBar(const QString& name, QWidget* parent = nullptr);

    /// Add buttons in rising order: the positions that are skipped become a separator.
    QAction* addButton(int position, const QIcon& icon, const QString& tip, Handler onClick = {});
    /// A button that stays down. Its handler finds it in the new state.
    QAction* addCheckButton(int position, const QIcon& icon, const QString& tip, Handler onClick = {});

    /// Throws std::out_of_range where there is no button.
    QAction* button(int position) const { return m_buttons.at(position); }
    /// Any "&" of `tip` is left out.
    void setTip(int position, const QString& tip);

private:
    std::map<int, QAction*> m_buttons;
};

} // namespace brivol::ui

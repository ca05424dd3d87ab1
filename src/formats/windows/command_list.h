#pragma once

// What the list of formats and the lists of elements are made of.

#include "data/workstation.h"
#include "ui/grid/grid.h"
#include "ui/tool_bar.h"

namespace brivol::formats {

/// A toolbar whose commands can also be run by a letter.
class CommandBar : public ui::ToolBar {
    Q_OBJECT

public:
    CommandBar() : ToolBar("TbManten") {}

    /// The tip ends in `letter`, which is a capital.
    void addCommand(int position, const QString& icon, const QString& tip, QChar letter, ui::Handler run);
    /// Runs the command of the letter typed, and tells whether there is one.
    bool runTyped(const QKeyEvent& key);

private:
    QHash<QString, QAction*> m_byLetter;
};

/// A list to pick one row from, which is highlighted. It takes the letters of a CommandBar.
class CommandList : public ui::Grid {
    Q_OBJECT

public:
    /// Enter and a double click run `open`.
    CommandList(Workstation& station, const QString& name, std::vector<ui::GridColumn> columns,
                CommandBar& commands, const ui::Handler& open);

    /// Shows `rows` and goes to the one that has `key`, or else to the first.
    void showRows(std::vector<ui::GridRow> rows, RowKey key);

private:
    void highlight();
};

} // namespace brivol::formats

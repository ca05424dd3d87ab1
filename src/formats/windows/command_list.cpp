/*
 * Gives a toolbar whose buttons can also be run by typed letters, and a grid that hands its keys
 * on to that toolbar. Enter in the list runs `open`, and other keys go to runTyped(), whose result
 * is what the key hook returns. The hook holds a reference to the bar, so the bar must be there
 * for as long as the list takes keys.
 */
#include "formats/windows/command_list.h"

#include "formats/windows/designer_window.h"
#include "ui/icons.h"
#include "ui/keys.h"

#include <QHeaderView>

namespace brivol::formats {

void CommandBar::addCommand(int position, const QString& icon, const QString& tip, QChar letter,
                            ui::Handler run) {
    m_byLetter[letter] = addButton(position, ui::icon(icon), tip + " (" + letter + ") ", std::move(run));
}

bool CommandBar::runTyped(const QKeyEvent& key) {
    // The upper case makes "m" find the command added under "M". A letter without a command gives
    // null.
    QAction* command = m_byLetter.value(key.text().toUpper());
    if (!command || key.modifiers().testAnyFlags(Qt::ControlModifier | Qt::AltModifier))
        return false;
    command->trigger();
    return true;
}

CommandList::CommandList(Workstation& station, const QString& name, std::vector<ui::GridColumn> columns,
                         CommandBar& commands, const ui::Handler& open)
    : Grid(station.prompts(), station.locale()) {
    setObjectName(name);
    setColumns(std::move(columns));
    horizontalHeader()->setStretchLastSection(true);
    hooks.moved = hooks.clicked = [this](int, int) { highlight(); };
    hooks.doubleClicked = [open](int, int) { open(); };
    hooks.keyPressed = [&commands, open](const QKeyEvent& key) {
        if (!ui::isEnter(key))
            return commands.runTyped(key);
        open();
        return true;
    };
}

void CommandList::showRows(std::vector<ui::GridRow> rows, RowKey key) {
    load(std::move(rows));
    if (const int row = rowOf(key); row >= 0)
        moveToRow(row);
    // This also covers a `key` that is in no row, when moveToRow() is not called.
    highlight();
}

void CommandList::highlight() {
    if (currentRow() >= 0)
        setSelectedRows({currentRow()});
}

} // namespace brivol::formats

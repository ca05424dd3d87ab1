/*
 * Lists the withdrawn entries without letting them be edited; they can be deleted through the base
 * class or put back. putSelectionBack() gathers the keys, passes them to Insertar() in one
 * attempt, reads the list again and then signals the last entry.
 */
#include "entries/windows/staff/withdrawals_window.h"

#include "common/text.h"
#include "entries/staff/withdrawals.h"
#include "ui/icons.h"

namespace brivol::entries {

Baixes::Baixes(ui::Desktop& desktop)
    : ListWindow(desktop, {.name = "Baixes",
                           .title = Text::WithdrawnGymnastsCommand,
                           .toolBarName = "TbEntrena",
                           .gridName = "SgPen",
                           .table = "Baixes",
                           .question = DeleteQuestion::ofGymnasts(desktop.station())}) {
    setColumns(
        {{.field = "Cognoms", .caption = text(Text::GymnastName), .width = 220},
         {.field = "Dorsal", .caption = text(Text::NumberShort), .width = 50, .alignment = Qt::AlignRight},
         {.field = "Categoria", .caption = text(Text::CategoryCaption), .width = 120},
         {.field = "Club", .caption = text(Text::Team), .width = 160},
         {.field = "Grup", .caption = text(Text::Group), .width = 90}});
    // The base constructor has set EditAndAdd, which this replaces.
    grid().setMode(ui::GridMode::ReadOnly);
    // Takes button 1 and Ctrl+A, which addEditButtons() would also use, so that method is not for
    // this window.
    toolBar()
        .addButton(1, ui::icon("edit-undo"), text(Text::AddButton), [this] { putSelectionBack(); })
        ->setShortcut(Qt::CTRL | Qt::Key_A);
    addDeleteButton(text(Text::DeleteGymnastCommand));
    addExitButton(4);
}

Rows Baixes::readRows() {
    return listWithdrawals(competition());
}

void Baixes::putSelectionBack() {
    if (!hasName())
        return;
    std::vector<RowKey> keys;
    for (const int row : grid().selectedRows())
        keys.push_back(grid().key(row));
    // Without a selection, the current row is the one put back.
    if (keys.empty())
        keys.push_back(grid().currentKey());

    // Stays empty when Insertar() throws; then the list is not read again and no signal goes out.
    // Otherwise the reload comes first, so receivers run after it.
    std::optional<RowKey> last;
    if (station().attempt([&] { last = Insertar(station(), keys); }))
        reload();
    if (last)
        emit putBack(*last);
}

} // namespace brivol::entries

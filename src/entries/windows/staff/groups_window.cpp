/*
 * Lists the group names in a single column on top of ListWindow, which gets its rows from
 * readRows.
 */
#include "entries/windows/staff/groups_window.h"

#include "common/text.h"
#include "entries/staff/lists.h"

namespace brivol::entries {

Form12::Form12(ui::Desktop& desktop)
    : ListWindow(desktop,
                 {.name = "Form12",
                  .title = Text::GroupsCommand,
                  .toolBarName = "TbGrup",
                  .gridName = "SgGrup",
                  .table = "Grups",
                  .question = DeleteQuestion::of(desktop.station(), Text::GroupToDelete, Text::Groups)}) {
    setColumns(
        {{.field = "Grup", .caption = text(Text::Group), .width = 280, .filter = ui::withoutApostrophe}});
    addEditButtons(Text::NewMasculine, Text::Group);
    addExitButton(4);
    // Returns false for a reserved name, which refuses the cell. The name is read from the grid
    // itself, as the hook ignores the value it is handed.
    grid().hooks.checkCell = [this](int column, const Value&) {
        return !isReservedGroupName(grid().cell(column).toText());
    };
}

Rows Form12::readRows() {
    return listGroups(competition(), language());
}

} // namespace brivol::entries

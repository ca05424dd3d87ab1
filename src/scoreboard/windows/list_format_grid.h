#pragma once

// The list-format grid `SgLlistat2` of the layout editor's list tab: the list body, the federation initials
// and the flags, one row each, on the layout editor's grid with a table of its own.

#include "scoreboard/list_layout_editing.h"
#include "scoreboard/windows/layout_grid.h"

namespace brivol::scoreboard {

/// The columns of `SgLlistat2`.
enum FormatColumn {
    FmtLeft,
    FmtTop,
    FmtHeight, ///< The list's height; the flags' height.
    FmtWidth,  ///< The list's width; the flags' width.
    FmtFile,   ///< Rows of a page.
    FmtSize,   ///< The list's font size.
    FmtBold,
    FmtCF, ///< Swatch of `FmtCFont`.
    FmtFont,
    FmtVisible,
    FmtUnused, ///< Hidden, and never filled.
    FmtCFont,  ///< Hidden: the text colour number.
    FmtKey,    ///< Hidden: the row's key.
    FormatColumnCount
};

/// Its table: every cell of the body applies, and the colour is chosen by entering its "CF" other than by
/// the keyboard; the initials have only their tick, and ticking them ticks the flags; the flags have their
/// height, width and tick. The body is always shown.
const LayoutGridTable& listFormatGridTable();

std::vector<ui::GridRow> formatGridRows(const std::vector<ListFormatRow>& rows);
/// The rows as the grid holds them: an empty cell is nothing.
std::vector<ListFormatRow> listFormatRows(const std::vector<ui::GridRow>& records);

} // namespace brivol::scoreboard

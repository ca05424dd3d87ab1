#pragma once

#include "data/row.h"
#include "ui/grid/grid_column.h"

class QKeyEvent;

namespace brivol::ui {

/// A row of a grid, with one cell for each column.
struct GridRow {
    /// Rows that come without a key get a negative one from the grid. The blank row has 0.
    RowKey key = 0;
    std::vector<Value> cells;

    const Value& operator[](int column) const { return cells.at(column); }
};

/// The current row on its way to being stored.
struct RowChange {
    bool isNew = false;
    RowKey key = 0; ///< For a new row, set it to the key that the row was given.
    Fields fields;  ///< Only those that changed.
    GridRow before; ///< As last loaded or stored; all Null for a new row.
    GridRow after;
};

/// How a window takes part in what its grid does. Every hook is optional, may prompt, may call the grid
/// (reload() too) and must not throw.
///
/// Leaving a changed cell runs checkCell and cellChanged; leaving its row then runs storeRow, rowStored
/// and leavingRow; and `moved` comes last. While checkCell, storeRow or deleteRows runs, the grid refuses
/// to commit, delete or change row, so nothing that happens behind a prompt can do the work twice.
struct GridHooks {
    /// Sees every key first, also while a cell is being typed. True consumes the key.
    std::function<bool(const QKeyEvent& key)> keyPressed;
    /// False keeps the user from changing a cell that mode and column would let them change.
    std::function<bool(int row, int column)> canEdit;

    /// The user changed a cell of the current row. The editor has closed and the new value is in the row,
    /// where setCell() can rewrite it. False takes it back, with whatever the hook set, and the cursor stays.
    std::function<bool(int column, const Value& old)> checkCell;
    /// The change was accepted. The place to call commitRow() for a cell that is stored at once.
    std::function<void(int column)> cellChanged;

    /// Stores the current row. False keeps it current, with all that was typed. To drop the row instead,
    /// call cancelRow() and return true. Without this hook, rows are kept in the grid alone.
    std::function<bool(RowChange& change)> storeRow;
    /// The place to reload the list after a change.
    std::function<void()> rowStored;

    /// Confirms and deletes `rows`, given in the order chosen. On true, the grid drops those that the hook
    /// has left in `rows`. Without this hook the user cannot delete rows.
    std::function<bool(std::vector<GridRow>& rows)> deleteRows;
    std::function<void()> rowsDeleted;

    /// The current row, already stored, is about to be left for `row`. False stays.
    std::function<bool(int row)> leavingRow;
    /// The user or moveTo() made another cell current. Loading, inserting and deleting do not call it.
    std::function<void(int previousRow, int previousColumn)> moved;
    std::function<void()> selectionChanged;

    /// Asked whenever a cell is drawn, the blank row's too, so it must be quick and change nothing.
    std::function<CellStyle(int row, int column)> style;

    /// The cell is current by then.
    std::function<void(int row, int column)> clicked;
    /// When set, a double click no longer opens the editor.
    std::function<void(int row, int column)> doubleClicked;
    /// Not called when the current row cannot be committed.
    std::function<void(int column)> headerClicked;
    /// The pointer was pressed on a selected row and pulled away: the place to start a QDrag.
    std::function<void()> dragged;

    /// The focus came from, or went to, another control of the window; prompts, menus and other windows do
    /// not count. On leaving, the grid has already tried to commit the row.
    std::function<void()> focusEntered;
    std::function<void()> focusLeft;
};

} // namespace brivol::ui

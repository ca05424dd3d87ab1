#pragma once

#include "common/prompts.h"
#include "ui/grid/grid_model.h"
#include "ui/pending_input.h"

#include <QTableView>

namespace brivol::ui {

class CellEditor;

enum class GridMode {
    ReadOnly,
    Edit,
    EditAndAdd, ///< With a blank last row, which becomes a record when it is stored.
};

/// The grid of every list. It holds its rows in memory and knows nothing of where they are stored.
///
///     auto* grid = new Grid(prompts, locale, this);
///     grid->setColumns({{.field = "Nom", .caption = name, .width = 210, .maxLength = 50},
///                       {.field = "Dorsal", .caption = number, .kind = CellKind::Integer}});
///     grid->setMode(GridMode::EditAndAdd);
///     grid->hooks.storeRow = [this](RowChange& change) { return store(change); };
///     grid->load(rows);
///
/// What is typed goes into the row buffer when its cell is left, and to `hooks.storeRow` when the row is
/// left or the focus goes to another control. Shortcuts, tool buttons and closing take no focus, but the
/// kit's buttons and commands validate the pending input first (ui/pending_input.h), which commits the cell
/// being typed; call commitRow() before a command that needs the row stored. A command that drops what is
/// typed, such as a deletion, is connected without that validation. A prompt or another window leaves a
/// half-typed cell as it is.
///
/// Typing replaces a cell; F2 or a double click edits it; Delete empties it. Enter and Tab go to the next
/// editable cell and on into the next row (back with Shift); where there is none, Tab leaves the grid.
/// Escape undoes the cell, then the row, and only then reaches the window. The grid itself keeps the focus
/// and takes the keys throughout.
///
/// The selection is a list of whole records, apart from the current cell. The row header selects, and so do
/// Ctrl+click, Shift+click and Shift+Up or Down; a plain click on another row clears it. Delete on a
/// selected row deletes the selection.
///
/// Columns are hidden and sized, and headers and fonts set, as in any QTableView; its selection model and
/// its editors are not used.
class Grid : public QTableView, public PendingInput {
    Q_OBJECT

public:
    /// `prompts` gives the beep, `locale` the form of dates. The grid starts ReadOnly.
    Grid(Prompts& prompts, const QLocale& locale, QWidget* parent = nullptr);

    GridHooks hooks;

    // Layout

    /// Drops every row.
    void setColumns(std::vector<GridColumn> columns);
    /// `pixels`, or as many more as `caption` needs to show whole in the header.
    int widthFitting(int pixels, const QString& caption) const;
    /// Its `width` follows the user's resizing and, unlike columnWidth(), is kept while it is hidden.
    const GridColumn& column(int column) const { return m_model->columns().at(column); }
    int columnCount() const { return m_model->columnCount(); }
    void setCaption(int column, const QString& caption) { m_model->setCaption(column, caption); }
    void setHeaderStyle(int column, const CellStyle& style) { m_model->setHeaderStyle(column, style); }
    /// Another mode drops what is not stored yet.
    void setMode(GridMode mode);
    /// All rows are equally high, in pixels; the user changes that by dragging a row header's edge.
    int uniformRowHeight() const;
    void setUniformRowHeight(int height);
    /// Draws the cells again, after something that `hooks.style` depends on has changed.
    void restyle() { viewport()->update(); }

    // Rows

    /// Shows another list, from its first row. Drops the selection and what is not stored yet.
    /// The rows are those of one query; a column whose field they lack is Null.
    void load(const Rows& rows, QAnyStringView keyField = rowKeyField);
    void load(std::vector<GridRow> rows);
    /// Shows the same list afresh. Keeps the current row, the selection (both by key, or by position when
    /// rows have none), the scrolling and whatever is being typed, so a timer may call it. A row with
    /// changes stays even when `rows` lacks it.
    void reload(const Rows& rows, QAnyStringView keyField = rowKeyField);
    void reload(std::vector<GridRow> rows);

    /// These four change what is shown, and run no hook that checks or stores.
    void insertRecord(int row, GridRow record);
    void removeRecords(const std::vector<int>& rows);
    /// Removes `rows` and inserts `records` at what is then row `at`, as one change of the list: a long list
    /// is laid out once, and not at each row.
    void replaceRecords(const std::vector<int>& rows, int at, std::vector<GridRow> records);
    void setStoredValue(int row, int column, Value value);

    /// The rows as last loaded or stored, without the blank one.
    const std::vector<GridRow>& records() const { return m_model->records(); }
    int recordCount() const { return m_model->recordCount(); }
    /// 0 for the blank row and for no row.
    RowKey key(int row) const { return m_model->key(row); }
    /// -1 when no record has `key`.
    int rowOf(RowKey key) const { return m_model->rowOf(key); }
    /// A cell, with the row buffer's changes but not what is still being typed. Null outside the grid.
    Value value(int row, int column) const { return m_model->value(row, column); }
    QString text(int row, int column) const { return m_model->text(row, column); }

    // The current cell

    /// -1 only when there is no row at all. The blank row's number is recordCount().
    int currentRow() const { return m_model->currentRow(); }
    int currentColumn() const { return m_column; }
    RowKey currentKey() const { return key(currentRow()); }
    bool isOnNewRow() const { return currentRow() == recordCount(); }
    Value cell(int column) const { return value(currentRow(), column); }
    /// The text of the current cell, as typed so far.
    QString currentText() const;

    /// Moves as the user would, committing what is left and running the hooks; false when one refuses.
    /// A row beyond either end means that end, and a hidden column the nearest one shown.
    bool moveTo(int row, int column);
    bool moveToRow(int row) { return moveTo(row, m_column); }
    bool moveToColumn(int column) { return moveTo(currentRow(), column); }
    /// The cursor never stays in `columns`, which are only shown: moving or clicking into one goes on to
    /// `next`. Takes the `moved` and `clicked` hooks.
    void passOver(std::vector<int> columns, int next);
    /// Commits the current row, a new one too, and goes to the blank row.
    bool moveToNewRow(int column) { return moveTo(recordCount() + 1, column); }

    // Editing

    /// A cell is being typed.
    bool isEditing() const;
    /// The current row holds something, typed or set, that is not stored yet.
    bool isRowChanged() const { return isEditing() || !m_model->changes().empty(); }
    /// Puts `value` into the row buffer, in any mode or column, without hooks. It replaces what is being
    /// typed in that cell. An empty value becomes Null.
    void setCell(int column, const Value& value);
    /// setCell() as if the user had typed it: with `checkCell` and `cellChanged`. False when refused.
    bool enterCell(int column, const Value& value);
    /// Ends the typing. True when there was none or the value was accepted.
    bool commitCell();
    /// Commits the cell and stores the row, which stays current. True when nothing is left to store.
    bool commitRow();
    /// Commits the cell being typed, so that a command sees its value; false when it is refused.
    bool validatePending() override { return commitCell(); }
    void cancelCell();
    void cancelRow();
    /// Opens the drop-down list of the current cell, if it has one and may be changed.
    void openChoices();

    // Selection

    /// In the order chosen.
    std::vector<int> selectedRows() const;
    bool isSelected(int row) const;
    /// Adds a record to the end of the selection, or takes it out.
    void setSelected(int row, bool selected = true);
    /// Replaces the selection; none clears it.
    void setSelectedRows(const std::vector<int>& rows);
    /// Deletes the selected records, or else the current one, through `hooks.deleteRows`; false when none
    /// went. A new row that was being typed is abandoned. The cursor ends on a record if there is one.
    bool deleteSelection();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void updateEditorGeometries() override;

private:
    class Cursor;

    // Qt's own ways to select would bypass the order of the selection.
    using QTableView::clearSelection;
    using QTableView::selectRow;

    void setUpHeaders();
    void showState();
    void showCursor(bool scroll);
    void setSelectedKeys(std::vector<RowKey> keys);
    void removeKeys(const std::vector<RowKey>& keys);
    bool leaveRow(int& row);
    bool changeCell(int column, const Value& value, const QStringList* choice);
    int shownColumnFrom(int column, int step) const;
    int nearestShownColumn(int column) const;
    bool canChange(int row, int column) const;

    bool handleKey(QKeyEvent& key);
    bool handleCommandKey(const QKeyEvent& key);
    bool handleMoveKey(const QKeyEvent& key);
    bool handleTypingKey(QKeyEvent& key);
    bool claimsKey(const QKeyEvent& key) const;
    bool stepToEditableCell(int step);
    bool canType() const;
    bool openEditor();
    void type(const QString& text);
    void toggleCheck();
    void pressButton();
    void pick(int row, int column, Qt::KeyboardModifiers modifiers);
    void selectRange(int from, int to);

    Prompts& m_prompts;
    GridModel* m_model;
    CellEditor* m_editor;
    Cursor* m_cursor;
    GridMode m_mode = GridMode::ReadOnly;
    int m_column = 0;
    std::vector<RowKey> m_selection;
    /// A hook that decides on a cell, a row or a deletion is running.
    bool m_deciding = false;
    /// The row buffer that a refusal of the cell being checked goes back to.
    GridModel::Changes m_beforeCell;
    std::optional<QPoint> m_pressedAt;
};

} // namespace brivol::ui

/*
 * Moves a cursor over rows held in memory and takes what is typed through two stages, the cell
 * editor and the model's row buffer, before a hook stores it. moveTo() commits the cell or the row
 * it leaves, and leaveRow() finds the wanted row again after hooks have run. While a hook decides,
 * `m_deciding` makes further commits fail, so decisions do not nest. The selection is kept as
 * keys, not row numbers, and showState() brings cursor and selection back in line after the rows
 * have changed.
 */
#include "ui/grid/grid.h"

#include "ui/grid/cell_delegate.h"
#include "ui/grid/cell_editor.h"
#include "ui/grid/choice_popup.h"

#include <QApplication>
#include <QHeaderView>
#include <QScopedValueRollback>
#include <QStyleOptionHeader>

#include <algorithm>

namespace brivol::ui {
namespace {

constexpr int rowHeaderWidth = 22;
constexpr int rowPadding = 6;

/// Column headers whose captions, when their column is too narrow, end in "…" within the margins, which
/// Qt's own elision leaves to the style; the caption is also the header's tool tip.
class ColumnHeader : public QHeaderView {
public:
    explicit ColumnHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
        setSectionsClickable(true);
    }

    /// Qt takes any changed cell for a possible change of the captions, and measures them all again at the
    /// next layout of the rows. The grid's model tells of each change of a caption itself, so a changed cell
    /// concerns only columns sized to their contents.
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QList<int>& roles) override {
        for (int section = 0; section < count(); ++section) {
            if (sectionResizeMode(section) == ResizeToContents)
                return QHeaderView::dataChanged(topLeft, bottomRight, roles);
        }
    }

protected:
    // Takes the caption from the model again, measures the room the style leaves for it, and
    // shortens it to fit. A font given by the model is completed from the header's own, so the
    // text is measured in the font it is drawn in.
    void initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const override {
        QHeaderView::initStyleOptionForIndex(option, logicalIndex);
        const QString caption = model()->headerData(logicalIndex, orientation()).toString();
        QFont font = this->font();
        if (const QVariant styled = model()->headerData(logicalIndex, orientation(), Qt::FontRole);
            styled.canConvert<QFont>())
            font = qvariant_cast<QFont>(styled).resolve(font);
        // Where the style draws the caption in a section of this width.
        QStyleOptionHeader section = *option;
        section.rect = QRect(0, 0, sectionSize(logicalIndex), height());
        int room = style()->subElementRect(QStyle::SE_HeaderLabel, &section, this).width();
        if (!option->icon.isNull())
            room -= style()->pixelMetric(QStyle::PM_SmallIconSize, option, this) +
                    style()->pixelMetric(QStyle::PM_HeaderMargin, option, this);
        option->text = QFontMetrics(font).elidedText(caption, Qt::ElideRight, std::max(room, 0));
    }
};

/// Row headers, whose width the grid fixes. Qt would measure up to 200 rows for their size hint at each
/// layout of the rows after a change, only to keep that width.
class RowHeader : public QHeaderView {
public:
    explicit RowHeader(QWidget* parent) : QHeaderView(Qt::Vertical, parent) { setSectionsClickable(true); }

    // setFixedWidth() makes minimum and maximum equal, which is the sign that no measuring is
    // needed. Until then Qt's own hint applies.
    QSize sizeHint() const override {
        if (minimumWidth() == maximumWidth())
            return {maximumWidth(), defaultSectionSize()};
        return QHeaderView::sizeHint();
    }
};

} // namespace

/// Sends Qt's own moves of the current index through the grid's hooks.
class Grid::Cursor : public QItemSelectionModel {
public:
    explicit Cursor(Grid& grid) : QItemSelectionModel(grid.m_model, &grid), m_grid(grid) {}

    // The flags are ignored, since the grid keeps its own selection. An invalid index is ignored
    // too, so Qt cannot clear the cursor this way.
    void setCurrentIndex(const QModelIndex& index, SelectionFlags) override {
        if (index.isValid())
            m_grid.moveTo(index.row(), index.column());
    }
    // Calls the base class directly. Going through the override would lead back into moveTo(),
    // which itself ends here by way of showCursor().
    void show(const QModelIndex& index) { QItemSelectionModel::setCurrentIndex(index, NoUpdate); }

private:
    Grid& m_grid;
};

// `m_cursor` reads `m_model` from the grid, so the model has to be declared, and thereby built,
// before it.
Grid::Grid(Prompts& prompts, const QLocale& locale, QWidget* parent)
    : QTableView(parent), m_prompts(prompts), m_model(new GridModel(hooks, locale, this)),
      m_editor(new CellEditor(this, viewport())), m_cursor(new Cursor(*this)) {
    setHorizontalHeader(new ColumnHeader(this));
    setVerticalHeader(new RowHeader(this));
    setModel(m_model);
    // Must follow setModel(), which installs a selection model of its own.
    setSelectionModel(m_cursor);
    setItemDelegate(new CellDelegate(*this));
    setEditTriggers(NoEditTriggers);
    setSelectionMode(NoSelection);
    setTabKeyNavigation(false);
    setAutoScroll(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setHorizontalScrollMode(ScrollPerPixel);
    setUpHeaders();
}

void Grid::setUpHeaders() {
    QHeaderView* top = horizontalHeader();
    QHeaderView* side = verticalHeader();
    for (QHeaderView* header : {top, side}) {
        header->setHighlightSections(false);
        header->setMinimumSectionSize(8);
        // Cuts Qt's own selecting by header. It has to come before the connections below: they
        // have the grid as context too, and this call would remove them as well.
        disconnect(header, SIGNAL(sectionPressed(int)), this, nullptr);
        disconnect(header, SIGNAL(sectionEntered(int)), this, nullptr);
    }
    top->setTextElideMode(Qt::ElideRight);
    side->setFixedWidth(rowHeaderWidth);
    setUniformRowHeight(fontMetrics().height() + rowPadding);

    connect(top, &QHeaderView::sectionClicked, this, [this](int column) {
        if (hooks.headerClicked && commitRow())
            hooks.headerClicked(column);
    });
    // Hiding a column reports a width of 0. Skipping that keeps the last real width in the model
    // for when the column is shown again.
    connect(top, &QHeaderView::sectionResized, this, [this](int column, int, int width) {
        if (width > 0 && column < columnCount())
            m_model->setColumnWidth(column, width);
        updateEditorGeometries();
    });
    connect(side, &QHeaderView::sectionResized, this,
            [this](int, int, int height) { setUniformRowHeight(height); });
    connect(side, &QHeaderView::sectionPressed, this,
            [this](int row) { pick(row, m_column, QApplication::keyboardModifiers()); });
    connect(side, &QHeaderView::sectionEntered, this,
            [this](int row) { pick(row, m_column, Qt::ShiftModifier); });
}

int Grid::widthFitting(int pixels, const QString& caption) const {
    return std::max(pixels, QFontMetrics(horizontalHeader()->font()).horizontalAdvance(caption) + 16);
}

void Grid::setColumns(std::vector<GridColumn> columns) {
    cancelRow();
    m_model->setColumns(columns);
    // The column is shown before it is sized, and hidden only afterwards, so that an earlier
    // hidden state does not stand in the way of the new width.
    for (int index = 0; index < columnCount(); ++index) {
        setColumnHidden(index, false);
        setColumnWidth(index, columns[index].width);
        setColumnHidden(index, !columns[index].visible);
    }
    m_column = nearestShownColumn(0);
    showState();
}

void Grid::setMode(GridMode mode) {
    if (std::exchange(m_mode, mode) == mode)
        return;
    cancelRow();
    m_model->setHasBlankRow(mode == GridMode::EditAndAdd);
    showState();
}

int Grid::uniformRowHeight() const {
    return verticalHeader()->defaultSectionSize();
}

void Grid::setUniformRowHeight(int height) {
    verticalHeader()->setDefaultSectionSize(std::max(height, verticalHeader()->minimumSectionSize()));
    updateGeometries();
    viewport()->update();
}

void Grid::load(const Rows& rows, QAnyStringView keyField) {
    load(m_model->recordsFrom(rows, keyField));
}

void Grid::load(std::vector<GridRow> rows) {
    cancelRow();
    m_model->setRecords(std::move(rows));
    // Gives 0 when there is a row and -1 when there is none.
    m_model->setCurrentRow(std::min(0, m_model->rowCount() - 1));
    setSelectedKeys({});
    showState();
    scrollToTop();
}

void Grid::reload(const Rows& rows, QAnyStringView keyField) {
    reload(m_model->recordsFrom(rows, keyField));
}

// Replaces the records but leaves the row buffer, the open editor and the scrolling alone. The
// checks on the old list have to come before setRecords(), which discards it.
void Grid::reload(std::vector<GridRow> rows) {
    const bool keyless = std::ranges::all_of(rows, [](const GridRow& row) { return row.key == 0; });
    // Rows without any key inherit by position the keys of the rows they replace, but only
    // negative ones: old keys -1 and -2 with three new rows give -1, -2 and 0, while an old key 7
    // gives 0.
    for (int row = 0; keyless && row < std::min(recordCount(), int(rows.size())); ++row)
        rows[row].key = std::min<RowKey>(key(row), 0);

    // A changed record that the new list lacks is put back at its old number, or at the end of a
    // shorter list. It goes in as last stored; its changes are still in the row buffer.
    const bool inUse = isRowChanged() && m_model->isRecord(currentRow());
    if (inUse && std::ranges::find(rows, currentKey(), &GridRow::key) == rows.end())
        rows.insert(rows.begin() + std::min(currentRow(), int(rows.size())), records()[currentRow()]);

    // When an empty list gets its first rows, the cursor goes to the first of them, unless
    // something is being typed into the blank row.
    const bool awaitedFirstRecord = recordCount() == 0 && !isRowChanged() && !rows.empty();
    m_model->setRecords(std::move(rows));
    if (awaitedFirstRecord)
        m_model->setCurrentRow(0);
    showState();
}

void Grid::insertRecord(int row, GridRow record) {
    m_model->insertRecord(row, std::move(record));
    showState();
}

void Grid::removeRecords(const std::vector<int>& rows) {
    std::vector<RowKey> keys;
    for (const int row : rows)
        keys.push_back(key(row));
    removeKeys(keys);
}

void Grid::replaceRecords(const std::vector<int>& rows, int at, std::vector<GridRow> records) {
    // The numbers are turned into keys before anything changes, as they would no longer fit once
    // rows move. A current row that goes takes its unstored changes with it.
    std::vector<RowKey> keys;
    for (const int row : rows)
        keys.push_back(key(row));
    if (std::ranges::find(keys, currentKey()) != keys.end())
        cancelRow();
    m_model->replaceRecords(keys, at, std::move(records));
    showState();
}

void Grid::removeKeys(const std::vector<RowKey>& keys) {
    if (std::ranges::find(keys, currentKey()) != keys.end())
        cancelRow();
    m_model->removeRecords(keys);
    showState();
}

void Grid::setStoredValue(int row, int column, Value value) {
    m_model->setStoredValue(row, column, std::move(value));
}

/// Qt forgets the current index and the selection whenever the rows are rearranged.
void Grid::showState() {
    // Lays the rows out at once, so that the editor is placed by the new positions and not the
    // old.
    executeDelayedItemsLayout();
    showCursor(false);
    std::vector<RowKey> kept = m_selection;
    // Keys whose records are gone leave the selection, which runs `selectionChanged` only if there
    // were such keys.
    std::erase_if(kept, [this](RowKey key) { return rowOf(key) < 0; });
    setSelectedKeys(std::move(kept));
}

void Grid::showCursor(bool scroll) {
    const QModelIndex index = m_model->index(currentRow(), m_column);
    m_cursor->show(index);
    if (scroll)
        scrollTo(index);
    // Accents arrive through the input method, which Qt turns off for cells that it does not edit itself.
    setAttribute(Qt::WA_InputMethodEnabled, m_mode != GridMode::ReadOnly);
    updateEditorGeometries();
}

QString Grid::currentText() const {
    return isEditing() ? m_editor->text() : text(currentRow(), m_column);
}

void Grid::passOver(std::vector<int> columns, int next) {
    // With columns {2} and next 3, a move from 1 to 2 runs this hook, which moves to 3. That runs
    // it once more, and as 3 is not in the list, it ends there.
    hooks.moved = [this, columns, next](int, int) {
        if (std::ranges::find(columns, currentColumn()) != columns.end())
            moveToColumn(next);
    };
    hooks.clicked = [this, columns, next](int, int clicked) {
        if (std::ranges::find(columns, clicked) != columns.end())
            moveToColumn(next);
    };
}

bool Grid::moveTo(int row, int column) {
    if (currentRow() < 0 || columnCount() == 0)
        return false;
    const int previousRow = currentRow();
    const int previousColumn = m_column;
    const RowKey previousKey = currentKey();
    column = nearestShownColumn(column);

    // Within the same row only the cell is committed, and the changes stay in the buffer.
    // leaveRow() takes `row` by reference and may change it.
    if (row != previousRow) {
        if (!leaveRow(row))
            return false;
        m_model->setCurrentRow(row);
    } else if (column != previousColumn && isEditing() && !commitCell()) {
        return false;
    }
    m_column = column;
    showCursor(true);
    // The key is compared as well, because storing or rearranging can put another record at the
    // same number.
    if (hooks.moved &&
        (currentRow() != previousRow || currentKey() != previousKey || column != previousColumn))
        hooks.moved(previousRow, previousColumn);
    return true;
}

/// The hooks may rearrange the list, so `row` is updated to where the wanted row is afterwards.
bool Grid::leaveRow(int& row) {
    const RowKey wanted = key(row);
    const bool beyondRecords = row >= recordCount();
    const auto locate = [&] {
        const int last = m_model->rowCount() - 1;
        const int found = beyondRecords ? last : rowOf(wanted);
        row = found >= 0 ? found : std::min(std::max(row, 0), last);
    };

    if (!commitRow())
        return false;
    locate();
    if (row != currentRow() && hooks.leavingRow && !hooks.leavingRow(row))
        return false;
    locate();
    // Changes that a hook has made since must not travel to another row.
    return row == currentRow() || !isRowChanged();
}

/// The first column shown from `column` on, in the direction of `step`; -1 when there is none.
int Grid::shownColumnFrom(int column, int step) const {
    for (; column >= 0 && column < columnCount(); column += step) {
        if (!isColumnHidden(column))
            return column;
    }
    return -1;
}

// Looks to the right first, then to the left. With columns 3 and 4 of five hidden, 9 becomes 4,
// nothing is found to the right, and the result is 2. It is 0 when no column is shown.
int Grid::nearestShownColumn(int column) const {
    column = std::max(0, std::min(column, columnCount() - 1));
    const int after = shownColumnFrom(column, 1);
    return after >= 0 ? after : std::max(0, shownColumnFrom(column, -1));
}

bool Grid::canChange(int row, int index) const {
    return m_mode != GridMode::ReadOnly && m_model->hasIndex(row, index) && column(index).editable &&
           !isColumnHidden(index) && (!hooks.canEdit || hooks.canEdit(row, index));
}

bool Grid::isEditing() const {
    // isHidden() tells whether the editor itself was hidden, so typing still counts as open while
    // the grid's window is not visible.
    return !m_editor->isHidden();
}

void Grid::setCell(int column, const Value& value) {
    if (column == m_column)
        cancelCell();
    m_model->change(column, value);
}

bool Grid::enterCell(int column, const Value& value) {
    return changeCell(column, value, nullptr);
}

// Puts the value into the buffer first, so that `checkCell` sees the row as it would become. An
// equal value skips `checkCell` and `cellChanged`, but a choice still reports its whole row to
// `chosen`, since its other strings may differ.
bool Grid::changeCell(int index, const Value& value, const QStringList* choice) {
    if (m_deciding || currentRow() < 0)
        return false;
    const Value old = cell(index);
    const bool differs = value.orNull() != old.orNull();
    // A member and not a local, so that cancelRow(), called by the hook, can empty it. A refusal
    // then restores an empty buffer instead of the dropped changes.
    m_beforeCell = m_model->changes();
    setCell(index, value);

    if (differs && hooks.checkCell) {
        const QScopedValueRollback deciding(m_deciding, true);
        if (!hooks.checkCell(index, old)) {
            m_model->setChanges(m_beforeCell);
            return false;
        }
    }
    if (choice && column(index).chosen)
        column(index).chosen(*choice);
    if (differs && hooks.cellChanged)
        hooks.cellChanged(index);
    return true;
}

bool Grid::commitCell() {
    if (m_deciding)
        return false;
    if (!isEditing())
        return true;
    // Unchanged text ends the typing without being parsed, so a value is not rewritten from its
    // displayed form and no hook runs.
    if (m_editor->text() == text(currentRow(), m_column)) {
        cancelCell();
        return true;
    }
    // Text that cannot be parsed beeps and leaves the editor open with what was typed.
    const std::optional<Value> typed = m_model->parse(m_column, m_editor->text());
    if (!typed)
        m_prompts.beep();
    return typed && enterCell(m_column, *typed);
}

bool Grid::commitRow() {
    if (!commitCell())
        return false;
    if (m_model->changes().empty())
        return true;

    // The hook gets this copy and may set its key, which acceptChanges() then takes over. If it
    // refuses, the buffer stays as it is.
    RowChange change = m_model->pendingChange();
    if (hooks.storeRow) {
        const QScopedValueRollback deciding(m_deciding, true);
        if (!hooks.storeRow(change))
            return false;
    }
    // A hook may return true after emptying the buffer with cancelRow(). Nothing was stored then,
    // so `rowStored` does not run.
    const bool dropped = m_model->changes().empty();
    m_model->acceptChanges(change.key);
    showState();
    if (!dropped && hooks.rowStored)
        hooks.rowStored();
    return true;
}

void Grid::cancelCell() {
    // Hiding is enough: typed text reaches the buffer only through commitCell(), which does
    // nothing while the editor is hidden.
    m_editor->hide();
}

void Grid::cancelRow() {
    cancelCell();
    m_beforeCell.clear();
    m_model->setChanges({});
}

void Grid::openChoices() {
    if (m_deciding || !canChange(currentRow(), m_column) || !column(m_column).choices)
        return;
    const GridChoices choices = column(m_column).choices();
    auto* popup = new ChoicePopup(
        choices, currentText(),
        [this, key = currentKey(), index = m_column](const QStringList& choice) {
            // The list may have been reloaded without the row while the pop-up was open.
            if (key != currentKey() || index != m_column)
                return;
            // The first string of the row is the cell's value; `chosen` gets the whole row.
            if (const std::optional<Value> value = m_model->parse(index, choice.value(0)))
                changeCell(index, *value, &choice);
        },
        this);
    const QRect cell = visualRect(currentIndex());
    popup->showBelow({viewport()->mapToGlobal(cell.topLeft()), cell.size()});
}

std::vector<int> Grid::selectedRows() const {
    std::vector<int> rows;
    for (const RowKey key : m_selection)
        rows.push_back(rowOf(key));
    return rows;
}

bool Grid::isSelected(int row) const {
    return std::ranges::find(m_selection, key(row)) != m_selection.end();
}

void Grid::setSelected(int row, bool selected) {
    if (!m_model->isRecord(row) || isSelected(row) == selected)
        return;
    std::vector<RowKey> keys = m_selection;
    if (selected)
        keys.push_back(key(row));
    else
        std::erase(keys, key(row));
    setSelectedKeys(std::move(keys));
}

void Grid::setSelectedRows(const std::vector<int>& rows) {
    std::vector<RowKey> keys;
    // Marks rows already taken, so a repeated number counts once, at its first place: {4, 2, 4}
    // selects 4, then 2.
    std::vector<bool> taken(recordCount());
    for (const int row : rows) {
        if (m_model->isRecord(row) && !taken[row]) {
            taken[row] = true;
            keys.push_back(key(row));
        }
    }
    setSelectedKeys(std::move(keys));
}

void Grid::setSelectedKeys(std::vector<RowKey> keys) {
    // Order counts: the same keys in another order are a change. The hook runs last, when the new
    // selection can already be read.
    const bool changed = keys != m_selection;
    m_selection = std::move(keys);
    viewport()->update();
    if (changed && hooks.selectionChanged)
        hooks.selectionChanged();
}

bool Grid::deleteSelection() {
    if (m_deciding || !hooks.deleteRows)
        return false;
    if (isOnNewRow())
        cancelRow();
    // A row that stays must not lose what was typed into it.
    if (!m_selection.empty() && !isSelected(currentRow()) && !commitRow())
        return false;

    std::vector<GridRow> rows;
    // The row numbers are read only after commitRow(), which may have rearranged the list. The
    // blank row is not a record and is left out.
    for (const int row : m_selection.empty() ? std::vector{currentRow()} : selectedRows()) {
        if (m_model->isRecord(row))
            rows.push_back(records()[row]);
    }
    // `rows` is tested again after the hook, because only what it still holds is removed below.
    // `m_deciding` is released before the removal starts.
    if (const QScopedValueRollback deciding(m_deciding, true);
        rows.empty() || !hooks.deleteRows(rows) || rows.empty())
        return false;

    std::vector<RowKey> keys;
    for (const GridRow& row : rows)
        keys.push_back(row.key);
    removeKeys(keys);
    // If the removal leaves the cursor on the blank row, it goes back to the last record.
    if (isOnNewRow() && recordCount() > 0)
        m_model->setCurrentRow(recordCount() - 1);
    showCursor(true);
    setSelectedKeys({});
    if (hooks.rowsDeleted)
        hooks.rowsDeleted();
    return true;
}

} // namespace brivol::ui

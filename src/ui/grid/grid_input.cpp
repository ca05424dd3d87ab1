// How a Grid answers the keyboard, the mouse and the focus.

#include "ui/grid/cell_delegate.h"
#include "ui/grid/cell_editor.h"
#include "ui/grid/grid.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>

namespace brivol::ui {
namespace {

// Ctrl alone or Alt alone makes a key a command, while both together or neither leave it a
// character. The category test turns away Backspace, Tab, Enter and Escape, whose key text is a
// control character.
bool isCharacter(const QKeyEvent& key) {
    // AltGr arrives as Ctrl and Alt together on some systems.
    const bool command =
        key.modifiers().testFlag(Qt::ControlModifier) != key.modifiers().testFlag(Qt::AltModifier);
    return !command && !key.text().isEmpty() && key.text().front().category() != QChar::Other_Control;
}

bool isBetweenControls(const QFocusEvent& event) {
    return event.reason() != Qt::ActiveWindowFocusReason && event.reason() != Qt::PopupFocusReason &&
           event.reason() != Qt::MenuBarFocusReason;
}

} // namespace

// Accepting a ShortcutOverride makes Qt send the key on as an ordinary KeyPress instead of firing
// a shortcut of the window. A key that is not taken goes to QTableView::event(), which moves the
// focus for Tab and passes other keys to keyPressEvent().
bool Grid::event(QEvent* event) {
    // Keys are taken here because Tab never gets as far as keyPressEvent().
    const bool taken =
        (event->type() == QEvent::KeyPress && isEnabled() && handleKey(*static_cast<QKeyEvent*>(event))) ||
        (event->type() == QEvent::ShortcutOverride && claimsKey(*static_cast<QKeyEvent*>(event)));
    if (!taken)
        return QTableView::event(event);
    event->accept();
    return true;
}

void Grid::keyPressEvent(QKeyEvent* event) {
    // Ignored, so that the key travels on to the parent and the table view's own navigation and
    // search by typing do not run beside handleKey().
    event->ignore();
}

/// The keys that the window's shortcuts must leave to an edit in progress. A paste types into the cell, as
/// a character would, so it is the grid's wherever typing is.
bool Grid::claimsKey(const QKeyEvent& key) const {
    // With no change to undo, Escape is left to the window, for example to close a dialog.
    if (key.key() == Qt::Key_Escape)
        return isRowChanged();
    if (key.matches(QKeySequence::Paste) && m_model->hasIndex(currentRow(), m_column) && canType())
        return true;
    return isEditing() && (isCharacter(key) || key.key() == Qt::Key_Delete ||
                           key.key() == Qt::Key_Backspace || key.matches(QKeySequence::Copy) ||
                           key.matches(QKeySequence::Cut) || key.matches(QKeySequence::Paste));
}

bool Grid::handleKey(QKeyEvent& key) {
    // While a decision is pending the key is swallowed before the hook sees it. The hook may
    // reload the grid or move the cursor, so the current cell is looked up after it has run.
    if (m_deciding || (hooks.keyPressed && hooks.keyPressed(key)))
        return true;
    if (!m_model->hasIndex(currentRow(), m_column))
        return false;
    // The order matters: Alt+Down must open the list before Down can move, Space must turn a check
    // before it counts as a character, and Delete on a selected row must delete rows before it can
    // empty a cell.
    return handleCommandKey(key) || handleMoveKey(key) || handleTypingKey(key);
}

bool Grid::handleCommandKey(const QKeyEvent& key) {
    const bool alt = key.modifiers().testFlag(Qt::AltModifier);
    const int code = key.key();
    // Escape works in two steps: the first press gives up the open editor, the next one the
    // changes of the whole row.
    if (code == Qt::Key_Escape && isEditing()) {
        cancelCell();
    } else if (code == Qt::Key_Escape && isRowChanged()) {
        cancelRow();
    } else if (code == Qt::Key_F2 && canType()) {
        openEditor();
        m_editor->end(false);
    } else if ((code == Qt::Key_F4 && !key.modifiers()) || (code == Qt::Key_Down && alt)) {
        pressButton();
    } else if (code == Qt::Key_Space && column(m_column).kind == CellKind::Check) {
        toggleCheck();
    } else if (code == Qt::Key_Delete && !isEditing() && isSelected(currentRow())) {
        // Not reached for a row that is not selected or while a cell is being edited. Delete then
        // falls through to handleTypingKey(), which erases text instead.
        deleteSelection();
    } else if (key.matches(QKeySequence::Copy) && !isEditing()) {
        QApplication::clipboard()->setText(currentText());
    } else {
        return false;
    }
    return true;
}

bool Grid::handleMoveKey(const QKeyEvent& key) {
    const bool control = key.modifiers().testFlag(Qt::ControlModifier);
    const bool shift = key.modifiers().testFlag(Qt::ShiftModifier);
    const int row = currentRow();
    // One row less than fits, so that a row of the old page stays in sight, and at least one so
    // that the key moves at all. A viewport of 300 pixels with rows of 20 gives 300 / 20 - 1 = 14.
    const int page = std::max(1, viewport()->height() / uniformRowHeight() - 1);
    // Reports the key as handled even when the move is refused, or the parent would act on it too.
    // The target is not clamped here: Up on row 0 asks for row -1.
    const auto goToRow = [&](int target) {
        if (shift)
            pick(target, m_column, Qt::ShiftModifier);
        else
            moveToRow(target);
        return true;
    };
    // During an edit, an arrow leaves the cell only without Shift or Ctrl and with the caret at
    // that edge. Otherwise false lets handleTypingKey() give the key to the editor. With no shown
    // column further on, the key is still used up.
    const auto goSideways = [&](int step) {
        if (isEditing() && (shift || control || !m_editor->isAtEdge(step)))
            return false;
        if (const int target = shownColumnFrom(m_column + step, step); target >= 0)
            moveToColumn(target);
        return true;
    };
    // Ctrl goes to the end row in the same column, and with Shift as well extends the selection
    // there; without Ctrl the cursor stays in its row. An open editor keeps Home and End for its
    // caret.
    const auto goToEnd = [&](int endRow, int endColumn) {
        if (isEditing())
            return false;
        if (control)
            return goToRow(endRow);
        moveToColumn(endColumn);
        return true;
    };

    switch (key.key()) {
    case Qt::Key_Up: return goToRow(row - 1);
    case Qt::Key_Down: return goToRow(row + 1);
    case Qt::Key_PageUp: return goToRow(row - page);
    case Qt::Key_PageDown: return goToRow(row + page);
    case Qt::Key_Left: return goSideways(-1);
    case Qt::Key_Right: return goSideways(1);
    case Qt::Key_Home: return goToEnd(0, 0);
    // Counts records, so Ctrl+End stops at the last record and not on the blank row after it.
    case Qt::Key_End: return goToEnd(recordCount() - 1, columnCount() - 1);
    // False lets the base class move the focus out of the grid, which is how Tab leaves after the
    // last editable cell.
    case Qt::Key_Tab: return !control && stepToEditableCell(shift ? -1 : 1);
    case Qt::Key_Backtab: return !control && stepToEditableCell(-1);
    case Qt::Key_Return:
    // When there is nowhere to step, a read-only grid passes Enter on, so that a dialog's default
    // button can still react. In other modes the key ends here.
    case Qt::Key_Enter: return stepToEditableCell(shift ? -1 : 1) || m_mode != GridMode::ReadOnly;
    default: return false;
    }
}

/// False when there is no cell to go to and nothing holds the cursor back.
bool Grid::stepToEditableCell(int step) {
    // Taken before commitCell(), whose hooks may move the cursor or store the row. A new row gets
    // a key when it is stored, so a changed key counts as a move by a hook only if the row was not
    // new.
    const bool wasOnNewRow = isOnNewRow();
    const RowKey fromKey = currentKey();
    const int fromColumn = m_column;
    // A hook that has placed the cursor knows better where the user goes on.
    if (!commitCell() || m_column != fromColumn || (currentKey() != fromKey && !wasOnNewRow))
        return true;

    // Tries the cells from `column` to the end of the row in the direction of `step`, and reports
    // whether one could be changed, not whether moveTo() got there.
    const auto moveWithin = [&](int row, int column) {
        for (; column >= 0 && column < columnCount(); column += step) {
            if (canChange(row, column)) {
                moveTo(row, column);
                return true;
            }
        }
        return false;
    };
    // The rest of the row comes first, and the row is committed only when that has no editable
    // cell. With five columns and the cursor in column 2, Tab tries 3 and 4, commits, then tries 0
    // to 4 of the next row. A refused commit yields true, so the focus stays in the grid.
    // currentRow() is read again after the commit, which may have moved it.
    return moveWithin(currentRow(), m_column + step) || !commitRow() ||
           moveWithin(currentRow() + step, step > 0 ? 0 : columnCount() - 1);
}

bool Grid::handleTypingKey(QKeyEvent& key) {
    if (isCharacter(key) || key.matches(QKeySequence::Paste)) {
        if (!canType())
            return false;
        // Trimmed, because text copied from a table or a document often ends in a line break. An
        // empty clipboard uses up the key but changes nothing, as type() returns at once.
        type(isCharacter(key) ? key.text() : QApplication::clipboard()->text().trimmed());
        return true;
    }
    // Tab is withheld from the editor so that it can still move the focus when
    // stepToEditableCell() has found no cell.
    if (isEditing())
        return key.key() != Qt::Key_Tab && key.key() != Qt::Key_Backtab && m_editor->edit(key);

    const bool erases = key.key() == Qt::Key_Delete || key.key() == Qt::Key_Backspace;
    if (!erases || !canChange(currentRow(), m_column) || column(m_column).kind == CellKind::Check)
        return false;
    // Where typing is allowed, the emptied editor stays open and the cell is not committed yet. A
    // column that is filled from its list alone has no editor, so the empty value is entered
    // directly.
    if (openEditor())
        m_editor->clear();
    else
        enterCell(m_column, {});
    return true;
}

bool Grid::canType() const {
    return !m_deciding && canChange(currentRow(), m_column) && column(m_column).kind != CellKind::Check &&
           !column(m_column).choiceOnly;
}

// Returns whether an editor is open afterwards, be it a new one or one that was open already,
// whose text is left alone.
bool Grid::openEditor() {
    if (!isEditing() && canType()) {
        m_editor->open(column(m_column), currentText());
        showCursor(true);
    }
    return isEditing();
}

void Grid::type(const QString& text) {
    const bool wasEditing = isEditing();
    if (text.isEmpty() || !openEditor())
        return;
    if (!m_editor->type(column(m_column), text))
        m_prompts.beep();
    // An editor opened just for this text is closed again when nothing of it was accepted, so a
    // refused character does not leave the cell in editing.
    if (!wasEditing && !m_editor->isModified())
        cancelCell();
}

void Grid::inputMethodEvent(QInputMethodEvent* event) {
    // As a key, so that `keyPressed` sees an accented letter like any other.
    if (!event->commitString().isEmpty()) {
        // The key code is unknown, so handleKey() can go by the text alone. Text still being
        // composed is not shown in the cell; it arrives once it is committed.
        QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, event->commitString());
        handleKey(key);
    }
    event->accept();
}

QVariant Grid::inputMethodQuery(Qt::InputMethodQuery query) const {
    // On even while no editor is open, as the first committed text is what opens it.
    if (query == Qt::ImEnabled)
        return m_mode != GridMode::ReadOnly;
    return QTableView::inputMethodQuery(query);
}

void Grid::toggleCheck() {
    if (canChange(currentRow(), m_column))
        enterCell(m_column, !cell(m_column).toBool());
}

void Grid::pressButton() {
    // A copy, as the button may well replace the columns.
    const std::function<void()> button = column(m_column).button;
    // A button takes precedence over a list and runs only once the cell is committed. The list
    // opens without a commit.
    if (!button)
        openChoices();
    else if (commitCell())
        button();
}

void Grid::updateEditorGeometries() {
    QTableView::updateEditorGeometries();
    if (!isEditing())
        return;
    // The editor ends one pixel before the button, which stays visible and clickable: a button
    // that starts at x = 180 gives the editor a right edge of 179.
    QRect area = visualRect(m_model->index(currentRow(), m_column));
    if (column(m_column).button || column(m_column).choices)
        area.setRight(CellDelegate::buttonRect(area).left() - 1);
    m_editor->setGeometry(area);
}

void Grid::focusInEvent(QFocusEvent* event) {
    QTableView::focusInEvent(event);
    showCursor(false);
    m_editor->showCaret(true);
    if (isBetweenControls(*event) && !m_deciding && hooks.focusEntered)
        hooks.focusEntered();
}

void Grid::focusOutEvent(QFocusEvent* event) {
    QTableView::focusOutEvent(event);
    m_editor->showCaret(false);
    // By now Qt already names the widget that gains the focus. A prompt is a window of its own, so
    // opening one does not commit the row.
    const QWidget* next = QApplication::focusWidget();
    if (!isBetweenControls(*event) || m_deciding || !next || next->window() != window())
        return;
    // The result is not used: `focusLeft` runs even when the row could not be committed, since the
    // focus has already gone.
    commitRow();
    if (hooks.focusLeft)
        hooks.focusLeft();
}

/// Moves to a row and selects it: alone, besides the others (Ctrl), or with all since the first (Shift).
void Grid::pick(int row, int column, Qt::KeyboardModifiers modifiers) {
    // Kept as a key, because moveTo() may commit and reload, after which row numbers can mean
    // other records. If the anchor's record has gone by then, only the current row gets selected.
    const RowKey anchor = m_selection.empty() ? currentKey() : m_selection.front();
    if (!moveTo(row, column))
        return;
    if (modifiers.testFlag(Qt::ControlModifier) && !modifiers.testFlag(Qt::ShiftModifier))
        setSelected(currentRow(), !isSelected(currentRow()));
    else if (modifiers.testFlag(Qt::ShiftModifier) && rowOf(anchor) >= 0)
        selectRange(rowOf(anchor), currentRow());
    else
        setSelectedRows({currentRow()});
}

void Grid::selectRange(int from, int to) {
    // Built outwards from the anchor, which so stays at the front, where pick() looks for it: from
    // 5 to 3 gives 5, 4, 3.
    std::vector<int> rows{from};
    while (rows.back() != to)
        rows.push_back(rows.back() + (to > from ? 1 : -1));
    setSelectedRows(rows);
}

void Grid::mousePressEvent(QMouseEvent* event) {
    // Cleared first, so that a press that returns early can become neither a click nor a drag.
    m_pressedAt.reset();
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid()) {
        commitRow();
        return;
    }
    if (event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier)) {
        pick(index.row(), index.column(), event->modifiers());
        return;
    }

    // The place, the key and whether the cell was current are read before moveTo(), which may run
    // hooks that reload or reorder the rows.
    const QRect area = visualRect(index);
    const RowKey pressedKey = key(index.row());
    const bool wasCurrent = index == currentIndex();
    if (!moveTo(index.row(), index.column()))
        return;
    // A press on a selected row keeps the selection, so that several rows can be dragged together.
    if (!isSelected(currentRow()))
        setSelectedKeys({});
    // After a reload another record may lie under the pointer. The press must not act on it, so
    // both key and column have to match.
    if (event->button() != Qt::LeftButton || currentKey() != pressedKey || m_column != index.column())
        return;

    const GridColumn& pressed = column(m_column);
    // A button works on the first press, a list's arrow only if the cell was current before it.
    const bool hasButton = pressed.button || (pressed.choices && wasCurrent);
    if (hasButton && CellDelegate::buttonRect(area).contains(event->pos())) {
        pressButton();
        return;
    }
    m_pressedAt = event->pos();
    if (pressed.kind == CellKind::Check && CellDelegate::checkRect(area).contains(event->pos()))
        toggleCheck();
}

void Grid::mouseMoveEvent(QMouseEvent* event) {
    if (!m_pressedAt || !event->buttons().testFlag(Qt::LeftButton) || !hooks.dragged ||
        !isSelected(currentRow()) ||
        (event->pos() - *m_pressedAt).manhattanLength() < QApplication::startDragDistance())
        return;
    // Cleared before the hook runs, so one press starts one drag and its release is not reported
    // as a click.
    m_pressedAt.reset();
    hooks.dragged();
}

void Grid::mouseReleaseEvent(QMouseEvent* event) {
    const bool pressed = std::exchange(m_pressedAt, std::nullopt).has_value();
    // A click counts only if the pointer is released over the cell that is still current.
    if (pressed && hooks.clicked && indexAt(event->pos()) == currentIndex())
        hooks.clicked(currentRow(), m_column);
}

void Grid::mouseDoubleClickEvent(QMouseEvent* event) {
    const QModelIndex index = indexAt(event->pos());
    // The row differs when the first press could not leave the old one, and then the double click
    // is void.
    if (event->button() != Qt::LeftButton || !index.isValid() || index.row() != currentRow())
        return;
    const GridColumn& pressed = column(index.column());
    // Qt sends a double click in place of the second press, so a quick second press on the arrow
    // is handed on as a press.
    if (pressed.choices && CellDelegate::buttonRect(visualRect(index)).contains(event->pos()))
        mousePressEvent(event);
    else if (hooks.doubleClicked)
        hooks.doubleClicked(index.row(), index.column());
    else if (index.column() == m_column && !openEditor())
        openChoices();
}

} // namespace brivol::ui

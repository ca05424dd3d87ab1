// Where the entry list may be typed into, and how its keys, cursor and focus work with the judging desk.

#include "organizer/windows/entry_list.h"
#include "scoring/acceptance.h"
#include "ui/keys.h"

#include <QKeyEvent>

namespace brivol::organizer {
namespace {

// Backspace and similar keys carry control characters as text, which are not printable; hence the
// separate erases().
bool isCharacter(const QKeyEvent& key) {
    return !key.text().isEmpty() && key.text().front().isPrint();
}

bool erases(const QKeyEvent& key) {
    return key.key() == Qt::Key_Delete || key.key() == Qt::Key_Backspace;
}

// Relies on Qt numbering its keys from Home to PageDown in one run, with the arrows between them.
bool movesCursor(const QKeyEvent& key) {
    return key.key() >= Qt::Key_Home && key.key() <= Qt::Key_PageDown;
}

} // namespace

/// Scores are typed into the list only where the desk cannot take them.
bool EntryList::takesScores() const {
    return m_scoreLayout ? !m_desk.showsSheet() : !scoring::takesMarks(m_station.state());
}

// An empty cell is not protected, so a first score can still be entered.
bool EntryList::isProtected(int row, int column) const {
    return m_options.NoModificarNotes && !value(row, column).isEmpty();
}

// A row must have a name before its other columns open. Score columns then depend on the desk, the
// apparatus served and the protection; the remaining columns on the right to edit entries.
bool EntryList::canEdit(int row, int column) const {
    if (column != NameColumn && value(row, NameColumn).isEmpty())
        return false;
    if (const std::optional<Apparatus> apparatus = apparatusOfColumn(column))
        return takesScores() && m_options.serves(*apparatus) && !isProtected(row, column);
    return m_options.editsEntries();
}

// Returns true when the key has been dealt with here. The direction is noted first, for moved() to
// use when the cursor arrives.
bool EntryList::keyPressed(const QKeyEvent& key) {
    m_movingLeft = key.key() == Qt::Key_Left;
    if (ui::isEnter(key)) {
        enterPressed(key.modifiers().testFlag(Qt::ShiftModifier));
        return true;
    }
    // The number box gets the focus only when the row could be stored; otherwise the user stays on
    // it.
    if (key.text() == "+") {
        if (commitRow())
            m_desk.focusNumberBox();
        return true;
    }
    if (key.text() == "'")
        return true;
    if (isEditing())
        return false;

    const bool onScore = apparatusOfColumn(currentColumn()).has_value();
    // Under the desk, a stray key must not put another gymnast on it.
    if (m_scoreLayout && movesCursor(key))
        return onScore || selectedRows().empty();
    // Outside the score columns, erasing keys are held back where entries may not be edited.
    return onScore ? keyInScoreColumn(key) : erases(key) && !m_options.editsEntries();
}

// The order matters: the protected score is refused before it is asked whether the list or the
// desk takes scores.
bool EntryList::keyInScoreColumn(const QKeyEvent& key) {
    if (key.key() == Qt::Key_Delete && m_scoreLayout)
        return true;
    if (!isCharacter(key) && !erases(key))
        return false;
    if (isProtected(currentRow(), currentColumn())) {
        scoring::refuseProtectedScore(m_station);
        return true;
    }
    if (takesScores() || key.key() == Qt::Key_Delete)
        return false;

    m_station.prompts().beep();
    // The text cannot be empty here: Delete has left above, and what is neither Backspace nor a
    // character has too. A letter gets just the beep; a digit or Backspace leads to the desk.
    if (key.key() != Qt::Key_Backspace && !key.text().front().isDigit())
        return true;
    if (m_scoreLayout)
        m_desk.focusMarks();
    else
        emit deskWanted();
    return true;
}

void EntryList::enterPressed(bool backwards) {
    const int column = currentColumn();
    bool isCode = false;
    // The whole text must be a number: "12" is a code, "12a" is a name. This is tested before
    // commitCell(), which would otherwise take the code as the name.
    const int code = currentText().toInt(&isCode);
    if (column == NameColumn && isCode && m_options.editsEntries())
        fillFromCode(code);
    else if (!commitCell())
        return;
    else if (apparatusOfColumn(column))
        moveToColumn(column + 1);
    else if (column == TotalColumn)
        moveToColumn(FirstScoreColumn);
    else if (!m_scoreLayout)
        stepThroughSelection(backwards ? -1 : 1);
}

// The typed code is dropped first, so that it does not end up in the entry. If the editor cannot
// fill the entry, the whole row is cancelled.
void EntryList::fillFromCode(int code) {
    cancelCell();
    Row entry = currentEntry();
    if (!m_editor.fillFromCode(entry, code)) {
        cancelRow();
        return;
    }
    takeEntry(entry);
    moveToRow(currentRow() + 1);
}

// Looks at each row once, round the end of the list, and last at the current one. With five rows,
// going forward from row 4 gives (4 + 5 + 1) % 5 = 0, and back from row 0 gives (0 + 5 - 1) % 5 =
// 4. Adding `count` keeps the sum from going negative.
void EntryList::stepThroughSelection(int step) {
    const int count = recordCount();
    for (int distance = 1; m_selection.isActive() && distance <= count; ++distance) {
        const int row = (currentRow() + count + step * distance) % count;
        if (meetsCriterion(row)) {
            moveTo(row, NameColumn);
            return;
        }
    }
}

/// `column`, or where the cursor goes on to when that is an apparatus which this computer does not serve.
int EntryList::usableColumn(int column, bool leftwards) const {
    const auto usable = [this](int candidate) {
        const std::optional<Apparatus> apparatus = apparatusOfColumn(candidate);
        return !isColumnHidden(candidate) && (!apparatus || m_options.serves(*apparatus));
    };
    // Leftwards the search ends at the name column at the latest, without wrapping.
    if (leftwards) {
        while (column > NameColumn && !usable(column))
            --column;
        return column;
    }
    // Rightwards it wraps from the last score column to the first. The number of tries is bounded,
    // so when no apparatus is usable the cursor ends on the total.
    for (std::size_t tried = 0; tried < allApparatus.size(); ++tried) {
        if (usable(column))
            return column;
        column = column + 1 == TotalColumn ? FirstScoreColumn : column + 1;
    }
    return TotalColumn;
}

// The direction is used up even for a move by the program, so it cannot affect a later one.
void EntryList::moved(int previousRow, int) {
    const bool leftwards = std::exchange(m_movingLeft, false);
    if (m_placing)
        return;
    place(currentRow(), cell(NameColumn).isEmpty() ? NameColumn : usableColumn(currentColumn(), leftwards));
    // Moving between plain columns of one row tells the desk nothing, and while marks are pending
    // the desk keeps its gymnast.
    if ((currentRow() != previousRow || apparatusOfColumn(currentColumn())) && !m_desk.NotaPendent())
        presentCurrent();
}

// Key 0 is a row that is not a stored entry. Outside the score columns the desk is given the
// number without an apparatus.
void EntryList::presentCurrent() {
    if (currentKey() == 0)
        return;
    m_station.state().PosicioLlistat = currentRow();
    m_desk.entryChosen(cell(NumberColumn).toInt(), apparatusOfColumn(currentColumn()));
}

// Pending marks come first; the focus is handed back to the desk only when there are none.
void EntryList::focusEntered() {
    if (m_placing)
        return;
    if (m_desk.NotaPendent())
        m_desk.AceptarNota(true);
    else if (m_scoreLayout && m_desk.showsSheet() && (m_options.PasarOrdrePas || m_options.NoModificarNotes))
        m_desk.focusMarks();
}

} // namespace brivol::organizer

#include "ui/grid/cell_editor.h"

#include <QKeyEvent>

namespace brivol::ui {
namespace {

QChar accepted(const GridColumn& column, QChar typed, const QString& text) {
    if (typed.category() == QChar::Other_Control)
        typed = u' ';
    if (column.filter)
        typed = column.filter(typed, text);
    if (typed == droppedQuietly)
        return typed;
    const bool full = column.maxLength > 0 && text.size() >= column.maxLength;
    const bool wrongKind = column.kind == CellKind::Integer && (typed < u'0' || typed > u'9');
    return full || wrongKind ? QChar() : typed;
}

} // namespace

CellEditor::CellEditor(QWidget* grid, QWidget* viewport) : QLineEdit(viewport) {
    // In this order: a widget hands its focus policy on to its proxy.
    setFocusPolicy(Qt::NoFocus);
    setFocusProxy(grid);
    // Both would put text in without the column's filter.
    setContextMenuPolicy(Qt::PreventContextMenu);
    setAcceptDrops(false);
    hide();
}

void CellEditor::open(const GridColumn& column, const QString& text) {
    setAlignment(column.alignment | Qt::AlignVCenter);
    setText(text);
    selectAll();
    show();
}

bool CellEditor::type(const GridColumn& column, const QString& characters) {
    bool tookAll = true;
    for (const QChar character : characters) {
        const QString kept = hasSelectedText() ? text().remove(selectionStart(), selectionLength()) : text();
        const QChar taken = accepted(column, character, kept);
        if (taken.isNull())
            tookAll = false;
        else if (taken != droppedQuietly)
            insert(taken);
    }
    return tookAll;
}

bool CellEditor::edit(QKeyEvent& key) {
    // A text box would type the letter of an Alt shortcut.
    if (key.modifiers().testFlag(Qt::AltModifier))
        return false;
    keyPressEvent(&key);
    return key.isAccepted();
}

bool CellEditor::isAtEdge(int step) const {
    return !hasSelectedText() && cursorPosition() == (step < 0 ? 0 : text().size());
}

void CellEditor::showCaret(bool shown) {
    QFocusEvent focus(shown ? QEvent::FocusIn : QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    event(&focus);
}

void CellEditor::mouseReleaseEvent(QMouseEvent* event) {
    // The middle button pastes, without the column's filter.
    if (event->button() != Qt::MiddleButton)
        QLineEdit::mouseReleaseEvent(event);
}

} // namespace brivol::ui

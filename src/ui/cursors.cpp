/*
 * Pushes and pops the application's stack of override cursors for the lifetime of an object.
 */
#include "ui/cursors.h"

#include <QGuiApplication>

namespace brivol::ui {

BusyCursor::BusyCursor() {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

BusyCursor::~BusyCursor() {
    QGuiApplication::restoreOverrideCursor();
}

IdleCursor::IdleCursor() {
    while (const QCursor* cursor = QGuiApplication::overrideCursor()) {
        // Cursors come off newest first; inserting at the front lets the destructor push the
        // oldest back first.
        m_suspended.insert(m_suspended.begin(), *cursor);
        QGuiApplication::restoreOverrideCursor();
    }
}

IdleCursor::~IdleCursor() {
    for (const QCursor& cursor : m_suspended)
        QGuiApplication::setOverrideCursor(cursor);
}

} // namespace brivol::ui

/*
 * Shows a chosen path in a read-only box whose mouse handlers replace those of QLineEdit, so
 * pressing places no cursor.
 */
#include "app/windows/path_box.h"

namespace brivol::app {

PathBox::PathBox(const QString& name, QAbstractButton& chooser, QWidget& focusTaker)
    : m_chooser(chooser), m_focusTaker(focusTaker) {
    setObjectName(name);
    setReadOnly(true);
    setFocusPolicy(Qt::NoFocus);
}

void PathBox::mousePressEvent(QMouseEvent*) {
    m_focusTaker.setFocus();
}

void PathBox::mouseDoubleClickEvent(QMouseEvent*) {
    m_chooser.click();
}

} // namespace brivol::app

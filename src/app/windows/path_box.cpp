#include "app/windows/path_box.h"

namespace brivol::app {

PathBox::PathBox(const QString& name, QAbstractButton& chooser) : m_chooser(chooser) {
    setObjectName(name);
    setReadOnly(true);
    setFocusPolicy(Qt::ClickFocus);
    setFocusProxy(&chooser);
}

void PathBox::mouseDoubleClickEvent(QMouseEvent*) {
    m_chooser.click();
}

} // namespace brivol::app

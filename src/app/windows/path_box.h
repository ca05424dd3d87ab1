#pragma once

#include <QLineEdit>

class QAbstractButton;

namespace brivol::app {

/// Shows a path that is not typed but chosen with a button. A double click presses that button.
class PathBox : public QLineEdit {
    Q_OBJECT

public:
    PathBox(const QString& name, QAbstractButton& chooser);

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QAbstractButton& m_chooser;
};

} // namespace brivol::app

#pragma once

#include <QLineEdit>

class QAbstractButton;

namespace brivol::app {

/// Shows a path that is not typed but chosen with a button. A double click presses that button.
class PathBox : public QLineEdit {
    Q_OBJECT

public:
    /// The box takes no focus: a click gives it to `focusTaker`.
    PathBox(const QString& name, QAbstractButton& chooser, QWidget& focusTaker);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QAbstractButton& m_chooser;
    QWidget& m_focusTaker;
};

} // namespace brivol::app

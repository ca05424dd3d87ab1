#pragma once

#include <QIcon>
#include <QMdiArea>

namespace brivol::app {

/// The main window's client area: its child windows, over the emblem.
class Workspace : public QMdiArea {
    Q_OBJECT

public:
    Workspace();

    /// Lines the minimised windows up from the bottom left corner.
    void arrangeIcons();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QIcon m_emblem;
};

} // namespace brivol::app

#pragma once

#include <QWidget>

namespace brivol::ui {

/// A page whose controls are built when it is first shown or first needed, rather than with its window,
/// which then opens sooner. They take the place in the Tab order that they would have had if they had been
/// built with the window: straight after the page.
class LatePage : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;

    bool isBuilt() const { return m_built; }
    /// Builds the controls, the first time only.
    void build();

protected:
    /// Adds the controls to the page; runs once.
    virtual void addControls() = 0;
    void showEvent(QShowEvent* event) override;

private:
    bool m_built = false;
};

/// Puts the controls inside `page` straight after it in its window's Tab order, in their own order. Qt puts a
/// widget that joins a window at the end of that order, whatever its place in the window.
void placeInTabOrder(QWidget& page);

} // namespace brivol::ui

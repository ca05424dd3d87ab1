#pragma once

#include "ui/desktop.h"

#include <QCloseEvent>
#include <QDialog>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QPointer>

class QAbstractButton;
class QEventLoop;
class QPushButton;

namespace brivol::ui {

/// What our three kinds of window share. Derive from Window, FrameWindow or ChildWindow, below.
///
/// A modal window lives on its caller's stack. Any other is made with `new` and Qt::WA_DeleteOnClose, or is
/// kept for reuse. Close a window before destroying it, or the one below is not activated.
class WindowBase {
public:
    Desktop& desktop() const { return m_desktop; }
    Workstation& station() const { return m_desktop.station(); }
    /// A text in the interface language.
    QString text(Text id) const { return station().text(id); }

    /// Whether this is the desktop's active window. A message box over it changes nothing.
    bool isActive() const { return m_desktop.m_active == this; }
    /// Shows the window if need be, raises it and makes it the active one.
    void bringForward();
    /// Validates the box that is being typed in; false when it refuses. See ui/pending_input.h.
    bool validatePendingInput();

protected:
    WindowBase(Desktop& desktop, QWidget& widget, const QString& name);
    virtual ~WindowBase();

    /// The window has become active (see Desktop), and is visible. It may prompt, open windows and close
    /// itself. It is never re-entered: an activation that falls due meanwhile runs after it has returned.
    virtual void activated() {}
    /// Another window has become active, or this one has closed while it was.
    virtual void deactivated() {}
    /// Asked once before every closing, by whatever means (but not by hide()); false keeps the window open.
    virtual bool mayClose() { return true; }

    /// From now on, leaving for another program and coming back count as deactivation and activation.
    void activateOnReturnFromOtherPrograms() { m_activatedFromOtherPrograms = true; }

private:
    friend class Desktop;
    friend class Window;
    friend class ChildWindow;
    template <typename>
    friend class Tracked;

    void visibilityChanged(bool visible);
    void activate();
    void cameToFrontOfFrame();
    void handOver() { m_desktop.settle(); }

    Desktop& m_desktop;
    QWidget& m_widget;
    bool m_activatedFromOtherPrograms = false;
    bool m_activating = false;
    bool m_activationDue = false;
    bool m_handsOverLater = false;
};

/// Joins a Qt window class to the desktop.
template <typename Widget>
class Tracked : public Widget, public WindowBase {
public:
    /// `name` becomes the object name.
    Tracked(Desktop& desktop, const QString& name, QWidget* parent = nullptr)
        : Widget(parent), WindowBase(desktop, *this, name) {}

    void setVisible(bool visible) override {
        Widget::setVisible(visible);
        visibilityChanged(visible);
    }

protected:
    void closeEvent(QCloseEvent* event) override {
        // A dialog closes through done(), which asks.
        if (std::is_base_of_v<QDialog, Widget> || !this->isVisible() || mayClose())
            Widget::closeEvent(event);
        else
            event->ignore();
    }
};

/// A top-level window with a menu bar and toolbars: the main window, the organizer. It places itself.
using FrameWindow = Tracked<QMainWindow>;

/// A window inside a frame's QMdiArea: give it its contents with setWidget(), add it to the area, show it.
class ChildWindow : public Tracked<QMdiSubWindow> {
    Q_OBJECT

public:
    ChildWindow(Desktop& desktop, const QString& name);
};

/// A dialog, modal through exec() and otherwise through show() or bringForward(). It opens at the usual
/// place unless it has been moved. Escape does nothing and Enter only presses the focused button, unless
/// the window names buttons for them.
class Window : public Tracked<QDialog> {
    Q_OBJECT

public:
    Window(Desktop& desktop, const QString& name, QWidget* parent = nullptr);

    /// Shows the window modally over the active one, waits until it is closed or hidden, and returns
    /// Accepted or Rejected. The window below has been activated by then: fill its mailbox before closing.
    int exec() override;
    /// Closes the window, if mayClose() agrees. accept(), reject() and close() all come here.
    void done(int result) override;
    void setVisible(bool visible) override;

    void setEnterButton(QPushButton* button);
    void setEscapeButton(QAbstractButton* button);

protected:
    /// A right-aligned row of OK, which validates the pending input and runs `onOk`, and Cancel, which
    /// rejects. `onOk` calls accept() when it has succeeded. Enter presses OK and Escape presses Cancel.
    QLayout* makeOkCancelRow(const QString& okName, const QString& cancelName, std::function<void()> onOk);

    void keyPressEvent(QKeyEvent* event) override;

private:
    QAbstractButton* buttonFor(const QKeyEvent& key) const;

    QPointer<QPushButton> m_enterButton;
    QPointer<QAbstractButton> m_escapeButton;
    QEventLoop* m_modalLoop = nullptr;
};

/// The width that a title bar needs for the window's title, which window managers set in bold, and its
/// buttons.
int titleBarWidth(const QWidget& window);

/// Centres a top-level window on `screen`, with its top at a third of the free height.
void placeAsUsual(QWidget& window, const QScreen& screen);

} // namespace brivol::ui

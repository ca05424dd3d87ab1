/*
 * Ties the showing, hiding and closing of Qt windows to the Desktop, which tracks the active one.
 * Showing a window adds it there; hiding removes it, and handOver() then lets the desktop settle
 * on another. exec() and done() postpone that step through m_handsOverLater, so that the result
 * and finished() come first. Activation runs window code that may close or delete the window,
 * hence the QPointer checks after such calls.
 */
#include "ui/window.h"

#include "common/text.h"
#include "ui/controls.h"
#include "ui/cursors.h"
#include "ui/keys.h"
#include "ui/pending_input.h"

#include <QBoxLayout>
#include <QEventLoop>
#include <QMdiArea>
#include <QScopeGuard>
#include <QScreen>
#include <QWindow>

namespace brivol::ui {

WindowBase::WindowBase(Desktop& desktop, QWidget& widget, const QString& name)
    : m_desktop(desktop), m_widget(widget) {
    widget.setObjectName(name);
}

WindowBase::~WindowBase() {
    // The focus is about to leave, and a box's hook would run on a window that is no more.
    dropPendingInput(m_widget);
    m_desktop.forget(*this);
}

void WindowBase::bringForward() {
    QWidget& top = *m_widget.window();
    top.setWindowState(top.windowState() & ~Qt::WindowMinimized);
    top.raise();
    const QPointer alive = &m_widget;
    const bool opens = m_widget.isHidden();
    m_widget.show();
    // Showing may already have closed or destroyed the window, so `alive` is tested before
    // m_widget is touched. A top-level window that was hidden has just joined the desktop through
    // visibilityChanged() and needs nothing more.
    if (!alive || m_widget.isHidden() || (opens && m_widget.isWindow()))
        return;
    if (auto* child = qobject_cast<QMdiSubWindow*>(&m_widget); child && child->mdiArea())
        child->mdiArea()->setActiveSubWindow(child);
    m_desktop.bringForward(*this);
}

bool WindowBase::validatePendingInput() {
    return ui::validatePendingInput(m_widget);
}

void WindowBase::visibilityChanged(bool visible) {
    if (visible) {
        m_desktop.add(*this);
        return;
    }
    m_desktop.remove(*this);
    if (!m_handsOverLater)
        handOver();
}

void WindowBase::activate() {
    if (m_activating) {
        // A nested call only leaves a note. The loop below then runs activated() again, provided
        // the window still exists and is still active or in front.
        m_activationDue = true;
        return;
    }
    const QPointer alive = &m_widget;
    const auto finish = qScopeGuard([&] {
        if (alive)
            m_activating = false;
    });
    m_activating = true;
    do {
        m_activationDue = false;
        activated();
    } while (alive && m_activationDue && (isActive() || m_desktop.m_front == this));
}

void WindowBase::cameToFrontOfFrame() {
    m_desktop.putOnTop(*this);
    m_desktop.settle();
}

ChildWindow::ChildWindow(Desktop& desktop, const QString& name) : Tracked(desktop, name) {
    connect(this, &QMdiSubWindow::aboutToActivate, this, [this] { cameToFrontOfFrame(); });
}

Window::Window(Desktop& desktop, const QString& name, QWidget* parent) : Tracked(desktop, name, parent) {}

int Window::exec() {
    const QPointer alive = this;
    {
        const IdleCursor idle;
        QEventLoop loop;
        m_modalLoop = &loop;
        m_handsOverLater = true;
        const auto finish = qScopeGuard([&] {
            if (alive) {
                m_modalLoop = nullptr;
                m_handsOverLater = false;
                setWindowModality(Qt::NonModal);
            }
        });
        connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
        setResult(Rejected);
        setWindowModality(Qt::ApplicationModal);
        if (const QWidget* below = desktop().activeWindow(); below && !parentWidget()) {
            // windowHandle() is null until the native window exists.
            create();
            windowHandle()->setTransientParent(below->window()->windowHandle());
        }
        show();
        // Activation during show() may have closed the window already. That quit() would be lost
        // on a loop not yet running, and exec() would wait for ever.
        if (alive && isVisible())
            loop.exec(QEventLoop::DialogExec);
    }
    if (!alive)
        return Rejected;
    // Read before handOver(), since activating another window can run code that destroys this one.
    const int answer = result();
    handOver();
    return answer;
}

void Window::done(int result) {
    if (isVisible() && !mayClose())
        return;
    // Whoever listens to finished() hears it before the window below is activated.
    const QPointer alive = this;
    // Within exec() this is already true, and exec() hands over after its loop. For a modeless
    // window it is false, and done() hands over itself.
    const bool wasLater = std::exchange(m_handsOverLater, true);
    QDialog::done(result);
    if (!alive)
        return;
    m_handsOverLater = wasLater;
    if (!wasLater)
        handOver();
}

void Window::setVisible(bool visible) {
    if (visible && !isVisible()) {
        for (QPushButton* button : findChildren<QPushButton*>())
            button->setAutoDefault(false);
        // The move in placeAsUsual() sets WA_Moved, so a window that is shown again stays where it
        // was.
        if (!testAttribute(Qt::WA_Moved)) {
            if (!testAttribute(Qt::WA_Resized))
                adjustSize();
            const QWidget* below = desktop().activeWindow();
            placeAsUsual(*this, *(below ? below : this)->screen());
        }
    }
    // Hiding is what ends exec(), so a plain hide() does too, leaving the result at Rejected.
    if (!visible && m_modalLoop)
        m_modalLoop->quit();
    Tracked::setVisible(visible);
}

void Window::setEnterButton(QPushButton* button) {
    if (m_enterButton)
        m_enterButton->setDefault(false);
    m_enterButton = button;
    if (button)
        button->setDefault(true);
}

void Window::setEscapeButton(QAbstractButton* button) {
    m_escapeButton = button;
}

QLayout* Window::makeOkCancelRow(const QString& okName, const QString& cancelName,
                                 std::function<void()> onOk) {
    QPushButton* ok = makeButton(okName, text(Text::OkButton), std::move(onOk));
    QPushButton* cancel = makeButton(cancelName, text(Text::CancelButton));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    setEnterButton(ok);
    setEscapeButton(cancel);
    return makeButtonRow({ok, cancel});
}

QAbstractButton* Window::buttonFor(const QKeyEvent& key) const {
    // Enter on the keypad carries KeypadModifier; with Shift, Ctrl or Alt no button is pressed.
    if (key.modifiers() & ~Qt::KeypadModifier)
        return nullptr;
    if (key.key() == Qt::Key_Escape)
        return m_escapeButton;
    if (!isEnter(key))
        return nullptr;
    auto* focused = qobject_cast<QPushButton*>(focusWidget());
    return focused ? focused : m_enterButton.get();
}

void Window::keyPressEvent(QKeyEvent* event) {
    // QDialog's own handler is not called, as it would reject on Escape whatever button is set.
    if (QAbstractButton* button = buttonFor(*event); button && button->isVisible())
        button->click();
    else
        event->ignore();
}

void placeAsUsual(QWidget& window, const QScreen& screen) {
    const QRect area = screen.availableGeometry();
    // A free space of 1520 x 750 puts the window 760 from the left and 250 from the top. One
    // larger than the screen starts at the top left corner instead of beyond it.
    const QSize free = (area.size() - window.frameSize()).expandedTo({0, 0});
    window.move(area.topLeft() + QPoint(free.width() / 2, free.height() / 3));
}

int titleBarWidth(const QWidget& window) {
    constexpr int titleBarButtons = 130;
    QFont bold = window.font();
    bold.setBold(true);
    return QFontMetrics(bold).horizontalAdvance(window.windowTitle()) + titleBarButtons;
}

} // namespace brivol::ui

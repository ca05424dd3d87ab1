#include "ui/desktop.h"

#include "ui/window.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>

namespace brivol::ui {
namespace {

/// Whether a message box, a pop-up or a modal window stands between the user and `window`.
bool isBlocked(const QWidget& window) {
    const QWidget* modal = QApplication::activeModalWidget();
    return QApplication::activePopupWidget() || (modal && modal != window.window());
}

} // namespace

Desktop::Desktop(Workstation& station) : m_station(station) {
    qApp->installEventFilter(this);
}

QWidget* Desktop::activeWindow() const {
    return m_active ? &m_active->m_widget : nullptr;
}

std::vector<QWidget*> Desktop::openWindows() const {
    std::vector<QWidget*> windows;
    for (const WindowBase* window : m_opened) {
        if (window->m_widget.isVisible())
            windows.push_back(&window->m_widget);
    }
    return windows;
}

void Desktop::add(WindowBase& window) {
    if (std::ranges::count(m_opened, &window) > 0)
        return;
    m_opened.push_back(&window);
    m_stack.push_back(&window);
    // A child that opens in a frame at the back is still owed its first activation.
    if (activeWithin(frontWindow()) == &window)
        settle();
    else
        window.activate();
}

void Desktop::remove(WindowBase& window) {
    std::erase(m_opened, &window);
    std::erase(m_stack, &window);
}

void Desktop::forget(WindowBase& window) {
    remove(window);
    // No window is told: the one below may be the owner, itself half destroyed.
    if (m_front == &window || m_active == &window) {
        m_front = frontWindow();
        m_active = activeWithin(m_front);
    }
}

void Desktop::putOnTop(WindowBase& window) {
    if (std::erase(m_stack, &window) > 0)
        m_stack.push_back(&window);
}

void Desktop::bringForward(WindowBase& window) {
    if (WindowBase* frame = windowAround(window.m_widget.window()))
        putOnTop(*frame);
    putOnTop(window);
    settle();
}

void Desktop::settle() {
    WindowBase* const front = frontWindow();
    WindowBase* const active = activeWithin(front);
    if (active == m_active)
        return;
    WindowBase* const previous = std::exchange(m_active, active);
    const bool frontChanged = std::exchange(m_front, front) != front;
    if (front && frontChanged) {
        m_inAnotherProgram = false;
        m_frontHasHadKeyboard = QApplication::activeWindow() == &front->m_widget;
        if (!m_frontHasHadKeyboard)
            front->m_widget.activateWindow();
    }

    // Each call may open or close windows, and so make the following ones pointless.
    if (previous)
        previous->deactivated();
    if (frontChanged && front != active && m_front == front)
        front->activate();
    if (active && m_active == active)
        active->activate();
}

WindowBase* Desktop::windowAround(const QWidget* widget) const {
    for (; widget; widget = widget->isWindow() ? nullptr : widget->parentWidget()) {
        for (WindowBase* window : m_opened) {
            if (&window->m_widget == widget)
                return window;
        }
    }
    return nullptr;
}

WindowBase* Desktop::frontWindow() const {
    const auto found = std::find_if(m_stack.rbegin(), m_stack.rend(),
                                    [](const WindowBase* window) { return window->m_widget.isWindow(); });
    return found == m_stack.rend() ? nullptr : *found;
}

WindowBase* Desktop::activeWithin(WindowBase* front) const {
    if (!front)
        return nullptr;
    const auto child = std::find_if(m_stack.rbegin(), m_stack.rend(), [front](const WindowBase* window) {
        return window != front && window->m_widget.window() == &front->m_widget;
    });
    return child == m_stack.rend() ? front : *child;
}

void Desktop::gotKeyboard(WindowBase& window) {
    if (&window == m_front) {
        // As it catches up with the windows that have just closed, the window system may pass the keyboard on
        // to another of ours in the same go: the front has had it once the events that came with it are
        // handled.
        if (!m_frontHasHadKeyboard)
            QTimer::singleShot(0, this, [this, front = QPointer(&window.m_widget)] {
                if (front && m_front && &m_front->m_widget == front && QApplication::activeWindow() == front)
                    m_frontHasHadKeyboard = true;
            });
        if (std::exchange(m_inAnotherProgram, false))
            window.activate();
    } else if (m_frontHasHadKeyboard && !isBlocked(window.m_widget)) {
        bringForward(window);
    } else if (m_front && !isBlocked(m_front->m_widget)) {
        // Until the front window has had the keyboard, the window system is only catching up with us: the
        // front keeps its place, and takes the keyboard back from the window that the system chose.
        m_front->m_widget.activateWindow();
    }
}

void Desktop::lostKeyboard(WindowBase& window) {
    if (&window == m_front && window.m_activatedFromOtherPrograms && !QApplication::activeWindow() &&
        !isBlocked(window.m_widget)) {
        m_inAnotherProgram = true;
        window.deactivated();
    }
}

bool Desktop::eventFilter(QObject* receiver, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::ActivationChange)
        return false;
    const QPointer widget = qobject_cast<QWidget*>(receiver);
    WindowBase* window = windowAround(widget);
    if (!window)
        return false;

    if (type == QEvent::MouseButtonPress) {
        // A press that a child ignores travels on to its frame, which must not come between.
        if (isBlocked(*widget) || window == m_active || window == m_front)
            return false;
        bringForward(*window);
        // A window that has refused to give way must not have the one below work behind its back.
        if (widget && frontWindow() != windowAround(widget->window()))
            return true;
    } else if (widget->isWindow()) {
        if (QApplication::activeWindow() == widget)
            gotKeyboard(*window);
        else
            lostKeyboard(*window);
    }
    return widget.isNull();
}

} // namespace brivol::ui

#pragma once

#include "data/workstation.h"

#include <QObject>

#include <vector>

class QWidget;

namespace brivol::ui {

class WindowBase;

/// What every window gets by reference: the workstation, and the tracker that decides which window is
/// active. It outlives its windows.
///
/// A window becomes active, synchronously, when it is shown, when one of our windows over it closes, and
/// when the user or bringForward() brings it forward from another of ours. Message boxes, file dialogs and
/// pop-ups do not count. A frame that comes forward is activated first and then its front child, which is
/// the active window from then on; the frame is activated again when its last child closes. Until the front
/// window has held the keyboard past the events that brought it, the window system is only catching up:
/// wherever it puts the keyboard meanwhile, the front window stays, and takes it back.
class Desktop : public QObject {
    Q_OBJECT

public:
    explicit Desktop(Workstation& station);

    Workstation& station() const { return m_station; }

    /// Null while no window is open.
    QWidget* activeWindow() const;
    /// The windows that are shown, frames and their children included, in the order of their opening.
    std::vector<QWidget*> openWindows() const;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    friend class WindowBase;

    void add(WindowBase& window);
    void remove(WindowBase& window);
    void forget(WindowBase& window);
    void putOnTop(WindowBase& window);
    void bringForward(WindowBase& window);
    /// Tells the windows concerned if the stack now makes another one active.
    void settle();

    WindowBase* windowAround(const QWidget* widget) const;
    WindowBase* frontWindow() const;
    WindowBase* activeWithin(WindowBase* front) const;
    void gotKeyboard(WindowBase& window);
    void lostKeyboard(WindowBase& window);

    Workstation& m_station;
    std::vector<WindowBase*> m_opened;
    std::vector<WindowBase*> m_stack; ///< The same windows, the one last brought forward at the end.
    WindowBase* m_front = nullptr;    ///< The top-level window that is, or holds, the active one.
    WindowBase* m_active = nullptr;
    bool m_frontHasHadKeyboard = false;
    bool m_inAnotherProgram = false;
};

} // namespace brivol::ui

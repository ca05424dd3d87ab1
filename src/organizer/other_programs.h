#pragma once

#include <QString>

namespace brivol::organizer {

/// The windows of the other programs on this screen, known by their exact titles. On X11 they come from the
/// window manager's client list; elsewhere there are none.
class OtherPrograms {
public:
    static bool hasWindow(const QString& title);
    /// False when there is no such window.
    static bool bringForward(const QString& title);
};

} // namespace brivol::organizer

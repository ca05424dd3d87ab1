#pragma once

#include <QColor>

namespace brivol::ui {

inline constexpr int twipsPerPixel = 15;

constexpr int pixelsFromTwips(double twips) {
    return qRound(twips / twipsPerPixel);
}

constexpr int twipsFromPixels(int pixels) {
    return pixels * twipsPerPixel;
}

/// Files and settings keep a colour as blue * 65536 + green * 256 + red.
constexpr QColor colourFromStored(int stored) {
    return {stored & 0xFF, (stored >> 8) & 0xFF, (stored >> 16) & 0xFF};
}

inline int storedColour(const QColor& colour) {
    return colour.blue() << 16 | colour.green() << 8 | colour.red();
}

} // namespace brivol::ui

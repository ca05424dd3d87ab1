/*
 * Converts between twips and pixels at 15 to 1; 100 twips round to 7 pixels.
 */
#pragma once

#include <QtGlobal>

namespace brivol::ui {

inline constexpr int twipsPerPixel = 15;

constexpr int pixelsFromTwips(double twips) {
    return qRound(twips / twipsPerPixel);
}

constexpr int twipsFromPixels(int pixels) {
    return pixels * twipsPerPixel;
}

} // namespace brivol::ui

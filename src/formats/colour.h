#pragma once

#include <QtGlobal>

namespace brivol::formats {

/// A colour as the print formats store it: red + 256 * green + 65536 * blue, or, when negative, a reference
/// to a system colour (0x80000000 plus its index).
struct Colour {
    int stored = 0;

    /// From 0xRRGGBB. Higher bits, such as those of a QRgb's alpha, are ignored.
    static constexpr Colour fromRgb(quint32 rgb) { return {int(swapRedAndBlue(rgb))}; }

    /// As 0xRRGGBB. A system colour is that of a light desktop, whatever this one is: paper is white.
    quint32 rgb() const;

    bool operator==(const Colour&) const = default;

private:
    static constexpr quint32 swapRedAndBlue(quint32 colour) {
        return (colour & 0xFF) << 16 | (colour & 0xFF00) | (colour >> 16 & 0xFF);
    }
};

/// What an empty text, line, border or shadow colour reads as.
inline constexpr Colour black{0};
/// What an empty fill or background reads as.
inline constexpr Colour white{0xFFFFFF};
/// The system's window text: stored for a text, line, border or shadow colour that the user never chose.
inline constexpr Colour windowText{int(0x80000008)};

} // namespace brivol::formats

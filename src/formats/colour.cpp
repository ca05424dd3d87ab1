#include "formats/colour.h"

#include <array>

namespace brivol::formats {
namespace {

// By index, from the scroll bar (0) to the tool tip's background (24). 5 is the window and 8 its text.
constexpr std::array<quint32, 25> systemColours{
    0xC8C8C8, 0x000000, 0x99B4D1, 0xBFCDDB, 0xF0F0F0, 0xFFFFFF, 0x646464, 0x000000, 0x000000,
    0x000000, 0xB4B4B4, 0xF4F7FC, 0xABABAB, 0x0078D7, 0xFFFFFF, 0xF0F0F0, 0xA0A0A0, 0x6D6D6D,
    0x000000, 0x000000, 0xFFFFFF, 0x696969, 0xE3E3E3, 0x000000, 0xFFFFE1};

} // namespace

quint32 Colour::rgb() const {
    if (stored >= 0)
        return swapRedAndBlue(quint32(stored));
    const quint32 index = quint32(stored) & 0xFF;
    return index < systemColours.size() ? systemColours[index] : 0;
}

} // namespace brivol::formats

#pragma once

// Each function is one transaction, or part of the caller's, that writes only what differs. They throw
// DatabaseError.

#include "data/gim11.h"

#include <limits>

namespace brivol::entries {

/// The number of a competition's first entry.
inline constexpr int firstNumber = 10;

/// The number after `number`; the first one when no number can follow it, which only a damaged file has.
constexpr int numberAfter(int number) {
    return number < std::numeric_limits<int>::max() ? number + 1 : firstNumber;
}

/// Gives every entry, and her score sheets, a new number in `order`; by name when that is the order by
/// number. Equal totals keep their stored order. By category, club or group, each one begins a new ten.
void renumberEntries(Database& competition, ListOrder order);

/// The order in which the positions of the order of passage are given again.
enum class PassageOrder {
    Position,           ///< As they stand.
    RotationByPosition, ///< By subdivision, then rotation, then position: new sheets join their rotation.
};

/// Closes the gaps of the order of passage: `Rot.OrdrePas` becomes 1, 2, 3... in `order`; equal keys keep
/// their stored order.
void RecalcularOrdredePas(Database& competition, PassageOrder order = PassageOrder::Position);

} // namespace brivol::entries

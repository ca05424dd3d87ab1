#pragma once

// Each function is one transaction, or part of the caller's, that writes only what differs. They throw
// DatabaseError.

#include "data/gim11.h"

namespace brivol::entries {

/// The number of a competition's first entry.
inline constexpr int firstNumber = 10;

/// Gives every entry, and her score sheets, a new number in `order`; by name when that is the order by
/// number. Equal totals keep their stored order. By category, club or group, each one begins a new ten.
void renumberEntries(Database& competition, ListOrder order);

/// Closes the gaps of the order of passage: `Rot.OrdrePas` becomes 1, 2, 3...
void RecalcularOrdredePas(Database& competition);

} // namespace brivol::entries

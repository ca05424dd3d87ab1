#pragma once

// Putting one entry into the stored order of passage, as the entry dialog does. Every function throws
// DatabaseError.

#include "entries/passage/performance.h"

namespace brivol::entries {

/// Where an entry's first performance stands.
struct StartingPlace {
    int Subdivisio = 0;
    Apparatus Aparell = Apparatus::Corda;

    bool operator==(const StartingPlace&) const = default;
};

/// Nothing when the entry `Num` is not in the order.
std::optional<StartingPlace> startingPlaceOf(Database& competition, int Num);

/// The entry next to whom another is placed, in every rotation.
struct Neighbour {
    int Num = 0;
    bool placeAfter = false;

    bool operator==(const Neighbour&) const = default;
};

/// The choices of "Competes before": one item for each of `others`, then an empty one for "at the end".
struct PositionList {
    std::vector<Performance> others; ///< The subdivision's first rotation, without the entry being placed.
    /// The item to select; -1 when the subdivision has no rows, and the list then has no item at all.
    int preselected = -1;

    int itemCount() const { return preselected < 0 ? 0 : int(others.size()) + 1; }
    /// What choosing `item` means; none selected (-1) counts as the first.
    std::optional<Neighbour> neighbourAt(int item) const;
};

/// Preselects the item that follows the entry `Num` (0 for a new one); if she is not in this subdivision, the
/// one after the last entry who starts on the same apparatus, or else the end.
PositionList BuscarRotacio(Database& competition, const StartingPlace& start, int Num);

struct Placement {
    Performer performer;
    QString Institucio;
    std::vector<Apparatus> apparatus; ///< All that she performs, in the order of their numbers.
    StartingPlace start;
    std::optional<Neighbour> neighbour;
};

/// Replaces the entry's rows by one for each apparatus, going round from the starting one, and numbers the
/// whole order from 1, in one transaction. Does nothing when she does not perform the starting apparatus.
///
/// Each row goes next to the neighbour's row of the same rotation; without one, to the end of the
/// subdivision, which for an empty one is where it stands among the others, so that the positions still run
/// through the subdivisions in turn. A row of hers that has results is moved with them, and never deleted.
void RecalcularOrdredePas(Database& competition, const Placement& placement);

} // namespace brivol::entries

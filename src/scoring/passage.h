#pragma once

// The order of passage as the judging desk goes through it. Every function that takes a file throws
// DatabaseError.

#include "scoring/score_sheet.h"

namespace brivol::scoring {

/// A row of the order of passage.
struct Turn {
    RowKey sheet = 0;
    int Num = 0;
};

/// The turn after or before the sheet `from`, among those on the `served` apparatus; nothing past either end.
/// Without `from`, the first turn going forward and the last going back. A sheet that belongs to no entry
/// is passed over.
std::optional<Turn> nextTurn(Database& competition, const std::vector<Apparatus>& served,
                             const ScoreSheet* from, Direction direction);

/// How far the competition has got, in two lines.
struct PassageProgress {
    QString subdivision; ///< "2ª SUBDIVISION"
    QString missing;     ///< "Missing 3 exercises of 24"; empty when none is.

    bool operator==(const PassageProgress&) const = default;
};

/// The progress of a subdivision, on all apparatus and all computers.
PassageProgress CONTROLROTACIO(Database& competition, Language language, int Subdivisio);

/// The subdivisions of the order, ascending. 0 stands for the rows that have none.
std::vector<int> BuscarSubdivisions(Database& competition);
/// The rotations of one subdivision, or of the whole order, ascending.
std::vector<int> BuscarRotacions(Database& competition, std::optional<int> Subdivisio);

} // namespace brivol::scoring

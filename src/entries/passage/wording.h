#pragma once

// The composed texts of the order of passage.

#include "common/prompts.h"
#include "entries/passage/draw.h"

namespace brivol::entries {

/// "First" to "Twentieth" (feminine, as subdivisions and rotations take it), then the number itself.
QString ordinal(Language language, int number);
/// "FIRST SUBDIVISION"
QString subdivisionHeader(Language language, int Subdivisio);
/// "  1ª Subdivision", "12ª Subdivision": an item of a list of subdivisions.
QString subdivisionItem(Language language, int Subdivisio);

Message refusalMessage(Language language, const InsertRefusal& refusal);
/// Asks whether a header is deleted with its performances (Yes), alone (No) or not at all.
Message deleteSubdivisionQuestion(Language language, int Subdivisio);

/// Says that `count` entries lack the field of `grouping`.
QString ungroupedWarning(Language language, Grouping grouping, int count);
/// Asks whether the `count` groups left out of a predefined order are still to be included.
QString leftOutQuestion(Language language, Grouping grouping, int count);

} // namespace brivol::entries

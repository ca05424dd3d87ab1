#pragma once

// What the popup of a classification window lists about one row. Both functions throw DatabaseError.

#include "classification/table.h"
#include "classification/view.h"
#include "data/gim11.h"

namespace brivol::classification {

/// An entry's results in each competition of a consultation, on one apparatus or on all. She is looked up by
/// her `Licencia`, or by `name` when that is 0. Results that the consultation does not count are greyed.
Table resultHistory(Database& consultation, const GIM11& state, std::optional<Apparatus> apparatus,
                    const View& view, int Licencia, const QString& name);

/// A club's penalties with their descriptions. The columns have no captions.
Table teamPenalties(Database& competition, const QString& club);

} // namespace brivol::classification

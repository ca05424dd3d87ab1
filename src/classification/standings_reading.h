#pragma once

// What the reading of individual standings and that of team standings share; for this folder only.

#include "classification/standings.h"

namespace brivol::classification {

/// Whether tie-breaks separate equal results: a competition with them on.
bool breaksTies(const GIM11& state);
/// Whether places carry the finals marks: a competition with qualification on.
bool marksFinalists(const GIM11& state);
/// The `fields` of the entries that meet `condition`, in stored order.
Rows readEntries(Database& file, const QStringList& fields, const Condition& condition);

} // namespace brivol::classification

#pragma once

#include "common/language.h"
#include "data/database.h"

namespace brivol::translation {

/// Rewrites the names, orientations, labels and built-in headings of the print formats from one language into
/// another. A text changes only when the whole of it, capitals aside, is one that its table knows in `from`;
/// whatever else the user typed stays. One transaction, or part of the caller's. Throws DatabaseError.
void translateFormatStore(Database& store, Language from, Language to);

} // namespace brivol::translation

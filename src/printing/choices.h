#pragma once

// What the open file gives the print dialog to choose from. The functions throw DatabaseError.

#include "data/database.h"
#include "data/document_kind.h"
#include "data/gim11.h"

namespace brivol::printing {

/// The condition that an entry is taken by `filter`, and is a group or, without `Conjunt`, an individual.
Condition entriesOfKind(const EntryFilter& filter, bool Conjunt);

/// Every category that has entries, sorted.
QStringList categoriesOf(Database& file);

/// The subdivisions in which something has been scored; none in a consultation.
std::vector<int> BUSCARSUBROT(Database& file, const GIM11& state);

/// The entries, best first, or the clubs that a classification can measure its differences from: at most one
/// more than the places that are printed.
QStringList referenceNames(Database& file, const GIM11& state, DocumentKind kind, bool EsConjunts);

/// While no place limit has been set, makes it the number of entries that the gymnast filter takes.
void refillPlaceLimit(Database& file, GIM11& state);

} // namespace brivol::printing

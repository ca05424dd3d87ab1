#pragma once

// The parts of the shared state that are derived from a competition file. The functions only read the file;
// when they throw DatabaseError, `state` is unchanged.

#include "common/settings.h"
#include "data/database.h"
#include "data/gim11.h"

namespace brivol {

/// Sets `HiHaJutges` and `NumJutges`. Judges of apparatus 0 serve each apparatus that has none of its own.
void ComptarJutges(Database& competition, GIM11& state);

/// Sets `Composicio`.
void ComprovarIndividualsConjunts(Database& competition, GIM11& state);

struct OrganizerOptions;

/// The apparatus whose marks this computer takes, in the order of their numbers.
std::vector<Apparatus> servedApparatus(const OrganizerOptions& options);
/// The same, as the settings have them now.
std::vector<Apparatus> servedApparatus(const Settings& settings);

/// The condition that a row of `Rot` is for one of `apparatus`.
Condition onApparatus(const std::vector<Apparatus>& apparatus);

/// Sets `HiHaRotacions` and, while they are 0, `OrdrePasActual` and `NumActual`, from the first row of the
/// order of passage that this computer serves. An order that cannot be read counts as none.
void BuscarPrimerOrdrePas(Database& competition, const Settings& settings, GIM11& state);

} // namespace brivol

#pragma once

// What the preferences change beyond the settings. Each function throws DatabaseError, and has then changed
// nothing.

#include "data/team_sizes.h"
#include "data/workstation.h"

namespace brivol::app {

inline constexpr auto languageSetting = "Preferencies/Idioma";

/// The team sizes that a new competition starts from.
TeamSizes defaultTeamSizes(const Workstation& station);
/// Stores them in the templates of competitions and of consultations.
void setDefaultTeamSizes(Workstation& station, const TeamSizes& sizes);

/// Rewrites the texts that the print formats, the general database, the template and the open competition
/// hold, and only then makes `language` the interface language and saves it.
void switchLanguage(Workstation& station, Language language);

} // namespace brivol::app

#pragma once

// Texts of the catalogue that the databases hold as data, and that so must follow the interface language.
// Each function is one transaction, or part of the caller's, and throws DatabaseError.

#include "common/language.h"
#include "data/database.h"

namespace brivol {

/// Puts the "(None)" row of a competition's groups into `language`, adding it when there is none.
/// Takes no write lock when there is nothing to do.
void TraduirGrupsCompeticio(Database& competition, Language language);

/// Puts the name-format items, the five "(None)" rows and the contest names of the general database into
/// `language`, adding the rows that are missing.
void translateGeneralTexts(Database& general, Language language);

} // namespace brivol

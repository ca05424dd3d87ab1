#pragma once

#include "data/workstation.h"

namespace brivol::app {

/// Sets the interface language and generates the stores that are missing, reporting a failure. With no
/// language in the settings this is a first start, and the result true: new stores are then in the system's
/// language, and the interface takes that of the print formats, or else English.
bool prepareInstallation(Workstation& station);

/// When this computer is set to follow the shared file, asks whether it is to go on doing so.
void confirmAutomaticRefresh(Workstation& station);

/// Adds to the general database those of the five usual categories that it lacks. Throws DatabaseError.
void addDefaultCategories(Database& general, Language language);

} // namespace brivol::app

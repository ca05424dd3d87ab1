#pragma once

#include "data/workstation.h"

#include <functional>

namespace brivol::app {

/// What start-up found.
enum class Installation {
    Ready,
    FirstStart,      ///< No language was saved: the user is to choose one.
    PasswordUnknown, ///< The stores refuse the password that the settings give, so none was made or upgraded.
};

/// Sets the interface language and generates the stores that are missing, reporting a failure. With no
/// language in the settings this is a first start: new stores are then in the system's language, and the
/// interface takes that of the print formats, or else English.
/// A settings file that cannot be read, is damaged or has lost the password is reported, with its path.
/// `chosen` is told each language set, before any message, so that the toolkit's own texts follow it.
Installation prepareInstallation(Workstation& station, const std::function<void(Language)>& chosen);

/// When this computer is set to follow the shared file, asks whether it is to go on doing so.
void confirmAutomaticRefresh(Workstation& station);

/// Adds to the general database those of the five usual categories that it lacks. Throws DatabaseError.
void addDefaultCategories(Database& general, Language language);

} // namespace brivol::app

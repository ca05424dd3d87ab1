#pragma once

// The operator's side of bringing in another computer's layout store: the file dialog and the questions, and
// the one report of every failure.

#include "data/workstation.h"

namespace brivol::scoreboard {

/// What an import that went through brought.
struct ImportDone {
    bool media = false; ///< The chosen store had resources, and they came with their files.
};

/// Asks for a store named "RScreen.mdb", then whether to change the screen settings, checks the store, asks
/// whether its media files come too when it has resources, and imports it. Cancelling, a file of another
/// name and the program's own store end it without a word; any failure is reported with text 1024, and then
/// nothing has changed. The store in use must have no connection open meanwhile.
std::optional<ImportDone> importLayoutStore(Workstation& station);

/// Reports a failure of an import, or of the reload and save after it, with text 1024.
void reportImportFailure(const Workstation& station, const DatabaseError& error);

} // namespace brivol::scoreboard

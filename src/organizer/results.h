#pragma once

// When the organizer ranks. Failures are reported to the user, and leave the results marked as changed.

#include "common/progress.h"
#include "data/organizer_options.h"
#include "data/workstation.h"

namespace brivol::organizer {

/// Whether the ranks may be out of date: results have changed here or, for the control computer, anywhere.
bool ranksAreDue(const GIM11& state, const OrganizerOptions& options);

/// Whether closing the organizer is this computer's moment to bring them up to date.
bool ranksOnClosing(const OrganizerOptions& options);

/// Whether closing the organizer ranks: at this computer's moment, when the ranks are due or when this
/// program has not ranked the file since it opened it. Such a file may hold scores stored without their
/// ranks by a run that ended before its organizer closed; the ranking writes only what differs. A file
/// opened for reading only is left to the user, who was told of it on opening.
bool ranksDueOnClosing(Workstation& station, const OrganizerOptions& options);

/// Sums the team penalties, ranks everything and marks the finalists. True when all of it was done.
bool rankCompetition(Workstation& station, const Progress& progress = {});

} // namespace brivol::organizer

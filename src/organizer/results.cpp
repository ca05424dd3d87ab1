/*
 * Decides from the terminal's role, its options and the change flag whether ranks need computing,
 * and runs the computation.
 */
#include "organizer/results.h"

#include "entries/team_penalties.h"
#include "ranking/ranks.h"

namespace brivol::organizer {

bool ranksAreDue(const GIM11& state, const OrganizerOptions& options) {
    return state.HiHaCanviResultats ||
           (options.Terminal == TerminalRole::Control && !options.NoModificarNotes);
}

bool ranksOnClosing(const OrganizerOptions& options) {
    return options.Terminal != TerminalRole::Apparatus && !options.NoModificarNotes;
}

bool ranksDueOnClosing(Workstation& station, const OrganizerOptions& options) {
    const bool unrankedSinceOpened = !station.lastRanking() && !station.competition().isReadOnly();
    return ranksOnClosing(options) && (ranksAreDue(station.state(), options) || unrankedSinceOpened);
}

// The flag is raised first, so that a failure at either step leaves the results marked as changed.
// Team penalties are stored before ranking, which is skipped if storing them fails.
bool rankCompetition(Workstation& station, const Progress& progress) {
    station.state().HiHaCanviResultats = true;
    return station.attempt([&] {
        entries::GravarPenalEquip(station.competition(), station.decimalSeparator());
    }) && ranking::rankOpenFile(station, progress);
}

} // namespace brivol::organizer

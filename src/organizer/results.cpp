#include "organizer/results.h"

#include "data/competition_state.h"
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

bool rankCompetition(Workstation& station, const Progress& progress) {
    station.state().HiHaCanviResultats = true;
    return station.attempt([&] {
        entries::GravarPenalEquip(station.competition(), station.decimalSeparator());
    }) && ranking::rankOpenFile(station, progress);
}

void rankEntry(Workstation& station, RowKey entry) {
    station.attempt([&] {
        ranking::CrearRanquiMantenRed(station.competition(), entry, servedApparatus(station.settings()),
                                      ranking::sharedOptions(station));
        station.state().HiHaCanviResultats = false;
    });
}

} // namespace brivol::organizer

/*
 * Sets the opening choices of an export from the workstation's state, and makes its team run again
 * whenever the category choice changes.
 */
#include "exporting/export_request.h"

namespace brivol::exporting {

bool ExportRequest::anyTicked() const {
    return std::ranges::any_of(ChExel, [](bool ticked) { return ticked; });
}

ExportRequest initialRequest(const Workstation& station) {
    const GIM11& state = station.state();
    ExportRequest request{.Idioma = state.Idioma,
                          .ModeConsulta = state.ModeConsulta,
                          .ConsultaPerPunts = state.ConsultaPerPunts,
                          .AmbDesempat = state.AmbDesempat};
    request.ChExel.fill(true);
    // Leaves Individual, Teams and Apparatus ticked.
    if (request.ModeConsulta) {
        for (const Box list :
             {Box::Gymnasts, Box::Withdrawals, Box::Coaches, Box::Judges, Box::Passage, Box::Schedule})
            request.ChExel[size_t(list)] = false;
    }
    request.ChCat = true;
    // byPoints() reads the two consultation values set above.
    request.ChOrdre = request.byPoints();
    // Must come after ChCat is set, because the team run is made for its current value.
    followCategoryBox(request, station);
    return request;
}

void followCategoryBox(ExportRequest& request, const Workstation& station) {
    request.teams = ranking::exportRun(station, request.ChCat);
}

} // namespace brivol::exporting

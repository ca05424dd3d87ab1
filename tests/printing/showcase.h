#pragma once

#include "data/workstation.h"

namespace brivol::printing {

/// Fills the open, empty competition with something for every document: individuals and groups with long
/// names, ties, a schedule, judges, coaches, penalties and withdrawals. It is then ranked.
void fillShowcaseCompetition(Workstation& station);

/// Fills the open, empty consultation with the results and the points of three competitions.
void fillShowcaseConsultation(Workstation& station);

} // namespace brivol::printing

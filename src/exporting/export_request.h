#pragma once

// What one export of the open competition or consultation takes: the choices of the export window and the
// shared values that shape the files. The window fills it; the exports read nothing else of the window.

#include "common/language.h"
#include "ranking/teams.h"

#include <array>

namespace brivol::exporting {

/// The nine lists and classifications that can be exported, in the order of their boxes and of the sheets.
enum class Box { Gymnasts, Withdrawals, Coaches, Judges, Passage, Schedule, Individual, Teams, Apparatus };
inline constexpr int boxCount = 9;

struct ExportRequest {
    std::array<bool, boxCount> ChExel{}; ///< Which boxes are ticked, by Box.
    bool ChCat = false;                  ///< Classifications, and the team totals, per category.
    bool ChOrdre = false;                ///< A consultation ranked by points is classified on its points.

    Language Idioma = Language::English;
    bool ModeConsulta = false;
    bool ConsultaPerPunts = false;
    bool AmbDesempat = false;
    /// The team totals of the export, per category when ChCat asks for it.
    ranking::TeamRun teams;

    bool ticked(Box box) const { return ChExel[size_t(box)]; }
    bool anyTicked() const;
    /// A consultation ranked by points, whose points are totalled for its teams too.
    bool byPoints() const { return ModeConsulta && ConsultaPerPunts; }
};

/// The choices with which the window opens: every box ticked, but the lists of a consultation, and ChOrdre
/// only for a consultation ranked by points.
ExportRequest initialRequest(const Workstation& station);

/// `request` with its team run made again for its ChCat, after the user changed the box.
void followCategoryBox(ExportRequest& request, const Workstation& station);

} // namespace brivol::exporting

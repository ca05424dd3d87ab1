#pragma once

#include "app/model_copy.h"
#include "data/team_sizes.h"
#include "data/workstation.h"

namespace brivol::app {

/// The placeholder judges of a new competition.
struct JuryPlan {
    PerJury<int> seats;           ///< With no difficulty judge there are none at all.
    PerApparatus<bool> apparatus; ///< Each gets its own juries; with none, one set serves them all.
};

constexpr int fewestSeats(Jury jury) {
    return jury == Jury::D ? 0 : 1;
}

/// What the main window opens once the competition has been created. The value is the setting `AltaInici`.
enum class NextStep { Organizer = 0, GeneralLists = 1, Nothing = 2 };

/// Everything that the wizard asks.
struct NewCompetition {
    QString path;
    QString Titol;
    QString Lloc;
    QString Data;

    QString DireTxRelacio; ///< The competition to copy; empty to start from the template.
    CopyOptions copy;

    // Only for a start from the template.
    bool RanquinCat = true;
    bool Desempat = false;
    TeamSizes teams;
    JuryPlan jury;

    NextStep next = NextStep::Organizer;
};

/// The answers that the settings keep from one competition to the next.
NewCompetition rememberedAnswers(const Settings& settings);

/// Remembers the answers, makes the file and opens it. When it fails it tells the user and returns false; the
/// previous file is then still open, and no half-made one is left behind.
bool DESARCOMPETICIO(Workstation& station, NewCompetition wanted);

} // namespace brivol::app

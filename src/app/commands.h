#pragma once

#include "data/workstation.h"

namespace brivol::app {

/// What the main window's menus and toolbar offer.
enum class Command {
    NewCompetition,
    Open,
    GeneralLists,
    Preferences,
    Print,
    Export,
    Exit,
    Organizer,
    CompetitionData,
    // These eight switch a classification window on and off. The first six are in the order of the apparatus.
    RopeClassification,
    HoopClassification,
    BallClassification,
    ClubsClassification,
    RibbonClassification,
    FreeHandsClassification,
    IndividualClassification,
    TeamClassification,
    Queries,
    Cascade,
    ArrangeIcons,
    ClassificationOptions,
};

Command classificationCommand(Apparatus apparatus);
/// Whether the command is ticked while its window is open.
bool isSwitch(Command command);

/// What the open file holds, as far as the commands depend on it.
struct Survey {
    int entries = 0;           ///< Those that the gymnast filter selects.
    PerApparatus<bool> scored; ///< One of them has a score on the apparatus.
    bool teamResults = false;  ///< Some entry with a club has a total, whatever the filter.
    bool complete = true;      ///< False when the file could not be read: no results are then known.
};

/// Surveys the open file, if any. A category or club choice that selects nobody goes back to "(All)", and the
/// places shown, while they are 0, become the number of entries. A failed read keeps the count of `previous`.
Survey surveyOpenFile(Workstation& station, const Survey& previous);

/// Whether `command` makes sense now.
bool isAvailable(Command command, const GIM11& state, const Survey& survey);

} // namespace brivol::app

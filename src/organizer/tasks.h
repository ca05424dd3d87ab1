#pragma once

// The checklist of a competition: 25 numbered lines, of which three are the titles of its sections.

#include "data/database.h"
#include "data/organizer_options.h"

#include <set>

namespace brivol::organizer {

/// The titles, and the lines that open a window. The value is the line's number.
enum class Task {
    BeforeTitle = 1,
    CompetitionData = 2,
    TeamOptions = 3,
    CategoryApparatus = 4,
    ContestChoice = 5,
    Enrolment = 6,
    Judges = 7,
    Coaches = 8,
    Passage = 9,
    TrimPassage = 12,
    PrintLists = 13,
    AfterTitle = 14,
    PrintClassification = 16,
    NetworkTitle = 17,
    ControlComputer = 18,
    OtherComputer = 19, ///< The six lines after it set up the terminal of each apparatus.
};

bool isSectionTitle(Task task);
QString taskCaption(Language language, Task task);
/// It offers a double click only on a title, and on a line that `opensWindow`.
QString taskHint(Language language, Task task, bool opensWindow);

/// The titles, and the lines of the sections that this computer keeps open.
std::vector<Task> listedTasks(Settings& settings);
/// Opens or closes the section with this title.
void toggleSection(Settings& settings, Task title);

/// The ticks are the competition's. Both add its row of `Tasques` when need be, and throw DatabaseError.
std::set<Task> tickedTasks(Database& competition);
void tickTask(Database& competition, Task task, bool ticked);

/// The options that a line of the network section proposes; nothing for any other.
std::optional<OrganizerOptions> optionsFor(Task task);

} // namespace brivol::organizer

#pragma once

// The moment at which a score sheet becomes a result.

#include "data/workstation.h"
#include "scoring/score_sheet.h"

namespace brivol::scoring {

/// With an order of passage and judges, scores are given on the desk and not in the entry list.
inline bool takesMarks(const GIM11& state) {
    return state.HiHaRotacions && state.HiHaJutges;
}

/// Tells the user that this computer may not change a score that has been given.
void refuseProtectedScore(const Workstation& station);

struct Acceptance {
    RowKey sheet = 0;
    /// The marks typed on this desk. Without them, the sheet counts as the file has it.
    std::optional<Marks> typed;
    bool numbered = false; ///< A validated sheet gets its number in the score register.
    /// The marks that the operator knows the sheet to have. When given, `typed` replaces no others.
    std::optional<Marks> known;
    /// The caller reads the entry again itself, after ranking her: AcceptedScore::entry is then as she was
    /// before the acceptance.
    bool entryReadAfter = false;
};

/// Another computer has stored marks that the operator has not seen. Nothing has been written.
struct SheetOvertaken : std::exception {
    explicit SheetOvertaken(ScoreSheet sheet) : stored(std::move(sheet)) {}

    ScoreSheet stored;
};

/// What the file holds after an acceptance.
struct AcceptedScore {
    ScoreSheet sheet;
    Row entry;                 ///< With the fields of entries::entryFields().
    bool scoreChanged = false; ///< Her score on that apparatus.
    bool totalChanged = false;
    bool reopened = false; ///< The sheet was validated, and has lost its score.
    bool ranked = false;   ///< Her lists have been ranked live with it (rankQuietly()).
};

/// Stores, all or nothing, the marks, whether the sheet is validated (it is when it has a score), the entry's
/// score on that apparatus, and the total of the scores that the file holds for her. Writes only what
/// differs. Throws SheetOvertaken, and DatabaseError: RowGone when the sheet or the entry has been deleted.
AcceptedScore acceptSheet(Database& competition, const Acceptance& acceptance);

/// Ranks the lists of one entry on the apparatus that this computer serves, and clears `HiHaCanviResultats`.
/// A failure interrupts nobody: it leaves the flag, so that closing the organizer ranks.
void rankLive(Workstation& station, RowKey entry);
/// The same ranking on `served`, which leaves the flag to the caller and tells whether it has ranked. Inside
/// the caller's transaction a failure undoes the ranking alone; it is logged.
bool rankQuietly(Workstation& station, RowKey entry, const std::vector<Apparatus>& served);

} // namespace brivol::scoring

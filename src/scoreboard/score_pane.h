#pragma once

// What the score pane shows of one score sheet, and how the scoreboard finds the sheet to show.

#include "common/language.h"
#include "data/database.h"
#include "scoreboard/state.h"

namespace brivol::scoreboard {

/// The texts of the score pane's marks; an empty one is hidden, whatever the layout says.
struct ScoreTexts {
    QString LbPunts; ///< The final score: "9.350".
    QString LbExe;   ///< D: "4.300".
    QString LbJut;   ///< A, with two decimals: "8.65".
    QString LbEle;   ///< E, with two decimals.
    QString LbPenal; ///< "-0.30".
    QString LbSalt;  ///< The time as typed.
    QString LbRan;   ///< "(3)", only beside a final score.
    QString LbEquip; ///< The club.

    bool operator==(const ScoreTexts&) const = default;
};

/// The marks of a row of `Rot`, and the stored rank of its entry on that apparatus. A, E and the time show
/// only beside a D.
ScoreTexts scoreTexts(const Row& sheet, const QString& rank);

/// The score sheets of one entry, in order of passage, and the one on display.
struct SheetChoice {
    Rows sheets;
    int current = 0;
};

/// Which sheet a look-up shows.
struct LookUp {
    int Num = 0;
    std::optional<int> Aparell;  ///< Asked by the organizer or the follow-up.
    std::optional<int> OrdrePas; ///< Where in the order of passage the look-up starts.
    NavigationMode mode = NavigationMode::Show;
};

/// The entry's sheets on apparatus 1 to 6; nothing when she has none, and the display keeps the entry shown
/// before. An apparatus that she has no sheet for shows her first. Unless the mode is Bound, the walk over
/// the served apparatus then moves on from that sheet. Throws DatabaseError.
std::optional<SheetChoice> lookUp(Database& competition, const LookUp& request,
                                  const PerApparatus<bool>& SenseAcces, NavigationMode& mode);

/// From `start`, the first sheet of a served apparatus: in mode Show one not yet validated is preferred.
/// When every apparatus is served the sheet stays. Sets the mode to Bound when no sheet is of a served
/// apparatus.
int walkServed(const Rows& sheets, int start, const PerApparatus<bool>& SenseAcces, NavigationMode& mode);

/// The sheet before or after `OrdrePas` in the order of passage of the served apparatus; nothing past
/// either end. Throws DatabaseError.
std::optional<Row> stepPassage(Database& competition, int OrdrePas, Direction direction,
                               const PerApparatus<bool>& SenseAcces);

/// The two captions above a list (`LbSub`, `LbRot`).
struct RoundCaptions {
    QString LbSub;
    std::optional<QString> LbRot; ///< Nothing: it keeps what it showed.
};

/// The captions of a subdivision and rotation while sheets are pending, and the final's once none is. In
/// English the final's two lines read the other way round.
RoundCaptions roundCaptions(Language language, int subdivision, int rotation, bool pending);

} // namespace brivol::scoreboard

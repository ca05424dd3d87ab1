#pragma once

// What the score pane shows of one score sheet, and how the scoreboard finds the sheet to show.

#include "common/language.h"
#include "data/database.h"
#include "data/file_version.h"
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
/// only beside a D. A field that a damaged file lacks shows nothing.
ScoreTexts scoreTexts(const Row& sheet, const QString& rank);

/// What the score pane shows of the entry beside her sheet.
struct ShownEntry {
    QString Fed;                    ///< Whose flag the pane shows.
    QString rank;                   ///< Her stored rank on the sheet's apparatus.
    std::optional<int> composition; ///< For a group, what her category gives the apparatus (0 to 5).
};

/// The entry of a sheet of `Rot`, by its dorsal: an individual, or a group whose category gives the
/// apparatus no composition, has none. Throws DatabaseError.
ShownEntry readShownEntry(Database& competition, const Row& sheet);

/// What a group category gives an apparatus: 0 for five gymnasts with it, 1 to 5 for three with it and two
/// with another; nothing where the category has no such value. Throws DatabaseError.
std::optional<int> groupComposition(Database& competition, const QString& Categoria, Apparatus apparatus);

/// One picture of an apparatus, or of the digits beside it, in the row of pictures that stands from a box's
/// left edge, each as large as the box.
struct PictureSlot {
    std::optional<Apparatus> apparatus; ///< Nothing for a digit.
    int digit = 0;
    int column = 0;     ///< Boxes from the left.
    bool ofBox = false; ///< The apparatus itself, which the box's own switch shows or hides.
};

/// An individual's apparatus alone; for a group, the digit 5 and the apparatus, or the digit 3, the
/// apparatus, the digit 2 and the second apparatus.
std::vector<PictureSlot> apparatusSlots(Apparatus apparatus, std::optional<int> composition);

/// Whether any sheet still waits for its score: the captions then name the round, else the final. Throws
/// DatabaseError.
bool sheetsPending(Database& competition);

/// sheetsPending(), read again only once the file has changed, so that building a list twice reads it once.
class PendingSheets {
public:
    /// Throws DatabaseError.
    bool read(Database& competition);

private:
    std::optional<FileVersion> m_seen;
    bool m_pending = false;
};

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
/// either end. With the `sheet` that stands there, sheets that share its number are stepped through in
/// their order too. Throws DatabaseError.
std::optional<Row> stepPassage(Database& competition, int OrdrePas, std::optional<RowKey> sheet,
                               Direction direction, const PerApparatus<bool>& SenseAcces);

/// The two captions above a list (`LbSub`, `LbRot`).
struct RoundCaptions {
    QString LbSub;
    std::optional<QString> LbRot; ///< Nothing: it keeps what it showed.
};

/// The captions of a subdivision and rotation while sheets are pending, and the final's once none is. In
/// English the final's two lines read the other way round.
RoundCaptions roundCaptions(Language language, int subdivision, int rotation, bool pending);

} // namespace brivol::scoreboard

#pragma once

// Which score sheet comes onto the judging desk. Every function that takes a file throws DatabaseError.

#include "data/organizer_options.h"
#include "scoring/follow_up.h"
#include "scoring/marks.h"

#include <span>

namespace brivol::scoring {

enum class Direction { Back = -1, Forward = 1 };

/// One entry on one apparatus: a row of `Rot`.
struct ScoreSheet {
    RowKey key = 0;
    Exercise exercise;
    QString Nom;
    int OrdrePas = 0;
    int Subdivisio = 0;
    int Rotacio = 0;
    bool validated = false;
    Marks marks;

    Apparatus apparatus() const { return exercise.Aparell; }
};

/// An entry as the desk shows her.
struct Entrant {
    Row entry;                      ///< With the fields of entries::entryFields().
    std::vector<ScoreSheet> sheets; ///< In order of passage.
    /// For a group, who holds what on each apparatus: see CategoryApparatus::groups.
    PerApparatus<std::optional<int>> compositions;

    int Dorsal() const { return entry["Dorsal"].toInt(); }
};

/// Nothing when no entry has the number.
std::optional<Entrant> readEntrant(Database& competition, int Dorsal);

/// The same entry as the file has her now, whatever her number has become. Nothing when she is gone.
std::optional<Entrant> rereadEntrant(Database& competition, const Entrant& entrant);

/// Throws RowGone when another computer has deleted the sheet.
ScoreSheet readSheet(Database& competition, RowKey key);

/// The key that `sheet` of `entrant` has now. Moving her in the order of passage replaces her blank sheets.
RowKey currentKey(Database& competition, const Entrant& entrant, const ScoreSheet& sheet);

/// The sheet on which to show an entry: the one for `asked` if this computer serves it; else the first served
/// one that is not validated, counting from there; else the first served one. Null when none is served.
const ScoreSheet* MirarSiUsuariTeAccesAparell(std::span<const ScoreSheet> sheets,
                                              const OrganizerOptions& options,
                                              std::optional<Apparatus> asked = {});

/// Among sheets that have been read again: `shown` itself, or else the one that takes its place.
const ScoreSheet* sheetAgain(std::span<const ScoreSheet> sheets, const OrganizerOptions& options,
                             const ScoreSheet* shown);

/// The served sheet after or before the sheet `from`, going round; that one itself when there is no other.
/// Null when none is served.
const ScoreSheet* neighbouringSheet(std::span<const ScoreSheet> sheets, const OrganizerOptions& options,
                                    RowKey from, Direction direction);

/// Where an entry's next score is to be typed into the list: her first empty apparatus, going round from
/// `from`, or `from` itself when all are filled.
Apparatus firstUnscored(const Row& entry, Apparatus from);

} // namespace brivol::scoring

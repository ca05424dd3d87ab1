#pragma once

// Team totals, team ranks and qualified teams. A team is the entries of one club. Each operation is one
// transaction (or joins the caller's), writes only what differs, and throws DatabaseError with the file left
// as it was. Outside a transaction it computes before it takes the write lock, and holds the lock only to
// store, unless another computer has written meanwhile. CreraMillorEquipResultats() keeps what it stored
// beside the handle (Database::keptBeside()): the next one of the same run, while no other computer has
// written, reads only the entries that this handle has written since, totals only their clubs' teams and
// ranks them all again, so that an acceptance at the desk holds the lock the shorter.
//
//     CreraMillorEquipResultats(station.competition(), teamWindowRun(station));

#include "data/workstation.h"
#include "ranking/ranks.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace brivol::ranking {

/// The parameters of one computation. Take them from one of the functions below.
struct TeamRun {
    /// The entries that are totalled, less those marked `NoEquip`. A club's totals and rank also reach its
    /// entries outside the selection. Entries whose `Club` is Null get counted scores but no club values.
    Condition selection{"1", {}};
    int NotesEquip = 0; ///< How many scores of a club count on each apparatus.
    /// Here `RanquinPerCategoria` makes a club one team in each category, with values and a rank of its own.
    RankingOptions options;
    bool AmbQualificacio = false; ///< The qualified teams are marked.
    bool withGroups = false;      ///< Group entries add to their club's total.
    /// Only the exercises performed in this subdivision count.
    std::optional<int> subdivision;
    bool shortShares = false; ///< `EquipTot` is written "00.000" rather than "000.000".
};

/// The team classification window: the shared gymnast filter, with qualification when it is on.
TeamRun teamWindowRun(const Workstation& station);

/// The organizer's classification tab and the scoreboard: the named entries of one category, or of all.
/// Never marks qualified teams.
TeamRun categoryRun(const Workstation& station, const std::optional<QString>& category);

/// A printed team classification of `filter`, for one subdivision or, without one, the final.
TeamRun printRun(const Workstation& station, const EntryFilter& filter, std::optional<int> subdivision = {});

/// An export: every entry, groups included. Never marks qualified teams.
TeamRun exportRun(const Workstation& station, bool perCategory);

/// Stores the counted scores (`EquipCor` to `EquipMan`), their sum (`EquipTot`), the club's total
/// (`EquipTotal`) and that total less the club's penalty (`ClasMillor`). In a competition it then ranks the
/// teams just totalled (`RanEquip`) and, if the run asks for it, marks those that qualify (`QEquip`).
/// `withTotals` runs in the transaction that stores them, so that what it reads holds this run's values.
void CreraMillorEquipResultats(Database& file, const TeamRun& run,
                               const std::function<void()>& withTotals = {});
/// The entries that a run selects, as a totalling has stored them, and which of them it found as an earlier
/// storing of the same run on the same handle left them.
struct StoredSelection {
    /// In stored order. Each row holds the fields that the totals take, the `alsoRead`, the fields of
    /// readEntries() and `InSelection`, which is true. They live only during the call: a caller copies what
    /// it keeps.
    std::vector<const Row*> rows;
    /// Names this storing: no other storing in the program has the same.
    std::uint64_t storing = 0;
    /// The earlier storing that `unchanged` speaks of; 0 when there is none.
    std::uint64_t since = 0;
    /// For each of `rows`, whether it holds, cell for cell, what it held once `since` had stored it, so that
    /// what was made from that row then need not be compared with it.
    std::vector<bool> unchanged;
    /// For each of `rows`, where its club's name comes among the clubs' names of the entries that the run
    /// read, those of other selections included: equal for names that compare as one, and in their order.
    std::vector<std::size_t> clubRank;
    /// The same for a spelling of a club's name, exactly as an entry that the run read holds it; nothing for
    /// another spelling.
    std::function<std::optional<std::size_t>(const QString& club)> rankOfClub;
};

/// The same, which hands `withSelected` the entries that the run selects, in the transaction that stores
/// their totals and as they are stored, so that they need not be read again.
void CreraMillorEquipResultats(Database& file, const TeamRun& run, const QStringList& alsoRead,
                               const std::function<void(const StoredSelection& selected)>& withSelected);

/// The same totals on the criterion points of a consultation (`PuntEquipCor` to `PuntEquipMan`,
/// `PuntEquipTot`, `PuntEquipTotal`), without penalties or ranks.
void CreraMillorEquipPunts(Database& consultation, const TeamRun& run);

// A whole competition by the options in its own `Dades`, per category when it ranks so. A competition made
// from another runs the three in this order.

void CalcularResultatsEquips(Database& competition, QChar decimalSeparator);
/// Teams without a team score keep their rank.
void CalcularRanquinEquipsCategoria(Database& competition, QChar decimalSeparator);
/// Clears every other `QEquip`.
void MarcarEquipsClassificats(Database& competition);

} // namespace brivol::ranking

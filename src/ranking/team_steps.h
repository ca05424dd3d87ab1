#pragma once

// The steps of a team computation, on entries in memory. For use inside this folder.

#include "common/names.h"
#include "ranking/quota.h"
#include "ranking/teams.h"
#include "ranking/tie_breaks.h"

#include <map>
#include <set>
#include <unordered_map>

namespace brivol::ranking {

/// The entries of one club, in one category when the run goes by category. Those without a club are
/// totalled together.
struct Team {
    EntryList entries; ///< All of them, selected or not.
    EntryList members; ///< The selected ones that count for it; never empty.
};

/// Exercises, by the entry's number and the apparatus.
using Exercises = std::set<std::pair<int, int>>;

/// The penalty of each club that has one.
using Penalties = std::map<QString, Score, NameLess>;

/// An entry added after the penalties were saved does not carry them, so any entry of the club will do, of
/// whatever category.
Penalties penaltiesOf(const std::vector<Entry>& entries);

/// Sets the counted scores and the club's values. With `only`, no other exercise counts.
void totalScores(const Team& team, const TeamRun& run, const Penalties& penalties,
                 const std::optional<Exercises>& only);

/// The fields that totalPoints() reads and sets.
QStringList pointsFields();

/// Sets the counted points and the club's points.
void totalPoints(const Team& team, const TeamRun& run);

/// Whether a club's values are written on this entry of it.
bool takesClubValues(const Entry& entry, bool withGroups);

/// The `ClasMillor` of a team; nothing when it has none, or no individual with a club.
std::optional<Score> teamScore(const Team& team);

/// The tie figures that need no score sheet, of some teams, each by the key of the team's first entry.
using KnownFigures = std::unordered_map<RowKey, TieFigures>;

/// Ranks `teams` on their team scores, breaking ties when the `options` say so. With `known`, the figures of
/// a team found there are taken rather than worked out, and those worked out are added to it: it must hold
/// only teams whose entries are as they were when their figures were worked out. With `settled`, one flag for
/// each team, a team flagged holds what the last ranking of the same teams set on its entries, and is left as
/// it is when its placing has not changed.
void CalcularRanquinEquips(Database& competition, const std::vector<Team>& teams,
                           const RankingOptions& options, KnownFigures* known = nullptr,
                           const std::vector<bool>* settled = nullptr);

/// Sets `QEquip` on the members of `teams`. A team without a name or a rank does not qualify. With `settled`,
/// as for CalcularRanquinEquips(), a team flagged whose mark has not changed is left as it is.
void MarcarEquipsClassificatsSeleccio(const std::vector<Team>& teams, const Quota& quota,
                                      const std::vector<bool>* settled = nullptr);

} // namespace brivol::ranking

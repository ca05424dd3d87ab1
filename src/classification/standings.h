#pragma once

// The rows of a classification, in order and with their places: one source for the classification windows,
// the judging desk's list and the printouts. They show the ranks and team totals that the file holds, and
// only totalTeams() writes. Every function that reads the file throws DatabaseError.

#include "classification/places.h"
#include "common/names.h"
#include "data/gim11.h"

#include <functional>
#include <map>

namespace brivol::ranking {
struct TeamRun;
}

namespace brivol::classification {

/// Where a list is shown. A printout differs from a screen in that:
/// - its rows hold every field of `gim`, and not only the name, number, category, club and results;
/// - entries past the last place are listed too while they score the same as the last one;
/// - in a consultation, the apparatus lists and the team sums keep individuals and groups apart.
enum class Medium { Screen, Paper };

/// The fields of `gim` for one apparatus, or for the all-around.
struct ResultFields {
    QString score;         ///< `Corda`, `Total`
    QString rank;          ///< `RanCor`, `RanTot`
    QString points;        ///< `PuntCor`, `PuntTot`; only in a consultation.
    QString count;         ///< `NumCor`, `NumCom`; only in a consultation.
    QString countedScore;  ///< `EquipCor`, `EquipTot`: what the entry adds to her team.
    QString countedPoints; ///< `PuntEquipCor`, `PuntEquipTot`; only in a consultation.

    const QString& field(ShownValue value) const {
        return value == ShownValue::Results ? score : value == ShownValue::Ranks ? rank : points;
    }
};

const ResultFields& resultFields(std::optional<Apparatus> apparatus);

/// Which entries to list.
struct EntryList {
    EntryFilter filter;
    std::optional<Apparatus> apparatus; ///< Nothing for the all-around.
    bool Conjunt = false;               ///< Groups, not individuals.
    Order order = Order::Results;
    std::optional<int> places; ///< Nothing for all of them.
    Medium medium = Medium::Screen;
    /// Whether a screen's all-around list reads the results of each apparatus too, or only the total, as the
    /// short list beside the judging desk, which the acceptance reads while it holds the file.
    bool withApparatus = true;
};

/// A gymnast or a group in a list.
struct Standing {
    Row entry;
    Place place;
    Score value; ///< The score or the points that rank the list.

    QString name() const { return entry["Cognoms"].toText(); }
};

/// The scored entries, best first; in a competition only those that are ranked. `state` gives the kind of
/// file and its tie-break and finals switches.
std::vector<Standing> readStandings(Database& file, const GIM11& state, const EntryList& list);

/// What walkStandings() hands over of each entry: the fields read for her, by `columns`, and her place. It
/// may take the texts that it keeps out of `values`; false stops the walk.
using StandingWalk = std::function<bool(const Columns& columns, std::span<Value> values, const Place& place)>;

/// readStandings() of a screen's list, handed to `each` entry by entry, best first, without a Row for each:
/// for a caller that keeps a few fields of a long list. The values hold the fields that the screen shows,
/// and then those that the list is ordered by.
void walkStandings(Database& file, const GIM11& state, const EntryList& list, const StandingWalk& each);

/// What readStandingsForLater() has read, sorted and listed once asked: in memory only, so a caller inside a
/// write transaction may do that after the transaction has ended, and hold the lock for the reading alone.
using StandingsRead = std::function<std::vector<Standing>()>;

/// readStandings(), whose rows come from the function it returns. Throws DatabaseError; the function throws
/// nothing and runs once. `state` must outlive it.
StandingsRead readStandingsForLater(Database& file, const GIM11& state, const EntryList& list);

/// readStandingsForLater() of a list read again beside `earlier`, the standings that this gave before: an
/// entry whose row holds exactly what the file holds now is not read into memory again, but taken over from
/// `earlier` when the function runs, which leaves `earlier` to be replaced unless the list is empty; until
/// then `earlier` is untouched. The rows given keep their key and the terms of their order, so that they can
/// be compared in turn. `state` and `earlier` must outlive the function.
StandingsRead readStandingsAgainForLater(Database& file, const GIM11& state, const EntryList& list,
                                         std::vector<Standing>& earlier);

/// readStandingsAgainForLater() of a list that no other computer has written since `earlier` was read, and
/// of whose entries this handle has written only those of `written` since: only those are read, and the
/// other rows are taken over from `earlier` when the function runs, as there. `earlier` holds the whole list,
/// as given by one of these two functions for a list without a place limit, whose reading asked what
/// standingsQuery() still gives. `state` and `earlier` must outlive the function.
StandingsRead readStandingsOfWrittenForLater(Database& file, const GIM11& state, const EntryList& list,
                                             std::vector<Standing>& earlier, std::vector<RowKey> written);

/// What the readings of `list` ask of the file, its values included: two readings of one text read the same
/// entries and the same fields of them. Throws DatabaseError.
QString standingsQuery(Database& file, const GIM11& state, const EntryList& list);

/// Lists by their category, which finds them whatever its case.
using StandingsByCategory = std::map<QString, std::vector<Standing>, NameLess>;

/// readStandings() of each category alone among the entries of `list.filter`, from one reading of the file:
/// the lists of EntryFilter::ofCategory() for every category at once, when the filter takes every named
/// entry. A category without scored entries has no list.
StandingsByCategory readStandingsPerCategory(Database& file, const GIM11& state, const EntryList& list);

/// Whose teams to list.
struct TeamList {
    EntryFilter filter;
    Order order = Order::Results;
    Medium medium = Medium::Screen;
};

/// A club in the list of teams.
struct TeamStanding {
    /// Never empty: the gymnast who adds most comes first, and each row holds the club's own fields. There
    /// can be more than the `GimnastesEquip` that a list shows.
    Rows members;
    Place place;
    Score value; ///< The team's score or points.
    /// What its gymnasts add up to on each apparatus; nothing where none of them counts.
    PerApparatus<std::optional<Score>> scoreSums;
    PerApparatus<std::optional<Score>> pointSums;

    QString name() const { return members.front()["Club"].toText(); }
};

/// Every team that has a score, best first; in a competition only those that are ranked, and without their
/// groups and the gymnasts excluded from them.
std::vector<TeamStanding> readTeamStandings(Database& file, const GIM11& state, const TeamList& list);

/// Computes the team totals of `run` and reads the teams in the same transaction: another computer may store
/// those of another selection at any time. Unless `keep` is false, the totals stay in the file.
std::vector<TeamStanding> totalTeams(Database& file, const GIM11& state, const ranking::TeamRun& run,
                                     const TeamList& list, bool keep = true);

/// What totalTeams() has read, listed once asked: in memory only, so a caller inside a write transaction may
/// list it after the transaction has ended, and hold the lock for the totals and the reading alone.
using TeamsRead = std::function<std::vector<TeamStanding>()>;

/// totalTeams(), whose teams are listed by the function it returns. Throws DatabaseError; the function throws
/// nothing and runs once.
TeamsRead totalTeamsForLater(Database& file, const GIM11& state, const ranking::TeamRun& run,
                             const TeamList& list, bool keep = true);

/// totalTeamsForLater() of a list read again beside `earlier`, the teams that this gave before in the same
/// order: a team whose members' rows hold exactly what the file holds now is not sorted and summed again, but
/// taken over from `earlier` when the function runs, which leaves `earlier` to be replaced; until then
/// `earlier` is untouched. `storing` names the storing of the totals that `earlier` was made from
/// (ranking::StoredSelection), 0 when none is known: rows that the totalling found as that storing left them
/// are not compared again. The function sets it to that of the list it gives. `state`, `earlier` and
/// `storing` must outlive the function.
TeamsRead totalTeamsAgainForLater(Database& file, const GIM11& state, const ranking::TeamRun& run,
                                  const TeamList& list, std::vector<TeamStanding>& earlier,
                                  std::uint64_t& storing);

/// What a member adds to her team, in the measure of `order`; nothing when she has no result.
std::optional<Score> memberValue(const Row& member, Order order);

/// The value of the first entry or team of `list` that is called `name`; nothing when none is.
template <typename Listed>
std::optional<Score> valueOfNamed(const std::vector<Listed>& list, const QString& name) {
    const QString wanted = name.trimmed();
    const auto named = [&](const Listed& row) { return row.name().trimmed() == wanted; };
    const auto found = wanted.isEmpty() ? list.end() : std::ranges::find_if(list, named);
    return found == list.end() ? std::nullopt : std::optional(found->value);
}

/// What differences are measured from: the value of the row called `name`, or else the leader's.
template <typename Listed>
Score referenceValue(const std::vector<Listed>& list, const QString& name) {
    return valueOfNamed(list, name).value_or(list.empty() ? Score() : list.front().value);
}

} // namespace brivol::classification

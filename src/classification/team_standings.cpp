#include "classification/standings.h"

#include "classification/standings_reading.h"
#include "common/names.h"
#include "ranking/teams.h"

#include <algorithm>
#include <array>
#include <deque>
#include <limits>
#include <memory>
#include <numeric>
#include <unordered_map>

namespace brivol::classification {
namespace {

/// What a screen shows of a team's member.
QStringList shownTeamFields(const GIM11& state) {
    QStringList names{"Cognoms", "Club", "EquipTot", "ClasMillor", "PenEquip", "RanEquip"};
    names += state.ModeConsulta ? QStringList{"Licencia", "NumCom", "PuntEquipTot", "PuntEquipTotal"}
                                : QStringList{"QEquip"};
    for (const Apparatus apparatus : allApparatus) {
        const ResultFields& fields = resultFields(apparatus);
        names << fields.score << fields.rank << fields.countedScore;
        if (state.ModeConsulta)
            names << fields.points << fields.countedPoints;
    }
    return names;
}

/// Where the fields of MemberKey are, in every row of one reading; -1 for those that do not rank.
struct MemberColumns {
    MemberColumns(const Row& any, const GIM11& state, Order order)
        : club(any.column(u"Club")), name(any.column(u"Cognoms")), teamScore(any.column(u"ClasMillor")),
          share(any.column(u"EquipTot")), rank(state.ModeConsulta ? -1 : any.column(u"RanEquip")),
          teamPoints(order == Order::Points ? any.column(u"PuntEquipTotal") : -1),
          sharePoints(order == Order::Points ? any.column(u"PuntEquipTot") : -1) {}

    int club, name, teamScore, share, rank, teamPoints, sharePoints;
};

/// The text of a name field without a copy; `spare` keeps the text of a cell that holds another type.
const QString& nameIn(const Value& cell, std::deque<QString>& spare) {
    if (const auto* text = std::get_if<QString>(&cell.storage()))
        return *text;
    return spare.emplace_back(cell.toText());
}

/// What gives a gymnast her place in the list of teams.
struct MemberKey {
    /// The club's points and score, and her own share of both. Points are left out when they do not rank.
    std::array<std::optional<Score>, 2> team, share;
    std::optional<int> rank;
    /// Where her club's name comes among the clubs' names: equal for names that compare as one.
    std::size_t club = 0;
    QStringView Cognoms; ///< Into her row, which stays in its place while the keys are sorted.
    Row* member;

    MemberKey(Row& row, const MemberColumns& columns, std::deque<QString>& spare)
        : Cognoms(nameIn(row[columns.name], spare)), member(&row) {
        const auto points = [&](int column) { return column >= 0 ? row[column].toScore() : std::nullopt; };
        team = {points(columns.teamPoints), row[columns.teamScore].toScore()};
        share = {points(columns.sharePoints), row[columns.share].toScore()};
        if (columns.rank >= 0)
            rank = row[columns.rank].toOptionalInt();
    }

    bool precedes(const MemberKey& other) const {
        if (team != other.team)
            return team > other.team;
        if (rank != other.rank)
            return rank < other.rank;
        if (club != other.club)
            return club < other.club;
        if (share != other.share)
            return share > other.share;
        return compareNames(Cognoms, other.Cognoms) < 0;
    }
};

/// The members of the teams in the order of the list, each with where her club's name comes among the
/// clubs' names: equal for names that compare as one.
struct SortedMembers {
    Rows rows;
    std::vector<std::size_t> clubOf;
    std::size_t clubs = 0;
};

/// Sorted here, since the engine takes several times as long to sort rows as wide as these. The members of
/// `oneClub` are known to have names of their club that compare as one.
SortedMembers sortedMembers(Rows stored, const GIM11& state, Order order, bool oneClub = false) {
    SortedMembers sorted;
    if (stored.empty())
        return sorted;
    const MemberColumns columns(stored.front(), state, order);
    std::deque<QString> spare;
    std::vector<MemberKey> keys;
    keys.reserve(stored.size());
    // Collating is slow, and a large competition has thousands of clubs: each spelling is ranked once.
    Spellings clubs;
    std::vector<std::size_t> spellingOf;
    spellingOf.reserve(stored.size());
    for (Row& member : stored) {
        keys.emplace_back(member, columns, spare);
        if (!oneClub)
            spellingOf.push_back(clubs.add(nameIn(member[columns.club], spare)));
    }
    const std::vector<std::size_t> ranks = oneClub ? std::vector<std::size_t>{0} : nameRanks(clubs.all());
    for (std::size_t index = 0; index < keys.size() && !oneClub; ++index)
        keys[index].club = ranks[spellingOf[index]];
    std::ranges::stable_sort(keys, &MemberKey::precedes);

    sorted.rows.reserve(keys.size());
    sorted.clubOf.reserve(keys.size());
    for (const MemberKey& key : keys) {
        sorted.rows.push_back(std::move(*key.member));
        sorted.clubOf.push_back(key.club);
    }
    sorted.clubs = std::ranges::max(ranks) + 1;
    return sorted;
}

SortedMembers readTeamMembers(Database& file, const GIM11& state, const TeamList& list) {
    Condition condition = list.filter.condition() && Condition{"Club IS NOT NULL", {}};
    if (!state.ModeConsulta)
        condition = condition && Condition{"Conjunt = 0 AND NoEquip = 0", {}};
    return sortedMembers(readEntries(file,
                                     list.medium == Medium::Paper ? QStringList("*") : shownTeamFields(state),
                                     condition),
                         state, list.order);
}

/// One of the `selected` entries that readTeamMembers() would read.
struct SelectedMember {
    const Row* row;
    bool unchanged; ///< Whether it is as the earlier storing left it.
    std::size_t clubRank;
};

/// Those of the `selected` entries that readTeamMembers() would read, in stored order.
std::vector<SelectedMember> membersAmong(const ranking::StoredSelection& selected, const GIM11& state) {
    const auto isZero = [](const Value& flag) { return !flag.isNull() && flag.toInt64() == 0; };
    std::vector<SelectedMember> members;
    if (selected.rows.empty())
        return members;
    const Row& any = *selected.rows.front();
    const int club = any.column(u"Club");
    const int group = state.ModeConsulta ? -1 : any.column(u"Conjunt");
    const int noTeam = state.ModeConsulta ? -1 : any.column(u"NoEquip");
    members.reserve(selected.rows.size());
    for (std::size_t index = 0; index < selected.rows.size(); ++index) {
        const Row* entry = selected.rows[index];
        if (!(*entry)[club].isNull() &&
            (state.ModeConsulta || (isZero((*entry)[group]) && isZero((*entry)[noTeam]))))
            members.push_back({entry, selected.unchanged[index], selected.clubRank[index]});
    }
    return members;
}

void addTo(std::optional<Score>& sum, const Value& value) {
    if (const std::optional<Score> score = value.toScore())
        sum = sum.value_or(Score()) + *score;
}

struct TeamSums {
    PerApparatus<std::optional<Score>> scores;
    PerApparatus<std::optional<Score>> points;
};

/// Where the shares that a team sums are, in every row of one reading; -1 for those that it does not sum.
class SumColumns {
public:
    SumColumns(const Row& any, const GIM11& state, Medium medium)
        : m_group(medium == Medium::Paper ? any.column(u"Conjunt") : -1) {
        for (const Apparatus apparatus : allApparatus) {
            m_scores[apparatus] = any.column(resultFields(apparatus).countedScore);
            m_points[apparatus] = state.ModeConsulta ? any.column(resultFields(apparatus).countedPoints) : -1;
        }
    }

    /// Adds what `member` adds to her team; a paper list keeps the groups apart.
    void add(TeamSums& sums, const Row& member) const {
        if (m_group >= 0 && member[m_group].toBool())
            return;
        for (const Apparatus apparatus : allApparatus) {
            addTo(sums.scores[apparatus], member[m_scores[apparatus]]);
            if (m_points[apparatus] >= 0)
                addTo(sums.points[apparatus], member[m_points[apparatus]]);
        }
    }

private:
    int m_group;
    PerApparatus<int> m_scores;
    PerApparatus<int> m_points;
};

/// The sums of each club, in the place of the club's name among those of the members.
std::vector<TeamSums> clubSums(const SortedMembers& members, const GIM11& state, Medium medium) {
    std::vector<TeamSums> sums(members.clubs);
    if (members.rows.empty())
        return sums;
    const SumColumns columns(members.rows.front(), state, medium);
    for (std::size_t index = 0; index < members.rows.size(); ++index)
        columns.add(sums[members.clubOf[index]], members.rows[index]);
    return sums;
}

/// Where the club's own fields of a member are, in every row of one reading.
struct ClubColumns {
    ClubColumns(const Row& any, const TeamList& list)
        : score(any.column(u"ClasMillor")), rank(any.column(u"RanEquip")),
          value(list.order == Order::Points ? any.column(u"PuntEquipTotal") : score),
          finals(any.indexOf(u"QEquip")) {}

    /// Whether the team of `member` is listed: it has a score and, in a competition, a rank.
    bool listed(const Row& member, const GIM11& state) const {
        return !member[score].isEmpty() && (state.ModeConsulta || !member[rank].isNull());
    }

    int score, rank, value, finals;
};

/// Gives each team, in the order of the list, its value, its place and its finals mark from its first member.
void placeTeams(std::vector<TeamStanding>& teams, const GIM11& state, const TeamList& list) {
    if (teams.empty())
        return;
    const ClubColumns columns(teams.front().members.front(), list);
    PlaceCounter counter(breaksTies(state));
    for (TeamStanding& team : teams) {
        const Row& first = team.members.front();
        team.value = first[columns.value].toScore().value_or(Score());
        team.place = counter.next(team.value, first[columns.rank].toOptionalInt());
        if (marksFinalists(state))
            team.place.mark = finalsMark(columns.finals >= 0 ? first[columns.finals] : first["QEquip"]);
    }
}

std::vector<TeamStanding> teamStandingsOf(SortedMembers members, const GIM11& state, const TeamList& list) {
    if (members.rows.empty())
        return {};
    const std::vector<TeamSums> sums = clubSums(members, state, list.medium);
    const ClubColumns columns(members.rows.front(), list);
    std::vector<TeamStanding> teams;
    // The club of the last team, which each member is compared with.
    std::optional<std::size_t> teamClub;
    for (std::size_t index = 0; index < members.rows.size(); ++index) {
        Row& member = members.rows[index];
        if (!columns.listed(member, state))
            continue;
        const std::size_t club = members.clubOf[index];
        if (club != teamClub) {
            TeamStanding& team = teams.emplace_back();
            team.scoreSums = sums[club].scores;
            team.pointSums = sums[club].points;
            teamClub = club;
        }
        teams.back().members.push_back(std::move(member));
    }
    placeTeams(teams, state, list);
    return teams;
}

/// A list of teams read again, as decided while the rows it is made from are at hand: each club of the new
/// list, in the order of their names, either taken over from the earlier list or copied, to be sorted.
struct TeamsPlan {
    struct Club {
        std::size_t rank = 0;               ///< Where its name comes among the clubs' names.
        std::optional<std::size_t> earlier; ///< The team of the earlier list that it takes over.
        Rows members;                       ///< Else its members, in stored order.
    };
    std::vector<Club> clubs;
    /// Every member, in stored order, when the members of a club differ in the club's own values, which no
    /// totalling of this list leaves: their teams are then formed as readTeamStandings() forms them.
    std::optional<Rows> all;
};

/// Whether two rows of the same fields hold exactly the same. A text copied from the other shares its
/// characters, which then need no comparing.
bool sameRow(const Row& a, const Row& b) {
    const qsizetype count = a.names().size();
    for (int column = 0; column < count; ++column) {
        const Value::Storage& one = a[column].storage();
        const Value::Storage& other = b[column].storage();
        const auto* text = std::get_if<QString>(&one);
        const auto* otherText = std::get_if<QString>(&other);
        if (text && otherText && text->constData() == otherText->constData() &&
            text->size() == otherText->size())
            continue;
        if (one != other)
            return false;
    }
    return true;
}

/// Whether `now` holds the rows of `kept`, in any order, each exactly as it was.
bool sameRows(const Rows& kept, const std::vector<const Row*>& now, int keyColumn) {
    if (kept.size() != now.size())
        return false;
    std::vector<const Row*> byKey;
    byKey.reserve(kept.size());
    for (const Row& row : kept)
        byKey.push_back(&row);
    const auto key = [&](const Row* row) { return (*row)[keyColumn].toInt64(); };
    std::ranges::sort(byKey, {}, key);
    // Both come in stored order, which is that of their keys.
    for (std::size_t index = 0; index < now.size(); ++index) {
        if (key(byKey[index]) != key(now[index]) || !sameRow(*byKey[index], *now[index]))
            return false;
    }
    return true;
}

/// With `earlierStoring`, the storing of the totals that `earlier` was made from.
TeamsPlan planTeams(const ranking::StoredSelection& selected, const GIM11& state, const TeamList& list,
                    const std::vector<TeamStanding>& earlier, std::uint64_t earlierStoring) {
    TeamsPlan plan;
    const std::vector<SelectedMember> members = membersAmong(selected, state);
    if (members.empty())
        return plan;
    const Row& any = *members.front().row;
    const MemberColumns columns(any, state, list.order);
    // The totalling has grouped them by club already. Its ranks count the clubs of every entry that it read,
    // so some have no member here.
    std::size_t clubCount = 0;
    for (const SelectedMember& member : members)
        clubCount = std::max(clubCount, member.clubRank + 1);
    std::vector<std::vector<const Row*>> byClub(clubCount);
    // Whether every member of the club is as the storing that the earlier list was made from left her.
    const bool knowsEarlier = earlierStoring != 0 && selected.since == earlierStoring;
    std::vector<bool> allUnchanged(byClub.size(), knowsEarlier);
    for (const SelectedMember& member : members) {
        byClub[member.clubRank].push_back(member.row);
        if (!member.unchanged)
            allUnchanged[member.clubRank] = false;
    }

    // A member places her team by her club's values: each team sorts alone only while they agree. The members
    // of a club all as the earlier storing left them agreed then, since the earlier list was formed by clubs.
    const auto sameClubValues = [&](const Row& first, const Row& member) {
        return std::ranges::all_of(std::array{columns.teamScore, columns.rank, columns.teamPoints},
                                   [&](int column) { return column < 0 || first[column] == member[column]; });
    };
    for (std::size_t rank = 0; rank < byClub.size(); ++rank) {
        const std::vector<const Row*>& club = byClub[rank];
        if (allUnchanged[rank])
            continue;
        if (!std::ranges::all_of(club,
                                 [&](const Row* member) { return sameClubValues(*club.front(), *member); })) {
            plan.all.emplace();
            plan.all->reserve(members.size());
            for (const SelectedMember& member : members)
                plan.all->push_back(*member.row);
            return plan;
        }
    }

    // The earlier team of each club; none where the earlier list had two.
    constexpr std::size_t none = std::numeric_limits<std::size_t>::max();
    constexpr std::size_t twice = none - 1;
    std::vector<std::size_t> earlierOf(byClub.size(), none);
    if (!earlier.empty() && earlier.front().members.front().names() == any.names()) {
        for (std::size_t index = 0; index < earlier.size(); ++index) {
            const std::optional<std::size_t> rank = selected.rankOfClub(earlier[index].name());
            if (rank && *rank < earlierOf.size()) {
                std::size_t& team = earlierOf[*rank];
                team = team == none ? index : twice;
            }
        }
    }
    const int keyColumn = any.column(rowKeyField);
    plan.clubs.reserve(byClub.size());
    for (std::size_t rank = 0; rank < byClub.size(); ++rank) {
        if (byClub[rank].empty())
            continue;
        TeamsPlan::Club& club = plan.clubs.emplace_back();
        club.rank = rank;
        const std::size_t team = earlierOf[rank];
        // Members as they were, as many as there were, are those whom the earlier team was made of.
        if (team < twice && (allUnchanged[rank] ? earlier[team].members.size() == byClub[rank].size()
                                                : sameRows(earlier[team].members, byClub[rank], keyColumn))) {
            club.earlier = team;
            continue;
        }
        club.members.reserve(byClub[rank].size());
        for (const Row* member : byClub[rank])
            club.members.push_back(*member);
    }
    return plan;
}

/// The teams of `plan`, best first, taking over those of `earlier` that it names.
std::vector<TeamStanding> teamsOf(TeamsPlan& plan, std::vector<TeamStanding>& earlier, const GIM11& state,
                                  const TeamList& list) {
    if (plan.all)
        return teamStandingsOf(sortedMembers(std::move(*plan.all), state, list.order), state, list);
    std::vector<TeamStanding> teams;
    std::vector<std::size_t> clubOf;
    std::optional<ClubColumns> clubColumns;
    teams.reserve(plan.clubs.size());
    for (TeamsPlan::Club& club : plan.clubs) {
        TeamStanding team;
        if (club.earlier) {
            team = std::move(earlier[*club.earlier]);
        } else {
            // Its members share the club's values and name, which leaves their shares and names to order
            // them.
            SortedMembers sorted = sortedMembers(std::move(club.members), state, list.order, true);
            TeamSums sums;
            const SumColumns columns(sorted.rows.front(), state, list.medium);
            for (const Row& member : sorted.rows)
                columns.add(sums, member);
            team.members = std::move(sorted.rows);
            team.scoreSums = sums.scores;
            team.pointSums = sums.points;
        }
        if (!clubColumns)
            clubColumns.emplace(team.members.front(), list);
        if (!clubColumns->listed(team.members.front(), state))
            continue;
        teams.push_back(std::move(team));
        clubOf.push_back(club.rank);
    }
    if (teams.empty())
        return teams;

    // Teams go as their first members would among all members.
    const MemberColumns columns(teams.front().members.front(), state, list.order);
    std::deque<QString> spare;
    std::vector<MemberKey> keys;
    keys.reserve(teams.size());
    for (std::size_t index = 0; index < teams.size(); ++index) {
        keys.emplace_back(teams[index].members.front(), columns, spare);
        keys.back().club = clubOf[index];
    }
    std::vector<std::size_t> order(teams.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    std::ranges::sort(order, [&](std::size_t a, std::size_t b) { return keys[a].precedes(keys[b]); });
    std::vector<TeamStanding> listed;
    listed.reserve(teams.size());
    for (const std::size_t index : order)
        listed.push_back(std::move(teams[index]));
    placeTeams(listed, state, list);
    return listed;
}

/// Whether a screen's list of the run's own selection can be made from the entries just totalled, as they
/// are stored: sorting and grouping them needs no lock.
bool listsTheTotalled(const GIM11& state, const ranking::TeamRun& run, const TeamList& list, bool keep) {
    return keep && !(state.ModeConsulta && state.ConsultaPerPunts) && list.medium == Medium::Screen &&
           run.selection == list.filter.condition();
}

/// totalTeamsAgainForLater() when listsTheTotalled().
TeamsRead totalTheTotalled(Database& file, const GIM11& state, const ranking::TeamRun& run,
                           const TeamList& list, std::vector<TeamStanding>& earlier, std::uint64_t& storing) {
    auto plan = std::make_shared<TeamsPlan>();
    std::uint64_t stored = 0;
    ranking::CreraMillorEquipResultats(file, run, shownTeamFields(state),
                                       [&](const ranking::StoredSelection& selected) {
                                           *plan = planTeams(selected, state, list, earlier, storing);
                                           // A list not formed by clubs tells nothing of the next storing.
                                           stored = plan->all ? 0 : selected.storing;
                                       });
    return [plan, &state, list, &earlier, &storing, stored] {
        storing = stored;
        return teamsOf(*plan, earlier, state, list);
    };
}

} // namespace

std::vector<TeamStanding> readTeamStandings(Database& file, const GIM11& state, const TeamList& list) {
    return teamStandingsOf(readTeamMembers(file, state, list), state, list);
}

std::vector<TeamStanding> totalTeams(Database& file, const GIM11& state, const ranking::TeamRun& run,
                                     const TeamList& list, bool keep) {
    return totalTeamsForLater(file, state, run, list, keep)();
}

TeamsRead totalTeamsForLater(Database& file, const GIM11& state, const ranking::TeamRun& run,
                             const TeamList& list, bool keep) {
    if (listsTheTotalled(state, run, list, keep)) {
        auto none = std::make_shared<std::pair<std::vector<TeamStanding>, std::uint64_t>>();
        TeamsRead read = totalTheTotalled(file, state, run, list, none->first, none->second);
        return [none, read] { return read(); };
    }
    std::vector<TeamStanding> teams;
    if (keep && !(state.ModeConsulta && state.ConsultaPerPunts)) {
        // Computed before the write lock is taken, and read while it is held.
        ranking::CreraMillorEquipResultats(file, run, [&] { teams = readTeamStandings(file, state, list); });
    } else {
        Transaction write(file);
        ranking::CreraMillorEquipResultats(file, run);
        if (state.ModeConsulta && state.ConsultaPerPunts)
            ranking::CreraMillorEquipPunts(file, run);
        teams = readTeamStandings(file, state, list);
        if (keep)
            write.commit();
    }
    auto listed = std::make_shared<std::vector<TeamStanding>>(std::move(teams));
    return [listed] { return std::move(*listed); };
}

TeamsRead totalTeamsAgainForLater(Database& file, const GIM11& state, const ranking::TeamRun& run,
                                  const TeamList& list, std::vector<TeamStanding>& earlier,
                                  std::uint64_t& storing) {
    if (listsTheTotalled(state, run, list, true))
        return totalTheTotalled(file, state, run, list, earlier, storing);
    TeamsRead read = totalTeamsForLater(file, state, run, list);
    return [read, &storing] {
        storing = 0;
        return read();
    };
}

std::optional<Score> memberValue(const Row& member, Order order) {
    const ResultFields& fields = resultFields(std::nullopt);
    if (order == Order::Points)
        return member[fields.countedPoints].toScore().value_or(Score());
    return member[fields.countedScore].toScore();
}

} // namespace brivol::classification

#include "ranking/team_steps.h"

#include <algorithm>

namespace brivol::ranking {
namespace {

/// The member on whom a team's stored values are read, if it has one.
const Entry* representative(const Team& team) {
    const auto found = std::ranges::find_if(
        team.members, [](const Entry* member) { return takesClubValues(*member, false); });
    return found == team.members.end() ? nullptr : *found;
}

/// Where a team's stored values are, in every entry of one reading: a walk through thousands of teams looks
/// each up once.
struct TeamColumns {
    explicit TeamColumns(const Entry& any)
        : score(any.scoreColumn(u"ClasMillor")), rank(any.column(u"RanEquip")),
          tieBreak(any.column(u"Desempat")), club(any.column(u"Club")) {}

    ScoreColumn score;
    int rank, tieBreak, club;
};

std::optional<Score> scoreOf(const Team& team, const TeamColumns& columns) {
    const Entry* member = representative(team);
    return member ? member->score(columns.score) : std::nullopt;
}

void setPlacing(const Team& team, const Placing& placing, QChar decimalSeparator,
                const TeamColumns& columns) {
    const int rank = columns.rank;
    const int tieBreak = columns.tieBreak;
    for (Entry* member : team.members) {
        if (!takesClubValues(*member, true))
            member->clear(rank);
    }
    const Value tieBreakValue = placing.Desempat ? placing.Desempat->teamText(decimalSeparator) : Value();
    for (Entry* entry : team.entries) {
        if (takesClubValues(*entry, true))
            entry->setRank(rank, placing.place);
        if (placing.Desempat && takesClubValues(*entry, false))
            entry->set(tieBreak, tieBreakValue);
    }
}

/// Whether the entries of a team that holds what the last placing of the same teams set (`settled`) already
/// hold `placing`: that placing set the rank of each of them alike, so its representative tells for all. A
/// tie value is written only while a team is tied, so that its members may hold different ones: a tied team
/// is always placed again.
bool holdsPlacing(const Team& team, const Placing& placing, const TeamColumns& columns) {
    const Entry* member = representative(team);
    if (!member || placing.Desempat)
        return false;
    const Value& rank = (*member)[columns.rank];
    if (placing.place) {
        const auto* text = std::get_if<QString>(&rank.storage());
        return text && *text == QString::number(*placing.place);
    }
    return rank.isEmpty();
}

void setMark(const Team& team, FinalsMark mark, int column) {
    for (Entry* member : team.members)
        member->set(column, mark);
}

} // namespace

std::optional<Score> teamScore(const Team& team) {
    const Entry* member = representative(team);
    return member ? member->score(u"ClasMillor") : std::nullopt;
}

void CalcularRanquinEquips(Database& competition, const std::vector<Team>& teams,
                           const RankingOptions& options, KnownFigures* known,
                           const std::vector<bool>* settled) {
    if (teams.empty())
        return;
    const TeamColumns columns(*teams.front().members.front());
    std::vector<std::optional<Score>> scores;
    std::vector<EntryList> individuals;
    scores.reserve(teams.size());
    individuals.reserve(teams.size());
    for (const Team& team : teams) {
        scores.push_back(scoreOf(team, columns));
        individuals.push_back(ofKind(team.members, false));
    }
    TieBreak tieBreak = options.AmbDesempat ? DesempatarEquips(individuals, competition) : TieBreak();
    if (known && tieBreak.figuresOf) {
        tieBreak.figuresOf = [&, workOut = std::move(tieBreak.figuresOf)](std::size_t contender) {
            const RowKey key = teams[contender].entries.front()->key();
            const auto found = known->find(key);
            return found != known->end() ? found->second
                                         : known->emplace(key, workOut(contender)).first->second;
        };
    }
    const std::vector<Placing> placings = rankList(scores, tieBreak);
    for (std::size_t index = 0; index < teams.size(); ++index) {
        if (settled && (*settled)[index] && holdsPlacing(teams[index], placings[index], columns))
            continue;
        setPlacing(teams[index], placings[index], options.decimalSeparator, columns);
    }
}

void MarcarEquipsClassificatsSeleccio(const std::vector<Team>& teams, const Quota& quota,
                                      const std::vector<bool>* settled) {
    using RankedTeam = std::pair<int, const Team*>;
    if (teams.empty())
        return;
    const TeamColumns columns(*teams.front().members.front());
    const int mark = teams.front().members.front()->column(u"QEquip");
    // The last marking set each member of a settled team alike, so that her first member tells for all.
    const auto markTeam = [&](const Team& team, FinalsMark finalsMark) {
        const auto index = std::size_t(&team - teams.data());
        if (!settled || !(*settled)[index] || (*team.members.front())[mark] != Value(finalsMark))
            setMark(team, finalsMark, mark);
    };
    std::vector<RankedTeam> ranked;
    for (const Team& team : teams) {
        const Entry* member = representative(team);
        if (scoreOf(team, columns) && !(*member)[columns.club].isEmpty() &&
            !(*member)[columns.rank].isEmpty())
            ranked.emplace_back((*member)[columns.rank].toInt(), &team);
        else
            markTeam(team, FinalsMark::None);
    }
    std::ranges::sort(ranked, {}, &RankedTeam::first);

    std::vector<Candidate> candidates;
    for (const auto& [rank, team] : ranked)
        candidates.push_back({rank, {}});
    const std::vector<FinalsMark> marks = qualify(candidates, quota);
    for (std::size_t index = 0; index < ranked.size(); ++index)
        markTeam(*ranked[index].second, marks[index]);
}

} // namespace brivol::ranking

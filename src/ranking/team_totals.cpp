/*
 * Totals one team at a time on entries held in memory. On each apparatus the best results among
 * the members are copied into counted fields, these are summed into each member's share, and the
 * shares into a team value that goes back to the club's entries. One pass does this for scores,
 * with penalties gathered beforehand, and another for points. Both put the members in order first,
 * so that a stable sort settles equal results, and both need a team with at least one member, on
 * which the columns are looked up.
 */
#include "ranking/team_steps.h"

#include <algorithm>

namespace brivol::ranking {
namespace {

using Result = std::pair<std::optional<Score>, Entry*>;

// Keeps the order of the entries, on which the stable sorts of its results rely, and an entry
// without a score as an empty optional.
std::vector<Result> resultsOf(const EntryList& entries, ScoreColumn column) {
    std::vector<Result> results;
    results.reserve(entries.size());
    for (Entry* entry : entries)
        results.emplace_back(entry->score(column), entry);
    return results;
}

/// Where the fields of a team's totals are, in its entries and in every other of the same reading: a walk
/// through thousands of entries looks each up once per team.
struct TotalColumns {
    explicit TotalColumns(const Entry& any) : share(any.column(u"EquipTot")) {
        for (const Apparatus apparatus : allApparatus) {
            score[apparatus] = any.scoreColumn(namesOf(apparatus).scoreField);
            counted[apparatus] = any.column(namesOf(apparatus).teamField);
        }
    }

    int share; ///< `EquipTot`
    PerApparatus<ScoreColumn> score;
    PerApparatus<int> counted;
};

/// The order that decides between equal results on an apparatus: by all-around total, then by name.
EntryList byTotal(EntryList members) {
    const ScoreColumn total = members.front()->scoreColumn(u"Total");
    const int name = members.front()->column(u"Cognoms");
    std::vector<Result> totalled = resultsOf(members, total);
    std::ranges::stable_sort(totalled, [&](const Result& a, const Result& b) {
        // An empty optional compares below every score, so members without a total come last,
        // ordered among themselves by name.
        return a.first != b.first ? a.first > b.first
                                  : compareNames((*a.second)[name].toText(), (*b.second)[name].toText()) < 0;
    });
    std::ranges::transform(totalled, members.begin(), &Result::second);
    return members;
}

/// Copies the `count` best results of the `candidates` into `counted`, and empties that of the rest.
void countBest(const EntryList& candidates, int count, ScoreColumn result, int counted, const Value& empty) {
    std::vector<Result> results = resultsOf(candidates, result);
    // Equal results stay in the order of `candidates`. With a count of 2 and results 9.5, 9.2 and
    // 9.2, the second place goes to whichever 9.2 comes first there.
    std::ranges::stable_sort(results, std::greater{}, &Result::first);

    for (int place = 0; const auto& [score, entry] : results) {
        // A candidate within the count but without a score gets a null value, not `empty`.
        if (place++ < count)
            entry->set(counted, score ? (*entry)[result.index] : Value());
        else
            entry->clear(counted, empty);
    }
}

/// Sets `EquipTot` and returns it; nothing for a member who has neither a score nor a counted score.
std::optional<Score> settleShare(Entry& member, const TeamRun& run, const TotalColumns& columns) {
    std::optional<Score> share;
    for (const Apparatus apparatus : allApparatus) {
        const Value& counted = member[columns.counted[apparatus]];
        // A score that is not counted still opens a share of zero: a member whose only score, 8.0,
        // is beyond the count gets "0" instead of an empty field. Once there is a share, such
        // scores would add nothing and are not looked at.
        if (!counted.isNull() || (!share && member.score(columns.score[apparatus])))
            share = share.value_or(Score()) + counted.toScore().value_or(Score());
    }

    const QChar separator = run.options.decimalSeparator;
    if (!share)
        member.clear(columns.share, "");
    else if (share->isZero())
        member.set(columns.share, "0");
    else
        member.set(columns.share,
                   run.shortShares ? share->teamShareText(separator) : share->teamText(separator));
    // The score itself is returned, so the shorter text of `shortShares` does not affect the
    // team's total.
    return share;
}

void setClubValue(const Team& team, const TeamRun& run, QAnyStringView name, const Value& value) {
    const int field = team.members.front()->column(name);
    // Members without a club are emptied here because the loop below passes them over.
    for (Entry* member : team.members) {
        if (!member->hasClub())
            member->clear(field);
    }
    for (Entry* entry : team.entries) {
        if (!takesClubValues(*entry, run.withGroups))
            continue;
        if (value.isEmpty())
            entry->clear(field, value);
        else
            entry->set(field, value);
    }
}

QString pointsField(Apparatus apparatus) {
    return "Punt" + namesOf(apparatus).suffix;
}

QString countedPointsField(Apparatus apparatus) {
    return "PuntEquip" + namesOf(apparatus).suffix;
}

/// A member without points on any apparatus brings her all-around points.
double pointsShare(const Entry& member) {
    double share = 0;
    bool hasPoints = false;
    for (const Apparatus apparatus : allApparatus) {
        share += member[countedPointsField(apparatus)].toDouble();
        // This asks for points won, not points counted: a member whose points all fall beyond the
        // count brings 0, not her all-around points.
        hasPoints = hasPoints || !member[pointsField(apparatus)].isEmpty();
    }
    return hasPoints ? share : member[u"PuntTot"].toDouble();
}

} // namespace

// Whether the run selected the entry is not asked, so one that is no member of the team can still
// take its club's values.
bool takesClubValues(const Entry& entry, bool withGroups) {
    return entry.hasClub() && entry.countsForTeam() && (withGroups || !entry.isGroup());
}

Penalties penaltiesOf(const std::vector<Entry>& entries) {
    Penalties penalties;
    if (entries.empty())
        return penalties;
    const ScoreColumn penaltyColumn = entries.front().scoreColumn(u"PenEquip");
    const int club = entries.front().column(u"Club");
    for (const Entry& entry : entries) {
        const Score penalty = entry.score(penaltyColumn).value_or(Score());
        if (!penalty.isZero() && entry.hasClub())
            penalties.try_emplace(entry[club].toText(), penalty);
    }
    return penalties;
}

void totalScores(const Team& team, const TeamRun& run, const Penalties& penalties,
                 const std::optional<Exercises>& only) {
    const TotalColumns columns(*team.members.front());
    const EntryList members = byTotal(team.members);
    const int number = only ? members.front()->column(u"Dorsal") : -1;
    EntryList candidates;
    bool scored = false;
    for (const Apparatus apparatus : allApparatus) {
        candidates.clear();
        for (Entry* member : members) {
            if (!only || only->contains({(*member)[number].toInt(), int(apparatus)})) {
                candidates.push_back(member);
                scored = scored || member->score(columns.score[apparatus]);
            } else {
                // A counted score left from an earlier run would otherwise be added by
                // settleShare().
                member->clear(columns.counted[apparatus], "");
            }
        }
        countBest(candidates, run.NotesEquip, columns.score[apparatus], columns.counted[apparatus], "");
    }

    std::optional<Score> total;
    for (Entry* member : members) {
        if (const std::optional<Score> share = settleShare(*member, run, columns))
            total = total.value_or(Score()) + *share;
    }

    // A team none of whose members has a score that counts here has no team score, and so no rank and no
    // place in a list. Any other pays its penalty, also below zero.
    const QChar separator = run.options.decimalSeparator;
    QString EquipTotal;
    QString ClasMillor;
    // `total` cannot decide this, since settleShare() gives a share of zero even for a score that
    // `only` leaves out.
    if (scored) {
        const Score sum = total.value_or(Score());
        const auto penalty = penalties.find((*members.front())[u"Club"].toText());
        EquipTotal = sum.teamText(separator);
        // With a sum of 100.5 and a penalty of 0.3, `EquipTotal` shows 100.5 and `ClasMillor`
        // 100.2.
        ClasMillor = (penalty == penalties.end() ? sum : sum - penalty->second).teamText(separator);
    }
    setClubValue(team, run, u"EquipTotal", EquipTotal);
    setClubValue(team, run, u"ClasMillor", ClasMillor);
}

QStringList pointsFields() {
    // The names and all-around totals are read for byTotal(), which orders the members before
    // their points are counted.
    QStringList fields{"Cognoms", "Total", "PuntTot", "PuntEquipTot", "PuntEquipTotal"};
    for (const Apparatus apparatus : allApparatus)
        fields << pointsField(apparatus) << countedPointsField(apparatus);
    return fields;
}

void totalPoints(const Team& team, const TeamRun& run) {
    const EntryList members = byTotal(team.members);
    for (const Apparatus apparatus : allApparatus)
        countBest(members, run.NotesEquip, members.front()->scoreColumn(pointsField(apparatus)),
                  members.front()->column(countedPointsField(apparatus)), {});

    double total = 0;
    // The counted points of every apparatus must be set by now, as pointsShare() adds them up.
    for (Entry* member : members) {
        const double share = pointsShare(*member);
        member->set(u"PuntEquipTot", share);
        total += share;
    }
    setClubValue(team, run, u"PuntEquipTotal", total);
}

} // namespace brivol::ranking

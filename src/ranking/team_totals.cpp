#include "ranking/team_steps.h"

#include <algorithm>

namespace brivol::ranking {
namespace {

using Result = std::pair<std::optional<Score>, Entry*>;

std::vector<Result> resultsOf(const EntryList& entries, QAnyStringView field) {
    std::vector<Result> results;
    results.reserve(entries.size());
    for (Entry* entry : entries)
        results.emplace_back(entry->score(field), entry);
    return results;
}

/// The order that decides between equal results on an apparatus: by all-around total, then by name.
EntryList byTotal(EntryList members) {
    std::vector<Result> totalled = resultsOf(members, u"Total");
    std::ranges::stable_sort(totalled, [](const Result& a, const Result& b) {
        return a.first != b.first
                   ? a.first > b.first
                   : compareNames((*a.second)[u"Cognoms"].toText(), (*b.second)[u"Cognoms"].toText()) < 0;
    });
    std::ranges::transform(totalled, members.begin(), &Result::second);
    return members;
}

/// Copies the `count` best results of the `candidates` into `countedField`, and empties that of the rest.
void countBest(const EntryList& candidates, int count, const QString& resultField,
               const QString& countedField, const Value& empty) {
    std::vector<Result> results = resultsOf(candidates, resultField);
    std::ranges::stable_sort(results, std::greater{}, &Result::first);

    for (int place = 0; const auto& [result, entry] : results) {
        if (place++ < count)
            entry->set(countedField, result ? (*entry)[resultField] : Value());
        else
            entry->clear(countedField, empty);
    }
}

/// Sets `EquipTot` and returns it; nothing for a member who has neither a score nor a counted score.
std::optional<Score> settleShare(Entry& member, const TeamRun& run) {
    std::optional<Score> share;
    for (const Apparatus apparatus : allApparatus) {
        const ApparatusNames& names = namesOf(apparatus);
        const Value& counted = member[names.teamField];
        if (!counted.isNull() || (!share && member.score(names.scoreField)))
            share = share.value_or(Score()) + counted.toScore().value_or(Score());
    }

    const QChar separator = run.options.decimalSeparator;
    if (!share)
        member.clear(u"EquipTot", "");
    else if (share->isZero())
        member.set(u"EquipTot", "0");
    else
        member.set(u"EquipTot",
                   run.shortShares ? share->teamShareText(separator) : share->teamText(separator));
    return share;
}

void setClubValue(const Team& team, const TeamRun& run, QAnyStringView field, const Value& value) {
    for (Entry* member : team.members) {
        if ((*member)[u"Club"].isNull())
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
        hasPoints = hasPoints || !member[pointsField(apparatus)].isEmpty();
    }
    return hasPoints ? share : member[u"PuntTot"].toDouble();
}

} // namespace

bool takesClubValues(const Entry& entry, bool withGroups) {
    return !entry[u"Club"].isNull() && entry.countsForTeam() && (withGroups || !entry.isGroup());
}

Penalties penaltiesOf(const std::vector<Entry>& entries) {
    Penalties penalties;
    for (const Entry& entry : entries) {
        const Score penalty = entry.score(u"PenEquip").value_or(Score());
        if (!penalty.isZero() && !entry[u"Club"].isNull())
            penalties.try_emplace(entry[u"Club"].toText(), penalty);
    }
    return penalties;
}

void totalScores(const Team& team, const TeamRun& run, const Penalties& penalties,
                 const std::optional<Exercises>& only) {
    const EntryList members = byTotal(team.members);
    EntryList candidates;
    bool scored = false;
    for (const Apparatus apparatus : allApparatus) {
        const ApparatusNames& names = namesOf(apparatus);
        candidates.clear();
        for (Entry* member : members) {
            if (!only || only->contains({(*member)[u"Dorsal"].toInt(), int(apparatus)})) {
                candidates.push_back(member);
                scored = scored || member->score(names.scoreField);
            } else {
                member->clear(names.teamField, "");
            }
        }
        countBest(candidates, run.NotesEquip, names.scoreField, names.teamField, "");
    }

    std::optional<Score> total;
    for (Entry* member : members) {
        if (const std::optional<Score> share = settleShare(*member, run))
            total = total.value_or(Score()) + *share;
    }

    // A team none of whose members has a score that counts here has no team score, and so no rank and no
    // place in a list. Any other pays its penalty, also below zero.
    const QChar separator = run.options.decimalSeparator;
    QString EquipTotal;
    QString ClasMillor;
    if (scored) {
        const Score sum = total.value_or(Score());
        const auto penalty = penalties.find((*members.front())[u"Club"].toText());
        EquipTotal = sum.teamText(separator);
        ClasMillor = (penalty == penalties.end() ? sum : sum - penalty->second).teamText(separator);
    }
    setClubValue(team, run, u"EquipTotal", EquipTotal);
    setClubValue(team, run, u"ClasMillor", ClasMillor);
}

QStringList pointsFields() {
    QStringList fields{"Cognoms", "Total", "PuntTot", "PuntEquipTot", "PuntEquipTotal"};
    for (const Apparatus apparatus : allApparatus)
        fields << pointsField(apparatus) << countedPointsField(apparatus);
    return fields;
}

void totalPoints(const Team& team, const TeamRun& run) {
    const EntryList members = byTotal(team.members);
    for (const Apparatus apparatus : allApparatus)
        countBest(members, run.NotesEquip, pointsField(apparatus), countedPointsField(apparatus), {});

    double total = 0;
    for (Entry* member : members) {
        const double share = pointsShare(*member);
        member->set(u"PuntEquipTot", share);
        total += share;
    }
    setClubValue(team, run, u"PuntEquipTotal", total);
}

} // namespace brivol::ranking

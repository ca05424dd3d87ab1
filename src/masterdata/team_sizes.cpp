/*
 * Keeps the three team sizes consistent while they are edited. `stepped` moves one size within its
 * limits, `corrected` adjusts the set after one size was entered, and `madeSound` repairs a whole
 * set by running `corrected` twice. They work on copies and return the result.
 */
#include "masterdata/team_sizes.h"

namespace brivol::masterdata {

TeamSizes TeamSizes::of(const GIM11& state) {
    return {state.GimnastesEquip, state.ParticipantsEquip, state.NotesEquip};
}

Fields TeamSizes::fields() const {
    return {{"NumGm", GimnastesEquip}, {"NumPar", ParticipantsEquip}, {"NumNt", NotesEquip}};
}

TeamSizes stepped(TeamSizes sizes, TeamSize size, int step) {
    const int lowest = size == &TeamSizes::ParticipantsEquip ? sizes.NotesEquip : 1;
    const bool mayRise = size == &TeamSizes::GimnastesEquip || sizes.*size < sizes.GimnastesEquip;
    if (step > 0 ? mayRise : sizes.*size > lowest)
        sizes.*size += step;
    return sizes;
}

TeamSizes corrected(TeamSizes sizes, TeamSize size, const TeamSizes& fallback) {
    auto& [team, competing, counted] = sizes;
    if (sizes.*size == 0 && size != &TeamSizes::ParticipantsEquip)
        sizes.*size = fallback.*size;

    // A changed team gives way to the others: 3, 5, 4 becomes 5, 5, 4. Another size is capped by
    // the team instead, and the competitors rise to the scores counted: 6, 3, 5 becomes 6, 5, 5.
    if (size == &TeamSizes::GimnastesEquip) {
        team = std::max({team, competing, counted});
    } else {
        sizes.*size = std::min(sizes.*size, team);
        competing = std::max(competing, counted);
    }
    return sizes;
}

TeamSizes madeSound(TeamSizes sizes, const TeamSizes& fallback) {
    if (sizes.NotesEquip < 1)
        sizes.NotesEquip = std::max(fallback.NotesEquip, 1);
    // The team is raised first, so that the second pass cannot cut the count of scores: 2, 0, 4
    // becomes 4, 0, 4 and then 4, 4, 4.
    sizes = corrected(sizes, &TeamSizes::GimnastesEquip, fallback);
    return corrected(sizes, &TeamSizes::NotesEquip, fallback);
}

} // namespace brivol::masterdata

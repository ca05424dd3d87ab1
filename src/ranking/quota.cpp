/*
 * Turns the stored quotas into marks for one ranked list. The quotas are read once from the
 * `Dades` row; qualifyFirst() then walks the candidates best first, giving out finalist places
 * before reserve places, and qualify() is that walk over a complete list.
 */
#include "ranking/quota.h"

#include "common/names.h"

#include <QHash>

#include <map>

namespace brivol::ranking {

Quotas::Quotas(Database& competition) {
    const Row Dades = competition.onlyRow("Dades");
    const auto number = [&](const char* field, int usual) {
        return Dades.valueOrNull(field).toOptionalInt().value_or(usual);
    };
    allAround = {number("QInd", 24), number("QIndMax", 2), number("QIndRes", 3)};
    apparatus = {number("QApa", 8), number("QApaMax", 2), number("QApaRes", 3)};
    // Without a maximum or reserves, both stay 0: no limit, and none in reserve.
    groups = {number("QConjun", 8)};
    teams = {number("QEquip", 8)};
    // Only a stored 0 selects `Fed`; a missing or Null value becomes -1 and so `Club`.
    affiliationField = number("QAgrupar", -1) != 0 ? "Club" : "Fed";
}

std::optional<std::vector<FinalsMark>> qualifyFirst(std::span<const Candidate> bestFirst, const Quota& quota,
                                                    bool all) {
    std::vector<FinalsMark> marks(bestFirst.size(), FinalsMark::None);
    std::map<QString, int, NameLess> markedOf;
    QHash<QString, int*> markedOfSpelling; // Collating is slow, so each spelling is looked up once.
    int finalists = 0;
    int reserves = 0;
    int lastFinalistRank = bestFirst.empty() ? 0 : bestFirst.front().rank;
    for (std::size_t index = 0; index < bestFirst.size(); ++index) {
        const Candidate& candidate = bestFirst[index];
        // With two finalists and ranks 1, 2, 2, 4, the third still qualifies and the fourth is the
        // first reserve.
        const bool isFinalist =
            finalists < quota.finalists || (reserves == 0 && candidate.rank == lastFinalistRank);
        if (!isFinalist && reserves >= quota.reserves)
            return marks;
        if (quota.maximum > 0 && !candidate.affiliation.isEmpty()) {
            int*& marked = markedOfSpelling[candidate.affiliation];
            // Spellings that NameLess holds equal share one count; map nodes never move, so the
            // pointer stays valid.
            if (!marked)
                marked = &markedOf[candidate.affiliation];
            // Someone passed over takes no place, so the next candidate moves up.
            if (++*marked > quota.maximum)
                continue;
        }

        if (isFinalist) {
            marks[index] = FinalsMark::Qualified;
            lastFinalistRank = candidate.rank;
            ++finalists;
        } else {
            marks[index] = FinalsMark::Reserve;
            ++reserves;
        }
    }
    // Without a candidate left over to stop at, the next one might still be a finalist or a reserve.
    return all ? std::optional(std::move(marks)) : std::nullopt;
}

std::vector<FinalsMark> qualify(std::span<const Candidate> bestFirst, const Quota& quota) {
    return *qualifyFirst(bestFirst, quota, true);
}

} // namespace brivol::ranking

#include "ranking/places.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <utility>

namespace brivol::ranking {
namespace {

struct Contender {
    std::size_t index;
    Score value;                   ///< Her score at first, then the value of the stage in hand.
    TieFigures* figures = nullptr; ///< Only while her tie is being broken.
    bool hasDearerFigures = false;
};

/// Calls `visit` with each run of equal values among `bestFirst` and the place of its first contender.
template <typename Visit>
void forEachRunOfSorted(std::span<Contender> bestFirst, int firstPlace, Visit visit) {
    for (std::size_t first = 0, end = 0; first < bestFirst.size(); first = end) {
        while (end < bestFirst.size() && bestFirst[end].value == bestFirst[first].value)
            ++end;
        visit(bestFirst.subspan(first, end - first), firstPlace + int(first));
    }
}

void sortBestFirst(std::span<Contender> contenders) {
    std::ranges::sort(contenders, std::greater{}, &Contender::value);
}

/// Sorts best first, and calls `visit` with each run of equal values and the place of its first contender.
template <typename Visit>
void forEachRun(std::span<Contender> contenders, int firstPlace, Visit visit) {
    sortBestFirst(contenders);
    forEachRunOfSorted(contenders, firstPlace, visit);
}

void placeRun(std::span<Contender> run, int place, const TieBreak& tieBreak, std::span<const Stage> stages,
              std::vector<Placing>& placings) {
    if (run.size() == 1 || stages.empty()) {
        for (const Contender& contender : run)
            placings[contender.index].place = place;
        return;
    }
    const Stage& stage = stages.front();
    for (Contender& contender : run) {
        if (tieBreak.dearerFiguresOf && stage.figures != &TieFigures::scores &&
            !std::exchange(contender.hasDearerFigures, true))
            *contender.figures = tieBreak.dearerFiguresOf(contender.index);
        const TieFigures::List& figures = contender.figures->*stage.figures;
        contender.value = std::accumulate(figures.begin(), figures.begin() + stage.count, Score());
        placings[contender.index].Desempat = contender.value;
    }
    forEachRun(run, place, [&](std::span<Contender> stillEqual, int sharedPlace) {
        placeRun(stillEqual, sharedPlace, tieBreak, stages.subspan(1), placings);
    });
}

/// Halfway between two indexes; a half goes to the even one.
int middleOf(int lo, int hi) {
    const int below = (lo + hi) / 2;
    return (lo + hi) % 2 == 0 ? below : below + below % 2;
}

void sortPairs(std::span<ApparatusScore> pairs, int lo, int hi) {
    if (lo >= hi)
        return;
    const Score pivot = pairs[middleOf(lo, hi)].score;
    int i = lo;
    int j = hi;
    while (i <= j) {
        while (pairs[i].score > pivot)
            ++i;
        while (pairs[j].score < pivot)
            --j;
        if (i <= j)
            std::swap(pairs[i++], pairs[j--]);
    }
    sortPairs(pairs, lo, j);
    sortPairs(pairs, i, hi);
}

std::vector<Contender> scoredOf(std::span<const std::optional<Score>> scores) {
    std::vector<Contender> scored;
    for (std::size_t index = 0; index < scores.size(); ++index) {
        if (scores[index])
            scored.push_back({index, *scores[index]});
    }
    return scored;
}

/// Whether a run of equal scores goes through the stages of a tie-break that has any.
bool isBroken(std::span<const Contender> run, bool positiveOnly) {
    return run.size() > 1 && !(positiveOnly && run.front().value <= Score());
}

/// Works out into `figures` those of each contender of `bestFirst`, out of a list of `listSize`, whose tie is
/// broken, and points her to them. They are worked out in the order of the list, not of the scores: a long
/// list ties most of its entries, which are then visited in the order in which they lie in memory rather than
/// at random.
void workOutTiedFigures(std::span<Contender> bestFirst, std::size_t listSize, const TieBreak& tieBreak,
                        std::vector<TieFigures>& figures) {
    constexpr std::size_t untied = std::numeric_limits<std::size_t>::max();
    std::vector<std::size_t> slotOf(listSize, untied);
    std::size_t tied = 0;
    forEachRunOfSorted(bestFirst, 1, [&](std::span<Contender> run, int) {
        if (isBroken(run, tieBreak.positiveOnly)) {
            for (const Contender& contender : run)
                slotOf[contender.index] = 0;
            tied += run.size();
        }
    });
    figures.reserve(tied);
    for (std::size_t index = 0; index < slotOf.size(); ++index) {
        if (slotOf[index] != untied) {
            slotOf[index] = figures.size();
            figures.push_back(tieBreak.figuresOf(index));
        }
    }
    for (Contender& contender : bestFirst) {
        if (slotOf[contender.index] != untied)
            contender.figures = &figures[slotOf[contender.index]];
    }
}

} // namespace

std::vector<Placing> rankList(std::span<const std::optional<Score>> scores, const TieBreak& tieBreak) {
    std::vector<Contender> scored = scoredOf(scores);
    std::vector<Placing> placings(scores.size());
    sortBestFirst(scored);
    const bool breaksTies = !tieBreak.stages.empty();
    std::vector<TieFigures> figures;
    if (breaksTies)
        workOutTiedFigures(scored, scores.size(), tieBreak, figures);
    forEachRunOfSorted(scored, 1, [&](std::span<Contender> run, int place) {
        const bool broken = breaksTies && isBroken(run, tieBreak.positiveOnly);
        placeRun(run, place, tieBreak, broken ? tieBreak.stages : std::span<const Stage>(), placings);
    });
    return placings;
}

std::vector<std::size_t> tiedContenders(std::span<const std::optional<Score>> scores, bool positiveOnly) {
    std::vector<Contender> scored = scoredOf(scores);
    std::vector<std::size_t> tied;
    forEachRun(scored, 1, [&](std::span<Contender> run, int) {
        if (isBroken(run, positiveOnly)) {
            for (const Contender& contender : run)
                tied.push_back(contender.index);
        }
    });
    std::ranges::sort(tied);
    return tied;
}

void OrdenarParellesDescendent(std::span<ApparatusScore> pairs) {
    sortPairs(pairs, 0, int(pairs.size()) - 1);
}

} // namespace brivol::ranking

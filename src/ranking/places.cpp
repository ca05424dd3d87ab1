#include "ranking/places.h"

#include <algorithm>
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

/// Sorts best first, and calls `visit` with each run of equal values and the place of its first contender.
template <typename Visit>
void forEachRun(std::span<Contender> contenders, int firstPlace, Visit visit) {
    std::ranges::sort(contenders, std::greater{}, &Contender::value);
    for (std::size_t first = 0, end = 0; first < contenders.size(); first = end) {
        while (end < contenders.size() && contenders[end].value == contenders[first].value)
            ++end;
        visit(contenders.subspan(first, end - first), firstPlace + int(first));
    }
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

} // namespace

std::vector<Placing> rankList(std::span<const std::optional<Score>> scores, const TieBreak& tieBreak) {
    std::vector<Contender> scored = scoredOf(scores);
    std::vector<Placing> placings(scores.size());
    forEachRun(scored, 1, [&](std::span<Contender> run, int place) {
        if (tieBreak.stages.empty() || !isBroken(run, tieBreak.positiveOnly)) {
            placeRun(run, place, tieBreak, {}, placings);
            return;
        }
        std::vector<TieFigures> figures(run.size());
        for (std::size_t tied = 0; tied < run.size(); ++tied) {
            figures[tied] = tieBreak.figuresOf(run[tied].index);
            run[tied].figures = &figures[tied];
        }
        placeRun(run, place, tieBreak, tieBreak.stages, placings);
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

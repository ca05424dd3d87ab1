#pragma once

// The one list ranking and the one staged tie-break, for gymnasts, groups and teams alike.

#include "common/apparatus.h"
#include "common/score.h"

#include <functional>
#include <span>
#include <vector>

namespace brivol::ranking {

/// What a tie is broken on. Each list is in the order in which its figures count.
struct TieFigures {
    using List = std::array<Score, allApparatus.size()>;

    List scores;
    List execution;
    List difficulty;
    List bestShare; ///< Teams only: the most that one member adds.
};

/// Compares the sums of the first `count` figures of one list.
struct Stage {
    TieFigures::List TieFigures::*figures;
    int count;
};

struct TieBreak {
    std::span<const Stage> stages; ///< None leaves every tie.
    /// Asked once for each tied contender, by her position among the scores.
    std::function<TieFigures(std::size_t contender)> figuresOf;
    bool positiveOnly = true; ///< Ties at zero or below are left.
    /// When given, `figuresOf` only has to fill `scores`: this gives all the figures, and is asked once for
    /// each contender who reaches a stage on the others.
    std::function<TieFigures(std::size_t contender)> dearerFiguresOf = {};
};

struct Placing {
    std::optional<int> place;      ///< Nothing without a score.
    std::optional<Score> Desempat; ///< The value of the last stage that reached her, if any did.
};

/// The placing of each of `scores`, in the same order. Equal scores go through the stages until they differ;
/// those still equal share the place of the first of them (1, 2, 2, 4).
std::vector<Placing> rankList(std::span<const std::optional<Score>> scores, const TieBreak& tieBreak = {});

/// The positions among `scores` of the contenders whose ties rankList() breaks, and asks figures of, by a
/// tie-break with stages and that `positiveOnly`; in ascending order.
std::vector<std::size_t> tiedContenders(std::span<const std::optional<Score>> scores, bool positiveOnly);

struct ApparatusScore {
    Score score;
    Apparatus apparatus;
};

/// Sorts best first. Where it leaves equal scores decides whose sheets an all-around tie-break reads, and so
/// the result: no other sort, stable or not, can take its place.
void OrdenarParellesDescendent(std::span<ApparatusScore> pairs);

} // namespace brivol::ranking

#pragma once

// Each gymnast's best results, worked out in memory on her `Notes` rows: the means of the best N, the
// criterion's points of the best N, and the means of her best D scores.

#include "consultations/d_scores.h"
#include "consultations/options.h"

namespace brivol::consultations {

/// One `Notes` row of a gymnast, as the selection reads it, and the marks that it clears.
struct Result {
    explicit Result(const Row& notes);

    Row row;
    RowKey key;
    PerApparatus<std::optional<Score>> score; ///< Present unless Null; an empty text reads 0.
    PerApparatus<int> rank{};                 ///< -1 without one, so that those come last.
    std::optional<Score> total;
    int totalRank;
    PerApparatus<std::optional<qint64>> points;
    std::optional<qint64> totalPoints;
    PerApparatus<std::optional<Score>> d;
    std::optional<Score> dTotal;

    // Cleared marks: only ever set, as the results that are not counted are found.
    PerApparatus<bool> scoreLeftOut{};
    bool totalLeftOut = false;
    PerApparatus<bool> pointsLeftOut{};
    bool totalPointsLeftOut = false;
};

/// How one gymnast, or one part of a split gymnast, is reduced to her best results.
struct Selection {
    int N = 0;
    bool apparatusResults = false; ///< The best N of each apparatus, else the best N totals.
    bool ChValor = false;
    bool byPoints = false;
    bool ChPuntsApa = false;
    bool ChPercent = false;
    bool ChPerMillor = false;
};

Selection selectionOf(const ConsultationOptions& options, int listed);

/// Selects the best results of one part, clearing the marks of those not counted, and gives the `Gim`
/// fields of her results (without her identity). `references` is needed with percentages only. Throws
/// DatabaseError for a failing look-up of a reference.
Fields bestResults(std::vector<Result*>& part, const Selection& selection, References* references);

/// The mean of an apparatus as the consultation's `Gim` holds it: "09.500", "100.000", and "0" for zero.
QString meanText(Score mean);
/// The sum of the means: " 45.500", "100.000", and "0" for zero.
QString meanTotalText(Score total);

} // namespace brivol::consultations

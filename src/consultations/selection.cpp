/*
 * Picks the best N results out of a group of `Notes` rows and computes the group's means, points
 * and D values. Result parses a row once, and bestResults() then sorts pointers to these results
 * again for each criterion, taking the first N positions as counted. It leaves its outcome in two
 * places: the returned fields, and the left-out marks on the results themselves. Scores and points
 * are gathered in one Tally per apparatus before any of their fields is written; the D values come
 * last and make their own choice of rows.
 */
#include "consultations/selection.h"

#include "consultations/notes_row.h"

#include <algorithm>

namespace brivol::consultations {
namespace {

// Only null is absent here: a text that does not parse as a score still counts as a result, with
// the value 0. scored() below treats both an empty and an unreadable text as absent.
std::optional<Score> present(const Value& value) {
    if (value.isNull())
        return std::nullopt;
    return value.toScore().value_or(Score());
}

std::optional<Score> scored(const Value& value) {
    return value.isEmpty() ? std::nullopt : value.toScore();
}

// An empty place becomes -1, below any real place, so that orderBy() puts it last among equals.
int rankOf(const Value& value) {
    return value.isEmpty() ? -1 : leadingInteger(value.toText());
}

std::optional<qint64> pointsOf(const Value& value) {
    return value.isNull() ? std::nullopt : std::optional<qint64>(value.toInt64());
}

/// Orders best first by the given keys, each greater first and absent last, and then by row key.
template <typename... Keys>
void orderBy(std::vector<Result*>& rows, Keys... keys) {
    // The operands are swapped to put the greater key first, and an empty optional compares below
    // any value, so totals of 55, none and 56 come out as 56, 55, none. A later key is evaluated
    // only while the earlier ones tie. The row key must decide at the end because
    // std::ranges::sort is not stable, and the cut at N would otherwise be arbitrary among ties.
    std::ranges::sort(rows, [&](const Result* a, const Result* b) {
        std::partial_ordering order = std::partial_ordering::equivalent;
        ((order = order != 0 ? order : keys(*b) <=> keys(*a)), ...);
        return order != 0 ? order < 0 : a->key < b->key;
    });
}

/// The running values of one apparatus.
struct Tally {
    Score S;
    int C = 0;     ///< Results counted, as `NumCor` shows them.
    int Z = 0;     ///< Missing results counted as 0.
    int among = 0; ///< Results counted among the best N: what the sum is divided by.
    qint64 points = 0;
    bool hasPoints = false;

    // With ChValor, N 3 and the scores 9 and none, C is 2, Z is 1 and among is 2, so the mean is
    // 4.5; without ChValor the missing score is skipped and the mean is 9.
    void count(const std::optional<Score>& score, bool best, bool ChValor) {
        if (score) {
            ++C;
            if (best) {
                S += *score;
                ++among;
            }
        } else if (ChValor) {
            ++C;
            ++Z;
            if (best)
                ++among;
        }
    }
};

/// The mean of the first `M` D values of `rows`, rounded to one decimal.
Score dMean(const std::vector<Result*>& rows, std::size_t M, const auto& dOf) {
    // M must be at least 1, and the first M rows must have a D value, since it is dereferenced
    // unchecked. Division and rounding happen in one step: 5.3, 5.4 and 5.4 sum to 16100
    // thousandths, 16100 / 300 rounds to 54, and 54 * 100 is 5.4.
    Score sum;
    for (std::size_t k = 0; k < M; ++k)
        sum += *dOf(*rows[k]);
    return Score::fromThousandths(roundedQuotient(sum.thousandths(), qint64(M) * 100) * 100);
}

} // namespace

Result::Result(const Row& notes)
    : row(notes), key(notes.key()), total(scored(notes["Total"])), totalRank(rankOf(notes["RanTot"])),
      totalPoints(pointsOf(notes["PuntTot"])), dTotal(scored(notes["DTotal"])) {
    for (const Apparatus apparatus : allApparatus) {
        const ApparatusNames& names = namesOf(apparatus);
        score[apparatus] = present(notes[noteScoreField(apparatus)]);
        rank[apparatus] = rankOf(notes[names.rankField]);
        points[apparatus] = pointsOf(notes["Punt" + names.suffix]);
        d[apparatus] = scored(notes[dField(apparatus)]);
    }
}

Selection selectionOf(const ConsultationOptions& options, int listed) {
    return {.N = options.N(),
            .apparatusResults = options.apparatusResults(listed),
            .ChValor = options.ChValor,
            .byPoints = options.ChPunts,
            .ChPuntsApa = options.ChPuntsApa,
            .ChPercent = options.ChPercent,
            .ChPerMillor = options.ChPerMillor};
}

QString meanText(Score mean) {
    return mean.apparatusText();
}

QString meanTotalText(Score total) {
    // A zero total is the bare "0" and does not go through totalText().
    return total.isZero() ? QStringLiteral("0") : total.totalText();
}

// Reorders `part` in place, so its order afterwards is that of the last sort made. The left-out
// marks are only set, never cleared: results that already carry marks from another selection would
// keep them.
Fields bestResults(std::vector<Result*>& part, const Selection& selection, References* references) {
    // A negative N would turn into a huge unsigned number and count everything. With N 0 every
    // position is past the cut, so every result is marked as left out.
    const std::size_t N = std::size_t(std::max(selection.N, 0));
    PerApparatus<Tally> tallies;
    qint64 allAroundPoints = 0;
    bool hasAllAroundPoints = false;

    if (selection.apparatusResults) {
        for (const Apparatus apparatus : allApparatus) {
            // Each apparatus has its own best N, so one result may count on one apparatus and be
            // left out on another. Positions hold only until the next sort, which is why the
            // outcome is stored on the result at once.
            orderBy(
                part, [&](const Result& r) { return r.score[apparatus]; },
                [&](const Result& r) { return r.rank[apparatus]; }, [](const Result& r) { return r.total; });
            for (std::size_t k = 0; k < part.size(); ++k) {
                tallies[apparatus].count(part[k]->score[apparatus], k < N, selection.ChValor);
                if (k >= N)
                    part[k]->scoreLeftOut[apparatus] = true;
            }
            if (!selection.byPoints || !selection.ChPuntsApa)
                continue;
            // Points are chosen in an order of their own: a result can count for its score here
            // and still be left out for its points.
            orderBy(
                part, [&](const Result& r) { return r.points[apparatus]; },
                [&](const Result& r) { return r.score[apparatus]; },
                [&](const Result& r) { return r.rank[apparatus]; });
            for (std::size_t k = 0; k < part.size(); ++k) {
                if (k >= N) {
                    part[k]->pointsLeftOut[apparatus] = true;
                } else if (const std::optional<qint64>& points = part[k]->points[apparatus]) {
                    tallies[apparatus].points += *points;
                    tallies[apparatus].hasPoints = true;
                }
            }
        }
    } else {
        // By totals, the same N results count on every apparatus, even where one of them has no
        // score.
        orderBy(
            part, [](const Result& r) { return r.total; }, [](const Result& r) { return r.totalRank; });
        for (std::size_t k = 0; k < part.size(); ++k) {
            for (const Apparatus apparatus : allApparatus)
                tallies[apparatus].count(part[k]->score[apparatus], k < N, selection.ChValor);
            if (k >= N) {
                std::ranges::fill(part[k]->scoreLeftOut.values, true);
                part[k]->totalLeftOut = true;
            }
        }
    }
    // Skipped when the loop above has already tallied points per apparatus; running both would add
    // them twice.
    if (selection.byPoints && !(selection.apparatusResults && selection.ChPuntsApa)) {
        orderBy(
            part, [](const Result& r) { return r.totalPoints; }, [](const Result& r) { return r.total; },
            [](const Result& r) { return r.totalRank; });
        // The N results with the most total points count, and with ChPuntsApa their apparatus
        // points are added up instead of the totals.
        for (std::size_t k = 0; k < part.size(); ++k) {
            Result& result = *part[k];
            if (k >= N) {
                std::ranges::fill(result.pointsLeftOut.values, true);
                result.totalPointsLeftOut = true;
            } else if (selection.ChPuntsApa) {
                for (const Apparatus apparatus : allApparatus) {
                    if (const std::optional<qint64>& points = result.points[apparatus]) {
                        tallies[apparatus].points += *points;
                        tallies[apparatus].hasPoints = true;
                    }
                }
            } else if (result.totalPoints) {
                allAroundPoints += *result.totalPoints;
                hasAllAroundPoints = true;
            }
        }
    }

    Fields fields;
    Score total;
    for (const Apparatus apparatus : allApparatus) {
        const Tally& tally = tallies[apparatus];
        // An apparatus with nothing but missing results, such as C 3 and Z 3, gets no fields at
        // all rather than a mean of 0.
        if (tally.C == tally.Z || tally.C == 0)
            continue;
        // Only the results counted among the best N divide the sum: a score beyond them adds nothing to it.
        const Score mean = tally.among == 0 ? Score() : tally.S.dividedBy(tally.among);
        // The total is the sum of the apparatus means, not a mean of the stored totals.
        total += mean;
        fields.push_back({namesOf(apparatus).scoreField, meanText(mean)});
        // C also includes results beyond the best N, so this number can be larger than the divisor
        // of the mean.
        fields.push_back({"Num" + namesOf(apparatus).suffix, tally.C});
    }
    fields.push_back({"Total", meanTotalText(total)});
    fields.push_back({"NumCom", qint64(part.size())});

    if (selection.byPoints) {
        if (selection.ChPuntsApa) {
            qint64 sum = 0;
            for (const Apparatus apparatus : allApparatus) {
                // hasPoints tells points that add up to 0, which are written, from no points at
                // all, which are not.
                if (!tallies[apparatus].hasPoints)
                    continue;
                fields.push_back({"Punt" + namesOf(apparatus).suffix, double(tallies[apparatus].points)});
                sum += tallies[apparatus].points;
            }
            fields.push_back({"PuntTot", double(sum)});
        } else if (hasAllAroundPoints) {
            fields.push_back({"PuntTot", double(allAroundPoints)});
        }
    }

    if (selection.ChPercent && references) {
        // The number of rows that count: at most one with ChPerMillor, else N, and never more than
        // there are.
        const auto M = [&](std::size_t rows) {
            return selection.ChPerMillor ? std::min<std::size_t>(1, rows) : std::min(N, rows);
        };
        PerApparatus<std::optional<Score>> means;
        for (const Apparatus apparatus : allApparatus) {
            // A separate vector leaves the order of `part` alone. Rows left out for their scores
            // take part here too, as only the presence of a D value matters.
            std::vector<Result*> rows;
            std::ranges::copy_if(part, std::back_inserter(rows),
                                 [&](const Result* r) { return r->d[apparatus].has_value(); });
            orderBy(rows, [&](const Result& r) { return r.d[apparatus]; });
            const std::size_t m = M(rows.size());
            if (m == 0)
                continue;
            const std::optional<Reference>& ofCategory =
                references->of(rows.front()->row["Categoria"].toText());
            const Score mean = dMean(rows, m, [&](const Result& r) { return r.d[apparatus]; });
            means[apparatus] = mean;
            fields.push_back({dField(apparatus), dText(mean)});
            Value percent;
            // A single counted row hands on its stored percentage, and no field is written if it
            // has none. A mean of several is measured against the category's reference, so 5.4
            // against 6.0 gives 90; without a reference it is "0".
            if (m == 1) {
                percent = rows.front()->row[percentField(apparatus)].orNull();
            } else {
                const std::optional<Score> base = ofCategory ? (*ofCategory)[apparatus] : std::nullopt;
                const std::optional<qint64> ofBase = base ? percentOf(mean, *base) : std::nullopt;
                percent = QString::number(ofBase.value_or(0));
            }
            if (!percent.isNull())
                fields.push_back({percentField(apparatus), percent});
        }
        std::vector<Result*> rows;
        std::ranges::copy_if(part, std::back_inserter(rows),
                             [](const Result* r) { return r->dTotal.has_value(); });
        orderBy(rows, [](const Result& r) { return r.dTotal; });
        const bool anyMean = std::ranges::any_of(means, [](const auto& mean) { return mean.has_value(); });
        // The rows with a stored `DTotal` decide whether a total is written and supply its
        // category and last counted row; the value itself is the sum of the means above.
        if (const std::size_t m = M(rows.size()); m > 0 && anyMean) {
            const Result& last = *rows[m - 1];
            Score dTotal;
            for (const std::optional<Score>& mean : means)
                dTotal += mean.value_or(Score());
            dTotal = toTenths(dTotal);
            Score adjusted = dTotal;
            Score referenceTotal;
            const std::optional<Reference>& ofCategory =
                references->of(rows.front()->row["Categoria"].toText());
            for (const Apparatus apparatus : allApparatus) {
                // A D value without a percentage in the last counted row is taken off before the
                // overall percentage is formed. With a sum of 11.0 and such a value of 6.0, 5.0 is
                // compared, while `DTotal` still shows 11.0.
                if (last.d[apparatus] && last.row[percentField(apparatus)].isEmpty())
                    adjusted = toTenths(adjusted - *last.d[apparatus]);
                // Only apparatus with both a mean and a reference enter the base of the
                // percentage.
                if (means[apparatus] && ofCategory && (*ofCategory)[apparatus])
                    referenceTotal += *(*ofCategory)[apparatus];
            }
            fields.push_back({"DTotal", dText(dTotal)});
            if (const std::optional<qint64> percent = percentOf(adjusted, referenceTotal))
                fields.push_back({"PerTotal", QString::number(*percent)});
        }
    }
    return fields;
}

} // namespace brivol::consultations

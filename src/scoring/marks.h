#pragma once

// The marks of one score sheet and the formulas that turn them into a score. All arithmetic is in integers.

#include "common/apparatus.h"
#include "data/row.h"

namespace brivol::scoring {

/// Line, time and other penalties.
inline constexpr int penaltyCount = 3;
/// The longest text that can be typed for a mark or a penalty.
inline constexpr int markLength = 6;

/// What the judges gave and what follows from it, in the text forms that `Rot` stores. Empty is absent.
struct Marks {
    PerJury<std::array<QString, seatsPerJury>> judges;
    std::array<QString, penaltyCount> penalties;
    QString TEMPS;

    QString TOTALD1; ///< The result of D-1 and D-2.
    QString TOTALD2; ///< The result of D-3 and D-4.
    PerJury<QString> results;
    QString PANAL; ///< The sum of the penalties.
    QString TOTAL; ///< The apparatus score.

    static Marks fromRow(const Row& sheet);
    Fields fields() const;

    bool operator==(const Marks&) const = default;
};

/// The stored form of a typed mark: "08.500", "0" or "". Decimals after the third are cut.
/// Nothing for 100 or more.
std::optional<QString> NormalitzarNota(const QString& typed);
/// The mark that is left of 10 after a typed deduction, rounded, and never below zero.
QString markAfterDeduction(const QString& typed);
/// A typed penalty with at least two decimals: "0.30", "0.125" or "". Nothing for zero, and for 10 or more.
std::optional<QString> completedPenalty(const QString& typed);
/// A typed time with two digits of seconds: "1:30".
QString completedTime(const QString& typed);

/// Sets the D result: the mean of the means of each pair of judges.
void SumarResultatNotaD(Marks& marks);
/// Sets the A or E result: the sum of the marks, or else their mean, without the highest and the lowest
/// when there are four.
void SumaResultatNota(Marks& marks, Jury jury, bool summed);
void SumaResultatNotaPanal(Marks& marks);
/// Sets the apparatus score from the results. There is none without a D result, and none (with false
/// returned) when it would be 100 or more.
bool CalcularNotaFinal(Marks& marks);

} // namespace brivol::scoring

#pragma once

#include <QString>

#include <compare>
#include <cstdint>
#include <optional>

namespace brivol {

/// A mark, score, penalty or total, in whole thousandths of a point. "Not scored" is an empty optional.
class Score {
public:
    constexpr Score() = default;
    static constexpr Score fromThousandths(std::int64_t thousandths) { return Score(thousandths); }
    static constexpr Score fromPoints(std::int64_t points) { return Score(points * 1000); }

    /// Reads any stored or typed form, with a point or a comma, cutting after three decimals.
    /// A blank text is not scored; one that is no number counts as its leading number, or 0.
    static std::optional<Score> parse(QStringView text);

    constexpr std::int64_t thousandths() const { return m_thousandths; }
    constexpr bool isZero() const { return m_thousandths == 0; }

    /// The mean of `count` values that add up to this, to the nearest thousandth; halves go away from zero.
    Score dividedBy(int count) const;
    /// This value with the decimals after the first `decimals` (0 to 3) dropped.
    Score cut(int decimals) const;

    /// At least `digits` whole digits and exactly `decimals` (0 to 3) decimals; halves go away from zero.
    QString format(int digits, int decimals, QChar separator = u'.') const;

    /// The stored form of a mark or an apparatus score: "09.500", and "0" for zero.
    QString apparatusText() const;
    /// The stored form of an all-around total: " 09.500", "100.000", and " 0" for zero.
    QString totalText() const;
    /// The stored form of a panel's result: "9.500".
    QString partialText() const { return format(1, 3); }
    /// The stored form of a sheet's penalties: "0.30".
    QString penaltyText() const { return format(1, 2); }
    /// The stored form of a team's total or score, and of a tie-break value: "009.500".
    QString teamText(QChar separator) const { return format(3, 3, separator); }
    /// The stored form of what a gymnast adds to her team, and of a team's penalties: "09.500".
    QString teamShareText(QChar separator) const { return format(2, 3, separator); }

    friend constexpr auto operator<=>(Score, Score) = default;
    friend constexpr Score operator+(Score a, Score b) { return a += b; }
    friend constexpr Score operator-(Score a, Score b) { return Score(a.m_thousandths - b.m_thousandths); }
    constexpr Score& operator+=(Score other) {
        m_thousandths += other.m_thousandths;
        return *this;
    }

private:
    constexpr explicit Score(std::int64_t thousandths) : m_thousandths(thousandths) {}

    std::int64_t m_thousandths = 0;
};

/// The kinds of stored score, by the room that their stored forms leave.
enum class ScoreKind {
    Apparatus, ///< A mark, an apparatus score, a panel's result, what it adds to a team: "00.000".
    Total,     ///< An all-around total, a team's value or a tie-break value: seven characters.
};

/// The least value, in thousandths and either way from zero, that no stored form of that kind holds: 100
/// for an apparatus score, 1000 for a total. Six apparatus scores below it add up to a total below its own.
constexpr std::int64_t scoreLimit(ScoreKind kind) {
    return kind == ScoreKind::Apparatus ? 100'000 : 1'000'000;
}

/// A stored score, or nothing when there is none or when it is one that no field of its kind can hold: such
/// a value comes from a damaged file, and counts as no score wherever a score is ranked or added up.
constexpr std::optional<Score> readableScore(std::optional<Score> stored, ScoreKind kind) {
    const std::int64_t limit = scoreLimit(kind);
    return stored && stored->thousandths() < limit && stored->thousandths() > -limit ? stored : std::nullopt;
}

/// The number that `text` begins with, after any blanks, with a point or a comma; 0 when there is none.
double leadingNumber(QStringView text);

/// The whole part of leadingNumber(), kept within the range of an int.
int leadingInteger(QStringView text);

} // namespace brivol

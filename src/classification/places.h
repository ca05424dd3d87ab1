#pragma once

// The places of a list, and how places, scores and differences read. Screens and printouts share these, so
// that they cannot disagree.

#include "data/value.h"
#include "ranking/finals.h"

namespace brivol::classification {

/// What ranks a list (`ModeOrdre`). Only a consultation by points has points.
enum class Order { Results = 1, Points = 2 };

/// What the apparatus columns of a list show (`ValorMostrat`).
enum class ShownValue { Results = 0, Ranks = 1, Points = 2 };

using ranking::FinalsMark;

/// The mark that a finals field holds: anything above 1 is a reserve, anything unmarked is None.
FinalsMark finalsMark(const Value& stored);
/// "Q", "R" or "".
QString letterOf(FinalsMark mark);

/// A row's place. It is a position in its list and not a stored rank: a list of several categories is
/// numbered straight through.
struct Place {
    int number = 0;    ///< 1, 2, 2, 4: tied rows have the position of the first of them.
    bool tied = false; ///< The row shares the place of the one before it.
    /// Nothing in a list that shows no finals marks.
    std::optional<FinalsMark> mark;

    bool operator==(const Place&) const = default;
};

/// Gives the rows of a list their places, best first.
class PlaceCounter {
public:
    explicit PlaceCounter(bool breaksTies) : m_breaksTies(breaksTies) {}

    /// Rows of equal value tie, unless ties are broken and the ranking gave this row another rank.
    Place next(Score value, std::optional<int> storedRank);

private:
    bool m_breaksTies;
    int m_position = 0;
    int m_place = 0;
    std::optional<Score> m_value;
    std::optional<int> m_rank;
};

/// " 3.-", and "" for a tied row.
QString plainLabel(const Place& place);
/// plainLabel() in a list without finals marks; else "3.Q", "3.R" or "3.  ", and the letter alone for a tied
/// row.
QString markedLabel(const Place& place);

/// A stored score, total or team score without its leading zeros and with a point: "9.500", "0", and "" when
/// not scored. A total from 10 on keeps its leading blank.
QString shortScore(const Value& stored);

/// Points, with only the decimals that they need.
QString pointsText(Score points, QChar separator);

/// How far `value` is from `reference`: "0", "+1.250" ahead, "-0.350" behind; in points "-1.5".
QString differenceText(Score value, Score reference, Order order, QChar separator);

} // namespace brivol::classification

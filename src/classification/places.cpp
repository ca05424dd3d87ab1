/*
 * Gives rows their places, and turns places, scores, points and differences into text.
 * PlaceCounter::next keeps a running position and the value and rank of the last untied row, so
 * one counter serves one list, called row by row in ranking order.
 */
#include "classification/places.h"

#include <QStringBuilder>

namespace brivol::classification {

FinalsMark finalsMark(const Value& stored) {
    return FinalsMark(std::clamp(stored.toInt(), int(FinalsMark::None), int(FinalsMark::Reserve)));
}

QString letterOf(FinalsMark mark) {
    if (mark == FinalsMark::None)
        return {};
    return mark == FinalsMark::Qualified ? QStringLiteral("Q") : QStringLiteral("R");
}

Place PlaceCounter::next(Score value, std::optional<int> storedRank) {
    ++m_position;
    // A tied row repeats the place but still uses up a position: 14.5, 14.5, 14.2 give 1, 1, 3.
    // When ties are broken, equal values with different stored ranks get separate places.
    const bool tied = value == m_value && !(m_breaksTies && storedRank && storedRank != m_rank);
    if (!tied) {
        m_place = m_position;
        m_value = value;
        m_rank = storedRank;
    }
    return {m_place, tied, std::nullopt};
}

QString plainLabel(const Place& place) {
    // Built at once: a list labels each of its rows.
    return place.tied ? QString()
                      : QString(QLatin1Char(' ') % QString::number(place.number) % QLatin1String(".-"));
}

QString markedLabel(const Place& place) {
    if (!place.mark)
        return plainLabel(place);
    const QString letter = letterOf(*place.mark);
    if (place.tied)
        return letter;
    return QString::number(place.number) + u'.' + (letter.isEmpty() ? "  " : letter);
}

QString shortScore(const Value& stored) {
    const std::optional<Score> score = stored.toScore();
    if (!score)
        return {};
    if (score->isZero())
        return QStringLiteral("0");
    const bool padded = *score >= Score::fromPoints(10) && stored.toText().startsWith(u' ');
    return padded ? score->totalText() : score->partialText();
}

QString pointsText(Score points, QChar separator) {
    // Stops at the fewest decimals that lose nothing: 12.50 needs one and gives 12.5.
    int decimals = 0;
    while (points.cut(decimals) != points)
        ++decimals;
    return points.format(1, decimals, separator);
}

QString differenceText(Score value, Score reference, Order order, QChar separator) {
    if (value == reference)
        return QStringLiteral("0");
    // Larger minus smaller, with the sign put in front: 13.95 against 14.2 gives -0.250.
    const Score distance = std::max(value, reference) - std::min(value, reference);
    return (value > reference ? u'+' : u'-') +
           (order == Order::Points ? pointsText(distance, separator) : distance.format(1, 3, separator));
}

} // namespace brivol::classification

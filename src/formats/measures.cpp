/*
 * Converts between typed measures and numbers, with a strict reader and a writer that rounds to
 * tenths.
 */
#include "formats/measures.h"

#include <QRegularExpression>

#include <cmath>

namespace brivol::formats {

std::optional<double> readMeasure(QString text) {
    static const QRegularExpression number(R"(^-?(\d+\.?\d*|\.\d+)$)");
    text = text.trimmed().replace(u',', u'.');
    return number.match(text).hasMatch() ? std::optional(text.toDouble()) : std::nullopt;
}

QString measureText(double millimetres, QChar separator) {
    // Halves round away from zero: 12.25 becomes 123 tenths, thus 12.3.
    return QString::number(std::round(millimetres * 10) / 10, 'f', 1).replace(u'.', separator);
}

} // namespace brivol::formats

#include "data/value.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace brivol {

Value::Value(QDate date) {
    if (date.isValid())
        m_storage = date.toString(Qt::ISODate);
}

bool Value::isEmpty() const {
    if (const auto* text = std::get_if<QString>(&m_storage))
        return text->isEmpty();
    if (const auto* bytes = std::get_if<QByteArray>(&m_storage))
        return bytes->isEmpty();
    return isNull();
}

int Value::toInt() const {
    using Limits = std::numeric_limits<int>;
    // Clamped rather than cut: 3000000000 reads as 2147483647.
    return int(std::clamp<qint64>(toInt64(), Limits::min(), Limits::max()));
}

qint64 Value::toInt64() const {
    if (const auto* number = std::get_if<qint64>(&m_storage))
        return *number;
    if (const auto* text = std::get_if<QString>(&m_storage))
        return leadingInteger(*text);
    return qint64(std::clamp(toDouble(), -1e18, 1e18));
}

double Value::toDouble() const {
    if (const auto* number = std::get_if<double>(&m_storage))
        return std::isfinite(*number) ? *number : 0;
    if (const auto* number = std::get_if<qint64>(&m_storage))
        return double(*number);
    if (const auto* text = std::get_if<QString>(&m_storage))
        return leadingNumber(*text);
    return 0;
}

std::optional<int> Value::toOptionalInt() const {
    // A stored 0 is not empty and gives 0, not nothing.
    return isEmpty() ? std::nullopt : std::optional(toInt());
}

QString Value::toText() const {
    if (const auto* text = std::get_if<QString>(&m_storage))
        return *text;
    if (const auto* number = std::get_if<qint64>(&m_storage))
        return QString::number(*number);
    // Fifteen significant digits hide binary rounding: the sum of 0.1 and 0.2 reads as 0.3.
    if (const auto* number = std::get_if<double>(&m_storage))
        return QString::number(*number, 'g', 15);
    return {};
}

QString Value::takeText() {
    QString text;
    if (auto* stored = std::get_if<QString>(&m_storage))
        text = std::move(*stored);
    else
        text = toText();
    // A text that has been moved from has no defined content, so Null is set explicitly.
    m_storage = std::monostate();
    return text;
}

QByteArray Value::toBytes() const {
    const auto* bytes = std::get_if<QByteArray>(&m_storage);
    return bytes ? *bytes : QByteArray();
}

QDate Value::toDate() const {
    // A text that is no ISO date gives an invalid QDate, which the constructor above would store
    // as Null.
    return QDate::fromString(toText(), Qt::ISODate);
}

std::optional<Score> Value::toScore() const {
    if (const auto* text = std::get_if<QString>(&m_storage))
        return Score::parse(*text);
    // Numbers go through their text, so that one parser decides what a score is.
    return isNull() ? std::nullopt : Score::parse(toText());
}

} // namespace brivol

#include "common/score.h"

#include <algorithm>
#include <array>
#include <limits>

namespace brivol {
namespace {

/// Thousandths in one unit of the last decimal kept, by the number of decimals.
constexpr std::array<std::int64_t, 4> unitOfDecimal{1000, 100, 10, 1};

/// Whole parts are capped here, so that nonsense in a file can be added up without overflow.
constexpr std::int64_t largestWhole = 999'999'999'999;

struct Digits {
    int sign = 1;
    QStringView whole;
    QStringView fraction;
};

QStringView takeDigits(QStringView& text) {
    qsizetype count = 0;
    while (count < text.size() && text[count] >= u'0' && text[count] <= u'9')
        ++count;
    const QStringView digits = text.first(count);
    text = text.sliced(count);
    return digits;
}

QStringView afterBlanks(QStringView text) {
    while (!text.isEmpty() && text.front().isSpace())
        text = text.sliced(1);
    return text;
}

Digits leadingDigits(QStringView text) {
    Digits digits;
    text = afterBlanks(text);
    if (text.startsWith(u'-') || text.startsWith(u'+')) {
        digits.sign = text.front() == u'-' ? -1 : 1;
        text = text.sliced(1);
    }
    digits.whole = takeDigits(text);
    if (text.startsWith(u'.') || text.startsWith(u',')) {
        text = text.sliced(1);
        digits.fraction = takeDigits(text);
    }
    return digits;
}

std::int64_t valueOf(QStringView digits) {
    std::int64_t value = 0;
    for (const QChar digit : digits)
        value = std::min(value * 10 + (digit.unicode() - u'0'), largestWhole);
    return value;
}

std::int64_t roundedQuotient(std::int64_t dividend, std::int64_t divisor) {
    const std::int64_t magnitude = (std::abs(dividend) * 2 + divisor) / (divisor * 2);
    return dividend < 0 ? -magnitude : magnitude;
}

} // namespace

std::optional<Score> Score::parse(QStringView text) {
    if (afterBlanks(text).isEmpty())
        return std::nullopt;
    const Digits digits = leadingDigits(text);
    const QStringView decimals = digits.fraction.left(3);
    return Score(digits.sign *
                 (valueOf(digits.whole) * 1000 + valueOf(decimals) * unitOfDecimal[decimals.size()]));
}

Score Score::dividedBy(int count) const {
    Q_ASSERT(count > 0);
    return Score(roundedQuotient(m_thousandths, count));
}

Score Score::cut(int decimals) const {
    return Score(m_thousandths - m_thousandths % unitOfDecimal.at(decimals));
}

QString Score::format(int digits, int decimals, QChar separator) const {
    const std::int64_t units = roundedQuotient(m_thousandths, unitOfDecimal.at(decimals));
    QString text = QString::number(std::abs(units)).rightJustified(digits + decimals, u'0');
    if (decimals > 0)
        text.insert(text.size() - decimals, separator);
    return units < 0 ? u'-' + text : text;
}

QString Score::apparatusText() const {
    return isZero() ? QStringLiteral("0") : format(2, 3);
}

QString Score::totalText() const {
    return isZero() ? QStringLiteral(" 0") : format(2, 3).rightJustified(7);
}

double leadingNumber(QStringView text) {
    const Digits digits = leadingDigits(text);
    const QString plain = QString::number(valueOf(digits.whole)) + u'.' + digits.fraction.toString() + u'0';
    return digits.sign * plain.toDouble();
}

int leadingInteger(QStringView text) {
    const Digits digits = leadingDigits(text);
    return digits.sign * int(std::min<std::int64_t>(valueOf(digits.whole), std::numeric_limits<int>::max()));
}

} // namespace brivol

/*
 * Turns stored or typed text into scores held as whole thousandths, and scores back into
 * fixed-form text. Reading goes through leadingDigits(), which splits off sign, whole part and
 * fraction and ignores whatever follows, and then valueOf(). Writing rounds to the wanted decimals
 * first and then lays out the digits in formatted(). Only leadingNumber() leaves integer
 * arithmetic.
 */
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

// The cap is applied after each digit, so the product stays within about ten times the cap,
// however long the text. No digits give 0.
std::int64_t valueOf(QStringView digits) {
    std::int64_t value = 0;
    for (const QChar digit : digits)
        value = std::min(value * 10 + (digit.unicode() - u'0'), largestWhole);
    return value;
}

// Halves go away from zero, because the rounding is done on the magnitude and the sign put back
// afterwards: 2500 by 1000 is (5000 + 1000) / 2000 = 3, and -2500 gives -3. The divisor must be
// positive.
std::int64_t roundedQuotient(std::int64_t dividend, std::int64_t divisor) {
    const std::int64_t magnitude = (std::abs(dividend) * 2 + divisor) / (divisor * 2);
    return dividend < 0 ? -magnitude : magnitude;
}

/// `units` of the last decimal as at least `digits` whole digits and `decimals` decimals, padded with blanks
/// to `width`. Written into one text of its final size: a list formats a score for each of its rows.
QString formatted(std::int64_t units, int digits, int decimals, QChar separator, int width) {
    std::uint64_t magnitude = units < 0 ? 0 - std::uint64_t(units) : std::uint64_t(units);
    int figures = 1;
    for (std::uint64_t rest = magnitude / 10; rest > 0; rest /= 10)
        ++figures;
    figures = std::max(figures, digits + decimals);
    const qsizetype length = figures + (decimals > 0 ? 1 : 0) + (units < 0 ? 1 : 0);
    QString text(std::max<qsizetype>(length, width), u' ');
    QChar* at = text.data() + text.size();
    // Filled from the right: 9500 with 2 digits, 3 decimals and width 7 writes 0, 0, 5, the
    // separator, 9 and a leading 0, which leaves one blank: " 09.500". With no decimals the
    // separator is never written, as figures count from 1.
    for (int figure = 1; figure <= figures; ++figure) {
        *--at = QChar(u'0' + int(magnitude % 10));
        magnitude /= 10;
        if (figure == decimals)
            *--at = separator;
    }
    if (units < 0)
        *--at = u'-';
    return text;
}

} // namespace

std::optional<Score> Score::parse(QStringView text) {
    if (afterBlanks(text).isEmpty())
        return std::nullopt;
    const Digits digits = leadingDigits(text);
    // The number of decimals found sets their unit: "9,5" is 9 * 1000 + 5 * 100 = 9500, while
    // "9.5678" keeps 567 and gives 9567.
    const QStringView decimals = digits.fraction.left(3);
    return Score(digits.sign *
                 (valueOf(digits.whole) * 1000 + valueOf(decimals) * unitOfDecimal[decimals.size()]));
}

Score Score::dividedBy(int count) const {
    Q_ASSERT(count > 0);
    return Score(roundedQuotient(m_thousandths, count));
}

Score Score::cut(int decimals) const {
    // The remainder takes the sign of the value, so this cuts towards zero: -9567 to one decimal
    // is -9500.
    return Score(m_thousandths - m_thousandths % unitOfDecimal.at(decimals));
}

QString Score::format(int digits, int decimals, QChar separator) const {
    return formatted(roundedQuotient(m_thousandths, unitOfDecimal.at(decimals)), digits, decimals, separator,
                     0);
}

QString Score::apparatusText() const {
    return isZero() ? QStringLiteral("0") : format(2, 3);
}

QString Score::totalText() const {
    return isZero() ? QStringLiteral(" 0") : formatted(m_thousandths, 2, 3, u'.', 7);
}

double leadingNumber(QStringView text) {
    const Digits digits = leadingDigits(text);
    // The added 0 puts a digit after the point when there is no fraction: "12" becomes "12.0".
    const QString plain = QString::number(valueOf(digits.whole)) + u'.' + digits.fraction.toString() + u'0';
    return digits.sign * plain.toDouble();
}

int leadingInteger(QStringView text) {
    const Digits digits = leadingDigits(text);
    return digits.sign * int(std::min<std::int64_t>(valueOf(digits.whole), std::numeric_limits<int>::max()));
}

} // namespace brivol

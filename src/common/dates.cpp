/*
 * Writes and reads dates in the order of day, month and year that a locale uses. Both directions
 * take that order from fieldOrder().
 */
#include "common/dates.h"

#include <QRegularExpression>

#include <algorithm>

namespace brivol {
namespace {

/// The letters d, M and y, in the order in which `locale` writes a date.
QString fieldOrder(const QLocale& locale) {
    const QString pattern = locale.dateFormat(QLocale::ShortFormat);
    QString order = "dMy";
    // Sorts the letters by where the pattern first has them: "M/d/yy" has M at 0, d at 2 and y at
    // 5, which gives "Mdy".
    std::ranges::sort(order, {}, [&](QChar field) { return pattern.indexOf(field); });
    return order;
}

} // namespace

QString formatDate(QDate date, const QLocale& locale) {
    const QString order = fieldOrder(locale);
    if (order.startsWith(u'y'))
        return date.toString(Qt::ISODate);
    return date.toString(order.startsWith(u'M') ? u"MM/dd/yyyy" : u"dd/MM/yyyy");
}

QDate parseDate(const QString& text, const QLocale& locale) {
    static const QRegularExpression shape(R"(^\s*(\d{1,4})[-/. ]+(\d{1,2})[-/. ]+(\d{1,4})\s*$)");
    const QRegularExpressionMatch match = shape.match(text);
    if (!match.hasMatch())
        return {};

    // A first number of four digits can only be the year, whatever the locale. The position in
    // `order` plus one is the capture's number, as capture 0 is the whole match.
    const QString order = match.capturedLength(1) == 4 ? QStringLiteral("yMd") : fieldOrder(locale);
    const auto digitsOf = [&](QChar field) { return match.captured(int(order.indexOf(field)) + 1); };
    const QString yearDigits = digitsOf(u'y');
    if (yearDigits.size() == 3)
        return {};
    int year = yearDigits.toInt();
    // 29 becomes 2029 and 30 becomes 1930.
    if (yearDigits.size() <= 2)
        year += year < 30 ? 2000 : 1900;
    // A day or month that does not exist, as in 31/2, makes the QDate invalid.
    return {year, digitsOf(u'M').toInt(), digitsOf(u'd').toInt()};
}

} // namespace brivol

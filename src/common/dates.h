#pragma once

#include <QDate>
#include <QLocale>

namespace brivol {

/// The short date of `locale`, with two digits for day and month and four for the year; "" for no date.
QString formatDate(QDate date, const QLocale& locale);

/// Reads day, month and year in the order of `locale`, between any separators, or a date that begins with
/// its four-digit year. Two-digit years lie between 1930 and 2029. Anything else gives an invalid date.
QDate parseDate(const QString& text, const QLocale& locale);

} // namespace brivol

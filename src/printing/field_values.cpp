/*
 * Turns the stored values of a row into the text, flag or emphasis that a printed cell shows.
 * rowValue() answers the codes common to the bodies and hands the rest to columnText(), which
 * writes a field by the station's locale and decimal separator. The shortening functions work on
 * text of a fixed width and are chained, each relying on the length that the one before it leaves.
 */
#include "printing/field_values.h"

#include "common/dates.h"
#include "formats/field_codes.h"

#include <QRegularExpression>

#include <cmath>

namespace brivol::printing {
namespace {

constexpr auto birthField = "Dataneix";

/// A withdrawal of an older file holds her date of birth as it was typed.
QDate dateOf(const Job& job, const Value& stored) {
    const QDate date = stored.toDate();
    return date.isValid() ? date : parseDate(stored.toText(), job.station.locale());
}

// Takes off one character at most, and only at the exact length: "09.500" has 6 characters and
// becomes "9.500", which then stays as it is.
QString withoutLeading(QString text, QChar character, qsizetype atLength) {
    if (text.size() == atLength && text.front() == character)
        text.remove(0, 1);
    return text;
}

} // namespace

QString columnText(const Job& job, const Row& row, const QString& name) {
    const Value& value = row.valueOrNull(name);
    // Only a value held as a number gets the station's separator; a figure stored as text keeps
    // its own point.
    if (std::holds_alternative<double>(value.storage()))
        return value.toText().replace(u'.', job.station.decimalSeparator());
    if (name.compare(QLatin1StringView(birthField), Qt::CaseInsensitive) == 0) {
        // A date that cannot be read falls through to the stored text, so what was typed is still
        // printed.
        if (const QDate date = dateOf(job, value); date.isValid())
            return formatDate(date, job.station.locale());
    }
    return value.toText();
}

FieldValue rowValue(Job& job, const Row& row, const QString& code) {
    if (code == u"$Flags")
        return job.pictures.BUSCARBANDERES(row.valueOrNull("Fed").toText());
    if (code == u"$Any") {
        const QDate birth = dateOf(job, row.valueOrNull(birthField));
        return birth.isValid() ? QString::number(birth.year()) : QString();
    }
    return columnText(job, row, code);
}

QString shortenedScore(QString text) {
    return withoutLeading(std::move(text), u'0', 6);
}

// The blank has to go first, because the zero is only looked for at length 6.
QString shortenedTotal(QString text) {
    return shortenedScore(withoutLeading(std::move(text), u' ', 7));
}

QString withDecimalPoint(QString text) {
    static const QRegularExpression number(R"(^ *[-+]?\d*,\d+$)");
    if (text.contains(u',') && number.match(text).hasMatch())
        text.replace(u',', u'.');
    return text;
}

// "005,300" becomes "005.300", then "05.300" at length 7 and "5.300" at length 6.
QString shortenedTeamScore(QString text) {
    return shortenedScore(withoutLeading(withDecimalPoint(std::move(text)), u'0', 7));
}

QString penaltyText(const Value& penalty) {
    const std::optional<Score> points = penalty.toScore();
    if (!points)
        return {};
    return points->cut(1) == *points ? points->format(1, 1) : classification::pointsText(*points, u'.');
}

FieldValue placeValue(const QString& text, const classification::Place& place, double markShift) {
    FieldValue value(text);
    value.mark = classification::letterOf(place.mark.value_or(classification::FinalsMark::None));
    value.markShift = markShift;
    return value;
}

std::optional<Apparatus> apparatusOfCombinedCode(const QString& code) {
    // The order of this list must follow the apparatus numbers, as its first code gives 1. An
    // unknown code has index -1 and so asks for number 0.
    static const QStringList codes = formats::codesOf(formats::combinedCode);
    return apparatusFromNumber(int(codes.indexOf(code)) + 1);
}

bool isPercentageCode(const QString& code) {
    static const QStringList codes = formats::codesOf(formats::percentageCode) << "PerTotal";
    return codes.contains(code);
}

FieldValue percentageValue(const Job& job, const Value& percentage) {
    if (percentage.isEmpty())
        return {};
    const double PerMin = std::nearbyint(job.Dades.valueOrNull("PerMin").toDouble());
    const double PerMax = std::nearbyint(job.Dades.valueOrNull("PerMax").toDouble());
    const double number = percentage.toDouble();

    FieldValue value(percentage.toText() + u'%');
    // With limits of 40 and 60, 40 is bold and underlined, 41 to 60 are bold, and 40.5 or 61 is
    // plain.
    if (number <= PerMin)
        value.emphasis = Emphasis::BoldUnderlined;
    else
        value.emphasis = number >= PerMin + 1 && number <= PerMax ? Emphasis::Bold : Emphasis::Plain;
    return value;
}

} // namespace brivol::printing

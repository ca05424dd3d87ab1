#pragma once

// The values of the field codes that several documents share. A code comes from a format, so it only ever
// picks a field of a row that has been read, and one that names none prints nothing.

#include "printing/job.h"

namespace brivol::printing {

/// The field `name` of `row` as the system writes it; "" when the row has no such field.
QString columnText(const Job& job, const Row& row, const QString& name);

/// The codes of every body: the flag ("$Flags"), the year of birth ("$Any"), and else columnText().
FieldValue rowValue(Job& job, const Row& row, const QString& code);

/// "09.500" as "9.500": a text of that length loses its leading zero.
QString shortenedScore(QString text);
/// The same for a total, " 09.500", which first loses its blank.
QString shortenedTotal(QString text);
/// A number with a decimal comma gets a point; any other text stays.
QString withDecimalPoint(QString text);
/// A team's figure, "045,300", as "45.300".
QString shortenedTeamScore(QString text);

/// With one decimal, or with those it needs: "0.3", "0.05".
QString penaltyText(const Value& penalty);

/// A place with the "Q" or "R" of its finals mark, `markShift` millimetres to its left.
FieldValue placeValue(const QString& text, const classification::Place& place, double markShift);

/// The apparatus of a combined code, "@Ter" to "@Bar".
std::optional<Apparatus> apparatusOfCombinedCode(const QString& code);

/// "PerCorda" to "PerMans", and "PerTotal".
bool isPercentageCode(const QString& code);
/// A percentage with its sign, emphasised by the band of the consultation that it lies in.
FieldValue percentageValue(const Job& job, const Value& percentage);

} // namespace brivol::printing

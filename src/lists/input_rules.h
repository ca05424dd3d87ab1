#pragma once

// What the lookup lists let the user type.

#include <QString>

namespace brivol::lists {

/// A character typed in a reference D-score cell: a comma becomes a point, digits and the point are taken
/// while the cell holds fewer than three characters. QChar() refuses it.
QChar dScoreKey(QChar typed, const QString& text);
/// A D score as the cell keeps it once left: one character, or a digit, a point and a digit; anything else
/// of two or three characters is emptied.
QString dScoreAfterEdit(const QString& typed);

} // namespace brivol::lists

#pragma once

// Each category's reference D score per apparatus, against which the consultations can state D scores, and
// the one rule of what such a cell takes. Every function that reads or writes throws DatabaseError.

#include "common/apparatus.h"
#include "data/database.h"

namespace brivol::masterdata {

/// The fields of `Categoria` that hold the reference D scores, in apparatus order.
inline constexpr std::array<const char*, 6> dScoreFields{"DCorda",  "DAro",   "DPilota",
                                                         "DMasses", "DCinta", "DMans"};

/// What a character typed in a reference D-score cell does: a comma becomes a point, and digits and the
/// point are `taken` while the cell holds fewer than three characters, then dropped without a beep; any other
/// character is refused with one.
struct DScoreKey {
    QChar taken; ///< Null when the character is dropped.
    bool beeps = false;
};
DScoreKey dScoreKey(QChar typed, const QString& text);
/// A D score as the cell keeps it once left: one character, or a digit, a point and a digit; anything else
/// of two or three characters is emptied.
QString dScoreAfterEdit(const QString& typed);

/// This discipline's categories, without the groups and the placeholder `TextCap`, by name: `RowKey`,
/// `Categoria` and the six D-score fields.
Rows readCategoryValues(Database& general, const QString& TextCap);
/// Writes the D scores of one category that differ from those stored. RowGone when it has been deleted.
void storeCategoryValues(Database& general, RowKey category, const Fields& dScores);

} // namespace brivol::masterdata

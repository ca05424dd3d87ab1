#pragma once

// The score register: the validated sheets, numbered in the order of their acceptance. Every function throws
// DatabaseError.

#include "data/file_version.h"

namespace brivol::scoring {

/// Gives the validated sheets that have no number the next ones, in order of passage.
void numberValidatedSheets(Database& competition);

/// The number that one sheet is to be given, the next one; nothing when it has one already.
std::optional<int> numberFor(Database& competition, RowKey sheet);

/// The validated sheets: the highest number first, and those without one last, in order of passage.
Rows readRegister(Database& competition);
/// One row of readRegister(); nothing when that sheet is not listed.
std::optional<Row> readRegisterRow(Database& competition, RowKey sheet);
/// The rows of readRegister() numbered `number` or higher, in its order, found through an index.
Rows readRegisterFrom(Database& competition, int number);
/// The rows of readRegister() among `sheets`, in no order; those that are not listed are left out.
Rows readRegisterRows(Database& competition, const std::vector<RowKey>& sheets);
/// The highest number given; 0 when there is none.
int highestNumber(Database& competition);

/// Sets or clears the secretariat's control tick.
void tickSheet(Database& competition, RowKey sheet, bool Veri);

} // namespace brivol::scoring

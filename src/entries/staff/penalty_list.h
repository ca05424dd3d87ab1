#pragma once

// The rows of `PenEquip`. Their sums reach the entries through entries/team_penalties.h. Every function that
// takes a file is one transaction, and throws DatabaseError.

#include "data/database.h"

namespace brivol::entries {

/// By the text of their number, so that PEN10 comes before PEN2.
Rows listPenalties(Database& competition);

/// The stored form of a typed value, Null for an empty one; nothing when it begins with the point or has more
/// than two whole digits.
std::optional<Value> penaltyValue(const QString& typed);

/// Stores a penalty as storeListRow() does, and gives it the next number if it has none. Returns its row.
Row storePenalty(Database& competition, RowKey key, const Fields& changes);

/// Deletes penalties, and numbers the others from PEN1 in their stored order.
void deletePenalties(Database& competition, const std::vector<RowKey>& keys);

} // namespace brivol::entries

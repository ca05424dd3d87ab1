#pragma once

// Reading the entries of a competition, the rows of `gim`. Every function that takes a file throws
// DatabaseError.

#include "common/apparatus.h"
#include "data/gim11.h"

#include <functional>

namespace brivol::entries {

/// What is typed for an entry, in the order of the organizer's columns. The functions here read these
/// fields and the row key.
const QStringList& entryFields();

/// The values of an entry, in the order of entryFields(), as a row. One not yet stored has the key 0.
Row makeEntry(RowKey key = 0, std::vector<Value> values = {});

/// What follows `ORDER BY` for one of the organizer's orders.
QString sortKeys(ListOrder order);

/// The entries that have a name, in one of the organizer's orders.
Rows listEntries(Database& competition, ListOrder order);

/// Throws RowGone when another computer has deleted her.
Row readEntry(Database& competition, RowKey key);
std::optional<Row> entryWithNumber(Database& competition, int Dorsal);

/// Whether an entry other than `except` has `value` in `field`. Names compare ignoring case.
bool isTaken(Database& competition, const QString& field, const Value& value, RowKey except = 0);

/// Nothing when no entry has a number.
std::optional<int> highestNumber(Database& competition);

/// Whether `table`, `gim` or `Baixes`, already holds `person`, a row of the other one: by her code, or else
/// when its first namesake has her category, date of birth and club.
bool holdsPerson(Database& competition, const QString& table, const Row& person);

/// The apparatus whose score `field` holds, if any.
std::optional<Apparatus> apparatusOfField(const QString& field);

/// The sum of an entry's six scores as `Total` stores it; Null when she has none. An unreadable score
/// (readableScore()) counts as none.
Value allAroundTotal(const Row& entry);
/// The same of the scores that `score` gives for each apparatus, for a caller that holds them otherwise.
Value allAroundTotal(const std::function<Value(Apparatus)>& score);

/// The fields of entryFields() in which `after` differs from `before`; an emptied one is Null.
Fields changedFields(const Row& before, const Row& after);

} // namespace brivol::entries

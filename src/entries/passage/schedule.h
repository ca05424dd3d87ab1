#pragma once

// Table `Horari`: when each subdivision starts (`HE`), and how many minutes an exercise takes (`HC`).

#include "data/database.h"

namespace brivol::entries {

struct Schedule {
    bool NoSubDivisio = false; ///< The order has no subdivisions, and the schedule a single row.
    Rows rows;                 ///< Of `Horari`, by subdivision.
};

/// Gives `Horari` one row for each subdivision of the stored order, or one for subdivision 0 when it has
/// none, and reads it. New rows take the times that older files kept in `Rot`. Nothing when no order is
/// stored. Throws DatabaseError.
std::optional<Schedule> prepareSchedule(Database& competition);

/// Throws DatabaseError.
void storeScheduleRow(Database& competition, RowKey key, const Fields& fields);

/// The character that `typed` becomes in a start time that reads `text` so far; QChar() when it is refused.
/// A point or a comma becomes the colon.
QChar startTimeCharacter(QChar typed, const QString& text);

} // namespace brivol::entries

#pragma once

// The two single rows that the user edits. Each function throws DatabaseError.

#include "data/workstation.h"

namespace brivol::app {

/// The `Dades` row of the open file.
Row readCompetitionData(Workstation& station);
/// Writes `fields` into it, and makes `title` the title that the windows show.
void saveCompetitionData(Workstation& station, const Fields& fields, const QString& title);

/// The user's own club; nothing while its table is empty.
std::optional<Row> readOwnClub(Database& general);
/// Writes `fields`, into a first row if need be.
void saveOwnClub(Database& general, const Fields& fields);

} // namespace brivol::app

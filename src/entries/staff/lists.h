#pragma once

// The plain lists of a competition, and what their drop-downs offer. Every function that takes a file throws
// DatabaseError.

#include "data/database.h"

namespace brivol::entries {

/// Writes `changes` into the row `key` of `table`, or adds a row when that is 0. Returns the row's key.
RowKey storeListRow(Database& competition, const QString& table, RowKey key, const Fields& changes);
/// Deletes all of the rows, or none.
void deleteListRows(Database& competition, const QString& table, const std::vector<RowKey>& keys);

/// The rows of `Grups` by name, without the placeholder "(None)" of `language`.
Rows listGroups(Database& competition, Language language);
/// Whether `name` is the placeholder of any language.
bool isReservedGroupName(const QString& name);

/// The rows of `Entrenador` by team.
Rows listCoaches(Database& competition);
/// The rhythmic coach whom the general database has under `code`, with the fields of a row of listCoaches().
std::optional<Row> coachWithCode(Database& general, int code);

/// The clubs of the entries, in order.
QStringList listClubs(Database& competition);
/// `Federacio` and `abre` of the selected federations by name, without the placeholder of `language`.
Rows listFederations(Database& general, Language language);

} // namespace brivol::entries

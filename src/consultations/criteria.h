#pragma once

// Scoring criteria: points for each place, kept in the general database's `Puntuacio`, shared by every
// consultation. The built-in one cannot be changed or deleted.

#include "common/settings.h"
#include "data/database.h"

#include <map>

namespace brivol::consultations {

/// The built-in criterion's name.
inline const QString builtInCriterion = QStringLiteral("(Brivol)");

/// Whether `name` is the built-in criterion, exactly as written.
inline bool isBuiltIn(const QString& name) {
    return name == builtInCriterion;
}

/// The most places that a criterion can have.
inline constexpr int mostPlaces = 999;

/// Whether a new criterion may not take `name`: BRIVOL, with brackets or without, in any case.
bool isReservedName(const QString& name);

/// The number of places after a step of its spin, kept within 1 and `mostPlaces`.
int steppedPlaces(int places, int step);

/// The points of each place of a criterion, by place; empty when there is no such criterion. A place
/// whose points are empty is left out. Names compare ignoring case. Throws DatabaseError.
std::map<int, qint64> criterionPoints(Database& general, const QString& name);

/// The names of the criteria, in dictionary order. Throws DatabaseError.
QStringList criterionNames(Database& general);

/// Whether a criterion of that name exists, ignoring case. Throws DatabaseError.
bool criterionExists(Database& general, const QString& name);

/// The rows of a criterion as its window edits them: `RowKey`, `NumPunt` and `NumVal`, by place. Names
/// compare ignoring case. Throws DatabaseError.
Rows criterionRows(Database& general, const QString& name);

/// Stores the points of one place, found by its row key; Null empties them. Throws DatabaseError.
void storePoints(Database& general, RowKey place, const Value& points);

/// Creates a criterion with the places 1 to `places`, their points empty, in one transaction.
/// Throws DatabaseError.
void createCriterion(Database& general, const QString& name, int places);

/// Deletes a criterion, whose name compares ignoring case; the built-in one is never deleted, in any case.
/// Throws DatabaseError.
void deleteCriterion(Database& general, const QString& name);

/// The default criterion, stored by the criteria window; empty when none was stored.
QString defaultCriterion(const Settings& settings);
void setDefaultCriterion(Settings& settings, const QString& name);

} // namespace brivol::consultations

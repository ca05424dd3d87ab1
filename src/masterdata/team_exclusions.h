#pragma once

// Entries that compete without counting for their club's team. Every function throws DatabaseError.

#include "data/database.h"

namespace brivol::masterdata {

struct ClubEntry {
    RowKey key = 0;
    QString caption; ///< Her number, name and category.
    bool NoEquip = false;
};

/// The clubs that have entries, in alphabetical order.
QStringList clubsWithEntries(Database& competition);

/// The gymnasts and groups of a club, by category and name.
std::vector<ClubEntry> BuscarClub(Database& competition, const QString& club);

/// Stores `NoEquip` of each of `entries`, passing over those deleted meanwhile, and tells whether any stored
/// value changed.
bool GravarClub(Database& competition, const std::vector<ClubEntry>& entries);

/// Empties the team results of every excluded entry.
void clearExcludedTeamResults(Database& competition);

} // namespace brivol::masterdata

#pragma once

// Writing entries, together with what other tables repeat of them. These functions ask nothing, refuse no
// namesake and choose no number: that is for each caller, as is marking the results as changed. Each is one
// transaction, or part of the caller's, and throws DatabaseError.

#include "data/database.h"

namespace brivol::entries {

/// Adds a row to `gim`, with the total of her scores and the penalties of her club. `separator` is the
/// system's decimal separator.
RowKey addEntry(Database& competition, const Fields& fields, QChar separator);

/// Writes `changes` and the total. Her score sheets follow her number, name, category, club and group, a
/// group's members follow its name, and her team penalty follows her club.
void changeEntry(Database& competition, RowKey key, const Fields& changes, QChar separator);

/// Rebuilds an entry's `Total` from her stored scores, and tells whether it changed.
bool SumarTotalGimnasta(Database& competition, RowKey key);

/// Deletes entries and their score sheets. True when any sheet went, so that the order of passage has gaps.
bool deleteEntries(Database& competition, const std::vector<RowKey>& keys);

struct Withdrawal {
    std::vector<RowKey> withdrawn;
    /// Another computer has deleted them meanwhile.
    std::vector<RowKey> gone;
    bool sheetsDeleted = false;
};

/// Copies entries into `Baixes`, unless they are there already, and deletes them. One who has results stays.
Withdrawal DonardeBaixaCompeticio(Database& competition, const std::vector<RowKey>& keys);

/// Gives the competition its row of `AparellsConjunts` for a category, when it has none, with the apparatus
/// that the general database knows for it.
void addCategoryIfAbsent(Database& competition, Database& general, const QString& Categoria);

} // namespace brivol::entries

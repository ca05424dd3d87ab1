#pragma once

// The entries that have been withdrawn, the rows of `Baixes`. The functions throw DatabaseError.

#include "data/workstation.h"

namespace brivol::entries {

/// By club.
Rows listWithdrawals(Database& competition);

/// Moves withdrawals back among the entries, in the order given and in one transaction, and marks the results
/// as changed. Each keeps her number unless it is taken; one who is entered already is not added again.
/// Returns the key of the last entry added, if any.
std::optional<RowKey> Insertar(Workstation& station, const std::vector<RowKey>& keys);

} // namespace brivol::entries

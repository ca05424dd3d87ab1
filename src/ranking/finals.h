#pragma once

#include "data/database.h"

namespace brivol::ranking {

/// What `gim.QCor` to `QMan`, `QTot`, `QConjun` and `QEquip` hold.
enum class FinalsMark { None = 0, Qualified = 1, Reserve = 2 };

/// Marks the finalists and reserves of every apparatus and of the all-around, and the qualified groups, from
/// the stored ranks and the quotas in `Dades`, and clears every other such mark. It does not look at the
/// qualification switch. A consultation has no marks, and is left alone.
/// One transaction that writes only what differs; throws DatabaseError.
void MarcarClassificatsFinals(Database& competition);

} // namespace brivol::ranking

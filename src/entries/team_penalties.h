#pragma once

#include "data/database.h"

namespace brivol::entries {

/// The sum of a club's penalties as `gim.PenEquip` holds it, with the system's decimal `separator`; Null
/// when it is 0. Throws DatabaseError.
Value clubPenalty(Database& competition, const QString& Club, QChar separator);

/// Gives every entry the clubPenalty() of her club, in one transaction that writes only what differs. The
/// teams are to be ranked again afterwards. Throws DatabaseError.
void GravarPenalEquip(Database& competition, QChar separator);

} // namespace brivol::entries

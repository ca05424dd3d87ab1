#pragma once

#include "data/database.h"

#include <random>

namespace brivol::rehearsal {

/// Does one kind of harm to the competition at `path`, and says what it has done. The kinds take turns by
/// `number`: bytes flipped, the end cut off, a table dropped or emptied, a column dropped, nonsense in cells.
QString damage(const QString& path, const DatabaseAccess& access, int number, std::mt19937& random);

} // namespace brivol::rehearsal

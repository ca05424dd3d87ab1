#pragma once

#include "data/database.h"

#include <random>

namespace brivol::rehearsal {

/// Does one kind of harm to the database of ours at `path`: a competition, a consultation or one of the
/// program's stores. Says what it has done. The kinds take turns by `number`: bytes flipped, the end cut
/// off, a table dropped or emptied, a column dropped, nonsense in cells.
QString damage(const QString& path, const DatabaseAccess& access, int number, std::mt19937& random);

/// The same for the Access file at `path`, in its bytes: some flipped past the header, a table definition
/// that makes the reader crash, a memo whose pages run in a ring that makes it hang, a page of noise, a page
/// whose page numbers name itself, the end cut off.
QString damageAccess(const QString& path, int number, std::mt19937& random);

} // namespace brivol::rehearsal

#pragma once

#include "common/text.h"
#include "data/workstation.h"

namespace brivol {

/// How a file comes to be the open one. The ways differ in what they take from `Dades`.
enum class OpenedBy {
    Dialog,     ///< Titled by its file name; its kind is told by `Model`; it must have `RanquinCat`.
    RecentList, ///< Titled by `Titol`; a consultation when it lacks `TipusRot`; `RanquinCat` may be missing.
    Creation,   ///< Titled by `Titol`; always a competition.
};

/// Makes `file` the open competition or consultation: reads its options, upgrades it, counts its judges and
/// entries, and puts its "(None)" group into the interface language.
/// Throws DatabaseError, and then the open file and the shared state are as they were.
void loadFile(Workstation& station, Database file, OpenedBy way);

/// Whether a file of this `Dades.Model` belongs to another discipline, and then what it is, as the end of a
/// sentence that begins with the file ("... it is a trampoline query"); nothing for any other model.
std::optional<Text> otherDisciplineOf(const QString& model);

} // namespace brivol

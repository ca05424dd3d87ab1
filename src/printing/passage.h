#pragma once

// The two documents that follow the order of passage. Each prints the job's rotations, every one from a new
// page even when it has no rows. The functions throw DatabaseError.

#include "printing/job.h"

namespace brivol::printing {

/// The rotations for which the order of passage (`LlistatPas`) or the scoring sheets can be printed.
std::vector<Rotation> OMPLIRLLISTATROTACIONS(Database& competition, DocumentKind kind, Language language);

/// The order of passage, with the time at which each exercise is due.
void IMPRIMIRORDREDEPAS(Job& job);

/// The sheets on which the judges write their marks.
void IMPRIMIRACTESDEPUNTUACIO(Job& job);

} // namespace brivol::printing

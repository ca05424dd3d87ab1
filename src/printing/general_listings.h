#pragma once

// The lists of the general database: people, clubs, categories and federations, as their window shows them.

#include "printing/job.h"

namespace brivol::printing {

/// Prints the job's general listing, all its rows or only those chosen, each once and in the list's order.
/// A row's photo is read while that row is printed. A list without rows prints nothing, not even a header.
/// Throws DatabaseError before it has printed anything.
void IMPRIMIRLLISTATGENERAL(Job& job);

} // namespace brivol::printing

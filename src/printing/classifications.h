#pragma once

// The printed classifications. Each prints the entries that `filter` takes, from a new page, and nothing
// when there are none. They read the file before they draw, and throw DatabaseError.

#include "printing/job.h"

namespace brivol::printing {

/// The all-around of the individuals or the groups, down to the place limit and those who tie with it.
void IMPRMIRCLASINDIVIDUAL(Job& job, const EntryFilter& filter);

/// The same for each apparatus of the request.
void IMPRIMIRCLASAPARELLS(Job& job, const EntryFilter& filter);

/// Every mark that the judges of a competition gave.
void IMPRIMIRNOTESJUTGESSES(Job& job, const EntryFilter& filter);

/// The teams, each with its gymnasts. Their totals are first computed again, and stay in the file.
void IMPRIMIRCLASEQUIPS(Job& job, const EntryFilter& filter);

/// The gymnasts of a consultation, each with her results in its competitions.
void IMPRIMIRCOMPETICIONSCONSULTES(Job& job, const EntryFilter& filter);

/// What ranks the job's classification of entries or of teams.
classification::Order rankedBy(const Job& job);

} // namespace brivol::printing

#pragma once

// Bringing older files to the current schema. Each step is one transaction that ends by storing its version,
// so a failure (DatabaseError) leaves the file at the last step completed. A current file is not written.

#include "data/database.h"
#include "data/program_folder.h"

namespace brivol {

class Workstation;

/// Brings a competition to the current version, one transaction to a step, and adds the indexes that it
/// lacks, which leave its version as it is.
void upgradeCompetition(Database& competition);

/// A consultation is only given a version when it has none.
void upgradeConsultation(Database& consultation);

/// The last step merges in the federations of the program folder's template.
void upgradeGeneral(Database& general, const ProgramFolder& folder, const DatabaseAccess& access);

/// The last step replaces the built-in formats by those of the template of `language`.
void upgradeFormatStore(Database& store, const ProgramFolder& folder, const DatabaseAccess& access,
                        Language language);

/// The start-up upgrade of the general database and the print-format store. Each failure is reported.
void ActualitzarVersioBasesDades(Workstation& station);

} // namespace brivol

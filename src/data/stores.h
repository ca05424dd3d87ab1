#pragma once

// The files of the program folder are generated from code. Each appears whole or not at all, and one that
// exists is never touched, however damaged. The functions throw DatabaseError.

#include "data/database.h"
#include "data/program_folder.h"

namespace brivol {

/// Makes the file at `path` with `fill` unless it exists: whole, or not at all.
void generateIfMissing(const QString& path, const DatabaseAccess& access,
                       const std::function<void(Database&)>& fill);

/// Turns a new file into the empty competition, at version 0.
void fillCompetitionTemplate(Database& file);

/// Makes the program folder, the flags folder and, where missing, the general database and the templates of
/// competitions, consultations and federations, with their texts in `language`.
void generateMissingStores(const ProgramFolder& folder, const DatabaseAccess& access, Language language);

/// Writes the built-in formats, in a language, into an empty print-format store. It is called from several
/// threads at once, each with a store of its own.
using FormatWriter = std::function<void(Database& store, Language language)>;

/// Makes, where missing, the print-format store in `language` and its template in each language.
void generateMissingFormatStores(const ProgramFolder& folder, const DatabaseAccess& access, Language language,
                                 const FormatWriter& writeFormats);

} // namespace brivol

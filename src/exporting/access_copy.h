#pragma once

// The unprotected copy of a competition or consultation: an SQLite file without encryption, with only the
// tables of the ticked lists, their columns renamed in the request's language and the main ones in a fixed
// order, and four flags in its identity table that record the choices. The open file is only read.

#include "exporting/export_request.h"

#include <QString>

#include <optional>
#include <vector>

namespace brivol {
class Database;
struct DatabaseAccess;
} // namespace brivol

namespace brivol::exporting {

/// A column of the copy: where its values come from, what it is called and the kind it is declared with
/// (INTEGER, TEXT, DATE, BOOLEAN or REAL, and BLOB for a picture), so that a reader can map it back.
struct CopiedColumn {
    QString source; ///< Empty for a column of the export's own, which holds `value` in every row.
    QString name;
    QString kind;
    std::optional<int> value;
};

struct CopiedTable {
    QString source;
    QString name;
    std::vector<CopiedColumn> columns; ///< In their order in the copy.
};

/// The tables of the copy of `file` (a working copy, whose team totals are already computed), in their
/// order, with their columns. Tables and columns that the file lacks are left out.
std::vector<CopiedTable> copiedTables(Database& file, const ExportRequest& request);

/// Writes the copy of the open `file` at `target`, replacing a file there only once the copy is finished.
/// The team totals are computed in a private working copy, which is removed in every outcome; `file` is
/// only read, and must not be in a Transaction. Throws DatabaseError (Locked while another computer writes
/// the file; CannotWrite with the target's path when its folder takes no file or the target cannot be
/// replaced, a file that the user may not write among them, and with another path when the temporary folder
/// takes no file), leaving `target` as it was and no file of its own behind.
void writeAccessCopy(Database& file, const ExportRequest& request, const QString& target);

/// What a chosen target is, before it is replaced.
enum class Target {
    Absent,
    Protected,   ///< A competition or consultation: our password opens it, or it is an Access file with one.
    Replaceable, ///< Any other file, an earlier export among them.
};
Target examineTarget(const QString& path, const DatabaseAccess& access);

} // namespace brivol::exporting

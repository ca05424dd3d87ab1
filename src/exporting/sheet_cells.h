#pragma once

// What every sheet of the workbook export writes alike: stored values in cells of their kind, the title block
// of the file and the progress over a sheet's rows.

#include "common/progress.h"
#include "data/value.h"
#include "exporting/workbook.h"

namespace brivol {
class Database;
}

namespace brivol::exporting {

/// A value as the table stores it: a number as a number, a text as a text; Null, an empty text or a picture
/// leave the cell empty (bold, if asked).
void writeValue(Worksheet& sheet, int row, int column, const Value& value, bool bold = false);
/// The value of a date field: a date cell when it holds one, else as writeValue().
void writeDateValue(Worksheet& sheet, int row, int column, const Value& value);

/// `Dades.Titol`, `Lloc` and `Data` of the file in rows 1 to 3 of `column`, or its title alone; nothing when
/// `Dades` has no row.
void writeTitleColumn(Database& file, Worksheet& sheet, int column, bool titleOnly = false);

/// Tells `progress` how far a sheet has come over its `total` steps, once per percent.
class SheetProgress {
public:
    SheetProgress(const Progress& progress, qsizetype total);
    void step();

private:
    const Progress& m_progress;
    qsizetype m_total;
    qsizetype m_done = 0;
    int m_told = -1;
};

} // namespace brivol::exporting

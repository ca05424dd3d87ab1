#pragma once

// The pieces that the classification sheets share: their columns, worked out before anything is written so
// that no column moves afterwards, and the cells of their scores. For use inside this folder.

#include "common/apparatus.h"
#include "common/language.h"
#include "common/score.h"
#include "common/text.h"
#include "data/value.h"
#include "exporting/sheet_cells.h"
#include "exporting/sheets.h"

#include <vector>

namespace brivol::exporting {

/// One column of a classification sheet, as it finally stands.
struct SheetColumn {
    int role;                    ///< What the sheet puts there; its own numbering.
    std::optional<Text> heading; ///< Nothing for a column without a heading.
    ColumnStyle style;
};

/// The columns in the order given, numbered from `first`: what each holds, and where.
class SheetColumns {
public:
    SheetColumns(std::vector<SheetColumn> columns, int first = 1)
        : m_columns(std::move(columns)), m_first(first) {}

    /// The number of the column of `role`, or 0 when the sheet has none.
    int of(int role) const;
    /// Sets the style of every column.
    void setUp(Worksheet& sheet) const;
    /// Writes the heading row at `row`.
    void writeHeadings(Worksheet& sheet, int row, Language language) const;
    int count() const { return int(m_columns.size()); }

private:
    std::vector<SheetColumn> m_columns;
    int m_first;
};

/// "E" for column 5, "AA" for 27.
QString columnLetters(int column);

/// A stored score, total or team value as a number after TreuZeros(); an empty cell when it holds none. A
/// text that reads as no number stays text.
void writeScore(Worksheet& sheet, int row, int column, const Value& stored, bool bold = false);

/// The value of a stored score text in a sheet's numbers, 0 when it holds none.
double numberOf(const Value& stored);

/// The points field of an apparatus, "PuntCor" for the rope, and its counted points, "PuntEquipCor".
QString pointsField(Apparatus apparatus);
QString countedPointsField(Apparatus apparatus);

/// Null and "" are one name, as the ranking takes them.
QString nameOf(const Value& stored);
bool sameName(const Value& a, const Value& b);

/// A stored points value as the value that ranks a list: points are whole or nearly so, so thousandths hold
/// them.
Score pointsValue(const Value& stored);

/// The columns that every classification sheet begins with.
inline const ColumnStyle rankStyle{7, Alignment::Right, {}};
inline const ColumnStyle nameStyle{30, Alignment::General, {}};
inline const ColumnStyle dorsalStyle{5, Alignment::Right, {}};

} // namespace brivol::exporting

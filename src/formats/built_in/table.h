#pragma once

#include "formats/built_in/sheet.h"

namespace brivol::formats::built_in {

/// Ruled headings on the page, and under them the body's row.
struct Table {
    /// From top to bottom. One without headings takes no room among them; one without values none in a row.
    std::vector<Line> lines;
    double fontSize = 9;
    /// Repeated under the row: for each member of a team, or each competition of a gymnast.
    Line subRow;
    /// Room above and below the lines of a row.
    double leading = 0.8;
};

/// Draws the headings of `lines` under the page's head, and returns where they end.
double layOutHeadings(Sheet& sheet, const std::vector<Line>& lines);

/// Finishes a format whose head is drawn.
BuiltInFormat withTable(Sheet& sheet, const Table& table);

} // namespace brivol::formats::built_in

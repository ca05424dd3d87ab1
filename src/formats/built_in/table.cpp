/*
 * Lays out a format's table in two parts: captions and rules that stand once on the page, and the
 * elements of a row, which belong to the body. Both divide their lines over the same left edge and
 * width, so a caption and its values share a cell. `withTable` joins them in a fixed order: the
 * headings tell where the body starts, the row tells its height, and `Sheet::body` needs both.
 * Positions on the page count from its top, those in a row from the row's own top.
 */
#include "formats/built_in/table.h"

#include "formats/built_in/page_frame.h"

namespace brivol::formats::built_in {
namespace {

constexpr double headingSize = 7;
constexpr double headingPictureSize = 8;
constexpr double rowPictureSize = 4.2;

std::vector<Cell> cellsOf(const Sheet& sheet, const Line& line) {
    return cellsOf(line, Sheet::margin, sheet.width());
}

double headingHeight(const Line& line) {
    if (std::ranges::any_of(line, [](const Column& column) { return !column.headingPicture.isEmpty(); }))
        return headingPictureSize + 0.6;
    const bool hasText =
        std::ranges::any_of(line, [](const Column& column) { return !column.heading.isEmpty(); });
    return hasText ? lineHeight(headingSize) + 0.4 : 0;
}

// The tallest value decides: at 9 points a text needs 4.0 and a picture 4.5, so a line with both
// is 4.5 high. Zero means that no column has a code.
double valueHeight(const Line& line, double fontSize) {
    double height = 0;
    for (const Column& column : line) {
        if (!column.code.isEmpty())
            height = std::max(height, isPicture(kindOfCode(column.code)) ? rowPictureSize + 0.3
                                                                         : lineHeight(fontSize));
    }
    return height;
}

/// A picture stands on `baseline`, and a text ends there.
void layOutHeading(Sheet& sheet, const Cell& cell, double baseline) {
    const Column& column = cell.column;
    // A caption with its own width starts at its cell's left edge, may reach over the columns that
    // follow, and is centred whatever the column's alignment.
    const bool spans = column.headingWidth > 0;
    const double width = spans ? column.headingWidth : cell.width;
    const Alignment alignment = spans ? Alignment::Centre : column.alignment;
    if (!column.headingPicture.isEmpty()) {
        // Pictures over narrow columns shrink, so that those side by side do not touch.
        const double size = std::min(headingPictureSize, width - 1.5);
        // In a cell of 7 mm the picture shrinks to 5.5 and leaves 1.5 to spare, 0.75 on each side.
        // Under right alignment it ends 1.5 before the cell's right edge.
        const double spare = width - size;
        const double left = cell.left + (alignment == Alignment::Right ? spare - 1.5 : spare / 2);
        sheet.picture(Layer::Page, column.headingPicture, {left, baseline - size - 0.3, size, size});
    } else if (!column.heading.isEmpty()) {
        sheet.text(Layer::Page, {fixedText(column.heading, width, alignment).bold(), cell.left, width},
                   baseline - lineHeight(headingSize), {headingSize, sheet.palette().accent});
    }
}

void layOutValues(Sheet& sheet, Layer layer, const Line& line, double top, double fontSize) {
    // Centres the texts on a line that a picture makes taller: at 9 points they start (4.5 - 4.0)
    // / 2 = 0.25 lower.
    const double textTop = top + (valueHeight(line, fontSize) - lineHeight(fontSize)) / 2;
    for (const Cell& cell : cellsOf(sheet, line)) {
        const ElementKind kind = kindOfCode(cell.column.code);
        const double width = kind == ElementKind::Flag ? 1.5 * rowPictureSize : rowPictureSize;
        if (isPicture(kind))
            sheet.picture(layer, cell.column.code,
                          {cell.left + (cell.width - width) / 2, top, width, rowPictureSize});
        else if (isText(kind))
            sheet.text(layer, cell, textTop, {fontSize});
    }
}

/// The vertical rules of a line run from `top` to the `bottom` of its row or of the headings.
void layOutVerticalRules(Sheet& sheet, Layer layer, const Line& line, double top, double bottom) {
    for (const Cell& cell : cellsOf(sheet, line)) {
        if (cell.column.isRuled)
            sheet.verticalRule(layer, {cell.left, top}, bottom - top);
    }
}

double layOutRow(Sheet& sheet, const Table& table) {
    // The full height is needed first, because the vertical rules run down to it. One line of text
    // at 9 points gives 1.6 + 4.0 = 5.6.
    double height = 2 * table.leading;
    for (const Line& line : table.lines)
        height += valueHeight(line, table.fontSize);

    double top = table.leading;
    for (const Line& line : table.lines) {
        const double lineRoom = valueHeight(line, table.fontSize);
        if (lineRoom == 0)
            continue;
        layOutValues(sheet, Layer::Row, line, top, table.fontSize);
        // The first line with values carries its rules up through the leading to the row's edge at
        // 0. The exact comparison holds, since `top` stays a copy of `leading` until a line adds
        // to it.
        layOutVerticalRules(sheet, Layer::Row, line, top == table.leading ? 0 : top, height);
        top += lineRoom;
    }
    return height;
}

} // namespace

double layOutHeadings(Sheet& sheet, const std::vector<Line>& lines) {
    constexpr double leading = 0.7;
    // One line of text captions gives 43 + 1.4 + 3.6 = 48, so the body starts at 48.5. Without
    // captions the band and the upper rule are left out, and the closing rule stands at 44.4.
    double bottom = tableTop + 2 * leading;
    for (const Line& line : lines)
        bottom += headingHeight(line);
    // The band is added before the captions yet needs the final `bottom`, hence the separate loop
    // above.
    if (sheet.isColoured() && bottom > tableTop + 2 * leading)
        sheet.fill({Sheet::margin, tableTop, sheet.width(), bottom - tableTop}, sheet.palette().band);

    double baseline = tableTop + leading;
    for (const Line& line : lines) {
        baseline += headingHeight(line);
        for (const Cell& cell : cellsOf(sheet, line))
            layOutHeading(sheet, cell, baseline);
    }
    if (baseline > tableTop + leading)
        sheet.rule(Layer::Page, {Sheet::margin, tableTop}, sheet.width(), sheet.palette().accent);
    sheet.rule(Layer::Page, {Sheet::margin, bottom}, sheet.width(), sheet.palette().accent).GrosLinia = 1;
    return bottom + 0.5;
}

BuiltInFormat withTable(Sheet& sheet, const Table& table) {
    const double top = layOutHeadings(sheet, table.lines);
    const double height = layOutRow(sheet, table);
    // This refers to the sheet's own descriptor, so a later change to it still reaches the format
    // returned at the end.
    BodyDescriptor& body = sheet.body(top, height, table.fontSize);

    // The rule that closes a row also fixes its height, whatever the font's, and the width of its stripe.
    const auto rule = [&](Layer layer, double y, Colour colour) {
        sheet.rule(layer, {Sheet::margin, y}, sheet.width(), colour);
    };
    if (table.subRow.empty()) {
        rule(Layer::Row, height, sheet.palette().hairline);
        return sheet.format();
    }

    rule(Layer::Row, 0, sheet.palette().quiet);
    rule(Layer::Row, height, sheet.palette().hairline);
    if (sheet.kind() == DocumentKind::Equips) {
        // A member's line is measured from the top of the team's. Counting rows would split a team's block.
        layOutValues(sheet, Layer::SubRow, table.subRow, height + 0.7, table.fontSize);
        body.TotalLinies = BodyDescriptor().TotalLinies;
    } else {
        // For other kinds the sub-row is measured from its own top, so it begins with the leading,
        // as a row does.
        layOutValues(sheet, Layer::SubRow, table.subRow, table.leading, table.fontSize);
    }
    return sheet.format();
}

} // namespace brivol::formats::built_in

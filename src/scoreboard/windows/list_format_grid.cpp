/*
 * Describes the list-format grid to `LayoutGrid` and converts its rows both ways. The table picks
 * one of three row kinds by the row's key, and those kinds drive cursor, shading and ticks in the
 * shared grid code. `formatGridRows` and `listFormatRows` go through the same list of number
 * columns and members, so a number column added there is both loaded and saved.
 */
#include "scoreboard/windows/list_format_grid.h"

#include "scoreboard/placement.h"
#include "ui/units.h"

namespace brivol::scoreboard {
namespace {

// The order must match `FormatColumn`, as the cells have no field names and are found by index
// alone. The three hidden columns at the end are `FmtUnused`, `FmtCFont` and `FmtKey`.
std::vector<ui::GridColumn> formatColumns() {
    using ui::CellKind;
    const auto number = [](const char* caption, int twips, int digits) {
        return ui::GridColumn{.caption = caption,
                              .kind = CellKind::Integer,
                              .width = ui::pixelsFromTwips(twips),
                              .alignment = Qt::AlignCenter,
                              .maxLength = digits};
    };
    const auto check = [](const char* caption) {
        return ui::GridColumn{.caption = caption,
                              .kind = CellKind::Check,
                              .width = ui::pixelsFromTwips(250),
                              .alignment = Qt::AlignCenter};
    };
    const ui::GridColumn hidden{.visible = false};
    return {number("Left", 800, 9),
            number("Top", 800, 9),
            number("Height", 800, 5),
            number("Width", 800, 5),
            number("File", 400, 5),
            number("Size", 400, 5),
            check("B."),
            {.caption = "CF", .width = ui::pixelsFromTwips(300), .editable = false},
            {.caption = "Font", .width = ui::pixelsFromTwips(1360), .choiceOnly = true},
            check("V."),
            hidden,
            hidden,
            hidden};
}

// The kinds of rows: the body, the initials and the flags.
const RowKind bodyRow{.colours = {{FmtCF, FmtCFont, FmtFont, {{}, FmtBold, FmtFont, FmtBold}}},
                      .alwaysVisible = true,
                      .takesBackground = false};
// Everything but the tick is passed over. Onward and back are both `FmtVisible`, so the cursor
// ends there wherever it came from, and -1 for the cell left makes no difference.
const RowKind initialsRow{
    .shaded = {FmtLeft, FmtTop, FmtHeight, FmtWidth, FmtFile, FmtSize, FmtBold, FmtCF, FmtFont},
    .passes = {{{FmtLeft, FmtTop, FmtHeight, FmtWidth, FmtFile, FmtSize, FmtBold, FmtCF, FmtFont},
                -1,
                FmtVisible,
                FmtVisible}},
    .ticksNext = true,
    .takesBackground = false};
// Left and Top always send the cursor to Height. The second group works in both directions: Right
// from Width enters File and lands on Visible, Left from Visible enters Font and lands on Width.
const RowKind flagsRow{
    .shaded = {FmtLeft, FmtTop, FmtFile, FmtSize, FmtBold, FmtCF, FmtFont},
    .passes = {{{FmtLeft, FmtTop}, -1, FmtHeight, FmtHeight},
               {{FmtFile, FmtSize, FmtBold, FmtCF, FmtFont}, FmtWidth, FmtVisible, FmtWidth}},
    .takesBackground = false};

/// The number cells and the members that hold them, the same both ways.
const std::pair<FormatColumn, std::optional<int> ListFormatRow::*> numberCells[] = {
    {FmtLeft, &ListFormatRow::Left},   {FmtTop, &ListFormatRow::Top},   {FmtHeight, &ListFormatRow::Height},
    {FmtWidth, &ListFormatRow::Width}, {FmtFile, &ListFormatRow::File}, {FmtSize, &ListFormatRow::Size},
    {FmtCFont, &ListFormatRow::CFont}};

} // namespace

// `FmtBold` and `FmtFont` are the neighbours of the swatch, so a sideways key in either marks the
// move and the swatch is passed over. With no background column, `setPaneBackground` does nothing
// here, and as `zeroWhenEmpty` is not given, emptied numbers stay empty.
const LayoutGridTable& listFormatGridTable() {
    static const LayoutGridTable table{.columns = formatColumns(),
                                       .fontColumn = FmtFont,
                                       .visibleColumn = FmtVisible,
                                       .keyColumn = FmtKey,
                                       .backgroundColumn = -1,
                                       .keyboardColumns = {FmtBold, FmtFont},
                                       .kindOf = [](int, const QString& key) -> const RowKind& {
                                           // A key that is neither the body's nor the initials'
                                           // gets the kind of the flags.
                                           if (key == lists::Llistat)
                                               return bodyRow;
                                           return key == lists::Fed ? initialsRow : flagsRow;
                                       }};
    return table;
}

std::vector<ui::GridRow> formatGridRows(const std::vector<ListFormatRow>& rows) {
    std::vector<ui::GridRow> records;
    for (const ListFormatRow& row : rows) {
        ui::GridRow record{.cells = std::vector<Value>(FormatColumnCount)};
        // `FmtCF` and `FmtUnused` are not filled; the swatch takes its colour from `FmtCFont`.
        for (const auto& [column, member] : numberCells)
            record.cells[column] = Value(row.*member);
        record.cells[FmtBold] = row.Bold;
        record.cells[FmtFont] = Value(row.Font);
        record.cells[FmtVisible] = row.Visible;
        record.cells[FmtKey] = row.key;
        records.push_back(std::move(record));
    }
    return records;
}

std::vector<ListFormatRow> listFormatRows(const std::vector<ui::GridRow>& records) {
    std::vector<ListFormatRow> rows;
    for (const ui::GridRow& record : records) {
        ListFormatRow row{.key = record[FmtKey].toText(),
                          .Bold = record[FmtBold].toBool(),
                          .Visible = record[FmtVisible].toBool()};
        for (const auto& [column, member] : numberCells) {
            // An empty cell leaves the member unset, where `toInt` alone would make it 0.
            if (!record[column].isEmpty())
                row.*member = record[column].toInt();
        }
        if (const QString font = record[FmtFont].toText(); !font.isEmpty())
            row.Font = font;
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace brivol::scoreboard

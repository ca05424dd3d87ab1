#include "scoreboard/windows/list_format_grid.h"

#include "scoreboard/placement.h"
#include "ui/units.h"

namespace brivol::scoreboard {
namespace {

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
const RowKind initialsRow{
    .shaded = {FmtLeft, FmtTop, FmtHeight, FmtWidth, FmtFile, FmtSize, FmtBold, FmtCF, FmtFont},
    .passes = {{{FmtLeft, FmtTop, FmtHeight, FmtWidth, FmtFile, FmtSize, FmtBold, FmtCF, FmtFont},
                -1,
                FmtVisible,
                FmtVisible}},
    .ticksNext = true,
    .takesBackground = false};
const RowKind flagsRow{
    .shaded = {FmtLeft, FmtTop, FmtFile, FmtSize, FmtBold, FmtCF, FmtFont},
    .passes = {{{FmtLeft, FmtTop}, -1, FmtHeight, FmtHeight},
               {{FmtFile, FmtSize, FmtBold, FmtCF, FmtFont}, FmtWidth, FmtVisible, FmtWidth}},
    .takesBackground = false};

std::optional<int> numberIn(const Value& cell) {
    return cell.isEmpty() ? std::nullopt : std::optional(cell.toInt());
}

} // namespace

const LayoutGridTable& listFormatGridTable() {
    static const LayoutGridTable table{.columns = formatColumns(),
                                       .fontColumn = FmtFont,
                                       .visibleColumn = FmtVisible,
                                       .keyColumn = FmtKey,
                                       .backgroundColumn = -1,
                                       .keyboardColumns = {FmtBold, FmtFont},
                                       .kindOf = [](int, const QString& key) -> const RowKind& {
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
        auto& cells = record.cells;
        cells[FmtLeft] = Value(row.Left);
        cells[FmtTop] = Value(row.Top);
        cells[FmtHeight] = Value(row.Height);
        cells[FmtWidth] = Value(row.Width);
        cells[FmtFile] = Value(row.File);
        cells[FmtSize] = Value(row.Size);
        cells[FmtBold] = row.Bold;
        cells[FmtFont] = Value(row.Font);
        cells[FmtVisible] = row.Visible;
        cells[FmtCFont] = Value(row.CFont);
        cells[FmtKey] = row.key;
        records.push_back(std::move(record));
    }
    return records;
}

std::vector<ListFormatRow> listFormatRows(const std::vector<ui::GridRow>& records) {
    std::vector<ListFormatRow> rows;
    for (const ui::GridRow& record : records) {
        const QString font = record[FmtFont].toText();
        rows.push_back({.key = record[FmtKey].toText(),
                        .Left = numberIn(record[FmtLeft]),
                        .Top = numberIn(record[FmtTop]),
                        .Height = numberIn(record[FmtHeight]),
                        .Width = numberIn(record[FmtWidth]),
                        .File = numberIn(record[FmtFile]),
                        .Size = numberIn(record[FmtSize]),
                        .Bold = record[FmtBold].toBool(),
                        .Font = font.isEmpty() ? std::nullopt : std::optional(font),
                        .Visible = record[FmtVisible].toBool(),
                        .CFont = numberIn(record[FmtCFont])});
    }
    return rows;
}

} // namespace brivol::scoreboard

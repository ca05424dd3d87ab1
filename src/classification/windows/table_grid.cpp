/*
 * Draws a table whose cells are fetched row by row while the grid paints. The grid is loaded with
 * empty rows that only give their number, and the style hook supplies each cell's text, weight and
 * colours. display() installs the columns and the row source; styleOf() then keeps the row last
 * fetched for the cells that follow.
 */
#include "classification/windows/table_grid.h"

#include <QHeaderView>

namespace brivol::classification {
namespace {

struct ColumnShape {
    int width;
    Qt::Alignment alignment;
};

ColumnShape shapeOf(ColumnKind kind) {
    switch (kind) {
    case ColumnKind::Place: return {54, Qt::AlignRight};
    case ColumnKind::Number: return {42, Qt::AlignRight};
    case ColumnKind::Count: return {36, Qt::AlignHCenter};
    case ColumnKind::Category: return {96, Qt::AlignLeft};
    // Room for a club of some 25 letters, as "Ginásio Clube Português".
    case ColumnKind::Club: return {170, Qt::AlignLeft};
    case ColumnKind::Contest:
    case ColumnKind::Rank: return {46, Qt::AlignHCenter};
    case ColumnKind::ApparatusValue:
    case ColumnKind::Penalty: return {56, Qt::AlignHCenter};
    case ColumnKind::Score:
    case ColumnKind::Difference: return {68, Qt::AlignRight};
    case ColumnKind::Points: return {52, Qt::AlignRight};
    case ColumnKind::Name: break;
    }
    // For the name column this is only a starting width, as setUpColumns() stretches it.
    return {200, Qt::AlignLeft};
}

/// No one background carries yellow, white and red as well as navy and green, so the podium has its own.
ui::CellStyle coloursOf(Ink ink) {
    const QColor podium(Qt::black);
    switch (ink) {
    case Ink::First: return {{255, 255, 0}, podium};
    case Ink::Second: return {{255, 255, 255}, podium};
    case Ink::Third: return {{255, 0, 0}, podium};
    case Ink::Competition: return {{0, 0, 128}};
    case Ink::Difference: return {{0, 128, 0}};
    case Ink::NotCounted: return {{128, 128, 128}};
    case Ink::Penalty: return {{255, 0, 0}};
    case Ink::Plain: break;
    }
    // Plain cells name no colour of their own.
    return {};
}

} // namespace

int widthOf(ColumnKind kind) {
    return shapeOf(kind).width;
}

TableGrid::TableGrid(const QString& name, Workstation& station) : Grid(station.prompts(), station.locale()) {
    setObjectName(name);
    setAlternatingRowColors(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verticalHeader()->hide();
    hooks.style = [this](int row, int column) { return styleOf(row, column); };
}

void TableGrid::display(const std::vector<Column>& columns, int rowCount, std::function<Cells(int)> cellsOf,
                        Position position) {
    m_cellsOf = std::move(cellsOf);
    // Forgets the row kept from the previous source; otherwise a row with the same number would be
    // drawn with its old cells.
    m_drawnRow = -1;
    // Stores the new columns and compares the old ones with them in one step, so that the header
    // is rebuilt only when they differ.
    if (std::exchange(m_columns, columns) != columns)
        setUpColumns();
    // With Kept and the same number of rows there is nothing to load, as the rows are empty
    // anyway: only the cells drawn over them change.
    if (position == Position::Top)
        load(std::vector<ui::GridRow>(rowCount));
    else if (rowCount != recordCount())
        reload(std::vector<ui::GridRow>(rowCount));
    restyle();
}

void TableGrid::setUpColumns() {
    std::vector<ui::GridColumn> columns;
    for (const Column& column : m_columns) {
        const ColumnShape shape = shapeOf(column.kind);
        // The blanks leave room beside the caption. A caption that needs 60 pixels with them
        // widens a column of 36 to 60.
        const int captionWidth = fontMetrics().horizontalAdvance(column.caption + "    ");
        columns.push_back({.caption = column.caption,
                           .width = std::max(shape.width, captionWidth),
                           .alignment = shape.alignment});
    }
    // Every section is fixed first, so that one stretched for earlier columns does not stay so
    // when the name column has moved.
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setColumns(std::move(columns));
    // The columns need to include one of kind Name, since its index is used as found.
    const auto name = std::ranges::find(m_columns, ColumnKind::Name, &Column::kind);
    horizontalHeader()->setSectionResizeMode(int(name - m_columns.begin()), QHeaderView::Stretch);
}

ui::CellStyle TableGrid::styleOf(int row, int column) {
    // Drawing seven cells of row 3 one after another asks the source for that row once.
    if (std::exchange(m_drawnRow, row) != row)
        m_drawnCells = m_cellsOf(row);
    // A row may have fewer cells than there are columns; the rest stay blank.
    if (column >= std::ssize(m_drawnCells))
        return {};
    const Cell& cell = m_drawnCells[column];
    ui::CellStyle style = coloursOf(cell.ink);
    style.bold = cell.bold;
    style.text = cell.text;
    return style;
}

} // namespace brivol::classification

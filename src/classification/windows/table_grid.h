#pragma once

#include "classification/table.h"
#include "data/workstation.h"
#include "ui/grid/grid.h"

namespace brivol::classification {

/// The width in pixels that a column of this kind has in every window.
int widthOf(ColumnKind kind);

/// A grid that draws Cells in their colours, and holds no values of its own. The name column takes the width
/// that the others leave.
class TableGrid : public ui::Grid {
public:
    TableGrid(const QString& name, Workstation& station);

    enum class Position { Top, Kept };

    /// Rows are asked for as they are drawn, until the next call.
    void display(const std::vector<Column>& columns, int rowCount, std::function<Cells(int row)> cellsOf,
                 Position position);

private:
    void setUpColumns();
    ui::CellStyle styleOf(int row, int column);

    std::vector<Column> m_columns;
    std::function<Cells(int row)> m_cellsOf;
    int m_drawnRow = -1;
    Cells m_drawnCells;
};

} // namespace brivol::classification

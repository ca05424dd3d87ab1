#pragma once

#include "classification/table.h"
#include "data/workstation.h"
#include "ui/grid/grid.h"

namespace brivol::classification {

/// The width in pixels that a column of this kind has in every window.
int widthOf(ColumnKind kind);

/// A grid that shows a Table in its colours. The name column takes the width that the others leave.
class TableGrid : public ui::Grid {
public:
    TableGrid(const QString& name, Workstation& station);

    enum class Position { Top, Kept };

    /// `table` must live until the next one is shown.
    void display(const Table& table, Position position);

private:
    ui::CellStyle styleOf(int row, int column) const;

    const Table* m_table = nullptr;
    std::vector<Column> m_columns;
};

} // namespace brivol::classification

#pragma once

#include "data/workstation.h"
#include "entries/passage/order_list.h"
#include "ui/grid/grid.h"

namespace brivol::entries {

/// Shows an order of passage, with its rotations in colours. The current row is always the selected one.
class OrderGrid : public ui::Grid {
    Q_OBJECT

public:
    /// `order` outlives the grid.
    OrderGrid(Workstation& station, const OrderList& order);

    /// Shows the order as it is now, with `row`, or the nearest one, current. Keeps the scrolling if it can.
    void showOrder(int row);
    /// The row that is to be current once the current one has been removed.
    int rowAfterRemoval() const;

    /// Nothing for the columns that are not of an apparatus.
    static std::optional<Apparatus> apparatusAt(int column);

private:
    ui::GridRow cellsOf(const OrderRow& row) const;
    ui::CellStyle styleAt(int row, int column) const;

    Language m_language;
    const OrderList& m_order;
};

} // namespace brivol::entries

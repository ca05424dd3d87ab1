#pragma once

#include <QStyledItemDelegate>

namespace brivol::ui {

class Grid;

/// Draws the cells of a grid: their boxes and buttons, the selection and the cursor.
class CellDelegate : public QStyledItemDelegate {
public:
    explicit CellDelegate(Grid& grid);

    static QRect buttonRect(const QRect& cell);
    static QRect checkRect(const QRect& cell);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    /// Shows a text that does not fit its cell as a tool tip.
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

private:
    void paintButton(QPainter& painter, const QStyleOptionViewItem& cell, int column) const;

    Grid& m_grid;
};

} // namespace brivol::ui

#pragma once

#include <QCache>
#include <QStaticText>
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
    struct Line {
        QString text;
        QFont font;
        int width = 0;

        bool operator==(const Line&) const = default;
        friend size_t qHash(const Line& line, size_t seed) { return qHashMulti(seed, line.text, line.width); }
    };

    void paintLine(QPainter& painter, const QStyleOptionViewItem& cell) const;
    /// The cell's text, cut to `width`. Valid until the next call.
    const QStaticText& shaped(const QStyleOptionViewItem& cell, int width) const;
    void paintButton(QPainter& painter, const QStyleOptionViewItem& cell, int column) const;
    static void paintSwatch(QPainter& painter, const QRect& cell, const QColor& colour);

    Grid& m_grid;
    mutable QCache<Line, QStaticText> m_shaped;
};

} // namespace brivol::ui

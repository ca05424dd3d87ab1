#pragma once

#include "scoreboard/lists.h"
#include "scoreboard/placement.h"

#include <QPainter>
#include <QWidget>

namespace brivol::scoreboard {

/// The list pane's grid `SgClas`: one page of rows held in memory, drawn without a query. The first three
/// places take their own colours. The followed row is the one that paging brings into view; it is drawn like
/// any other.
class ListGrid : public QWidget {
public:
    /// What a column shows of its row.
    enum class Cell { Rank, Flag, Name, Side, Score };
    /// A column's cell, its width and its alignment.
    struct Column {
        Cell cell = Cell::Name;
        int width = 0;
        Qt::Alignment alignment = Qt::AlignLeft;
    };

    ListGrid();

    void setRows(std::vector<ListRow> rows);
    const std::vector<ListRow>& rows() const { return m_rows; }
    /// From the left; a width of 0 hides a column.
    void setColumns(std::vector<Column> columns);
    void setLook(const QFont& font, QColor text, QColor background, int rowHeight, QSize flag);
    QSize flagSize() const { return m_flag; }
    void setFlags(std::function<QImage(const QString& Fed)> flagOf) { m_flagOf = std::move(flagOf); }
    /// The first row drawn.
    void setTop(int top);
    /// The row marked as the followed one; -1 for none.
    void setMarked(int row);
    int marked() const { return m_marked; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void drawFlag(QPainter& painter, const QString& Fed, const QRect& cell);

    std::vector<ListRow> m_rows;
    std::vector<Column> m_columns;
    QColor m_text = Qt::white;
    int m_rowHeight = 40;
    QSize m_flag{pixels(1700), pixels(1000)}; ///< As designed.
    int m_top = 0;
    int m_marked = -1;
    std::function<QImage(const QString&)> m_flagOf;
    QHash<QString, QImage> m_scaled; ///< Flags at the cell's size, by federation.
};

} // namespace brivol::scoreboard

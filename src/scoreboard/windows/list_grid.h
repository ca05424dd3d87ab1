#pragma once

#include "scoreboard/lists.h"

#include <QWidget>

namespace brivol::scoreboard {

/// The list pane's grid `SgClas`: one page of rows held in memory, drawn without a query. The first three
/// places take their own colours and the followed row is marked.
class ListGrid : public QWidget {
public:
    /// A column's share of the width, and its alignment.
    struct Column {
        int width = 0;
        Qt::Alignment alignment = Qt::AlignLeft;
    };

    ListGrid();

    void setRows(std::vector<ListRow> rows, bool teams);
    const std::vector<ListRow>& rows() const { return m_rows; }
    /// Rank, flag, name, side and score; a width of 0 hides a column.
    void setColumns(std::array<Column, 5> columns);
    void setLook(const QFont& font, QColor text, QColor background, int rowHeight, QSize flag);
    void setFlags(std::function<QImage(const QString& Fed)> flagOf) { m_flagOf = std::move(flagOf); }
    /// The first row drawn.
    void setTop(int top);
    /// The row marked as the followed one; -1 for none.
    void setMarked(int row);
    int marked() const { return m_marked; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<ListRow> m_rows;
    bool m_teams = false;
    std::array<Column, 5> m_columns{};
    QColor m_text = Qt::white;
    int m_rowHeight = 40;
    QSize m_flag{66, 40};
    int m_top = 0;
    int m_marked = -1;
    std::function<QImage(const QString&)> m_flagOf;
    QHash<QString, QImage> m_scaled; ///< Flags at the cell's size, by federation.
};

} // namespace brivol::scoreboard

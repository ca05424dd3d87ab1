/*
 * Paints the rows of a list in columns of text and flags, starting from the row set by `setTop`.
 * The setters only store their values and ask for a repaint; `paintEvent` lays out the cells anew
 * each time and passes flag cells to `drawFlag`, which keeps scaled images between repaints.
 */
#include "scoreboard/windows/list_grid.h"

#include <QPainter>

namespace brivol::scoreboard {

ListGrid::ListGrid() {
    setObjectName("SgClas");
    // Makes Qt fill the widget with the palette's window colour, which `setLook` sets, before
    // `paintEvent` draws.
    setAutoFillBackground(true);
}

void ListGrid::setRows(std::vector<ListRow> rows) {
    m_rows = std::move(rows);
    m_top = 0;
    m_marked = -1;
    update();
}

void ListGrid::setColumns(std::vector<Column> columns) {
    m_columns = std::move(columns);
    update();
}

void ListGrid::setLook(const QFont& font, QColor text, QColor background, int rowHeight, QSize flag) {
    setFont(font);
    m_text = text;
    QPalette look = palette();
    look.setColor(QPalette::Window, background);
    setPalette(look);
    // At least 1, because `paintEvent` divides by it.
    m_rowHeight = std::max(1, rowHeight);
    // The kept images were scaled for the old flag size.
    if (flag != m_flag)
        m_scaled.clear();
    m_flag = flag;
    update();
}

void ListGrid::setTop(int top) {
    // Only the lower end is limited; a top beyond the last row simply draws nothing.
    m_top = std::max(0, top);
    update();
}

void ListGrid::setMarked(int row) {
    m_marked = row;
    update();
}

void ListGrid::drawFlag(QPainter& painter, const QString& Fed, const QRect& cell) {
    if (!m_flagOf || Fed.isEmpty())
        return;
    auto scaled = m_scaled.constFind(Fed.toUpper());
    if (scaled == m_scaled.cend()) {
        const QImage flag = m_flagOf(Fed);
        // A null image is kept too, so a missing flag is asked for once and not at each repaint.
        // For a flag size of 30 x 30 in a cell of 40 x 20, the bounds are 30 x 16.
        scaled = m_scaled.insert(Fed.toUpper(),
                                 flag.isNull() ? QImage()
                                               : flag.scaled(m_flag.boundedTo(cell.size() - QSize(4, 4)),
                                                             Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
    if (!scaled->isNull())
        painter.drawImage(cell.center() - scaled->rect().center(), *scaled);
}

void ListGrid::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Whole rows only: a height of 100 with rows of 30 shows 3.
    const int shown = height() / m_rowHeight;
    const int gap = std::max(8, painter.fontMetrics().horizontalAdvance(u' '));
    for (int row = m_top; row < std::min<int>(int(m_rows.size()), m_top + shown); ++row) {
        const ListRow& listed = m_rows[row];
        const int y = (row - m_top) * m_rowHeight;
        int x = 0;
        const QColor placeColour = listed.label.trimmed().isEmpty() ? m_text
                                   : listed.place == 1              ? QColor(255, 255, 0)
                                   : listed.place == 2              ? QColor(255, 255, 255)
                                   : listed.place == 3              ? QColor(255, 0, 0)
                                                                    : m_text;
        for (const Column& each : m_columns) {
            // A column without width is skipped and takes no room.
            if (each.width <= 0)
                continue;
            const QRect cell(x, y, each.width, m_rowHeight);
            x += each.width;
            if (each.cell == Cell::Flag) {
                drawFlag(painter, listed.Fed, cell);
                continue;
            }
            const QString text = each.cell == Cell::Rank   ? listed.label
                                 : each.cell == Cell::Name ? listed.name
                                 : each.cell == Cell::Side ? listed.side
                                                           : listed.score;
            // Only the rank takes the place's colour: yellow, white and red for places 1 to 3.
            painter.setPen(each.cell == Cell::Rank ? placeColour : m_text);
            // A text that is too long for its column is cut short, so that a blank stays before the next.
            const QRect room = cell.adjusted(gap / 2, 0, -(gap - gap / 2), 0);
            const QString shown = painter.fontMetrics().elidedText(text, Qt::ElideRight, room.width());
            painter.drawText(room, int(each.alignment | Qt::AlignVCenter), shown);
        }
    }
}

} // namespace brivol::scoreboard

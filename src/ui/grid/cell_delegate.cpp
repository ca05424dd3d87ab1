/*
 * Paints a grid cell in layers: panel and text, picture or swatch, check box, button, and the
 * cursor on top. paint() takes the cell's data from the model but the selection and the current
 * cell from the grid, then leaves plain single lines to paintLine() and the rest to the style.
 * Shaped lines are kept in a cache shared by all cells, so a repaint seldom has to measure or cut
 * text again.
 */
#include "ui/grid/cell_delegate.h"

#include "ui/controls.h"
#include "ui/grid/grid.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace brivol::ui {
namespace {

constexpr int buttonWidth = 18;
constexpr int checkSize = 14;
// Both sides together: paintLine() leaves 3 pixels at the left and 3 at the right.
constexpr int textMargins = 6;
constexpr int swatchMargin = 2;
/// A few screenfuls.
constexpr int shapedLinesKept = 2000;

void paintCursor(QPainter& painter, const QStyleOptionViewItem& cell, bool focused) {
    const QColor colour = cell.palette.color(focused ? QPalette::Highlight : QPalette::Mid);
    painter.save();
    painter.setPen(QPen(colour.darker(120), 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    // The pen is 2 wide and straddles the rectangle's edge, so an inset of 1 puts the frame just
    // inside the cell. In a cell 100 wide it covers pixels 0 to 99.
    painter.drawRect(cell.rect.adjusted(1, 1, -1, -1));
    painter.restore();
}

} // namespace

// An entry costs 1 by default, so the limit is a number of lines.
CellDelegate::CellDelegate(Grid& grid)
    : QStyledItemDelegate(&grid), m_grid(grid), m_shaped(shapedLinesKept) {}

// The rightmost 18 pixels, or the whole cell when it is narrower than that.
QRect CellDelegate::buttonRect(const QRect& cell) {
    return cell.adjusted(std::max(0, cell.width() - buttonWidth), 0, 0, 0);
}

QRect CellDelegate::checkRect(const QRect& cell) {
    return QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, {checkSize, checkSize}, cell);
}

void CellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const {
    const GridColumn& column = m_grid.column(index.column());
    const bool current = index == m_grid.currentIndex();
    // A column's own button shows in every row, but the one that opens choices only in the current
    // cell.
    const bool hasButton = column.button || (column.choices && current);
    const QStyle* style = m_grid.style();

    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    // Focus and selection are the grid's to tell, not the view's: paintCursor() marks the current
    // cell, and isSelected() decides by row. The check indicator goes too, since the style would
    // set it beside the text rather than in the middle.
    cell.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
    cell.state.setFlag(QStyle::State_Selected, m_grid.isSelected(index.row()));
    cell.features &= ~QStyleOptionViewItem::HasCheckIndicator;
    // A picture without text is taken from the style, which would draw it at its decoration size,
    // and painted below over the cell's whole room.
    const QIcon lonePicture = cell.text.isEmpty() ? std::exchange(cell.icon, {}) : QIcon();

    QStyleOptionViewItem part = cell;
    if (hasButton)
        part.rect.setRight(buttonRect(cell.rect).left() - 1);
    // Qt's initStyleOption() turns a line break into a LineSeparator, so this finds texts of
    // several lines, which paintLine() cannot lay out.
    if (part.features.testFlag(QStyleOptionViewItem::HasDecoration) ||
        part.text.contains(QChar::LineSeparator))
        style->drawControl(QStyle::CE_ItemViewItem, &part, painter, &m_grid);
    else
        paintLine(*painter, part);
    lonePicture.paint(painter, part.rect.adjusted(1, 1, -1, -1));
    if (const QVariant swatch = index.data(swatchRole); swatch.isValid())
        paintSwatch(*painter, part.rect, swatch.value<QColor>());

    if (column.kind == CellKind::Check) {
        part.rect = checkRect(cell.rect);
        // Undoes any text colour the model set for this cell, so that the box has the grid's own
        // colours.
        part.palette = option.palette;
        part.state |= cell.checkState == Qt::Checked ? QStyle::State_On : QStyle::State_Off;
        style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &part, painter, &m_grid);
    }
    if (hasButton)
        paintButton(*painter, option, index.column());
    if (current)
        paintCursor(*painter, option, m_grid.hasFocus());
}

/// A cell with one line of text. The style would shape that text three times at every repaint.
void CellDelegate::paintLine(QPainter& painter, const QStyleOptionViewItem& cell) const {
    m_grid.style()->drawPrimitive(QStyle::PE_PanelItemViewItem, &cell, &painter, &m_grid);
    const QRect room = cell.rect.adjusted(textMargins / 2, 0, -textMargins / 2, 0);
    // Leaves only after the panel is drawn, so an empty cell still gets its background and
    // selection.
    if (cell.text.isEmpty() || room.isEmpty())
        return;

    const QStaticText& line = shaped(cell, room.width());
    const QPalette::ColorGroup group = !cell.state.testFlag(QStyle::State_Enabled) ? QPalette::Disabled
                                       : cell.state.testFlag(QStyle::State_Active) ? QPalette::Active
                                                                                   : QPalette::Inactive;
    const bool selected = cell.state.testFlag(QStyle::State_Selected);
    const QRect place =
        QStyle::alignedRect(cell.direction, cell.displayAlignment, line.size().toSize(), room);
    painter.save();
    // shaped() has already cut the width, so it is mostly a line taller than its row that needs
    // clipping. Clipping is skipped otherwise, as it costs time in each cell.
    if (!room.contains(place))
        painter.setClipRect(cell.rect, Qt::IntersectClip);
    painter.setFont(cell.font);
    painter.setPen(cell.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    painter.drawStaticText(place.topLeft(), line);
    painter.restore();
}

const QStaticText& CellDelegate::shaped(const QStyleOptionViewItem& cell, int width) const {
    // The key holds the full text even when the stored line is cut, so the same cell finds it
    // again. A new column width makes new entries, and the least recently used ones drop out.
    const Line wanted{cell.text, cell.font, width};
    if (const QStaticText* known = m_shaped.object(wanted))
        return *known;

    auto* line = new QStaticText(cell.text);
    // Left to detect the format, QStaticText could read a text with tags as markup.
    line->setTextFormat(Qt::PlainText);
    line->prepare({}, cell.font);
    if (line->size().width() > width) {
        line->setText(cell.fontMetrics.elidedText(cell.text, cell.textElideMode, width));
        line->prepare({}, cell.font);
    }
    // The cache now owns the line. It is still valid for the return, because its cost is far below
    // the limit, but a later insertion may delete it.
    m_shaped.insert(wanted, line);
    return *line;
}

void CellDelegate::paintSwatch(QPainter& painter, const QRect& cell, const QColor& colour) {
    // A 1-pixel outline reaches one pixel past the rectangle at the right and bottom, hence the
    // extra 1. In a cell 100 wide the block covers pixels 2 to 97, leaving 2 free on each side.
    const QRect block = cell.adjusted(swatchMargin, swatchMargin, -swatchMargin - 1, -swatchMargin - 1);
    if (block.isEmpty())
        return;
    painter.save();
    painter.setPen(colour.darker(160));
    painter.setBrush(colour);
    painter.drawRect(block);
    painter.restore();
}

void CellDelegate::paintButton(QPainter& painter, const QStyleOptionViewItem& cell, int column) const {
    const GridColumn& description = m_grid.column(column);
    QStyleOptionButton button;
    button.initFrom(&m_grid);
    // Replaces the state initFrom() took from the grid, so that the grid's focus or hover does not
    // show on the button.
    button.state = (cell.state & QStyle::State_Enabled) | QStyle::State_Raised;
    button.rect = buttonRect(cell.rect);
    button.icon = description.buttonIcon;
    button.iconSize = {checkSize, checkSize};
    if (description.button && button.icon.isNull())
        button.text = QStringLiteral("…");
    m_grid.style()->drawControl(QStyle::CE_PushButton, &button, &painter, &m_grid);
    if (!description.button)
        m_grid.style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &button, &painter, &m_grid);
}

bool CellDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                             const QModelIndex& index) {
    const QString text = index.data().toString();
    if (event->type() != QEvent::ToolTip ||
        option.fontMetrics.horizontalAdvance(text) + textMargins <= option.rect.width())
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    // The tip goes away once the mouse leaves the given rectangle, so the next cell can show its
    // own.
    QToolTip::showText(event->globalPos(), literalToolTip(text), view->viewport(), option.rect);
    return true;
}

} // namespace brivol::ui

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
constexpr int textMargins = 6;

void paintCursor(QPainter& painter, const QStyleOptionViewItem& cell, bool focused) {
    const QColor colour = cell.palette.color(focused ? QPalette::Highlight : QPalette::Mid);
    painter.save();
    painter.setPen(QPen(colour.darker(120), 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawRect(cell.rect.adjusted(1, 1, -1, -1));
    painter.restore();
}

} // namespace

CellDelegate::CellDelegate(Grid& grid) : QStyledItemDelegate(&grid), m_grid(grid) {}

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
    const bool hasButton = column.button || (column.choices && current);
    const QStyle* style = m_grid.style();

    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    cell.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
    cell.state.setFlag(QStyle::State_Selected, m_grid.isSelected(index.row()));
    cell.features &= ~QStyleOptionViewItem::HasCheckIndicator;
    const QIcon lonePicture = cell.text.isEmpty() ? std::exchange(cell.icon, {}) : QIcon();

    QStyleOptionViewItem part = cell;
    if (hasButton)
        part.rect.setRight(buttonRect(cell.rect).left() - 1);
    style->drawControl(QStyle::CE_ItemViewItem, &part, painter, &m_grid);
    lonePicture.paint(painter, part.rect.adjusted(1, 1, -1, -1));

    if (column.kind == CellKind::Check) {
        part.rect = checkRect(cell.rect);
        part.palette = option.palette;
        part.state |= cell.checkState == Qt::Checked ? QStyle::State_On : QStyle::State_Off;
        style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &part, painter, &m_grid);
    }
    if (hasButton)
        paintButton(*painter, option, index.column());
    if (current)
        paintCursor(*painter, option, m_grid.hasFocus());
}

void CellDelegate::paintButton(QPainter& painter, const QStyleOptionViewItem& cell, int column) const {
    const GridColumn& description = m_grid.column(column);
    QStyleOptionButton button;
    button.initFrom(&m_grid);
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
    QToolTip::showText(event->globalPos(), literalToolTip(text), view->viewport(), option.rect);
    return true;
}

} // namespace brivol::ui

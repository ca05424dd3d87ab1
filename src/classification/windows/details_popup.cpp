/*
 * Shows a small table over a list as a sibling of that list, so its geometry is in the coordinates
 * of their common parent. open() fills the grid first, since the height follows from the resulting
 * row count, then places, shows and focuses it. Losing the focus hides it, while Escape goes
 * through dismiss(), which also hands the focus back.
 */
#include "classification/windows/details_popup.h"

#include "ui/controls.h"

#include <QHeaderView>
#include <QKeyEvent>

namespace brivol::classification {
namespace {

constexpr int mostRowsShown = 5;
constexpr int border = 2;
constexpr int indent = 12;

} // namespace

DetailsPopup::DetailsPopup(Workstation& station, ui::Grid& list)
    : QFrame(list.parentWidget()), m_list(list), m_caption(ui::makeLabel("LbPen")),
      m_grid(new TableGrid("SgPen", station)) {
    setBackgroundRole(QPalette::Highlight);
    setAutoFillBackground(true);
    m_caption->setForegroundRole(QPalette::HighlightedText);
    m_caption->setMargin(3);
    m_grid->setFrameShape(NoFrame);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(border, border, border, border);
    layout->setSpacing(0);
    // The size comes from place(), so the layout must not impose one of its own.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    layout->addWidget(m_caption);
    layout->addWidget(m_grid);

    // Plain hide() here, since the focus has already gone elsewhere and must not be pulled back to
    // the list.
    m_grid->hooks.focusLeft = [this] { hide(); };
    m_grid->hooks.keyPressed = [this](const QKeyEvent& key) {
        if (key.key() == Qt::Key_Escape)
            dismiss();
        return key.key() == Qt::Key_Escape;
    };
    hide();
}

void DetailsPopup::open(const Table& table, const QString& caption) {
    // The lambda holds its own copy of the rows, so it does not depend on how long `table` lives.
    // A row past the end gives empty cells.
    const auto cellsOf = [rows = table.rows](int row) {
        return row < std::ssize(rows) ? rows[row] : Cells();
    };
    m_grid->display(table.columns, int(table.rows.size()), cellsOf, TableGrid::Position::Top);
    const bool captioned = !caption.isEmpty();
    m_caption->setText(caption);
    m_caption->setVisible(captioned);
    m_grid->horizontalHeader()->setVisible(!captioned);

    const int rows = m_grid->recordCount();
    m_grid->setVerticalScrollBarPolicy(rows > mostRowsShown ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    // Eight rows without a caption take five row heights plus the heading.
    const int gridHeight = std::min(rows, mostRowsShown) * m_grid->uniformRowHeight() +
                           (captioned ? 0 : m_grid->horizontalHeader()->sizeHint().height());
    m_grid->setFixedHeight(gridHeight);
    const int fullWidth = m_list.viewport()->width() - 2 * indent;
    // With a viewport 430 wide, fullWidth is 406, and a captioned popup gets 270 of it.
    place(captioned ? fullWidth * 2 / 3 : fullWidth,
          gridHeight + (captioned ? m_caption->sizeHint().height() : 0) + 2 * border);
    show();
    raise();
    m_grid->setFocus();
}

void DetailsPopup::dismiss() {
    // Asked before hiding, because hiding a focused widget moves the focus on.
    if (parentWidget()->focusWidget() == m_grid)
        m_list.setFocus();
    hide();
}

/// Below the current row, or above it where there is no room.
void DetailsPopup::place(int width, int height) {
    const QWidget& viewport = *m_list.viewport();
    const QRect area(viewport.mapTo(parentWidget(), QPoint()), viewport.size());
    const int rowHeight = m_list.uniformRowHeight();
    const int rowTop =
        area.top() + qBound(0, m_list.rowViewportPosition(m_list.currentRow()), area.height() - rowHeight);
    // In an area from 0 to 299 with rows 20 high, a popup of 100 for a row at 200 would end at
    // 320, so it goes above, at 100.
    const bool fitsBelow = rowTop + rowHeight + height <= area.bottom();
    setGeometry(area.right() - indent - width, fitsBelow ? rowTop + rowHeight : rowTop - height, width,
                height);
}

} // namespace brivol::classification

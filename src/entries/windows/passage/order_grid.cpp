/*
 * Shows an OrderList as grid rows, one for one, so a row number means the same in the grid and in
 * the list. The grid keeps a reference to the list and no copy: its owner edits the list and then
 * calls showOrder() to rebuild the cells. Styles are worked out from the list on request, by row
 * and column, which is why an edit must be followed by showOrder().
 */
#include "entries/windows/passage/order_grid.h"

#include "common/text.h"
#include "entries/passage/wording.h"
#include "ui/icons.h"

#include <QHeaderView>
#include <QScrollBar>

namespace brivol::entries {
namespace {

// The columns of the apparatus follow one another from FirstApparatus, which is 6, in the order of
// their numbers.
enum Column { Position, Number, Name, Club, Category, Group, FirstApparatus };

constexpr int rowsOnPage = 23;

} // namespace

OrderGrid::OrderGrid(Workstation& station, const OrderList& order)
    : Grid(station.prompts(), station.locale()), m_language(station.state().Idioma), m_order(order) {
    setObjectName("GdRot");
    std::vector<ui::GridColumn> columns{
        {.width = 50, .alignment = Qt::AlignRight},
        {.caption = station.text(Text::StartNumber), .width = 62},
        {.caption = station.text(Text::Name), .width = 250},
        {.caption = station.text(Text::Team), .width = 170},
        {.caption = station.text(Text::Category), .width = 110},
        {.caption = station.text(Text::Group), .width = 90},
    };
    // Adds one narrow column per apparatus after the six fixed ones; they show a picture instead
    // of a caption.
    columns.resize(FirstApparatus + allApparatus.size(), {.width = 34, .alignment = Qt::AlignHCenter});
    setColumns(std::move(columns));
    horizontalHeader()->setIconSize({22, 22});
    for (int column = FirstApparatus; column < columnCount(); ++column)
        setHeaderStyle(column, {.picture = ui::apparatusIcon(*apparatusAt(column))});

    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Room for all the columns and for 23 rows, without sideways scrolling. It is measured after
    // the columns are set, because the header's length enters into it, and the scroll bar is
    // always on, so its width always counts.
    const QSize contents(horizontalHeader()->length() + verticalHeader()->width() +
                             verticalScrollBar()->sizeHint().width(),
                         horizontalHeader()->sizeHint().height() + rowsOnPage * uniformRowHeight());
    setMinimumSize(contents + 2 * QSize(frameWidth(), frameWidth()));

    hooks.style = [this](int row, int column) { return styleAt(row, column); };
    hooks.moved = [this](int, int) { setSelectedRows({currentRow()}); };
}

std::optional<Apparatus> OrderGrid::apparatusAt(int column) {
    // Apparatus numbers start at 1: column 6 gives 1, while column 5 gives 0, which is no
    // apparatus.
    return apparatusFromNumber(column - FirstApparatus + 1);
}

void OrderGrid::showOrder(int row) {
    std::vector<ui::GridRow> rows;
    rows.reserve(m_order.size());
    for (const OrderRow& line : m_order.rows())
        rows.push_back(cellsOf(line));
    reload(std::move(rows));
    moveToRow(row);
    // The reload replaces the rows, so the selection is set here and does not depend on
    // moveToRow() reporting a move.
    setSelectedRows({currentRow()});
}

// Must be called while the grid still shows the rows from before the removal, as it goes by their
// scrolling. With row 40 current and the list scrolled to its end, the result is 39; anywhere else
// it is 40.
int OrderGrid::rowAfterRemoval() const {
    // On the last page the list scrolls back a row, and the cursor keeps its line on the screen.
    const QScrollBar& scrolling = *verticalScrollBar();
    const bool scrollsBack = scrolling.value() > 0 && scrolling.value() == scrolling.maximum();
    return currentRow() - (scrollsBack ? 1 : 0);
}

ui::GridRow OrderGrid::cellsOf(const OrderRow& row) const {
    std::vector<Value> cells(columnCount());
    if (row.isHeader()) {
        // A header fills the name column alone and leaves the other cells empty.
        cells[Name] = subdivisionHeader(m_language, row.Subdivisio);
    } else {
        const Performer& performer = *row.performance->performer;
        cells[Position] = row.performance->OrdrePas;
        cells[Number] = performer.Num;
        cells[Name] = performer.Nom;
        cells[Club] = performer.Club;
        cells[Category] = performer.Categoria;
        cells[Group] = performer.Grup;
        // The mark goes under the apparatus of the performance: number 3 gives column 6 + 3 - 1 =
        // 8.
        cells[FirstApparatus + int(row.performance->Aparell) - 1] = QStringLiteral("X");
    }
    return {.cells = std::move(cells)};
}

ui::CellStyle OrderGrid::styleAt(int row, int column) const {
    static constexpr std::array<QColor, allApparatus.size()> rotationColours{{{255, 255, 192},
                                                                              {192, 255, 192},
                                                                              {255, 192, 255},
                                                                              {255, 192, 128},
                                                                              {192, 192, 255},
                                                                              {224, 224, 224}}};

    // A row without a performance is a subdivision header, shown grey and bold.
    const Performance* performance = m_order.performanceAt(row);
    if (!performance)
        return {.background = QColor(192, 192, 192), .bold = true};
    // Rotations count from 1 and the colours from 0, so rotation 2 takes the second colour. A
    // rotation outside the table leaves the cell plain, which also keeps the index within bounds.
    if (!apparatusAt(column) || performance->Rotacio < 1 ||
        performance->Rotacio > int(rotationColours.size()))
        return {};
    return {.background = rotationColours[performance->Rotacio - 1]};
}

} // namespace brivol::entries

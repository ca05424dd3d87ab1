/*
 * Runs a modal window around one editable grid. The constructor builds the tool bar and the grid
 * and routes the grid's store and delete hooks to store() and confirmAndDelete(), which call the
 * virtual storeRow() and deleteRows() inside the station's attempt(). Derived constructors then
 * add columns, buttons and further hooks. exec() reads the rows before the window is shown, and
 * mayClose() commits the row being edited before closing() runs. Two free functions at the end
 * build drop-down choices for such grids.
 */
#include "entries/windows/staff/list_window.h"

#include "common/text.h"
#include "entries/staff/lists.h"
#include "ui/icons.h"

#include <QHeaderView>

namespace brivol::entries {
namespace {

constexpr int windowHeight = 440;
constexpr int marginsAndScrollBar = 64;
constexpr int longestText = 255;

} // namespace

// The base is initialised first, so setup.name is read before setup is moved from. The tool bar
// takes its name from m_setup, which must therefore stay declared before m_toolBar.
ListWindow::ListWindow(ui::Desktop& desktop, Setup setup)
    : Window(desktop, setup.name), m_setup(std::move(setup)), m_toolBar(new ui::ToolBar(m_setup.toolBarName)),
      m_grid(new ui::Grid(station().prompts(), station().locale())) {
    setWindowTitle(withoutAccessKey(text(m_setup.title)));
    m_grid->setObjectName(m_setup.gridName);
    m_grid->setMode(ui::GridMode::EditAndAdd);
    m_grid->horizontalHeader()->setStretchLastSection(true);
    m_grid->hooks.storeRow = [this](ui::RowChange& change) { return store(change); };
    m_grid->hooks.deleteRows = [this](std::vector<ui::GridRow>& rows) { return confirmAndDelete(rows); };

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_toolBar);
    layout->addWidget(m_grid);
    m_grid->setFocus();
}

int ListWindow::exec() {
    if (!reload())
        return Rejected;
    goToName();
    return Window::exec();
}

void ListWindow::storeRow(ui::RowChange& change) {
    change.key = storeListRow(competition(), m_setup.table, change.key, change.fields);
}

std::vector<RowKey> ListWindow::deleteRows(const std::vector<RowKey>& keys) {
    deleteListRows(competition(), m_setup.table, keys);
    return keys;
}

void ListWindow::setColumns(std::vector<ui::GridColumn> columns) {
    // Hidden columns add nothing: five visible ones of 220, 50, 120, 160 and 90 give 640 + 64 =
    // 704.
    int width = marginsAndScrollBar;
    for (ui::GridColumn& column : columns) {
        width += column.visible ? column.width : 0;
        if (column.maxLength == 0)
            column.maxLength = longestText;
    }
    resize(width, windowHeight);
    m_grid->setColumns(std::move(columns));
}

void ListWindow::addEditButtons(Text fresh, Text noun) {
    // The open cell is committed first, so that hasName() sees what has just been typed. While the
    // current row has no name, the cursor goes back to it instead of starting another row.
    const auto startRow = [this] {
        m_grid->commitCell();
        if (hasName())
            m_grid->moveToNewRow(m_setup.nameColumn);
        else
            goToName();
    };
    m_toolBar->addButton(1, ui::icon("list-add"), text(fresh) + ' ' + text(noun), startRow)
        ->setShortcut(Qt::CTRL | Qt::Key_A);
    addDeleteButton(text(Text::DeleteButton) + ' ' + text(noun));
}

void ListWindow::addDeleteButton(const QString& tip) {
    const auto remove = [this] {
        m_grid->deleteSelection();
        goToName();
    };
    m_toolBar->addButton(2, ui::icon("edit-delete"), tip, remove)->setShortcut(Qt::CTRL | Qt::Key_E);
}

void ListWindow::addExitButton(int position) {
    m_toolBar
        ->addButton(position, ui::icon("application-exit"), text(Text::ExitCommand), [this] { accept(); })
        ->setShortcut(Qt::CTRL | Qt::Key_S);
}

void ListWindow::requireNameFirst() {
    // The name column is exempt, or a new row could never be given its first name. This hook tests
    // the row it is asked about; the two below test the current row through hasName().
    m_grid->hooks.canEdit = [this](int row, int column) {
        return column == m_setup.nameColumn || !m_grid->value(row, m_setup.nameColumn).isEmpty();
    };
    m_grid->hooks.checkCell = [this](int, const Value&) { return hasName(); };
    m_grid->hooks.moved = [this](int, int) {
        if (!hasName())
            goToName();
    };
}

bool ListWindow::reload() {
    // readRows() is evaluated before the grid is touched, so when it throws the grid keeps the
    // rows it had.
    return station().attempt([this] { m_grid->reload(readRows()); });
}

void ListWindow::goToName() {
    m_grid->moveToColumn(m_setup.nameColumn);
}

bool ListWindow::hasName() const {
    // Spaces alone count as no name.
    return !m_grid->cell(m_setup.nameColumn).toText().trimmed().isEmpty();
}

bool ListWindow::mayClose() {
    if (!m_grid->commitRow())
        return false;
    closing();
    return true;
}

bool ListWindow::store(ui::RowChange& change) {
    if (hasName())
        return station().attempt([&] { storeRow(change); });
    // A row without a name is given up and reported as done, so it does not hold the window open.
    m_grid->cancelRow();
    return true;
}

bool ListWindow::confirmAndDelete(std::vector<ui::GridRow>& rows) {
    // `rows` must not be empty, since its first row supplies the name for the question.
    const bool confirmed =
        m_setup.question.confirm(station(), rows.size(), rows.front()[m_setup.nameColumn].toText());
    m_grid->setSelectedRows({});
    return confirmed && station().attempt([&] {
        std::vector<RowKey> keys;
        std::ranges::transform(rows, std::back_inserter(keys), &ui::GridRow::key);
        keys = deleteRows(keys);
        // The grid gets back just the rows that went: for keys 4, 7 and 9 with 4 and 9 returned by
        // deleteRows(), row 7 is taken out.
        std::erase_if(rows, [&](const ui::GridRow& row) { return std::ranges::count(keys, row.key) == 0; });
    });
}

ui::GridChoices clubChoices(Workstation& station) {
    ui::GridChoices choices;
    station.attempt([&] {
        for (const QString& club : listClubs(station.competition()))
            choices.rows.push_back({club});
    });
    return choices;
}

ui::GridChoices federationChoices(Workstation& station, FederationCell cell) {
    ui::GridChoices choices{.columns = {{station.text(Text::Federation)}, {station.text(Text::Initials)}}};
    station.attempt([&] {
        for (const Row& row : listFederations(station.general(), station.state().Idioma))
            choices.rows.push_back({row["Federacio"].toText(), row["abre"].toText()});
    });
    // Rows are built as name, then initials. For Initials the headings and every row are turned
    // round together, so that the cell's own value comes first.
    if (cell == FederationCell::Initials) {
        std::ranges::reverse(choices.columns);
        std::ranges::for_each(choices.rows, std::ranges::reverse);
    }
    // Set after the reversal, so that the style falls on the second column in either order.
    choices.columns.back().style = {.foreground = Qt::white, .background = Qt::darkGray};
    return choices;
}

} // namespace brivol::entries

// What the entry list shows, and how it stores what is typed.

#include "organizer/windows/entry_list.h"

#include "common/text.h"
#include "data/schema.h"
#include "entries/entry.h"
#include "scoring/acceptance.h"
#include "ui/grid/cell_filters.h"
#include "ui/units.h"

#include <QScopedValueRollback>

#include <algorithm>
#include <ranges>

namespace brivol::organizer {
namespace {

constexpr auto rowHeightKey = "LlistatCompe/RowH";
// In twips, of which 1440 make an inch: 240 are a sixth of an inch.
constexpr int leastRowHeight = 240;
constexpr int numberDigits = 4;
constexpr int textLength = 255;

// QChar::isDigit() would also accept the digits of other scripts.
bool isDigit(QChar typed) {
    return typed >= u'0' && typed <= u'9';
}

// Any separator typed becomes a slash, but not at the start, nor after another slash, nor for an
// apostrophe, which give a null character. After "12" a dot gives "/", and a dash typed next gives
// nothing.
QChar dateCharacter(QChar typed, const QString& text) {
    if (isDigit(typed))
        return typed;
    return text.isEmpty() || text.endsWith(u'/') || typed == u'\'' ? QChar() : QChar(u'/');
}

} // namespace

EntryList::EntryList(Workstation& station, const OrganizerOptions& options, const DeskHooks& desk)
    : Grid(station.prompts(), station.locale()), m_station(station), m_options(options), m_desk(desk),
      m_editor(station) {
    setObjectName("SgGim");
    setColumns(describeColumns());
    // The default of -1 stands for no stored height and leaves the grid's own. A stored height
    // below the minimum is raised to it.
    if (const int twips = station.settings().number(rowHeightKey, -1); twips >= 0)
        setUniformRowHeight(ui::pixelsFromTwips(std::max(twips, leastRowHeight)));

    hooks.style = std::bind_front(&EntryList::styleOf, this);
    hooks.keyPressed = std::bind_front(&EntryList::keyPressed, this);
    hooks.canEdit = std::bind_front(&EntryList::canEdit, this);
    hooks.checkCell = std::bind_front(&EntryList::checkCell, this);
    hooks.cellChanged = [this](int) { emit countsChanged(); };
    hooks.storeRow = std::bind_front(&EntryList::storeRow, this);
    hooks.rowStored = std::bind_front(&EntryList::rowStored, this);
    hooks.deleteRows = std::bind_front(&EntryList::deleteRows, this);
    hooks.rowsDeleted = std::bind_front(&EntryList::afterDeletion, this);
    // Pending marks hold the user on the gymnast's row. Moves that the program makes through
    // place() are let through.
    hooks.leavingRow = [this](int) { return m_placing || !m_desk.NotaPendent(); };
    hooks.moved = std::bind_front(&EntryList::moved, this);
    hooks.focusEntered = std::bind_front(&EntryList::focusEntered, this);
    hooks.selectionChanged = [this] {
        // Without the right to manage entries, a selection of rows is emptied as soon as it is
        // made.
        if (!m_options.managesEntries())
            setSelectedRows({});
    };
}

// The grid gets a column for each field of an entry, in the same order, so that one index serves
// for a cell, a field name and a stored value. The fields after the listed ones stay hidden, but
// currentEntry() needs them to put the whole entry together.
std::vector<ui::GridColumn> EntryList::describeColumns() {
    std::vector<ui::GridColumn> columns;
    for (const QString& field : entries::entryFields())
        columns.push_back({.field = field, .editable = false, .visible = false});
    for (int index = 0; index < listedColumns; ++index) {
        ui::GridColumn& listed = columns[index];
        const bool isScore = apparatusOfColumn(index).has_value();
        listed.caption = columnHeading(m_station.state().Idioma, index);
        listed.width = ui::pixelsFromTwips(readColumnWidth(m_station.settings(), index));
        listed.alignment = isScore ? Qt::AlignHCenter : Qt::AlignLeft;
        listed.editable = index != TotalColumn;
        listed.visible = true;
        listed.maxLength = textLength;
        listed.filter = isScore ? ui::decimalCharacter : ui::withoutApostrophe;
    }

    // What follows overrides values that the loop has just set, so it has to come after it.
    columns[NameColumn].maxLength = entryNameSize;
    columns[NumberColumn].kind = ui::CellKind::Integer;
    columns[NumberColumn].maxLength = numberDigits;
    columns[NumberColumn].alignment = columns[TotalColumn].alignment = Qt::AlignRight;
    columns[BirthDateColumn].kind = ui::CellKind::Date;
    columns[BirthDateColumn].filter = dateCharacter;
    columns[CategoryColumn].choices = [this] {
        return choices({m_station.text(Text::Categories)},
                       [this] { return categoryChoices(m_station.general()); });
    };
    columns[ClubColumn].choices = [this] {
        return choices({m_station.text(Text::Teams), ""},
                       [this] { return clubChoices(m_station.general()); });
    };
    columns[ClubColumn].chosen = [this](const QStringList& club) {
        // The list of clubs has two columns, and the second one fills in the federation. value(1)
        // gives an empty text when there is no second column, and the federation then stays as it
        // is.
        if (!club.value(1).isEmpty())
            setCell(FederationColumn, club[1]);
    };
    columns[GroupColumn].choices = [this] {
        return choices({m_station.text(Text::Groups)},
                       [this] { return groupChoices(m_station.competition()); });
    };
    return columns;
}

// The number of captions decides how many values are taken from each row, so `read` must return
// rows with at least that many.
ui::GridChoices EntryList::choices(std::initializer_list<QString> captions,
                                   const std::function<Rows()>& read) const {
    ui::GridChoices list;
    for (const QString& caption : captions)
        list.columns.push_back({.caption = caption});
    m_station.attempt([&] {
        for (const Row& row : read()) {
            QStringList& texts = list.rows.emplace_back();
            for (int index = 0; index < int(captions.size()); ++index)
                texts << row[index].toText();
        }
    });
    return list;
}

void EntryList::sort(ListOrder order) {
    load(entries::listEntries(m_station.competition(), order));
    // The order is recorded after loading, so that an exception from the query leaves the former
    // one in force for refresh().
    m_station.state().OrdreLlistat = order;
    readSelection();
}

void EntryList::refresh() {
    reload(entries::listEntries(m_station.competition(), m_station.state().OrdreLlistat));
    readSelection();
}

void EntryList::refreshEntry(RowKey key) {
    showEntry(entries::readEntry(m_station.competition(), key));
}

void EntryList::showEntry(const Row& entry) {
    const int row = rowOf(entry.key());
    // An entry that the list doesn't hold yet can't be updated in place, so the whole list is read
    // again.
    if (row < 0) {
        refresh();
        return;
    }
    for (int index = 0; index < columnCount(); ++index) {
        // Cells that already hold the value are left alone.
        if (records()[row][index] != entry[index])
            setStoredValue(row, index, entry[index]);
    }
    emit countsChanged();
}

// The key is looked up after the refresh, since the row may have moved. If it is no longer listed
// the current place is kept, and the signal and the presentation follow all the same.
void EntryList::showStored(RowKey key) {
    m_station.attempt([&] { refresh(); });
    if (const int row = rowOf(key); row >= 0)
        place(row, NameColumn);
    emit entriesChanged();
    presentCurrent();
}

void EntryList::applySettings() {
    setMode(m_options.editsEntries() ? ui::GridMode::EditAndAdd : ui::GridMode::Edit);
    const ShownColumns shown = readShownColumns(m_station.settings());
    for (int index = 0; index < listedColumns; ++index)
        setColumnHidden(index, !shown[index]);
    // A hidden current column sends the cursor to the name. Otherwise exchange() reads the request
    // left in the shared state and clears it, so that it is served once.
    if (isColumnHidden(currentColumn()) || std::exchange(m_station.state().RefrescarSeleccio, false))
        place(currentRow(), NameColumn);
}

// Sizes are stored in twips and not pixels, matching what the constructor and describeColumns()
// read back.
void EntryList::saveSizes() const {
    for (int index = 0; index < listedColumns; ++index)
        writeColumnWidth(m_station.settings(), index, ui::twipsFromPixels(column(index).width));
    m_station.settings().set(rowHeightKey, ui::twipsFromPixels(uniformRowHeight()));
}

void EntryList::readSelection() {
    m_selection = Selection(m_station.state().Criteri);
    // A criterion on one column is tested against the cells as they are drawn. One without a
    // column is run once as a query and its keys are kept. Clearing them first makes sure that
    // keys of an earlier criterion don't linger.
    m_matchingKeys.clear();
    if (m_selection.isActive() && !m_selection.column())
        m_matchingKeys = m_selection.matchingKeys(m_station.competition());
    for (int index = 0; index < listedColumns; ++index) {
        const bool tested = m_selection.column() == index;
        setHeaderStyle(index, {.foreground = tested ? QColor(Qt::blue) : QColor(), .underlined = tested});
    }
    restyle();
    emit countsChanged();
}

bool EntryList::meetsCriterion(int row) const {
    const std::optional<int> tested = m_selection.column();
    return tested ? m_selection.matches(value(row, *tested)) : m_matchingKeys.contains(key(row));
}

int EntryList::selectedCount() const {
    int count = 0;
    // The test for an active criterion is part of the loop's condition, so without one the count
    // is 0 and no row is visited.
    for (int row = 0; m_selection.isActive() && row < recordCount(); ++row)
        count += int(meetsCriterion(row));
    return count;
}

ui::CellStyle EntryList::styleOf(int row, int column) const {
    if (!meetsCriterion(row))
        return {};
    // A matching row turns grey, with name, number and total in bold. The tested column is red
    // unless it is one of those three: with a criterion on the club, the club is red, while one on
    // the number leaves the number bold.
    const bool bold = column == NameColumn || column == NumberColumn || column == TotalColumn;
    return {.foreground = !bold && m_selection.column() == column ? QColor(Qt::red) : QColor(),
            .background = QColor(Qt::lightGray),
            .bold = bold};
}

Row EntryList::currentEntry() const {
    std::vector<Value> cells;
    for (int index = 0; index < columnCount(); ++index)
        cells.push_back(cell(index));
    return entries::makeEntry(currentKey(), std::move(cells));
}

// Values that are the same are not set again, so cells that the editor left alone are not touched.
void EntryList::takeEntry(const Row& entry) {
    for (int index = 0; index < columnCount(); ++index) {
        if (entry[index] != cell(index))
            setCell(index, entry[index]);
    }
}

bool EntryList::locate(int Dorsal, std::optional<int> column, RowKey key) {
    // Her row by its key is found without reading each row's cells, as long as it holds her number.
    int row = key != 0 ? rowOf(key) : -1;
    // The key is a shortcut and the number decides: if the row with that key now has another
    // number, the search goes through the list and takes the first row with the right one.
    if (row < 0 || records()[row][NumberColumn] != Value(Dorsal)) {
        const auto found = std::ranges::find(records(), Value(Dorsal),
                                             [](const ui::GridRow& record) { return record[NumberColumn]; });
        row = found == records().end() ? -1 : int(found - records().begin());
    }
    return row >= 0 && place(row, column.value_or(currentColumn()));
}

bool EntryList::place(int row, int column) {
    // The flag lets the move pass leavingRow despite pending marks. The rollback restores the
    // former value on return, so nested calls don't clear it too early.
    const QScopedValueRollback placing(m_placing, true);
    return moveTo(row, column);
}

void EntryList::takeFocus() {
    const QScopedValueRollback placing(m_placing, true);
    setFocus();
}

// The cell already holds the new value when this runs. The old one is put back into a copy, so the
// editor gets the entry as it was together with the value to apply. What it changes in other
// fields comes back through takeEntry(). If it refuses, no cell is written here.
bool EntryList::checkCell(int column, const Value& old) {
    const QString& field = entries::entryFields()[column];
    Row entry = currentEntry();
    entry.set(field, old);
    if (!m_editor.change(entry, field, cell(column)))
        return false;
    takeEntry(entry);
    return true;
}

bool EntryList::storeRow(ui::RowChange& change) {
    // Key 0 asks for a new entry. The key that comes back is handed to the grid, and a failed
    // store leaves the old one.
    const std::optional<RowKey> stored = m_editor.store(change.isNew ? 0 : change.key, change.fields);
    change.key = stored.value_or(change.key);
    // A first 0 among other scores, or a 0 taken away, leaves the total as it was but not her apparatus rank.
    m_scoresChanged =
        std::ranges::any_of(std::views::iota(int(FirstScoreColumn), TotalColumn + 1),
                            [&](int column) { return change.after[column] != change.before[column]; });
    // A row that turns out to be deleted counts as dealt with, or the grid would go on trying to
    // store it.
    return stored || (!change.isNew && dropIfDeleted(change.key));
}

/// What was typed for an entry that another computer has deleted can never be stored.
bool EntryList::dropIfDeleted(RowKey key) {
    // If the database can't be read this stays false, so the row and what was typed in it are
    // kept.
    bool deleted = false;
    Workstation::attemptQuietly(
        [&] { deleted = !entries::isTaken(m_station.competition(), rowKeyField, key); });
    if (deleted) {
        removeRecords({rowOf(key)});
        emit countsChanged();
    }
    return deleted;
}

/// The list is not sorted again here: a row that jumped away would lose whoever is typing down a column.
void EntryList::rowStored() {
    // The key is taken first, because refreshEntry() may reload the list and change which row is
    // current.
    const RowKey stored = currentKey();
    Workstation::attemptQuietly([&] { refreshEntry(stored); });
    // Ranking is skipped after a change of name or club, say, and when the options don't ask for
    // it.
    if (m_scoresChanged && m_options.Actualitzar())
        scoring::rankLive(m_station, stored);
    emit entriesChanged();
}

} // namespace brivol::organizer

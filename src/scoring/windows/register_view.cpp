#include "scoring/windows/register_view.h"

#include "common/text.h"
#include "scoring/score_register.h"

#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QScrollBar>

#include <unordered_map>

namespace brivol::scoring {
namespace {

enum Column { NumCon = 0, Veri = 3, Num = 4, Nom = 5, Aparell = 8, Total = 9 };

std::vector<ui::GridColumn> describeColumns(const Workstation& station) {
    const auto number = [](const char* field, const QString& caption, int width) {
        return ui::GridColumn{
            .field = field, .caption = caption, .width = width, .alignment = Qt::AlignRight};
    };
    const QString apparatus = station.text(Text::Apparatus);
    return {
        number("NumCon", station.text(Text::Registration), 85),
        number("Subdivisio", "Sub.", 40),
        number("Rotacio", "Rot.", 40),
        {.field = "Veri", .caption = station.text(Text::Control), .kind = ui::CellKind::Check, .width = 70},
        number("Num", station.text(Text::NumberShort), 55),
        {.field = "Nom", .caption = station.text(Text::GymnastName), .width = 230},
        {.field = "Categoria", .caption = station.text(Text::CategoryCaption), .width = 110},
        {.field = "Club", .caption = station.text(Text::Team), .width = 140},
        number("Aparell",
               station.state().Idioma == Language::English ? apparatus.left(5) + ". :" : apparatus + u':',
               80),
        number("TOTAL", {}, 95),
        number("Control", {}, 22)};
}

} // namespace

RegisterView::RegisterView(Workstation& station)
    : Grid(station.prompts(), station.locale()), m_station(station) {
    setObjectName("SgRot");
    setColumns(describeColumns(station));
    hooks.keyPressed = std::bind_front(&RegisterView::keyPressed, this);
    hooks.style = std::bind_front(&RegisterView::styleOf, this);
    hooks.moved = [this](int, int) {
        Workstation::attemptQuietly([&] { readShownRows(); });
        showCurrent();
    };
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this] { Workstation::attemptQuietly([&] { readShownRows(); }); });
    hooks.doubleClicked = [this](int, int) { turnTick(); };
}

void RegisterView::ActualitzarRegistreNotes() {
    Workstation::attemptQuietly([&] { numberValidatedSheets(m_station.competition()); });
    Workstation::attemptQuietly([&] { readAll(); });
    moveToRow(0);
    showCurrent();
}

void RegisterView::ActualitzarRegistreNotesDacort(RowKey sheet) {
    takeIn(sheet, [&] {
        Database& competition = m_station.competition();
        const Transaction read(competition, Transaction::Mode::Read);
        if (m_version != othersVersion(competition))
            catchUp();
        readOne(sheet, readRegisterRow(competition, sheet));
    });
}

void RegisterView::readAccepted(RowKey sheet) {
    m_accepted.reset();
    Workstation::attemptQuietly([&] {
        Database& competition = m_station.competition();
        // The rest of the list is as the file has it only while no other computer has written.
        if (m_version == othersVersion(competition))
            m_accepted = {sheet, readRegisterRow(competition, sheet)};
    });
}

void RegisterView::showAccepted(RowKey sheet) {
    const std::optional<AcceptedRow> accepted = std::exchange(m_accepted, std::nullopt);
    if (!accepted || accepted->sheet != sheet)
        return ActualitzarRegistreNotesDacort(sheet);
    takeIn(sheet, [&] { readOne(sheet, accepted->stored); });
}

/// Runs `update`, which brings the accepted sheet's row up to date, and shows the top of the list when the
/// sheet has just got its number.
void RegisterView::takeIn(RowKey sheet, const std::function<void()>& update) {
    const bool wasNumbered = !value(listedRow(sheet), NumCon).isNull();
    if (!Workstation::attemptQuietly(update))
        m_version.reset();
    if (!wasNumbered)
        moveToRow(0);
    showCurrent();
}

void RegisterView::readAll() {
    Database& competition = m_station.competition();
    const Transaction read(competition, Transaction::Mode::Read);
    const Rows rows = readRegister(competition);
    m_version = othersVersion(competition);
    m_upToDate.clear();
    m_allUpToDate = true;
    m_listed.clear();
    for (const Row& sheet : rows)
        m_listed.insert(sheet.key());
    reload(rows);
}

/// Brings the list up to date after other computers have written, without reading it whole: the rows numbered
/// since come on top, and those on the screen are read again. The others are read when they come into view.
void RegisterView::catchUp() {
    Database& competition = m_station.competition();
    const Value top = value(0, NumCon);
    // The numbers have been given afresh when they went down. Rows without one are listed last, in order of
    // passage, and only a reading of the whole list finds those that are new.
    if (top.isNull() || highestNumber(competition) < top.toInt() || shownRows().showsEnd) {
        readAll();
        return;
    }
    {
        const QScopedValueRollback reading(m_isReading, true);
        const Rows numbered = readRegisterFrom(competition, top.toInt());
        // Those of the highest number come first.
        std::vector<int> replaced;
        for (int row = 0; row < recordCount() && value(row, NumCon) == top; ++row)
            replaced.push_back(row);
        const std::size_t highest = replaced.size();
        for (const Row& sheet : numbered) {
            if (const int row = listedRow(sheet.key()); row >= int(highest))
                replaced.push_back(row);
        }
        m_version = othersVersion(competition);
        m_upToDate.clear();
        m_allUpToDate = false;
        std::vector<ui::GridRow> rows;
        std::vector<RowKey> keys;
        for (const Row& sheet : numbered) {
            rows.push_back(recordOf(sheet));
            keys.push_back(sheet.key());
            m_upToDate.insert(sheet.key());
        }
        // Mostly those of the highest number come back last, in the order listed, after the ones numbered
        // since: only those are put on top, and the others are changed where they stand.
        const std::size_t since = rows.size() - std::min(rows.size(), highest);
        bool sameBelow = replaced.size() == highest && rows.size() >= highest;
        for (std::size_t row = 0; sameBelow && row < highest; ++row)
            sameBelow = key(int(row)) == keys[since + row];
        if (sameBelow) {
            std::vector<ui::GridRow> above(std::make_move_iterator(rows.begin()),
                                           std::make_move_iterator(rows.begin() + std::ptrdiff_t(since)));
            keys.resize(since);
            replaceListed({}, 0, keys, std::move(above));
            for (std::size_t index = since; index < rows.size(); ++index)
                showStored(int(index), rows[index]);
        } else {
            replaceListed(replaced, 0, keys, std::move(rows));
        }
    }
    readShownRows();
}

/// Brings the sheet that has just been accepted up to date, as `stored`; the rest of the list is.
void RegisterView::readOne(RowKey sheet, const std::optional<Row>& stored) {
    const int row = listedRow(sheet);
    if (!stored) {
        if (row >= 0)
            removeListed({row});
        return;
    }
    const Value& number = (*stored)["NumCon"];
    if (row >= 0 && number == value(row, NumCon)) {
        showStored(row, recordOf(*stored));
    } else if (!number.isNull() && number.toInt() > value(0, NumCon).toInt()) {
        std::vector<int> replaced;
        if (row >= 0)
            replaced.push_back(row);
        replaceListed(replaced, 0, {sheet}, {recordOf(*stored)});
    } else {
        readAll();
        return;
    }
    m_upToDate.insert(sheet);
}

/// Reads again the rows on the screen that other computers may have changed since they were read.
void RegisterView::readShownRows() {
    if (m_allUpToDate || !m_version || m_isReading)
        return;
    const QScopedValueRollback reading(m_isReading, true);
    Database& competition = m_station.competition();
    const Transaction read(competition, Transaction::Mode::Read);
    // A row that has left the list brings others into view.
    for (;;) {
        const ShownRows shown = shownRows();
        if (shown.showsEnd) {
            readAll();
            return;
        }
        std::vector<RowKey> stale;
        std::vector<int> staleRows;
        for (int row = shown.first; row <= shown.last; ++row) {
            if (!m_upToDate.contains(key(row))) {
                stale.push_back(key(row));
                staleRows.push_back(row);
            }
        }
        if (stale.empty())
            return;
        std::unordered_map<RowKey, ui::GridRow> stored;
        for (const Row& sheet : readRegisterRows(competition, stale))
            stored.emplace(sheet.key(), recordOf(sheet));
        std::vector<int> gone;
        for (const int row : staleRows) {
            const RowKey sheet = key(row);
            const auto found = stored.find(sheet);
            if (found == stored.end()) {
                gone.push_back(row);
                continue;
            }
            // A row numbered since belongs elsewhere in the list.
            if (found->second.cells[NumCon] != value(row, NumCon)) {
                readAll();
                return;
            }
            showStored(row, found->second);
            m_upToDate.insert(sheet);
        }
        if (gone.empty())
            return;
        removeListed(gone);
    }
}

RegisterView::ShownRows RegisterView::shownRows() const {
    if (!isVisible() || recordCount() == 0)
        return {};
    const int first = std::max(rowAt(0), 0);
    const int last = rowAt(viewport()->height() - 1);
    if (last < 0 || last >= recordCount() - 1)
        return {first, recordCount() - 1, true};
    return {first, last, false};
}

void RegisterView::replaceListed(const std::vector<int>& rows, int at, const std::vector<RowKey>& keys,
                                 std::vector<ui::GridRow> records) {
    for (const int row : rows)
        m_listed.erase(key(row));
    m_listed.insert(keys.begin(), keys.end());
    replaceRecords(rows, at, std::move(records));
}

void RegisterView::removeListed(const std::vector<int>& rows) {
    for (const int row : rows)
        m_listed.erase(key(row));
    removeRecords(rows);
}

ui::GridRow RegisterView::recordOf(const Row& stored) const {
    ui::GridRow record{stored.key()};
    for (int index = 0; index < columnCount(); ++index)
        record.cells.push_back(stored[column(index).field]);
    return record;
}

/// Changes only the cells that differ, so that only those are drawn again.
void RegisterView::showStored(int row, const ui::GridRow& stored) {
    for (int column = 0; column < columnCount(); ++column) {
        if (stored.cells[column] != value(row, column))
            setStoredValue(row, column, stored.cells[column]);
    }
}

void RegisterView::resizeEvent(QResizeEvent* event) {
    Grid::resizeEvent(event);
    Workstation::attemptQuietly([&] { readShownRows(); });
}

bool RegisterView::keyPressed(const QKeyEvent& key) {
    switch (key.key()) {
    case Qt::Key_Space: turnTick(); return true;
    case Qt::Key_Plus: emit numberBoxWanted(); return true;
    case Qt::Key_Insert: emit marksWanted(); return true;
    case Qt::Key_Enter:
    case Qt::Key_Return:
        if (const std::optional<Apparatus> apparatus = apparatusFromNumber(cell(Aparell).toInt()))
            emit exerciseChosen({cell(Num).toInt(), *apparatus});
        return true;
    default: return false;
    }
}

void RegisterView::turnTick() {
    const bool ticked = !cell(Veri).toBool();
    if (currentKey() != 0 &&
        m_station.attempt([&] { tickSheet(m_station.competition(), currentKey(), ticked); }))
        setStoredValue(currentRow(), Veri, ticked);
}

void RegisterView::showCurrent() {
    const std::optional<Apparatus> apparatus = apparatusFromNumber(cell(Aparell).toInt());
    // A caption set again lays the header out again.
    if (const QString caption = apparatus ? m_station.text(namesOf(*apparatus).name) : QString();
        caption != column(Total).caption)
        setCaption(Total, caption);
    restyle();
}

ui::CellStyle RegisterView::styleOf(int row, int column) const {
    if (row != currentRow())
        return {};
    return {.foreground = column == NumCon ? QColor(Qt::blue) : QColor(),
            .background = Qt::lightGray,
            .bold = column == NumCon || column == Num || column == Nom};
}

} // namespace brivol::scoring

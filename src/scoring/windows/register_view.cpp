#include "scoring/windows/register_view.h"

#include "common/text.h"
#include "scoring/score_register.h"

#include <QKeyEvent>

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
    hooks.moved = [this](int, int) { showCurrent(); };
    hooks.doubleClicked = [this](int, int) { turnTick(); };
}

void RegisterView::ActualitzarRegistreNotes() {
    Workstation::attemptQuietly([&] { numberValidatedSheets(m_station.competition()); });
    Workstation::attemptQuietly([&] { readAll(); });
    moveToRow(0);
    showCurrent();
}

void RegisterView::ActualitzarRegistreNotesDacort(RowKey sheet) {
    const bool wasNumbered = !value(rowOf(sheet), NumCon).isNull();
    const bool read = Workstation::attemptQuietly([&] {
        if (m_version == othersVersion(m_station.competition()))
            readOne(sheet);
        else
            readAll();
    });
    if (!read)
        m_version.reset();
    if (!wasNumbered)
        moveToRow(0);
    showCurrent();
}

void RegisterView::readAll() {
    const Transaction read(m_station.competition(), Transaction::Mode::Read);
    reload(readRegister(m_station.competition()));
    m_version = othersVersion(m_station.competition());
}

void RegisterView::readOne(RowKey sheet) {
    const std::optional<Row> stored = readRegisterRow(m_station.competition(), sheet);
    const int row = rowOf(sheet);
    if (stored && row >= 0 && (*stored)["NumCon"] == value(row, NumCon)) {
        setStoredValue(row, Total, (*stored)["TOTAL"]);
    } else if (stored && row < 0 && (*stored)["NumCon"].toInt() > value(0, NumCon).toInt()) {
        ui::GridRow record{sheet};
        for (int index = 0; index < columnCount(); ++index)
            record.cells.push_back((*stored)[column(index).field]);
        insertRecord(0, std::move(record));
    } else {
        readAll();
    }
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
    setCaption(Total, apparatus ? m_station.text(namesOf(*apparatus).name) : QString());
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

/*
 * Sets up the list window for team penalties with four columns and its own reading, storing and
 * deleting. An amount is normalised as soon as its cell changes. Each successful store or deletion
 * ends in markChanged(), whose flag makes closing() update the entries once for the whole session
 * instead of after every row.
 */
#include "entries/windows/staff/penalties_window.h"

#include "common/text.h"
#include "entries/staff/penalty_list.h"
#include "entries/team_penalties.h"
#include "ui/keys.h"

namespace brivol::entries {
namespace {

// The order must match the columns given to setColumns(), because the hooks and setCell() address
// cells by these numbers.
enum Column { Number, Team, Amount, Description };

ui::CellStyle styleOf(int, int column) {
    switch (column) {
    case Number: return {.foreground = Qt::darkBlue, .background = QColor(224, 224, 224)};
    case Team: return {.bold = true};
    case Amount: return {.foreground = Qt::darkRed, .bold = true};
    default: return {};
    }
}

} // namespace

// Setup names no table here, so storeRow() and deleteRows() must stay overridden: the base
// versions would have nowhere to write.
Form31::Form31(ui::Desktop& desktop)
    : ListWindow(desktop, {.name = "Form31",
                           .title = Text::PenalizeTeamsCommand,
                           .toolBarName = "TbPenal",
                           .gridName = "SgPen",
                           .nameColumn = Team,
                           .question = DeleteQuestion::of(desktop.station(), Text::TeamPenaltiesToDelete,
                                                          Text::PenaltiesToDelete)}) {
    setColumns({{.field = "NumPen", .caption = text(Text::NumberShort), .width = 64, .editable = false},
                {.field = "Club",
                 .caption = text(Text::Team),
                 .width = 210,
                 .choices = [this] { return clubChoices(station()); },
                 .chosen = [this](const QStringList&) { grid().moveToColumn(Amount); },
                 .choiceOnly = true},
                {.field = "VarPen",
                 .caption = withoutAccessKey(text(Text::PenalizeLabel)),
                 .alignment = Qt::AlignRight,
                 .filter = ui::decimalCharacter},
                {.field = "Descripcio", .caption = text(Text::Description), .width = 300}});
    addEditButtons(Text::NewFeminine, Text::PenalizeLabel);
    addExitButton(4);

    ui::GridHooks& hooks = grid().hooks;
    hooks.style = styleOf;
    hooks.rowsDeleted = [this] { reload(); };
    hooks.cellChanged = [this](int column) {
        if (column == Amount)
            normaliseValue();
    };
    // The number cannot be edited, so a cursor that lands on it is sent on to the team.
    hooks.moved = [this](int, int) {
        if (grid().currentColumn() == Number)
            goToName();
    };
    hooks.keyPressed = [this](const QKeyEvent& key) {
        // Enter in the last column stores the row and returns to the team. The result is true even
        // when commitRow() fails, in which case the cursor is not moved from here.
        const bool endsRow = ui::isEnter(key) && grid().currentColumn() == Description;
        if (endsRow && grid().commitRow())
            goToName();
        return endsRow;
    };
}

Rows Form31::readRows() {
    return listPenalties(competition());
}

void Form31::storeRow(ui::RowChange& change) {
    // The key and the number are taken from the row as stored, since the user cannot type either.
    // If storePenalty() throws, neither is changed and nothing is marked.
    const Row stored = storePenalty(competition(), change.key, change.fields);
    change.key = stored.key();
    grid().setCell(Number, stored["NumPen"]);
    markChanged();
}

std::vector<RowKey> Form31::deleteRows(const std::vector<RowKey>& keys) {
    deletePenalties(competition(), keys);
    markChanged();
    return keys;
}

void Form31::closing() {
    // The flag is set only by a store or deletion that succeeded, so a list that was just looked
    // at writes nothing.
    if (m_SiHiHaCanviPen)
        station().attempt([this] { GravarPenalEquip(competition(), station().decimalSeparator()); });
}

void Form31::normaliseValue() {
    const std::optional<Value> value = penaltyValue(grid().cell(Amount).toText());
    // An unreadable amount is emptied before the message is shown, so the rejected text does not
    // stay in the cell.
    grid().setCell(Amount, value.value_or(Value()));
    if (!value)
        station().prompts().show(
            {text(Text::DataCheckTitle), text(Text::WrongDataFormat), Severity::Critical});
}

void Form31::markChanged() {
    // The first flag serves closing(); the second is kept in the station's state and so outlasts
    // the window.
    m_SiHiHaCanviPen = true;
    station().state().HiHaCanviResultats = true;
}

} // namespace brivol::entries

/*
 * Sets up the list of coaches on top of ListWindow: columns with their drop-downs, buttons and
 * hooks. Enter on a number in the name column leads from onKey to fillFromCode, which looks the
 * coach up in the general database and copies the record into the row.
 */
#include "entries/windows/staff/coaches_window.h"

#include "common/text.h"
#include "entries/staff/lists.h"
#include "ui/keys.h"

namespace brivol::entries {
namespace {

enum Column { Name, Team, Federation, Initials, Licence };

} // namespace

Entrena::Entrena(ui::Desktop& desktop)
    : ListWindow(desktop, {.name = "Entrena",
                           .title = Text::CoachesCommand,
                           .toolBarName = "TbEntrena",
                           .gridName = "SgPen",
                           .table = "Entrenador",
                           .question = DeleteQuestion::ofCoaches(desktop.station())}) {
    // Each federation choice carries the initials as its second item, which the hook writes into
    // the neighbouring cell. The licence column stays hidden; fillFromCode compares it with the
    // typed code.
    setColumns(
        {{.field = "Entrenador", .caption = text(Text::Coach), .width = 220, .filter = ui::withoutApostrophe},
         {.field = "Equip",
          .caption = text(Text::Team),
          .width = 180,
          .choices = [this] { return clubChoices(station()); },
          .chosen = [this](const QStringList&) { grid().moveToColumn(Federation); },
          .choiceOnly = true},
         {.field = "Federacio",
          .caption = text(Text::Federation),
          .width = 180,
          .choices = [this] { return federationChoices(station(), FederationCell::Name); },
          .chosen = [this](const QStringList& choice) { grid().setCell(Initials, choice[1]); },
          .choiceOnly = true},
         {.field = "Fed", .caption = text(Text::Initials), .width = 70, .choiceOnly = true},
         {.field = "Licencia", .kind = ui::CellKind::Integer, .visible = false}});
    addEditButtons(Text::NewMasculine, Text::Coach);
    addExitButton(4);
    requireNameFirst();
    grid().hooks.keyPressed = [this](const QKeyEvent& key) { return onKey(key); };
    // Choosing a federation fills in the initials, so emptying it must clear them too, or they
    // would outlive it.
    grid().hooks.cellChanged = [this](int column) {
        if (column == Federation && grid().cell(Federation).isEmpty())
            grid().setCell(Initials, {});
    };
}

Rows Entrena::readRows() {
    return listCoaches(competition());
}

// The whole text must be a number: "12" is looked up, while "12a" or an empty cell is left to the
// grid. Once a lookup is tried the key counts as handled, even if it fails.
bool Entrena::onKey(const QKeyEvent& key) {
    bool isCode = false;
    const int code = grid().currentText().toInt(&isCode);
    if (!ui::isEnter(key) || grid().currentColumn() != Name || !isCode)
        return false;
    station().attempt([&] { fillFromCode(code); });
    return true;
}

void Entrena::fillFromCode(int code) {
    const std::optional<Row> coach = coachWithCode(station().general(), code);
    if (!coach)
        station().prompts().show(
            {text(Text::CodeCheckTitle), text(Text::NoCoachWithCode), Severity::Warning});
    // An unknown code, or that of the coach already in this row, cancels the edit, so the number
    // does not stay behind as a name.
    if (!coach || grid().cell(Licence) == Value(code)) {
        grid().cancelRow();
        return;
    }
    // Values are matched by field name, so the record's own order does not matter, and the hidden
    // licence is filled as well.
    for (int column = 0; column < grid().columnCount(); ++column)
        grid().setCell(column, (*coach)[grid().column(column).field]);
    grid().moveToRow(grid().currentRow() + 1);
}

} // namespace brivol::entries

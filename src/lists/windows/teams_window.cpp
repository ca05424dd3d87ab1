/*
 * Shows one club's teams in an editable grid and writes each committed row at once. The grid
 * reaches storeRow and deleteRows through its hooks, and Predefinit changes the mark in the
 * current row and commits it, which also ends in storeRow. The rows are read again after that,
 * since a change of default can alter more than the current row.
 */
#include "lists/windows/teams_window.h"

#include "common/text.h"
#include "lists/groups_and_teams.h"
#include "ui/icons.h"

#include <QKeyEvent>

namespace brivol::lists {
namespace {

using enum Text;

// These positions must follow the order of the list given to setColumns; storeRow also uses them
// to index a change's before and after values.
constexpr int IdColumn = 0;
constexpr int PrefeColumn = 1;
constexpr int EquipColumn = 2;

} // namespace

FitxesEquips::FitxesEquips(ui::Desktop& desktop, qint64 code, const QString& Club)
    : Window(desktop, "FitxesEquips"), m_code(code), TbGrup(new ui::ToolBar("TbGrup")),
      SgGrup(new ui::Grid(station().prompts(), station().locale())) {
    setWindowTitle(Club.toUpper());
    TbGrup->addButton(1, ui::icon("document-new"), text(NewMasculine) + ' ' + text(Team), [this] { add(); });
    // A deletion drops what is being typed rather than check it.
    connect(TbGrup->addButton(2, ui::icon("edit-delete"),
                              withoutAccessKey(text(DeleteButton)) + ' ' + text(Team)),
            &QAction::triggered, this, &FitxesEquips::remove);
    TbGrup->addButton(4, ui::icon("go-previous"), text(ExitCommand), [this] { close(); });

    SgGrup->setObjectName("SgGrup");
    const auto noApostrophe = [](QChar typed, const QString&) { return typed == u'\'' ? QChar() : typed; };
    SgGrup->setColumns({{.field = "Id", .visible = false},
                        {.field = "Prefe", .kind = ui::CellKind::Check, .width = 40, .editable = false},
                        {.field = "Equip",
                         .caption = text(TeamsListing),
                         .width = 300,
                         .maxLength = 255,
                         .filter = noApostrophe}});
    SgGrup->setColumnHidden(IdColumn, true);
    SgGrup->setMode(ui::GridMode::EditAndAdd);
    SgGrup->hooks.checkCell = [this](int, const brivol::Value&) {
        // A team always has a name, and is always this club's.
        if (SgGrup->cell(EquipColumn).toText().trimmed().isEmpty())
            return false;
        // The club's code goes into the hidden Id field here, so a new row is stored with its club
        // although nobody types it.
        SgGrup->setCell(IdColumn, m_code);
        return true;
    };
    SgGrup->hooks.storeRow = [this](ui::RowChange& change) { return storeRow(change); };
    SgGrup->hooks.deleteRows = [this](std::vector<ui::GridRow>& rows) { return deleteRows(rows); };
    SgGrup->hooks.rowsDeleted = [this] { SgGrup->moveToColumn(EquipColumn); };
    // Space toggles the mark only while no cell is being edited; true tells the grid that the key
    // has been dealt with.
    SgGrup->hooks.keyPressed = [this](const QKeyEvent& key) {
        if (key.key() == Qt::Key_Space && SgGrup->currentColumn() == PrefeColumn && !SgGrup->isEditing()) {
            Predefinit();
            return true;
        }
        return false;
    };
    SgGrup->hooks.clicked = [this](int, int column) {
        if (column == PrefeColumn)
            Predefinit();
    };

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(TbGrup);
    layout->addWidget(SgGrup, 1);
    resize(400, 320);
    reload();
    SgGrup->moveTo(0, PrefeColumn);
}

void FitxesEquips::reload() {
    Rows rows;
    // A failed read leaves the rows empty, and the grid then shows no teams.
    station().attempt([&] { rows = readTeams(station().general(), m_code); });
    SgGrup->reload(rows);
}

bool FitxesEquips::storeRow(ui::RowChange& change) {
    return station().attempt([&] {
        Database& general = station().general();
        // The row and the default mark share one transaction. The row goes first because a new
        // team has no key until insert returns it, and setDefaultTeam needs that key.
        Transaction write(general);
        if (change.isNew)
            change.key = general.insert("Equips", change.fields);
        else
            general.update("Equips", change.key, change.fields);
        // The default team is the club's only one.
        if (change.after[PrefeColumn].toBool() != change.before[PrefeColumn].toBool())
            setDefaultTeam(general, m_code, change.key, change.after[PrefeColumn].toBool());
        write.commit();
    });
}

// Toggles the mark: set becomes unset without a question, and unset becomes set after OK. A team
// whose mark is null becomes unset first, so it takes two toggles to make it the default.
void FitxesEquips::Predefinit() {
    // checkCell refuses a row without a name, so the toggle drops such a row instead of trying to
    // commit it.
    if (SgGrup->cell(EquipColumn).toText().trimmed().isEmpty()) {
        SgGrup->cancelRow();
        return;
    }
    const brivol::Value mark = SgGrup->cell(PrefeColumn);
    // A team whose mark was never set is not the default: the first toggle says so, and asks nothing.
    const bool isDefault = !mark.isNull() && !mark.toBool();
    // Whatever the answer, the row is committed with what else was typed into it.
    if (!isDefault ||
        station().prompts().show({controlTitle, text(MakeDefaultTeamQuestion), Severity::Question,
                                  Buttons::OkCancel, Answer::Cancel}) == Answer::Ok)
        SgGrup->setCell(PrefeColumn, isDefault);
    if (SgGrup->commitRow())
        reload();
}

// Asks once for the whole selection: a single row is named in upper case, while three rows are
// given as the number 3. One transaction covers them all, so a failure on one row commits none.
bool FitxesEquips::deleteRows(std::vector<ui::GridRow>& rows) {
    const QString question =
        rows.size() == 1
            ? text(DeleteQuestion) + ' ' + rows.front()[EquipColumn].toText().toUpper() + " ?."
            : text(DeleteQuestion) + ' ' + QString::number(rows.size()) + ' ' + text(Teams).toLower() + " ?.";
    if (station().prompts().show({text(DeleteCheckTitle), question, Severity::Warning, Buttons::YesNo,
                                  Answer::No}) != Answer::Yes) {
        SgGrup->setSelectedRows({});
        SgGrup->moveToColumn(EquipColumn);
        return false;
    }
    return station().attempt([&] {
        Database& general = station().general();
        Transaction write(general);
        for (const ui::GridRow& row : rows)
            general.remove("Equips", row.key);
        write.commit();
    });
}

void FitxesEquips::add() {
    // An untouched new row is used again; otherwise the current row must be committed first, and a
    // refused one keeps the user on it.
    if (SgGrup->isOnNewRow() && !SgGrup->isRowChanged()) {
        SgGrup->moveToColumn(EquipColumn);
        return;
    }
    if (SgGrup->commitRow())
        SgGrup->moveToNewRow(EquipColumn);
}

void FitxesEquips::remove() {
    SgGrup->setFocus();
    // A new row has nothing stored to delete, so it is cancelled without a question.
    if (SgGrup->isOnNewRow()) {
        SgGrup->cancelRow();
        SgGrup->moveToColumn(EquipColumn);
        return;
    }
    SgGrup->deleteSelection();
}

} // namespace brivol::lists

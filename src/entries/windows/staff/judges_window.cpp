/*
 * Edits the judges of the competition and their seats, a seat being an apparatus and a function.
 * Seats have a path of their own: a drop-down or a key leads to chooseApparatus or chooseFunction,
 * which hand a rule to changeSeat; that commits the row, lets the rule store the change and has
 * showSeats read the seats again. exec() prepares the judges before the list opens, and closing()
 * counts them into the shared state.
 */
#include "entries/windows/staff/judges_window.h"

#include "common/text.h"
#include "data/competition_state.h"
#include "entries/staff/judges.h"
#include "entries/windows/staff/judge_draw_dialog.h"
#include "ui/icons.h"
#include "ui/keys.h"

namespace brivol::entries {
namespace {

// Same order as in setColumns. FederationName is a hidden column, filled from the second item of a
// federation choice or from the general database.
enum Column { Name, Federation, ApparatusName, Function, FederationName };

constexpr int lastApparatus = int(allApparatus.size());
constexpr PerJury<Text> juryNames{{Text::Difficulty, Text::Artistry, Text::Execution}};
constexpr PerJury<QColor> juryColours{{QColor(192, 192, 255), QColor(255, 224, 192), QColor(192, 255, 192)}};

/// A drop-down item, followed by the key that chooses it.
QStringList keyedItem(const QString& key, const QString& name) {
    // Key "1" gives the pair "(1) - name" and "1"; the `chosen` hooks read the key back as
    // choice[1].
    return {'(' + key + ") - " + name, key};
}

std::optional<Jury> juryOf(const QString& code) {
    // Looks at the first character only, in either case. The test for empty must come first, since
    // front() needs a character.
    return code.isEmpty() ? std::nullopt : juryFromLetter(code.front().toUpper());
}

} // namespace

Form14::Form14(ui::Desktop& desktop)
    : ListWindow(desktop, {.name = "Form14",
                           .title = Text::Judges,
                           .toolBarName = "StJutges",
                           .gridName = "SgJut",
                           .table = "Jutges",
                           .question = DeleteQuestion::of(desktop.station(), Text::TheJudgeSuffix,
                                                          Text::JudgesLowerCase)}) {
    setColumns({{.field = "Nom", .caption = text(Text::Judge), .width = 240, .filter = ui::withoutApostrophe},
                {.field = "Fed",
                 .caption = text(Text::Federation),
                 .width = 103,
                 .filter = ui::withoutApostrophe,
                 .choices = [this] { return federationChoices(station(), FederationCell::Initials); },
                 .chosen = [this](const QStringList& choice) { grid().setCell(FederationName, choice[1]); }},
                {.field = "Aparell",
                 .caption = text(Text::Apparatuses),
                 .width = 133,
                 .choices = [this] { return apparatusChoices(); },
                 .chosen = [this](const QStringList& choice) { chooseApparatus(choice[1].toInt()); },
                 .choiceOnly = true},
                {.field = "NumJut",
                 .caption = text(Text::KeyboardFunctions).section(u' ', 0, 0),
                 .width = 76,
                 .choices = [this] { return functionChoices(); },
                 .chosen = [this](const QStringList& choice) { chooseFunction(juryOf(choice[1])); },
                 .choiceOnly = true},
                {.field = "Club", .visible = false}});

    addEditButtons(Text::NewMasculine, Text::Judge);
    toolBar()
        .addButton(3, ui::icon("view-sort-ascending"), text(Text::OrderListing), [this] { sortList(); })
        ->setShortcut(Qt::CTRL | Qt::Key_O);
    toolBar().addButton(4, ui::icon("roll"), text(Text::Draw) + ' ' + text(Text::Judges), [this] { draw(); });
    addExitButton(5);

    requireNameFirst();
    grid().hooks.keyPressed = [this](const QKeyEvent& key) { return onKey(key); };
    grid().hooks.style = [this](int row, int) { return styleOf(row); };
    // Once judges are deleted, the seats of those that remain are read again.
    grid().hooks.rowsDeleted = [this] { showSeats(); };
}

int Form14::exec() {
    // When the preparation fails the list is not opened, and the caller gets Rejected.
    return station().attempt([this] { prepareJudges(competition(), language()); }) ? ListWindow::exec()
                                                                                   : Rejected;
}

Rows Form14::readRows() {
    return listJudges(competition());
}

std::vector<RowKey> Form14::deleteRows(const std::vector<RowKey>& keys) {
    std::vector<RowKey> deleted = deleteJudges(competition(), keys);
    // Fewer keys back than were asked for means that some judges were kept: 3 asked and 2 deleted
    // gives one message. The caller gets just the keys of the deleted ones.
    if (deleted.size() < keys.size())
        station().prompts().show(
            {text(Text::DeleteCheckTitle), text(Text::ScoringJudgesNotDeleted), Severity::Critical});
    return deleted;
}

void Form14::closing() {
    GIM11& state = station().state();
    // Set before the count, so the request stands even if counting fails or the list is empty; in
    // both cases the warning below is skipped.
    state.PeticioOrganitzador = OrganizerRequest::ShowScores;
    if (!station().attempt([&] { ComptarJutges(competition(), state); }) || grid().recordCount() == 0)
        return;
    if (const std::optional<Message> warning = missingDifficultyWarning(state))
        station().prompts().show(*warning);
}

ui::GridChoices Form14::apparatusChoices() const {
    ui::GridChoices choices{.columns = {{grid().column(ApparatusName).caption}}};
    // The same range that onSeatKey accepts as typed digits; keep the two in step.
    for (int number = everyApparatus; number <= lastApparatus; ++number)
        choices.rows.push_back(keyedItem(QString::number(number), judgedApparatusName(language(), number)));
    return choices;
}

ui::GridChoices Form14::functionChoices() const {
    ui::GridChoices choices{.columns = {{grid().column(Function).caption}}};
    // The key is offered in lower case, and juryOf raises it again when the item is chosen.
    for (const Jury jury : allJuries)
        choices.rows.push_back(keyedItem(letterOf(jury).toLower(), text(juryNames[jury])));
    return choices;
}

ui::CellStyle Form14::styleOf(int row) const {
    const std::optional<Jury> jury = juryOf(grid().text(row, Function));
    // A row without a function gets an invalid QColor, which sets no colour of its own.
    return {.background = jury ? juryColours[*jury] : QColor()};
}

bool Form14::onKey(const QKeyEvent& key) {
    const int column = grid().currentColumn();
    if (column == ApparatusName || column == Function)
        return onSeatKey(key);
    // Judges are deleted from the toolbar only.
    if (key.key() == Qt::Key_Delete && !grid().isEditing() && grid().isSelected(grid().currentRow()))
        return true;

    // A text that yields 0 is taken for a name, and Enter is then left to the grid.
    const int code = leadingInteger(grid().currentText());
    if (!ui::isEnter(key) || column != Name || code == 0)
        return false;
    station().attempt([&] { fillFromCode(code); });
    return true;
}

// Turns keys in the two choice-only columns into seat changes: a jury letter sets the function, a
// digit the apparatus, and an erasing key clears either. An Enter that changes nothing is
// swallowed; other keys go on to the grid.
bool Form14::onSeatKey(const QKeyEvent& key) {
    const bool erases = ui::isErasing(key);
    // With Ctrl or Alt held the text counts as empty, so a shortcut such as Ctrl+O is not read as
    // a letter.
    const QString typed = key.modifiers() & (Qt::ControlModifier | Qt::AltModifier) ? QString() : key.text();
    // Stays at -1 unless exactly one digit was typed.
    const int digit = typed.size() == 1 ? typed.front().digitValue() : -1;
    const bool inFunction = grid().currentColumn() == Function;
    if (inFunction && (erases || juryOf(typed)))
        chooseFunction(juryOf(typed));
    else if (!inFunction && erases)
        chooseApparatus(std::nullopt);
    else if (!inFunction && digit >= everyApparatus && digit <= lastApparatus)
        chooseApparatus(digit);
    else
        return ui::isEnter(key);
    return true;
}

void Form14::fillFromCode(int code) {
    const std::optional<Row> judge = judgeWithCode(station().general(), code);
    if (!judge) {
        station().prompts().show(
            {text(Text::JudgesCheckTitle), text(Text::NoJudgeWithCode), Severity::Warning});
        return;
    }
    grid().setCell(Name, (*judge)["Nom"]);
    // A judge recorded without a federation leaves both federation cells as they are.
    if (!(*judge)["Fed"].isEmpty()) {
        grid().setCell(Federation, (*judge)["Fed"]);
        grid().setCell(FederationName, (*judge)["Club"]);
    }
    grid().moveToColumn(ApparatusName);
}

void Form14::chooseApparatus(std::optional<int> NumAparell) {
    changeSeat([&](RowKey key) { return CdSDAparell(competition(), language(), key, NumAparell); });
}

void Form14::chooseFunction(std::optional<Jury> jury) {
    changeSeat([&](RowKey key) { return ControlSdTipus(competition(), language(), key, jury); });
}

// The order matters: restore the cell, commit the row, then apply the rule to the stored judge and
// show the outcome.
void Form14::changeSeat(const std::function<std::optional<Message>(RowKey)>& change) {
    // A drop-down has put its item into the cell, but only the rules write a seat.
    const int column = grid().currentColumn();
    // A new row has no record to restore from, so its cell is emptied instead.
    grid().setCell(column, grid().isOnNewRow() ? Value() : grid().records()[grid().currentRow()][column]);
    // The rule needs the key of a stored row, so nothing is changed if the commit is refused or
    // the row is still new.
    if (!grid().commitRow() || grid().isOnNewRow())
        return;

    std::optional<Message> refusal;
    // A refusal by the rule is not a failure: the seats are shown again in that case too, and the
    // message follows.
    if (station().attempt([&] { refusal = change(grid().currentKey()); }))
        showSeats();
    if (refusal)
        station().prompts().show(*refusal);
}

/// The rows stay where they are until the user has the list sorted.
void Form14::showSeats() {
    station().attempt([this] {
        for (const Row& judge : readRows()) {
            const int row = grid().rowOf(judge.key());
            // A stored judge that has no row in the grid is passed over; this refresh adds no
            // rows.
            if (row < 0)
                continue;
            grid().setStoredValue(row, ApparatusName, judge["Aparell"]);
            grid().setStoredValue(row, Function, judge["NumJut"]);
        }
    });
}

void Form14::sortList() {
    // Reloading reads the stored rows, so the open one is committed first; if that is refused, the
    // list stays as it is.
    if (grid().commitRow() && reload())
        goToName();
}

void Form14::draw() {
    // The draw works on the stored judges, so the open row must be committed before the dialog
    // reads them. A cancelled dialog needs no reload.
    if (grid().commitRow() && Form24(desktop()).exec() == Accepted)
        reload();
}

} // namespace brivol::entries

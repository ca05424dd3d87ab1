/*
 * Lists the categories with the contest chosen for each, and writes each choice to the competition
 * file as it is made. Opening prepares the contests and fills the grid; edits go through the grid
 * hooks and deletions through clearChosen(), both ending in store(). finish() settles what happens
 * to categories still without a contest and sets m_outcome, without which mayClose() refuses to
 * close.
 */
#include "classification/windows/contest_dialog.h"

#include "classification/contests.h"
#include "common/names.h"
#include "common/text.h"
#include "ui/controls.h"

#include <QHeaderView>

namespace brivol::classification {
namespace {

// Positions in the grid, so they have to follow the order given to setColumns().
enum ContestColumn { CategoryColumn, NameColumn };

} // namespace

Concurso::Concurso(ui::Desktop& desktop, QStringList names)
    : Window(desktop, "Concurso"), m_names(std::move(names)),
      m_grid(new ui::Grid(station().prompts(), station().locale())) {
    setWindowTitle(text(Text::CompetitionByCategories));
    setWindowFlag(Qt::WindowCloseButtonHint, false);
    setUpGrid();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_grid);
    layout->addLayout(
        ui::makeButtonRow({ui::makeButton("BtBorrar", text(Text::DeleteButton), [this] { clearChosen(); }),
                           ui::makeButton("BtSortir", text(Text::CloseButton), [this] { finish(); })}));

    // One attempt covers both steps, so the rows are read only after the contests have been
    // prepared.
    station().attempt([this] {
        prepareContests(station().competition(), m_names);
        m_grid->load(readContests(station().competition()));
    });
    m_grid->moveToColumn(NameColumn);
}

void Concurso::setUpGrid() {
    // A sorted copy is offered as choices. m_names itself keeps its order, which stands for
    // contests 1 to 5 and is handed to setContest().
    QStringList sorted = m_names;
    std::ranges::sort(sorted, NameLess());
    ui::GridChoices choices;
    for (const QString& name : std::as_const(sorted))
        choices.rows.push_back({name});

    m_grid->setObjectName("SgAuto");
    m_grid->setMinimumSize(420, 260);
    m_grid->setColumns(
        {{.field = "Categoria", .caption = text(Text::Category), .width = 190, .editable = false},
         {.field = "NomConcurs",
          .caption = text(Text::SelectContest),
          .choices = [choices] { return choices; },
          .choiceOnly = true}});
    m_grid->horizontalHeader()->setStretchLastSection(true);
    m_grid->setMode(ui::GridMode::Edit);

    ui::GridHooks& hooks = m_grid->hooks;
    hooks.style = [](int, int column) {
        return column == CategoryColumn ? ui::CellStyle{{0, 0, 255}, {192, 192, 192}} : ui::CellStyle();
    };
    hooks.keyPressed = [](const QKeyEvent& key) {
        return key.key() == Qt::Key_Delete || key.key() == Qt::Key_Backspace;
    };
    hooks.moved = [this](int, int) { m_grid->moveToColumn(NameColumn); };
    // The write is part of the check, so a name that could not be stored fails it. Once set,
    // m_changed stays set even if a later write fails.
    hooks.checkCell = [this](int, const Value&) {
        const bool stored = store({m_grid->currentKey()}, m_grid->cell(NameColumn).toText());
        m_changed |= stored;
        return stored;
    };
    hooks.cellChanged = [this](int) { m_grid->commitRow(); };
}

bool Concurso::store(const std::vector<RowKey>& rows, const QString& name) {
    return station().attempt([&] { setContest(station().competition(), rows, name, m_names); });
}

// Acts on the selected rows, or on the current one if none is selected. The cells are emptied only
// after a Yes and a successful write, so otherwise they keep their names; the selection is dropped
// either way.
void Concurso::clearChosen() {
    if (m_grid->selectedRows().empty())
        m_grid->setSelected(m_grid->currentRow());
    const std::vector<int> rows = m_grid->selectedRows();
    if (rows.empty())
        return;

    const QString question =
        rows.size() == 1
            ? text(Text::ClearCategoryQuestion) + ' ' + m_grid->text(rows.front(), CategoryColumn).toUpper()
            : text(Text::ClearSeveralQuestion) + ' ' + QString::number(rows.size()) + ' ' +
                  text(Text::Categories).toLower();
    std::vector<RowKey> keys;
    for (const int row : rows)
        keys.push_back(m_grid->key(row));
    if (station().prompts().show({text(Text::DeleteCheckTitle), question + " ?.", Severity::Question,
                                  Buttons::YesNo, Answer::No}) == Answer::Yes &&
        store(keys, {})) {
        for (const int row : rows)
            m_grid->setStoredValue(row, NameColumn, {});
    }
    m_grid->setSelectedRows({});
    m_grid->setFocus();
}

// With three categories, one of them without a contest, the outcome is Complete and the question
// is asked: Yes returns to the grid, No makes it Declined. With all three empty it stays
// NoneChosen and nothing is asked, and with none empty it stays Complete.
void Concurso::finish() {
    Outcome outcome = Outcome::NoneChosen;
    QStringList without;
    station().attempt([&] {
        for (const Row& row : readContests(station().competition())) {
            if (row["NomConcurs"].isEmpty())
                without << row["Categoria"].toText();
            else
                outcome = Outcome::Complete;
        }
    });
    if (outcome == Outcome::Complete && !without.isEmpty()) {
        if (wantsToComplete(without)) {
            m_grid->setFocus();
            return;
        }
        outcome = Outcome::Declined;
    }
    // It closes even when this fails, since there is no other way out.
    station().attempt([&] { finishContests(station().competition(), outcome == Outcome::Declined); });
    // Set before accept(), since mayClose() holds the window open until it has a value.
    m_outcome = outcome;
    accept();
}

bool Concurso::wantsToComplete(const QStringList& categories) {
    const QStringList words = categories.size() == 1
                                  ? QStringList{text(Text::TheCategory), categories.front().toUpper(),
                                                text(Text::CategoryWithoutContestSuffix)}
                                  : QStringList{text(Text::ThereAre), QString::number(categories.size()),
                                                text(Text::CategoriesWithoutContestSuffix)};
    return station().prompts().show(
               {text(Text::Control) + ' ' + text(Text::CompetitionByCategories).toLower(), words.join(' '),
                Severity::Warning, Buttons::YesNo}) == Answer::Yes;
}

} // namespace brivol::classification

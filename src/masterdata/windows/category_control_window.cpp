/*
 * Edits the age rules of the categories in a grid and runs the control that applies them to the
 * gymnasts. The constructor synchronises the rules with the categories before it loads them, and
 * the grid's hooks then store each edited row through `storeRow`. `control`, `clean` and
 * `mayClose` first commit the row being edited, because the database functions work on stored
 * rules and not on the cells. Database work goes through `station().attempt`, whose result tells
 * whether to go on.
 */
#include "masterdata/windows/category_control_window.h"

#include "common/text.h"
#include "masterdata/windows/completion_sheet.h"
#include "ui/controls.h"
#include "ui/units.h"

#include <QGroupBox>
#include <QRadioButton>
#include <QScopedValueRollback>

namespace brivol::masterdata {

using enum Text;

namespace {

constexpr int nameColumn = 0;
constexpr int fromColumn = 1;
constexpr int toColumn = 2;
constexpr int followerColumn = 3;

} // namespace

CateAuto::CateAuto(ui::Desktop& desktop)
    : Window(desktop, "CateAuto"), SgAuto(new ui::Grid(station().prompts(), station().locale())) {
    setWindowTitle(withoutAccessKey(text(CategoryControlCommand)));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    SgAuto->setObjectName("SgAuto");
    // The rules are synchronised before `reload` reads them further down, so that the grid shows
    // the updated set. `m_categories` must outlive this block, since the choices of the last
    // column are built from it on demand.
    station().attempt([&] {
        Database& general = station().general();
        synchroniseRules(general, text(NonePlaceholder));
        m_categories = listedCategories(general, text(NonePlaceholder));
    });
    const auto width = [](int twips) { return ui::pixelsFromTwips(twips); };
    const auto age = [&](const char* field, Text caption) {
        return ui::GridColumn{.field = field,
                              .caption = text(caption).toUpper() + " ...",
                              .kind = ui::CellKind::Integer,
                              .width = width(750),
                              .alignment = Qt::AlignCenter,
                              .maxLength = 3};
    };
    SgAuto->setColumns({{.field = "Categoria1",
                         .caption = text(FromCurrentCategory) + " ...",
                         .width = width(2250),
                         .editable = false},
                        age("De", Of),
                        age("A", To),
                        {.field = "Categoria2",
                         .caption = text(Becomes) + " ...",
                         .width = width(2200),
                         .choices = [this] { return categoryChoices(m_categories, text(CategoryCaption)); },
                         .choiceOnly = true}});
    SgAuto->setMode(ui::GridMode::Edit);
    SgAuto->hooks.style = [](int, int column) {
        return column == nameColumn ? readOnlyStyle() : ui::CellStyle();
    };
    SgAuto->passOver({nameColumn}, fromColumn);
    // A lower age entered beside an empty upper one is copied there, so 9 gives the range 9 to 9.
    // An upper age already present is kept. The hook acts on the lower age alone, so filling in
    // the upper one does not set off another copy.
    SgAuto->hooks.cellChanged = [this](int column) {
        if (column == fromColumn && !SgAuto->cell(fromColumn).isEmpty() && SgAuto->cell(toColumn).isEmpty())
            SgAuto->setCell(toColumn, SgAuto->cell(fromColumn));
    };
    SgAuto->hooks.storeRow = [this](ui::RowChange& change) { return storeRow(change); };
    // A half rule written empty shows as it is stored.
    SgAuto->hooks.rowStored = [this] {
        // The key is taken and reset to 0 in one step, so that the blanking belongs to this store
        // alone. `storeRow` emptied the fields to be written, and the three cells are brought into
        // line with them here.
        if (const int row = SgAuto->rowOf(std::exchange(m_emptied, 0)); row >= 0) {
            for (const int column : {fromColumn, toColumn, followerColumn})
                SgAuto->setStoredValue(row, column, {});
        }
    };
    reload();

    const QString category = ' ' + text(CategoryCaption);
    auto* options = new QVBoxLayout;
    QRadioButton* first =
        ui::makeOption("OpCate(0)", text(First) + category, [this] { m_Categ = ControlledField::Categoria; });
    // Agrees with the initial value of `m_Categ`; the two must change together.
    first->setChecked(true);
    options->addWidget(first);
    options->addWidget(ui::makeOption("OpCate(1)", text(Second) + category,
                                      [this] { m_Categ = ControlledField::Categoria2; }));
    // The access key is the second letter.
    const QString controlCaption = text(Control).left(1) + '&' + text(Control).mid(1);
    options->addWidget(ui::makeButton("BtControl", controlCaption, [this] { control(); }));
    options->addStretch();
    auto* side = new QVBoxLayout;
    side->addWidget(ui::makeGroup("FrControl", {}, options));
    side->addStretch();
    side->addWidget(ui::makeButton("BtBorrar", text(DeleteButton), [this] { clean(); }));
    side->addWidget(ui::makeButton("BtSortir", text(CloseButton), [this] { close(); }));
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(SgAuto, 1);
    layout->addLayout(side);
    // The sum repeats the column widths in twips given above, with two age columns of 750, so a
    // change to a column belongs here too.
    resize(width(2250 + 750 * 2 + 2200) + 260, 420);
}

void CateAuto::activated() {
    SgAuto->setFocus();
    // The category name is read-only, so the cursor starts on the first cell that can be edited.
    if (SgAuto->currentColumn() == nameColumn)
        SgAuto->moveToColumn(fromColumn);
}

bool CateAuto::mayClose() {
    // Closing depends on the pending row: while it cannot be committed, the window stays open.
    return SgAuto->commitRow();
}

// When reading fails, `rules` stays empty and the grid is loaded without rows.
void CateAuto::reload() {
    Rows rules;
    station().attempt([&] { rules = readRules(station().general()); });
    SgAuto->load(rules);
}

// Checks a row before it is written. For an incomplete rule, Yes returns to the grid with the row
// unstored, and any other answer stores the rule with both ages and the following category empty.
// The question is skipped while `clean` is at work.
bool CateAuto::storeRow(ui::RowChange& change) {
    if (!m_cleaning &&
        !isWholeRule(SgAuto->cell(fromColumn), SgAuto->cell(toColumn), SgAuto->cell(followerColumn))) {
        const Answer answer =
            station().prompts().show({text(AutomaticControlTitle), text(CompleteAgeRuleQuestion) + " ?.",
                                      Severity::Warning, Buttons::YesNo});
        if (answer == Answer::Yes) {
            SgAuto->setFocus();
            return false;
        }
        change.fields = {{"De", {}}, {"A", {}}, {"Categoria2", {}}};
        // Tells the `rowStored` hook which row to blank once the write is done.
        m_emptied = change.key;
    }
    return station().attempt([&] { storeRule(station().general(), change.key, change.fields); });
}

// Runs in three stages: offer to complete missing data, apply the rules, then report and offer the
// misfits for correction. A database failure in counting or in the control ends it without a
// report. Declining the first offer does not stop the control.
void CateAuto::control() {
    if (!SgAuto->commitRow())
        return;
    const QString title = text(AutomaticControlTitle);
    int incomplete = 0;
    if (!station().attempt([&] { incomplete = countIncomplete(station().general(), m_Categ); }))
        return;
    if (incomplete > 0) {
        const Answer answer =
            station().prompts().show({title,
                                      text(ThereAre) + ' ' + QString::number(incomplete) + ' ' +
                                          text(EnterMissingDataQuestionSuffix) + " ?.",
                                      Severity::Warning, Buttons::YesNo});
        if (answer == Answer::Yes) {
            // The same window serves twice: here with an empty list, to complete missing data, and
            // at the end with the misfits that the control found.
            CateControl(desktop(), m_Categ, {}).exec();
            // The gymnasts completed there are stored, whatever becomes of the control.
            m_controlled = true;
        }
    }
    ControlResult result;
    const int year = station().now().date().year();
    if (!station().attempt([&] { result = controlCategories(station().general(), m_Categ, year); }))
        return;
    // Reached only when the control has succeeded. After a failure the flag stays true only if it
    // was set before.
    m_controlled = true;
    QString report = text(CategoriesModified) + " : " + QString::number(result.modified) + ' ' +
                     text(Categories).toLower() + ".\t\n" + text(CategoriesUnmodified) + " : " +
                     QString::number(result.unchanged) + '.';
    if (result.misfits.empty()) {
        station().prompts().show({title, report, Severity::Information});
        return;
    }
    report += "\t\n" + text(FoundPrefix) + ' ' + QString::number(result.misfits.size()) + ' ' +
              text(CorrectAgeQuestionSuffix) + " ?.";
    // The number of misfits is already in the report, so the list itself can be moved into the
    // window.
    if (station().prompts().show({title, report, Severity::Information, Buttons::YesNo}) == Answer::Yes)
        CateControl(desktop(), m_Categ, std::move(result.misfits)).exec();
}

void CateAuto::clean() {
    SgAuto->setFocus();
    if (!SgAuto->commitRow() || SgAuto->recordCount() == 0)
        return;
    std::vector<int> rows = SgAuto->selectedRows();
    // Without a selection, the row under the cursor is the one to clear.
    if (rows.empty())
        rows.push_back(SgAuto->currentRow());
    const QString question = rows.size() == 1
                                 ? text(ClearCategoryQuestion) + ' ' +
                                       SgAuto->value(rows.front(), nameColumn).toText().toUpper() + " ?."
                                 : text(ClearSeveralQuestion) + ' ' + QString::number(rows.size()) + ' ' +
                                       text(Categories).toLower() + " ?.";
    if (station().prompts().show(
            {text(DeleteCheckTitle), question, Severity::Warning, Buttons::YesNo, Answer::No}) != Answer::Yes)
        return;
    // Names are collected rather than row numbers, because `clearRules` works by category and the
    // reload replaces the rows.
    QStringList categories;
    for (const int row : rows)
        categories << SgAuto->value(row, nameColumn).toText();
    const QString current = SgAuto->cell(nameColumn).toText();
    // Stays set until the function returns, by whatever path, so that a row stored during the
    // reload or the cursor moves below raises no question about incomplete rules.
    const QScopedValueRollback cleaning(m_cleaning, true);
    station().attempt([&] { clearRules(station().general(), categories, text(NonePlaceholder)); });
    reload();
    // The cursor goes back to the category it was on, found by name because its row number may
    // differ after the reload. If the category is no longer listed, the move after the loop still
    // puts the cursor on an editable column.
    for (int row = 0; row < SgAuto->recordCount(); ++row) {
        if (SgAuto->value(row, nameColumn).toText() == current)
            SgAuto->moveTo(row, fromColumn);
    }
    SgAuto->moveToColumn(fromColumn);
}

} // namespace brivol::masterdata

/*
 * Lists gymnasts in a grid so that a category and the birth date can be filled in or corrected on
 * the spot. The constructor reads the categories on offer and the rows in one attempt, describes
 * five columns, hides the category that is not under control and then loads the rows. After that
 * the grid works through its hooks: `storeRow` writes an edited row by its key, and `mayClose`
 * commits the row still being edited.
 */
#include "masterdata/windows/completion_sheet.h"

#include "common/text.h"
#include "ui/controls.h"
#include "ui/units.h"

namespace brivol::masterdata {

using enum Text;

// An empty list still gives the header with the caption, only without rows under it.
ui::GridChoices categoryChoices(const QStringList& categories, const QString& caption) {
    ui::GridChoices choices{{{caption}}, {}};
    for (const QString& category : categories)
        choices.rows.push_back({category});
    return choices;
}

ui::CellStyle readOnlyStyle() {
    return {.foreground = Qt::blue, .background = QColor(192, 192, 192)};
}

CateControl::CateControl(ui::Desktop& desktop, ControlledField field, std::vector<RowKey> misfits)
    : Window(desktop, "CateControl"), m_field(field),
      SgAuto(new ui::Grid(station().prompts(), station().locale())) {
    setWindowTitle(text(misfits.empty() ? CompleteDataTitle : CorrectDataTitle));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    SgAuto->setObjectName("SgAuto");
    QStringList categories;
    Rows rows;
    // The result is not looked at: after a failed read the window is still built, with an empty
    // grid if the rows were not reached.
    station().attempt([&] {
        Database& general = station().general();
        categories = listedCategories(general, text(NonePlaceholder));
        rows = readSheet(general, field, misfits);
    });
    // A column is as wide as its caption, which is longer in some languages than in others.
    const auto width = [this](int twips, const QString& caption) {
        return SgAuto->widthFitting(ui::pixelsFromTwips(twips), caption);
    };
    const auto category = [&](Text order) {
        const QString caption = text(order) + ' ' + text(Category);
        // The categories are captured by value, since the grid may ask for its choices after the
        // constructor's locals are gone.
        return ui::GridColumn{
            .field = fieldName(order == First ? ControlledField::Categoria : ControlledField::Categoria2),
            .caption = caption,
            .width = width(1665, caption),
            .choices = [this, categories] { return categoryChoices(categories, text(Categories)); },
            .choiceOnly = true};
    };
    SgAuto->setColumns(
        {{.field = "Gimnasta",
          .caption = text(Gymnast),
          .width = width(2000, text(Gymnast)),
          .editable = false},
         {.field = "Club", .caption = text(Team), .width = width(1665, text(Team)), .editable = false},
         category(First),
         category(Second),
         {.field = "Dataneix",
          .caption = text(BirthDate),
          .kind = ui::CellKind::Date,
          .width = width(1465, text(BirthDate)),
          .filter = [](QChar typed, const QString& typedSoFar) -> QChar {
              // With "5" typed, a full stop becomes "/"; a second one then returns a null
              // character, because the text already ends in a separator.
              if (typed.isDigit())
                  return typed;
              // Any other key stands for the separator, which follows something else.
              return typedSoFar.isEmpty() || typedSoFar.endsWith(u'/') ? QChar() : QChar(u'/');
          }}});
    // Must stay the opposite of `categoryColumn()`: for `Categoria` column 3 is hidden and column
    // 2 takes the cursor.
    SgAuto->setColumnHidden(field == ControlledField::Categoria ? 3 : 2, true);
    SgAuto->setMode(ui::GridMode::Edit);
    SgAuto->hooks.style = [](int, int column) { return column <= 1 ? readOnlyStyle() : ui::CellStyle(); };
    SgAuto->passOver({0, 1}, categoryColumn());
    SgAuto->hooks.storeRow = [this](ui::RowChange& change) {
        return station().attempt([&] { storeSheetRow(station().general(), change.key, change.fields); });
    };
    SgAuto->load(rows);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(SgAuto, 1);
    QPushButton* BtSortir = ui::makeButton("BtSortir", text(CloseButton), [this] { close(); });
    layout->addLayout(ui::makeButtonRow({BtSortir}));
    int shown = 0;
    // The 5 is the number of columns set above. A column added there has to be counted here, or
    // the window opens too narrow for it.
    for (int column = 0; column < 5; ++column)
        shown += SgAuto->isColumnHidden(column) ? 0 : SgAuto->column(column).width;
    resize(shown + 80, 360);
}

void CateControl::activated() {
    SgAuto->setFocus();
    SgAuto->moveToColumn(categoryColumn());
}

// A row that cannot be committed answers false, so the window does not close over an edit that was
// not stored.
bool CateControl::mayClose() {
    return SgAuto->commitRow();
}

} // namespace brivol::masterdata

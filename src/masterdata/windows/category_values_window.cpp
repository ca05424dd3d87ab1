/*
 * Shows the categories with six columns of reference D scores in an editing grid. Each typed
 * character passes through `dScoreFilter`, a finished cell is rewritten by `dScoreAfterEdit`, and
 * the changed fields of a row go to `storeCategoryValues`. Column 0 holds the category name and is
 * read-only, so editing begins at column 1.
 */
#include "masterdata/windows/category_values_window.h"

#include "common/text.h"
#include "masterdata/category_values.h"
#include "masterdata/windows/completion_sheet.h"
#include "ui/controls.h"
#include "ui/units.h"

namespace brivol::masterdata {

using enum Text;

// An accepted key returns the character to insert. A refused key returns a null character if it
// should beep and `ui::droppedQuietly` if not, which lets the grid tell the two refusals apart.
QChar dScoreFilter(QChar typed, const QString& text) {
    const DScoreKey key = dScoreKey(typed, text);
    return key.taken.isNull() && !key.beeps ? ui::droppedQuietly : key.taken;
}

OpConCate::OpConCate(ui::Desktop& desktop, const QString& caption)
    : Window(desktop, "OpConCate"), SgAuto(new ui::Grid(station().prompts(), station().locale())) {
    setWindowTitle(caption);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    SgAuto->setObjectName("SgAuto");
    const auto width = [](int twips) { return ui::pixelsFromTwips(twips); };
    std::vector<ui::GridColumn> columns{
        {.field = "Categoria", .caption = text(Categories), .width = width(2265), .editable = false}};
    // Some apparatus names are cut to fit their column.
    const std::pair<Text, int> headings[] = {{Rope, 99},  {HoopHeading, 5}, {Ball, 99},
                                             {Clubs, 99}, {Ribbon, 5},      {FreeHands, 5}};
    for (int apparatus = 0; apparatus < 6; ++apparatus) {
        const auto [heading, length] = headings[apparatus];
        const QString caption = "D - " + text(heading).left(length);
        // Wider where the language's name of the apparatus needs it.
        columns.push_back({.field = dScoreFields[apparatus],
                           .caption = caption,
                           .width = SgAuto->widthFitting(width(1000), caption),
                           .alignment = Qt::AlignCenter,
                           .filter = dScoreFilter});
    }
    SgAuto->setColumns(std::move(columns));
    SgAuto->setMode(ui::GridMode::Edit);
    SgAuto->hooks.style = [](int, int column) { return column == 0 ? readOnlyStyle() : ui::CellStyle(); };
    SgAuto->passOver({0}, 1);
    // The cell is read back from the grid, replaced by its finished form and accepted; this check
    // does not refuse any input.
    SgAuto->hooks.checkCell = [this](int column, const brivol::Value&) {
        SgAuto->setCell(column, dScoreAfterEdit(SgAuto->cell(column).toText()));
        return true;
    };
    // The result of `attempt` is passed on, so the grid learns whether the row was stored.
    SgAuto->hooks.storeRow = [this](ui::RowChange& change) {
        return station().attempt(
            [&] { storeCategoryValues(station().general(), change.key, change.fields); });
    };
    Rows rows;
    // If reading fails, `rows` stays empty and the window opens with an empty grid.
    station().attempt([&] { rows = readCategoryValues(station().general(), text(NonePlaceholder)); });
    SgAuto->load(rows);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(SgAuto, 1);
    layout->addLayout(
        ui::makeButtonRow({ui::makeButton("BtSortir", text(CloseButton), [this] { close(); })}));
    // Headings may have widened some columns, so the window is sized from their actual widths and
    // not from the nominal ones.
    int columnsWidth = 0;
    for (int column = 0; column < SgAuto->columnCount(); ++column)
        columnsWidth += SgAuto->column(column).width;
    resize(columnsWidth + 60, 360);
}

void OpConCate::activated() {
    SgAuto->setFocus();
    SgAuto->moveToColumn(1);
}

bool OpConCate::mayClose() {
    // The row being edited is stored before the window closes, and a failed commit keeps it open.
    return SgAuto->commitRow();
}

} // namespace brivol::masterdata

/*
 * Builds a dialog with a check box for each column that may be hidden, and passes the choice
 * through one map from column to box. The boxes are filled from the settings on opening or from
 * the defaults on request, and nothing is stored until OK runs save().
 */
#include "organizer/windows/columns_dialog.h"

#include "common/text.h"
#include "ui/controls.h"

#include <QGridLayout>

namespace brivol::organizer {

Form8::Form8(ui::Desktop& desktop) : Window(desktop, "Form8") {
    setWindowTitle(withoutAccessKey(text(Text::ColumnsCommand)));
    auto* boxes = new QGridLayout;
    // Columns before CategoryColumn get no box. The names count from 0, which is CategoryColumn's.
    for (int column = CategoryColumn; column < listedColumns; ++column) {
        m_boxes[column] = ui::makeCheckBox(ui::indexedName("ChGim", column - CategoryColumn),
                                           columnName(station().state().Idioma, column));
        const bool isResult = column >= FirstScoreColumn;
        // Score columns go on the right and the others on the left, both starting at row 0.
        boxes->addWidget(m_boxes[column], column - (isResult ? FirstScoreColumn : CategoryColumn),
                         int(isResult));
    }

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ui::makeButton("BtDefecte", text(Text::ByDefaultButton), [this] {
        // This changes the boxes alone, so Cancel still discards it.
        showChoice(defaultColumns());
        findChild<QWidget*>("BtSortir")->setFocus();
    }));
    buttons->addLayout(makeOkCancelRow("BtSortir", "BtCancelar", [this] { save(); }));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ui::makeGroup("FrColumnes", {}, boxes));
    layout->addLayout(buttons);
    showChoice(readShownColumns(station().settings()));
}

void Form8::showChoice(const ShownColumns& shown) {
    for (const auto& [column, box] : m_boxes)
        box->setChecked(shown[column]);
}

void Form8::save() {
    ShownColumns shown;
    for (const auto& [column, box] : m_boxes)
        shown[column] = box->isChecked();
    writeShownColumns(station().settings(), shown);
    accept();
}

} // namespace brivol::organizer

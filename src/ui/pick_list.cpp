/*
 * Turns a combo box into a two-column pick list, fills it and sizes its drop-down.
 * showTwoColumns() comes first: it installs the model whose column count tells fillPickList()
 * which kind of list it has, and the view whose font fitDropDown() measures with.
 */
#include "ui/pick_list.h"

#include "ui/units.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTableView>

namespace brivol::ui {

void showTwoColumns(QComboBox& combo, const std::array<int, 2>& twips) {
    // The model precedes the view, whose header needs both columns to exist before their resize
    // modes are set.
    combo.setModel(new QStandardItemModel(0, 2, &combo));
    auto* view = new QTableView;
    combo.setView(view);
    combo.setModelColumn(0);
    combo.setItemDelegate(new QStyledItemDelegate(&combo));
    view->horizontalHeader()->hide();
    view->verticalHeader()->hide();
    view->setShowGrid(false);
    view->setWordWrap(false);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 4);
    // The names take what the drop-down has beyond the abbreviations.
    view->horizontalHeader()->setMinimumSectionSize(1);
    view->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    view->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Fixed);
    view->setColumnWidth(1, pixelsFromTwips(twips[1]));
}

void fitDropDown(QComboBox& combo, const std::array<int, 2>& twips, const std::vector<QStringList>& rows) {
    QAbstractItemView* view = combo.view();
    int names = pixelsFromTwips(twips[0]);
    // With a first width of 100 pixels, a name of 130 makes it 142, while one of 80 changes
    // nothing.
    for (const QStringList& row : rows)
        names = std::max(names, view->fontMetrics().horizontalAdvance(row.value(0)) + 12);
    // The drop-down takes the width of its box, which its least width overrides.
    view->window()->setMinimumWidth(names + pixelsFromTwips(twips[1]) +
                                    view->verticalScrollBar()->sizeHint().width() + 2 * view->frameWidth());
}

void fillPickList(QComboBox& combo, const std::vector<QStringList>& rows) {
    auto* model = qobject_cast<QStandardItemModel*>(combo.model());
    // A plain combo box has a QStandardItemModel too, but with one column.
    const bool twoColumns = model && model->columnCount() > 1;
    for (const QStringList& row : rows) {
        if (!twoColumns) {
            combo.addItem(row.value(0));
            continue;
        }
        // A row without a second string gets an empty abbreviation.
        auto* abbreviation = new QStandardItem(row.value(1));
        abbreviation->setForeground(QColor(128, 128, 128));
        abbreviation->setBackground(Qt::white);
        model->appendRow({new QStandardItem(row.value(0)), abbreviation});
    }
}

void showStart(QComboBox& combo) {
    // The box must be editable: lineEdit() is null otherwise.
    combo.lineEdit()->setCursorPosition(0);
}

} // namespace brivol::ui

/*
 * Turns the findings of a check into lines of text in the station's language and lays them out in
 * three lists above a Close button. Nothing is changed here: the constructor does all the work,
 * and the button accepts the window.
 */
#include "entries/windows/passage/check_window.h"

#include "common/text.h"
#include "ui/controls.h"

#include <QListWidget>

namespace brivol::entries {

Form6::Form6(ui::Desktop& desktop, const OrderFindings& findings) : Window(desktop, "Form6") {
    setWindowTitle(text(Text::Control) + u' ' + withoutAccessKey(text(Text::PassageOrderCommand)));
    resize(860, 520);

    auto* layout = new QVBoxLayout(this);
    const auto addList = [layout](const QString& name, const QStringList& lines) {
        auto* list = new QListWidget;
        list->setObjectName(name);
        list->setUniformItemSizes(true);
        list->addItems(lines);
        layout->addWidget(list);
        return list;
    };
    const OrderReport report = reportOf(findings, station().state().Idioma);
    QListWidget* missing = addList("List1", report.missing);
    // The first two lists start with their first line current; on an empty list the call has no
    // effect.
    missing->setCurrentRow(0);
    addList("List2", report.incomplete)->setCurrentRow(0);

    // The duplicated entries are for reading and take neither selection nor focus, so a press on
    // them passes the focus to the first list.
    QListWidget* duplicated = addList("List3", report.duplicated);
    duplicated->setSelectionMode(QAbstractItemView::NoSelection);
    duplicated->setFocusPolicy(Qt::NoFocus);
    QPalette colours = duplicated->palette();
    colours.setColor(QPalette::Text, Qt::darkRed);
    duplicated->setPalette(colours);
    connect(duplicated, &QListWidget::pressed, missing, qOverload<>(&QWidget::setFocus));

    QPushButton* BtSortir = ui::makeButton("BtSortir", text(Text::CloseButton), [this] { accept(); });
    setEnterButton(BtSortir);
    layout->addLayout(ui::makeButtonRow({BtSortir}));
}

} // namespace brivol::entries

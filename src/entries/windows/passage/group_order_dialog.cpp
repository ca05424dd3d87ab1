/*
 * Puts groups in order by moving them between two lists: the left one holds those not yet chosen,
 * the right one those chosen, in drawing order. Buttons and double-clicks share moveItems(), which
 * appends to the other list, so the order of moving is the order drawn. The lists are the only
 * store of the choice, and chosen() reads it from the right one.
 */
#include "entries/windows/passage/group_order_dialog.h"

#include "common/text.h"
#include "entries/passage/wording.h"
#include "ui/controls.h"
#include "ui/icons.h"
#include "ui/keys.h"

#include <QGridLayout>
#include <QListWidget>

namespace brivol::entries {
namespace {

/// A list in which a click or Enter turns an item's selection.
class PickList : public QListWidget {
public:
    explicit PickList(const QString& name) {
        setObjectName(name);
        setSelectionMode(MultiSelection);
    }

protected:
    // Enter is not handed to the base class and its event stays accepted, so it does not go on to
    // the window. Without a current item it does nothing.
    void keyPressEvent(QKeyEvent* event) override {
        if (!ui::isEnter(*event))
            QListWidget::keyPressEvent(event);
        else if (QListWidgetItem* item = currentItem())
            item->setSelected(!item->isSelected());
    }
};

/// Appends the selected items of `from`, and its current one, to `to`.
void moveItems(QListWidget& from, QListWidget& to) {
    // Selecting the current item first lets a button or double-click move it even when its own
    // selection is off.
    if (QListWidgetItem* current = from.currentItem())
        current->setSelected(true);
    QList<QListWidgetItem*> items = from.selectedItems();
    // selectedItems() promises no order, so the items are sorted by row before any is removed. If
    // rows 4 and 1 are selected, row 1 is appended first.
    std::ranges::sort(items, {}, [&](const QListWidgetItem* item) { return from.row(item); });
    for (const QListWidgetItem* item : std::as_const(items)) {
        to.addItem(item->text());
        // Deleting an item also takes it out of its list; only its text goes across.
        delete item;
    }
    from.clearSelection();
    from.setFocus();
}

QPushButton* makeMoveButton(const QString& name, const QString& picture, QListWidget* from, QListWidget* to) {
    const auto move = [from, to] { moveItems(*from, *to); };
    // A double-click in the source list does the same as the button. `to` is the context of the
    // connection, which ends when that list is destroyed.
    QObject::connect(from, &QListWidget::doubleClicked, to, move);
    QPushButton* button = ui::makeButton(name, {}, move);
    button->setIcon(ui::icon(picture));
    return button;
}

} // namespace

Form28::Form28(ui::Desktop& desktop, Grouping grouping, const QStringList& values)
    : Window(desktop, "Form28"), m_grouping(grouping), m_LsImLlistat(new PickList("LsImLlistat")),
      m_LsImSeleccio(new PickList("LsImSeleccio")) {
    setWindowTitle(text(Text::SelectOrder));
    m_LsImLlistat->addItems(values);
    // NoUpdate places the cursor on the first value without selecting it.
    m_LsImLlistat->setCurrentRow(0, QItemSelectionModel::NoUpdate);

    const GroupingNames& names = groupingNames(grouping);
    const QString of =
        grouping == Grouping::Club ? ofBeforeVowel(station().state().Idioma) : text(Text::Of) + u' ';
    const QString available = u'&' + text(Text::Listing) + u' ' + of + text(names.plural).toLower();
    const QString selected =
        text(names.plural) + " &" +
        text(names.feminine ? Text::SelectedFeminineSuffix : Text::SelectedMasculineSuffix);

    auto* arrows = new QVBoxLayout;
    arrows->addStretch();
    arrows->addWidget(makeMoveButton("BtDeLlistat", "go-next", m_LsImLlistat, m_LsImSeleccio));
    arrows->addWidget(makeMoveButton("BtDeSeleccio", "go-previous", m_LsImSeleccio, m_LsImLlistat));
    arrows->addStretch();

    auto* layout = new QGridLayout(this);
    layout->addWidget(ui::makeLabel("LbLlistat", available, m_LsImLlistat), 0, 0);
    layout->addWidget(m_LsImLlistat, 1, 0);
    layout->addLayout(arrows, 1, 1);
    layout->addWidget(ui::makeLabel("LbSeleccio", selected, m_LsImSeleccio), 0, 2);
    layout->addWidget(m_LsImSeleccio, 1, 2);
    layout->addLayout(
        ui::makeButtonRow({ui::makeButton("BtImSortir", text(Text::OkButton), [this] { accept(); })}), 2, 0,
        1, 3);
    resize(600, 420);
}

QStringList Form28::chosen() const {
    QStringList values;
    for (int row = 0; row < m_LsImSeleccio->count(); ++row)
        values << m_LsImSeleccio->item(row)->text();
    return values;
}

// Asks only when groups are left over, since those will not be drawn. Yes means going back to
// them: the window stays open with the focus on the left list. Any other answer lets it close.
bool Form28::mayClose() {
    const int leftOut = m_LsImLlistat->count();
    if (leftOut == 0 ||
        station().prompts().show({text(Text::DrawControlTitle),
                                  leftOutQuestion(station().state().Idioma, m_grouping, leftOut),
                                  Severity::Question, Buttons::YesNo}) != Answer::Yes)
        return true;
    m_LsImLlistat->setFocus();
    return false;
}

} // namespace brivol::entries

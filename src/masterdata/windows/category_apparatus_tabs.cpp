/*
 * Builds the two tabs and converts between their controls and a `CategoryApparatus`. Both page
 * builders fill `m_rows`, one entry per apparatus, and both must have run before
 * `showCompositions`, `value` or `setValue` reads it. An edit by the user goes through `onEdit`,
 * which refreshes the gymnast counts and then emits `edited`. The position in a partner list is
 * itself the group code, so the order of its entries is part of the data.
 */
#include "masterdata/windows/category_apparatus_tabs.h"

#include "common/text.h"
#include "ui/controls.h"
#include "ui/icons.h"

#include <QComboBox>
#include <QGridLayout>

namespace brivol::masterdata {
namespace {

constexpr int pictureSize = 28;
constexpr int countWidth = 14;

// The enumeration counts from 1, while grid rows and the indexes in control names count from 0.
int rowOf(Apparatus apparatus) {
    return int(apparatus) - 1;
}

QString controlName(const QString& name, Apparatus apparatus) {
    return ui::indexedName(name, rowOf(apparatus));
}

QLabel* makePicture(const QString& name, Apparatus apparatus) {
    QLabel* picture = ui::makeLabel(controlName(name, apparatus));
    picture->setPixmap(ui::apparatusIcon(apparatus).pixmap(pictureSize));
    return picture;
}

QLabel* makeCount(const QString& name, Apparatus apparatus) {
    QLabel* count = ui::makeLabel(controlName(name, apparatus));
    QFont font = count->font();
    font.setBold(true);
    count->setFont(font);
    count->setFixedWidth(countWidth);
    return count;
}

/// The index of an entry is the group code that it stands for.
QComboBox* makePartnerList(Apparatus apparatus, Language language) {
    auto* list = new QComboBox;
    list->setObjectName(controlName("CbDesApa", apparatus));
    list->addItem(text(language, Text::NonePlaceholder));
    // Entry 0, the placeholder, stands for no second apparatus. `count()` is both the index of the
    // next entry and the code to look up, so the loop asks for 1, 2 and so on until a code has no
    // partner. Sorting the list or leaving out an entry would shift the codes.
    while (const std::optional<Apparatus> partner = secondApparatus(apparatus, list->count()))
        list->addItem(text(language, namesOf(*partner).name).toUpper());
    return list;
}

} // namespace

CategoryApparatusTabs::CategoryApparatusTabs(const QString& name, Language language) {
    setObjectName(name);
    addTab(makeIndividualsPage(language), text(language, Text::Individual));
    addTab(makeGroupsPage(language), text(language, Text::Ensembles));
    showCompositions();
}

QWidget* CategoryApparatusTabs::makeIndividualsPage(Language language) {
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    for (const Apparatus apparatus : allApparatus) {
        m_rows[apparatus].ChApaI = ui::makeCheckBox(
            controlName("ChApaI", apparatus), text(language, namesOf(apparatus).name), [this] { onEdit(); });
        // Adding a control to the grid makes the page its parent, so the pointers in `m_rows` do
        // not own anything.
        grid->addWidget(m_rows[apparatus].ChApaI, rowOf(apparatus), 0);
        grid->addWidget(makePicture("ImApaConI", apparatus), rowOf(apparatus), 1);
    }
    grid->setColumnStretch(1, 1);
    return page;
}

QWidget* CategoryApparatusTabs::makeGroupsPage(Language language) {
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    for (const Apparatus apparatus : allApparatus) {
        Controls& row = m_rows[apparatus];
        row.ChApa = ui::makeCheckBox(controlName("ChApa", apparatus), text(language, namesOf(apparatus).name),
                                     [this] { onEdit(); });
        row.LbApaCon = makeCount("LbApaCon", apparatus);
        row.LbDesApaCon = makeCount("LbDesApaCon", apparatus);
        row.CbDesApa = makePartnerList(apparatus, language);
        // `activated` is sent only for a choice made by the user, so the `setCurrentIndex` in
        // `setValue` is not taken for an edit.
        connect(row.CbDesApa, &QComboBox::activated, this, &CategoryApparatusTabs::onEdit);

        int column = 0;
        for (QWidget* control : std::initializer_list<QWidget*>{
                 row.ChApa, row.LbApaCon, makePicture("ImApaCon", apparatus), row.LbDesApaCon, row.CbDesApa})
            grid->addWidget(control, rowOf(apparatus), column++);
    }
    grid->setColumnStretch(grid->columnCount() - 1, 1);
    return page;
}

CategoryApparatus CategoryApparatusTabs::value() const {
    CategoryApparatus category;
    for (const Apparatus apparatus : allApparatus) {
        const Controls& row = m_rows[apparatus];
        category.individuals[apparatus] = row.ChApaI->isChecked();
        // An unticked apparatus leaves its group code without a value, which differs from code 0:
        // ticked, with no second apparatus.
        if (row.ChApa->isChecked())
            category.groups[apparatus] = row.CbDesApa->currentIndex();
    }
    return category;
}

void CategoryApparatusTabs::setValue(const CategoryApparatus& category) {
    for (const Apparatus apparatus : allApparatus) {
        const Controls& row = m_rows[apparatus];
        const int code = category.groups[apparatus].value_or(0);
        row.ChApaI->setChecked(category.individuals[apparatus]);
        row.ChApa->setChecked(category.groups[apparatus].has_value());
        // A code without a partner selects entry 0 but keeps its tick, so a following `value()`
        // returns 0 in place of that code.
        row.CbDesApa->setCurrentIndex(secondApparatus(apparatus, code) ? code : 0);
    }
    showCompositions();
}

// Shows how the five gymnasts of a group divide: 3 and 2 with a second apparatus, 5 without one,
// and blanks when the apparatus is not ticked. Unticking disables the partner list but keeps its
// selection, which returns with the tick.
void CategoryApparatusTabs::showCompositions() {
    for (const Controls& row : m_rows) {
        const bool performed = row.ChApa->isChecked();
        const bool mixed = performed && row.CbDesApa->currentIndex() > 0;
        row.CbDesApa->setEnabled(performed);
        row.LbApaCon->setText(mixed ? "3" : performed ? "5" : "");
        row.LbDesApaCon->setText(mixed ? "2" : "");
    }
}

void CategoryApparatusTabs::onEdit() {
    showCompositions();
    emit edited();
}

} // namespace brivol::masterdata

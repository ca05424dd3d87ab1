/*
 * Shows the apparatus of one category at a time and stores each edit as it is made. Loading or
 * choosing a category reads its value into m_stored, and an edit is written together with
 * m_stored, which therefore has to keep the last value read or written for the category shown.
 */
#include "classification/windows/apparatus_page.h"

#include "classification/options.h"
#include "common/text.h"
#include "ui/controls.h"

#include <QComboBox>

namespace brivol::classification {

ApparatusPage::ApparatusPage(ui::Desktop& desktop)
    : OptionPage(desktop), m_categories(makeList("CbCatCon")),
      m_apparatus(new masterdata::CategoryApparatusTabs("TbApa", station().state().Idioma)) {
    setObjectName("FrCon");
    auto* grid = new QGridLayout(this);
    grid->addWidget(ui::makeLabel("LbApa", text(Text::Category) + " :", m_categories), 0, 0);
    grid->addWidget(m_categories, 0, 1);
    grid->addWidget(m_apparatus, 1, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    connect(m_categories, &QComboBox::activated, this, &ApparatusPage::showCategory);
    connect(m_apparatus, &masterdata::CategoryApparatusTabs::edited, this, &ApparatusPage::store);
}

void ApparatusPage::load(const QStringList& categories) {
    m_categories->clear();
    m_categories->addItems(categories);
    showCategory();
}

void ApparatusPage::showCategory() {
    // Emptied first, so an empty list or a failed read shows a default value in a disabled editor,
    // not the previous category's.
    m_stored = {};
    m_apparatus->setEnabled(m_categories->count() > 0 && station().attempt([this] {
        m_stored =
            openCategoryApparatus(station().competition(), station().general(), m_categories->currentText());
    }));
    m_apparatus->setValue(m_stored);
}

// A failed write puts m_stored back on screen, so the tabs show what was last read or stored.
void ApparatusPage::store() {
    const CategoryApparatus shown = m_apparatus->value();
    if (station().attempt([&] {
            storeCategoryApparatus(station().competition(), m_categories->currentText(), m_stored, shown);
        }))
        m_stored = shown;
    else
        m_apparatus->setValue(m_stored);
}

} // namespace brivol::classification

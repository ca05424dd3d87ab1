/*
 * Edits the ranking rules and the quotas for the finals. load() puts a RankingRules into the
 * controls and rules() builds one back from them, so the page keeps no copy of its own. The lists
 * of quotas are tied to quotaFields by index, as are their cells in the grid and the values in
 * finals.quotas. The changed signal follows the user's actions and not load().
 */
#include "classification/windows/rules_page.h"

#include "common/text.h"
#include "ui/controls.h"

#include <QComboBox>

namespace brivol::classification {

RulesPage::RulesPage(ui::Desktop& desktop)
    : OptionPage(desktop),
      m_perCategory(ui::makeCheckBox("ChCate", text(Text::Classification) + ' ' + text(Text::For) + ' ' +
                                                   text(Text::Category) + '\n' +
                                                   text(Text::RankByCategoryOption))),
      m_tieBreak(ui::makeCheckBox("ChDesempat",
                                  text(Text::TieBreakRules) + " (" + text(Text::TechnicalRegulations) + ')')),
      m_finals(ui::makeCheckBox("ChQ", text(Text::QualifyForFinals))),
      m_perClub(ui::makeOption("OpFed(0)", text(Text::Team))),
      m_perFederation(ui::makeOption("OpFed(1)", text(Text::Federation))) {
    QWidget* quotas = makeQuotaGrid();
    // m_finals starts unchecked, and toggled comes just when that changes, so the starting state
    // has to be set by hand.
    quotas->setEnabled(false);
    connect(m_finals, &QCheckBox::toggled, quotas, &QWidget::setEnabled);

    auto* column = new QVBoxLayout;
    for (QWidget* control : std::initializer_list<QWidget*>{m_perCategory, m_tieBreak, m_finals, quotas})
        column->addWidget(control);
    column->addStretch();
    frame("FrClas", text(Text::ClassificationOptionsCommand), column);
    // Comes after frame(), which makes the controls descendants of the page for findChildren() to
    // find. clicked, unlike toggled, does not answer to setChecked() in load().
    for (QAbstractButton* button : findChildren<QAbstractButton*>())
        connect(button, &QAbstractButton::clicked, this, &OptionPage::changed);
}

QWidget* RulesPage::makeQuotaGrid() {
    auto* quotas = new QWidget;
    auto* grid = new QGridLayout(quotas);
    grid->setContentsMargins(20, 0, 0, 0);
    const auto addLabel = [&](int index, const QString& caption, int row, int column) {
        grid->addWidget(ui::makeLabel(ui::indexedName("LbClas", index), caption), row, column);
    };
    addLabel(4, text(Text::Qualify), 0, 1);
    addLabel(5, text(Text::MaximumNumber), 0, 2);
    addLabel(6, text(Text::Reserve), 0, 3);
    addLabel(1, "CII - " + text(Text::Individual) + " :", 1, 0);
    addLabel(2, "CIII - " + text(Text::Apparatuses) + " :", 2, 0);
    addLabel(3, "CIV - " + text(Text::Team) + " :", 3, 0);
    addLabel(7, text(Text::Ensembles), 4, 0);
    addLabel(0, text(Text::MaximumNumber) + ' ' + text(Text::For) + " :", 5, 0);

    // Each point is a column and then a row, in the order of quotaFields: {2, 1} puts the second
    // list in column 2 of row 1, and {1, 4} the last one in column 1 of row 4.
    constexpr std::array<QPoint, quotaFields.size()> cells{
        {{1, 1}, {2, 1}, {3, 1}, {1, 2}, {2, 2}, {3, 2}, {1, 3}, {1, 4}}};
    for (std::size_t index = 0; index < quotaFields.size(); ++index) {
        QComboBox* list = m_quotas[index] = makeList(quotaFields[index].name);
        // Both bounds are included, so 0 to 3 would give four entries.
        for (int number = quotaFields[index].lowest; number <= quotaFields[index].highest; ++number)
            list->addItem(QString::number(number));
        // activated comes from a choice by the user, not from setCurrentText() in load().
        connect(list, &QComboBox::activated, this, &OptionPage::changed);
        grid->addWidget(list, cells[index].y(), cells[index].x());
    }
    // As radio buttons with the same parent these two exclude each other, so load() need only
    // check one of them.
    grid->addWidget(m_perClub, 5, 1);
    grid->addWidget(m_perFederation, 5, 2, 1, 2);
    return quotas;
}

void RulesPage::load(const RankingRules& rules) {
    m_perCategory->setChecked(rules.RanquinCat);
    m_tieBreak->setChecked(rules.Desempat);
    m_finals->setChecked(rules.finals.Qualificacio);
    // Picks the entry by its text. A list that is not editable keeps its current entry when no
    // text matches.
    for (std::size_t index = 0; index < quotaFields.size(); ++index)
        m_quotas[index]->setCurrentText(QString::number(rules.finals.quotas[index]));
    (rules.finals.QAgrupar ? m_perClub : m_perFederation)->setChecked(true);
}

RankingRules RulesPage::rules() const {
    // The quotas and the grouping are read even while the finals are switched off, so disabling
    // the grid does not lose them.
    FinalsOptions finals{m_finals->isChecked(), {}, m_perClub->isChecked()};
    std::ranges::transform(m_quotas, finals.quotas.begin(),
                           [](const QComboBox* list) { return list->currentText().toInt(); });
    return {m_perCategory->isChecked(), m_tieBreak->isChecked(), finals};
}

} // namespace brivol::classification

#pragma once

#include "classification/options.h"
#include "classification/windows/option_page.h"

class QCheckBox;
class QRadioButton;

namespace brivol::classification {

/// The ranking per category, the tie-break and the quotas of the finals.
class RulesPage : public OptionPage {
    Q_OBJECT

public:
    explicit RulesPage(ui::Desktop& desktop);

    void load(const RankingRules& rules);
    RankingRules rules() const;

private:
    QWidget* makeQuotaGrid();

    QCheckBox* m_perCategory;
    QCheckBox* m_tieBreak;
    QCheckBox* m_finals;
    std::array<QComboBox*, quotaFields.size()> m_quotas{};
    QRadioButton* m_perClub;
    QRadioButton* m_perFederation;
};

} // namespace brivol::classification

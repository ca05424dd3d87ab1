#pragma once

#include "classification/windows/option_page.h"

class QButtonGroup;
class QPushButton;

namespace brivol::classification {

/// The contest. The modified contest and the one per category are only ever shown as no choice at all.
class ContestPage : public OptionPage {
    Q_OBJECT

public:
    explicit ContestPage(ui::Desktop& desktop);

    void load(int Concurs, bool hasCategories);
    /// Takes what it holds now as applied.
    void markApplied();

    int contest() const { return m_chosen; }
    /// `ModificacioMultiConcurs`: some category's contest has been changed.
    bool hasChangedCategories() const { return m_changedCategories; }

signals:
    /// The contests per category that were in force have been changed in the file, past cancelling.
    void committed();

private:
    void choose(int contest);
    void display();
    void editCategories();

    QStringList m_names;
    QButtonGroup* m_options; ///< The ids are the contests' numbers.
    QPushButton* m_perCategory;
    int m_applied = 0;
    int m_chosen = 0;
    bool m_changedCategories = false;
};

} // namespace brivol::classification

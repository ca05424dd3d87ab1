#pragma once

#include "masterdata/substitution.h"
#include "ui/window.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace brivol::masterdata {

/// Replaces one value of a field by another in every row of a master list, whatever the list's selection.
/// `entries` are the texts of the list's fields, in the order of substitutedFields(). It is modal:
/// `CateSubs(desktop, list, caption, entries).exec()`; then `hasSubstituted()` tells whether rows changed.
class CateSubs : public ui::Window {
    Q_OBJECT

public:
    CateSubs(ui::Desktop& desktop, SubstitutedList list, const QString& caption, QStringList entries);

    bool hasSubstituted() const { return m_substituted; }

protected:
    void activated() override;

private:
    void chooseField();
    void substitute();
    const SubstitutedField& field() const;

    SubstitutedList m_list;
    std::vector<SubstitutedField> m_fields;
    bool m_substituted = false;
    QComboBox* CbCamp;
    QComboBox* CbCate1;
    QComboBox* CbCate2;
    QLineEdit* TxOriginal;
    QLineEdit* TxCanvi;
    QLabel* Lb1;
    QLabel* Lb2;
    QPushButton* BtSortir;
};

} // namespace brivol::masterdata

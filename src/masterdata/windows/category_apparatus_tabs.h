#pragma once

#include "data/category_apparatus.h"

#include <QTabWidget>

class QCheckBox;
class QComboBox;
class QLabel;

namespace brivol::masterdata {

/// The apparatus of one category, on a tab for individuals and one for groups. It stores nothing.
class CategoryApparatusTabs : public QTabWidget {
    Q_OBJECT

public:
    static constexpr int individualsTab = 0;
    static constexpr int groupsTab = 1;

    /// Starts with nothing ticked.
    CategoryApparatusTabs(const QString& name, Language language);

    CategoryApparatus value() const;
    /// A group code that means nothing shows as five gymnasts with the apparatus.
    void setValue(const CategoryApparatus& category);

signals:
    /// The user has changed a tick or a second apparatus.
    void edited();

private:
    struct Controls {
        QCheckBox* ChApaI = nullptr;
        QCheckBox* ChApa = nullptr;
        QLabel* LbApaCon = nullptr;
        QLabel* LbDesApaCon = nullptr;
        QComboBox* CbDesApa = nullptr;
    };

    QWidget* makeIndividualsPage(Language language);
    QWidget* makeGroupsPage(Language language);
    void showCompositions();
    void onEdit();

    PerApparatus<Controls> m_rows;
};

} // namespace brivol::masterdata

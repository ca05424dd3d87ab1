#pragma once

#include "classification/windows/option_page.h"
#include "masterdata/windows/category_apparatus_tabs.h"

namespace brivol::classification {

/// The apparatus of each category. Every change is stored at once, so it has nothing to apply.
class ApparatusPage : public OptionPage {
    Q_OBJECT

public:
    explicit ApparatusPage(ui::Desktop& desktop);

    /// Shows the first of `categories`.
    void load(const QStringList& categories);

private:
    void showCategory();
    void store();

    QComboBox* m_categories;
    masterdata::CategoryApparatusTabs* m_apparatus;
    CategoryApparatus m_stored;
};

} // namespace brivol::classification

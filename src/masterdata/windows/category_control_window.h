#pragma once

#include "masterdata/category_control.h"
#include "ui/grid/grid.h"
#include "ui/window.h"

class QRadioButton;

namespace brivol::masterdata {

/// The age rules of this discipline's categories, edited in the grid, and the control that applies them to
/// the gymnasts of the general database. Opening gives each category its rule and drops those of categories
/// that have gone. It is modal: `CateAuto(desktop).exec()`; then `hasControlled()` tells whether the gymnasts
/// may have changed.
class CateAuto : public ui::Window {
    Q_OBJECT

public:
    explicit CateAuto(ui::Desktop& desktop);

    ui::Grid& grid() const { return *SgAuto; }
    /// The field under control, as the options choose it.
    ControlledField Categ() const { return m_Categ; }
    /// Whether gymnasts may have changed: the control has run, or missing data have been completed.
    bool hasControlled() const { return m_controlled; }

protected:
    void activated() override;
    bool mayClose() override;

private:
    void reload();
    bool storeRow(ui::RowChange& change);
    void control();
    void clean();

    ControlledField m_Categ = ControlledField::Categoria;
    bool m_controlled = false;
    bool m_cleaning = false; ///< The clean button is at work: rows are stored without questions.
    RowKey m_emptied = 0;    ///< The rule that the row check has just written empty.
    QStringList m_categories;
    ui::Grid* SgAuto;
};

} // namespace brivol::masterdata

#pragma once

#include "masterdata/category_control.h"
#include "ui/grid/grid.h"
#include "ui/window.h"

namespace brivol::masterdata {

/// The gymnasts that the category control found, to complete or correct in place: the category under control
/// and the birth date. With no misfits it lists those whose category or birth date is missing ("Complete
/// Data"); otherwise the misfits ("Correct Data"). Each edited row is stored when it is left or the window
/// closes. It is modal: `CateControl(desktop, field, misfits).exec()`.
class CateControl : public ui::Window {
    Q_OBJECT

public:
    CateControl(ui::Desktop& desktop, ControlledField field, std::vector<RowKey> misfits);

    ui::Grid& grid() const { return *SgAuto; }

protected:
    void activated() override;
    bool mayClose() override;

private:
    int categoryColumn() const { return m_field == ControlledField::Categoria ? 2 : 3; }

    ControlledField m_field;
    ui::Grid* SgAuto;
};

/// The categories that a category cell offers, for the grids of the age rules and of the sheet.
ui::GridChoices categoryChoices(const QStringList& categories, const QString& caption);
/// The look of the cells that are shown and never typed into.
ui::CellStyle readOnlyStyle();

} // namespace brivol::masterdata

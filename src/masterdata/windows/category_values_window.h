#pragma once

#include "ui/grid/grid.h"
#include "ui/window.h"

namespace brivol::masterdata {

/// The filter of a reference D-score cell, here and in the category list.
QChar dScoreFilter(QChar typed, const QString& text);

/// This discipline's categories with their reference D score per apparatus, typed in the grid and stored
/// row by row. It is modal: `OpConCate(desktop, caption).exec()`, titled as the button that opens it.
class OpConCate : public ui::Window {
    Q_OBJECT

public:
    OpConCate(ui::Desktop& desktop, const QString& caption);

    ui::Grid& grid() const { return *SgAuto; }

protected:
    void activated() override;
    bool mayClose() override;

private:
    ui::Grid* SgAuto;
};

} // namespace brivol::masterdata

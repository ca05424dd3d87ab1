#pragma once

#include "ui/grid/grid.h"
#include "ui/window.h"

namespace brivol::masterdata {

/// The name format of the competition names, item after item, chosen from a list and never typed. Every
/// change is written at once. It is modal: `InscriureOpcions(desktop).exec()`.
class InscriureOpcions : public ui::Window {
    Q_OBJECT

public:
    explicit InscriureOpcions(ui::Desktop& desktop);

    ui::Grid& grid() const { return *SgFormat; }

protected:
    void activated() override;
    bool mayClose() override { return SgFormat->commitRow(); }

private:
    void reload();
    bool storeRow(ui::RowChange& change);
    void remove();
    void clear();

    ui::Grid* SgFormat;
};

} // namespace brivol::masterdata

#pragma once

#include "entries/passage/schedule.h"
#include "ui/window.h"

namespace brivol::ui {
class Grid;
}

namespace brivol::entries {

/// The start time and the minutes per exercise of each subdivision. A row is stored when it is left.
class Horari : public ui::Window {
    Q_OBJECT

public:
    Horari(ui::Desktop& desktop, const Schedule& schedule);

protected:
    void activated() override;
    bool mayClose() override;

private:
    void setUpGrid(bool NoSubDivisio);

    ui::Grid* m_SgAuto;
};

} // namespace brivol::entries

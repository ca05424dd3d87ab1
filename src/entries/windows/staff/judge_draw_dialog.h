#pragma once

#include "entries/staff/judge_draw.h"
#include "ui/controls.h"
#include "ui/window.h"

namespace brivol::entries {

/// Shows how the apparatus are staffed, and draws the judges' seats. Accepted once they have been drawn.
class Form24 : public ui::Window {
public:
    explicit Form24(ui::Desktop& desktop);

private:
    QLayout* makeSummary() const;
    QLayout* makeBlock(Apparatus apparatus) const;
    void checkExperts(bool explain);
    void draw();

    Staffing m_staffing;
    QCheckBox* m_ChExe;
    QCheckBox* m_ChCtc;
    QCheckBox* m_ChTotes;
    QPushButton* m_BtSortir;
};

} // namespace brivol::entries

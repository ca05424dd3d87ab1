#pragma once

#include "ui/grid/grid.h"
#include "ui/tool_bar.h"
#include "ui/window.h"

namespace brivol::lists {

/// The teams of one club, with at most one default team, which the enrolment offers first. Every change is
/// written at once. It is modal: `FitxesEquips(desktop, code, name).exec()`.
class FitxesEquips : public ui::Window {
    Q_OBJECT

public:
    FitxesEquips(ui::Desktop& desktop, qint64 code, const QString& Club);

    ui::Grid& grid() const { return *SgGrup; }
    /// Makes the current team the default one, after a question, or not the default.
    void Predefinit();

protected:
    bool mayClose() override { return SgGrup->commitRow(); }

private:
    void reload();
    bool storeRow(ui::RowChange& change);
    bool deleteRows(std::vector<ui::GridRow>& rows);
    void add();
    void remove();

    qint64 m_code;
    ui::ToolBar* TbGrup;
    ui::Grid* SgGrup;
};

} // namespace brivol::lists

#pragma once

#include "entries/windows/staff/list_window.h"

namespace brivol::entries {

/// The coaches of the competition. A code typed for the name fills the row from the general database.
class Entrena : public ListWindow {
public:
    explicit Entrena(ui::Desktop& desktop);

private:
    Rows readRows() override;
    bool onKey(const QKeyEvent& key);
    void fillFromCode(int code);
};

} // namespace brivol::entries

#pragma once

#include "entries/windows/staff/list_window.h"

namespace brivol::entries {

/// The names of the groups into which the user can sort the entries.
class Form12 : public ListWindow {
public:
    explicit Form12(ui::Desktop& desktop);

private:
    Rows readRows() override;
};

} // namespace brivol::entries

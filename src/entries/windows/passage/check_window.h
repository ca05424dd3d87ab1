#pragma once

#include "entries/passage/order_check.h"
#include "ui/window.h"

namespace brivol::entries {

/// Shows what the check of the order of passage has found and repaired.
class Form6 : public ui::Window {
    Q_OBJECT

public:
    Form6(ui::Desktop& desktop, const OrderFindings& findings);
};

} // namespace brivol::entries

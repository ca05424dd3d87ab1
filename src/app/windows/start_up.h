#pragma once

#include "ui/desktop.h"

namespace brivol::app {

/// What comes before the main window: the language, which the user chooses at a first start, and the stores,
/// generated where missing and upgraded. A step that fails is reported, and the next one runs.
void startUp(ui::Desktop& desktop);

} // namespace brivol::app

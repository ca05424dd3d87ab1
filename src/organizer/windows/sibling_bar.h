#pragma once

#include "common/language.h"
#include "ui/tool_bar.h"

namespace brivol::organizer {

/// `TbGO`: a button for each program of another discipline, which brings it to the front.
class SiblingBar : public ui::ToolBar {
public:
    explicit SiblingBar(Language language);

    /// Enables the buttons of the programs that are running.
    void findPrograms();
};

} // namespace brivol::organizer

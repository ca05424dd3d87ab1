#pragma once

#include "data/workstation.h"
#include "scoring/windows/desk_strip.h"

namespace brivol::ui {
class ToolBar;
}

namespace brivol::scoring {

/// The buttons of `TbAceptar`, by their positions.
enum class DeskButton {
    FirstGymnast = 1,
    PreviousGymnast = 3,
    PreviousApparatus = 5,
    Accept = 7,
    NextApparatus = 9,
    NextGymnast = 11,
    LastGymnast = 13,
};

/// `PnNavegar`: the buttons that accept a score and move through the order of passage.
class NavigationBar : public DeskStrip {
    Q_OBJECT

public:
    explicit NavigationBar(const Workstation& station);

    /// A desk that steps by itself to the next gymnast offers no step to the previous or the next one.
    void enableButtons(bool hasSheet, bool stepsAutomatically);
    bool offers(DeskButton button) const;

signals:
    /// The box being typed in has not been validated yet.
    void pressed(DeskButton button);

private:
    ui::ToolBar* m_TbAceptar;
};

} // namespace brivol::scoring

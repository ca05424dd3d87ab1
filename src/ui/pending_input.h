#pragma once

class QWidget;

namespace brivol::ui {

/// A widget that holds what the user types until it is validated.
class PendingInput {
public:
    /// Validates what has not been validated yet; false when it is refused.
    virtual bool validatePending() = 0;
    /// Spares what has been typed so far its validation.
    virtual void dropPending() {}

protected:
    ~PendingInput() = default;
};

/// Validates the widget of `window` that has the focus, and those around it; false when one refuses.
/// Buttons, menu actions and tool buttons take no focus when clicked, so the kit's own call this first.
bool validatePendingInput(QWidget& window);

/// Lets the focus leave its widget of `window` without a validation.
void dropPendingInput(QWidget& window);

} // namespace brivol::ui

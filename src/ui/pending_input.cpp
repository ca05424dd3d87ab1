/*
 * Walks from the window's focused widget up through its parents to validate or drop pending input,
 * innermost first.
 */
#include "ui/pending_input.h"

#include <QWidget>

namespace brivol::ui {
namespace {

std::vector<PendingInput*> inputsAroundFocus(const QWidget& window) {
    std::vector<PendingInput*> inputs;
    for (QWidget* widget = window.focusWidget(); widget && widget != &window;
         widget = widget->parentWidget()) {
        if (auto* input = dynamic_cast<PendingInput*>(widget))
            inputs.push_back(input);
    }
    return inputs;
}

} // namespace

bool validatePendingInput(QWidget& window) {
    // Stops at the first refusal; with no such input around the focus, the answer is true.
    return std::ranges::all_of(inputsAroundFocus(window), &PendingInput::validatePending);
}

void dropPendingInput(QWidget& window) {
    std::ranges::for_each(inputsAroundFocus(window), &PendingInput::dropPending);
}

} // namespace brivol::ui

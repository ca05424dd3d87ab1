#pragma once

#include "support/test_computer.h"
#include "support/windows/modal_script.h"
#include "support/windows/user.h"
#include "ui/desktop.h"

namespace brivol::test {

/// The fixture of window tests: a desktop on a computer of its own. Message boxes and file dialogs are
/// answered through `pc.prompts`, and modal windows through `modals`.
class WindowTest : public testing::Test {
protected:
    explicit WindowTest(const ComputerOptions& options = {}) : pc(options) {}
    /// Windows that were closed may still be waiting to delete themselves, and need the desktop for it.
    ~WindowTest() override { processEvents(); }

    TestComputer pc;
    ui::Desktop desktop{pc.station};
    ModalScript modals;
};

} // namespace brivol::test

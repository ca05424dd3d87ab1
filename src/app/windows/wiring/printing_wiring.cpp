/*
 * Serves the print command with a new modal print dialog each time.
 */
#include "app/windows/wiring/wiring.h"
#include "printing/windows/print_dialog.h"

namespace brivol::app {

void wirePrinting(MDIForm1& mainWindow) {
    mainWindow.serve(Command::Print, [&] { printing::Form19(mainWindow.desktop()).exec(); });
}

} // namespace brivol::app

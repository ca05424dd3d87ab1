/*
 * Serves the export command by running a modal export window after TancarFormularis().
 */
#include "app/windows/wiring/wiring.h"
#include "exporting/windows/export_window.h"

namespace brivol::app {

void wireExport(MDIForm1& mainWindow) {
    mainWindow.serve(Command::Export, [&] {
        mainWindow.TancarFormularis();
        // The captions are read at each opening. Actions with these object names must exist, since
        // findChild() otherwise gives null.
        const auto caption = [&](const char* command) {
            return mainWindow.findChild<QAction*>(command)->text();
        };
        exporting::Exportar(mainWindow.desktop(), caption("MnuClassificacioRanquin"),
                            caption("MnuClassificacioClubs"))
            .exec();
    });
}

} // namespace brivol::app

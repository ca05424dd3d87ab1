/*
 * Serves the queries command by running a modal consultation window after TancarFormularis().
 * Saving goes back to the main window, whose answer the saver returns to the consultation window.
 */
#include "app/windows/wiring/wiring.h"
#include "consultations/windows/consultation_window.h"

namespace brivol::app {

void wireConsultations(MDIForm1& mainWindow) {
    mainWindow.serve(Command::Queries, [&] {
        mainWindow.TancarFormularis();
        consultations::Consulta window(mainWindow.desktop());
        window.setSaver(
            [&](const consultations::ConsultationOptions& options, consultations::Listing& listing) {
                return mainWindow.saveConsultation(options, listing);
            });
        window.exec();
    });
}

} // namespace brivol::app

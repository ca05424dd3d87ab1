/*
 * Calls the wiring of each area for the main window; the organizer's own commands are wired when
 * it is created.
 */
#include "app/windows/wiring/wiring.h"

namespace brivol::app {

void wireWindows(MDIForm1& mainWindow) {
    wireSetUp(mainWindow);
    wireOrganizer(mainWindow);
    wirePrinting(mainWindow);
    wireExport(mainWindow);
    wireClassifications(mainWindow);
    wireLists(mainWindow);
    wireConsultations(mainWindow);
}

} // namespace brivol::app

#pragma once

// Each area of the program joins its windows to the main window, and to one another, in a file of this
// folder: it serves its commands (MDIForm1::serve) and listens to the main window's signals.

#include "app/windows/main_window.h"

namespace brivol::organizer {
class Form2;
}

namespace brivol::app {

/// Wires every area. Call it once, before the main window is shown.
void wireWindows(MDIForm1& mainWindow);

/// The new-competition wizard, the preferences and the competition's data.
void wireSetUp(MDIForm1& mainWindow);

/// The organizer, and those of its commands that open a window of this folder.
void wireOrganizer(MDIForm1& mainWindow);

/// The print dialog of the main window.
void wirePrinting(MDIForm1& mainWindow);

/// The export window.
void wireExport(MDIForm1& mainWindow);

/// The general lists, from the main window and from the organizer's checklist.
void wireLists(MDIForm1& mainWindow);
void wireEnrolment(MDIForm1& mainWindow, organizer::Form2& organizer);

/// The consultations window.
void wireConsultations(MDIForm1& mainWindow);

/// The live classifications and their options.
void wireClassifications(MDIForm1& mainWindow);
/// The lines of the organizer's checklist that open the classification options.
void wireOptionTasks(MDIForm1& mainWindow, organizer::Form2& organizer);

} // namespace brivol::app

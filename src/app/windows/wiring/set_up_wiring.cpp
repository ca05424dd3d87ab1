/*
 * Serves the commands for a new competition, the preferences and the competition data with modal
 * dialogs. The first two run TancarFormularis() before they open, the third does not.
 */
#include "app/windows/competition_data_dialog.h"
#include "app/windows/new_competition_wizard.h"
#include "app/windows/preferences_dialog.h"
#include "app/windows/wiring/wiring.h"

namespace brivol::app {
namespace {

void showWizard(MDIForm1& mainWindow) {
    mainWindow.TancarFormularis();
    // The wizard asks the main window through this callback whether a next step can be taken.
    Form5 wizard(mainWindow.desktop(), [&](NextStep step) { return mainWindow.canTake(step); });
    QObject::connect(&wizard, &Form5::created, &mainWindow, &MDIForm1::competitionCreated);
    wizard.exec();
}

void showPreferences(MDIForm1& mainWindow) {
    mainWindow.TancarFormularis();
    Preferencies dialog(mainWindow.desktop(), Preferencies::Mode::Full);
    // Runs while the dialog is still open, so Apply alone already changes the main window's texts.
    QObject::connect(&dialog, &Preferencies::languageChanged, &mainWindow, &MDIForm1::MDIStrings);
    dialog.exec();
}

} // namespace

void wireSetUp(MDIForm1& mainWindow) {
    mainWindow.serve(Command::NewCompetition, [&] { showWizard(mainWindow); });
    mainWindow.serve(Command::Preferences, [&] { showPreferences(mainWindow); });
    mainWindow.serve(Command::CompetitionData, [&] { editCompetitionData(mainWindow.desktop()); });
}

} // namespace brivol::app

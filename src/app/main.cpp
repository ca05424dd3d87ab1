/*
 * Builds the program's long-lived objects, runs start-up, then shows the main window and hands
 * control to the event loop, whose result is the exit code.
 */
#include "app/windows/main_window.h"
#include "app/windows/start_up.h"
#include "app/windows/wiring/wiring.h"
#include "ui/application.h"
#include "ui/dialog_prompts.h"

using namespace brivol;

int main(int argc, char** argv) {
    // Locals are destroyed in reverse order, so each object here goes before the ones it was built
    // from.
    ui::Application application(argc, argv);
    Settings settings;
    ui::DialogPrompts prompts;
    Workstation station({.folder = ProgramFolder::ofUser(),
                         .locale = QLocale::system(),
                         .clock = [] { return QDateTime::currentDateTime(); },
                         .randomSeed = std::random_device()()},
                        settings, prompts);
    ui::Desktop desktop(station);
    prompts.showOver(desktop);
    application.reportTo(desktop);

    app::startUp(desktop);
    app::MDIForm1 mainWindow(desktop);
    app::wireWindows(mainWindow);
    mainWindow.showMaximized();
    return ui::Application::exec();
}

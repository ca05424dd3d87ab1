/*
 * Prepares the installation, lets the user choose a language at a first start, and upgrades the
 * databases unless the password is unknown. The dialog is modal, so the upgrade waits for it.
 */
#include "app/windows/start_up.h"

#include "app/installation.h"
#include "app/windows/preferences_dialog.h"
#include "data/upgrade.h"
#include "ui/application.h"

namespace brivol::app {

void startUp(ui::Desktop& desktop) {
    Workstation& station = desktop.station();
    const Installation installation = prepareInstallation(station, ui::setToolkitLanguage);
    if (installation == Installation::FirstStart)
        Preferencies(desktop, Preferencies::Mode::FirstStart).exec();
    if (installation != Installation::PasswordUnknown)
        ActualitzarVersioBasesDades(station);
}

} // namespace brivol::app

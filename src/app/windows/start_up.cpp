#include "app/windows/start_up.h"

#include "app/installation.h"
#include "app/windows/preferences_dialog.h"
#include "data/upgrade.h"
#include "ui/application.h"

namespace brivol::app {

void startUp(ui::Desktop& desktop) {
    Workstation& station = desktop.station();
    const bool firstStart = prepareInstallation(station);
    ui::setToolkitLanguage(station.state().Idioma);
    if (firstStart)
        Preferencies(desktop, Preferencies::Mode::FirstStart).exec();
    ActualitzarVersioBasesDades(station);
}

} // namespace brivol::app

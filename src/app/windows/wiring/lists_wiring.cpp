#include "app/records.h"
#include "app/windows/own_club_dialog.h"
#include "app/windows/wiring/wiring.h"
#include "lists/windows/lists_window.h"
#include "organizer/windows/organizer_window.h"
#include "printing/windows/print_dialog.h"

namespace brivol::app {

void showGeneralLists(ui::Desktop& desktop) {
    lists::Form7 window(desktop);
    QObject::connect(&window, &lists::Form7::ownClubRequested, &window, [&] {
        std::optional<Row> club;
        if (desktop.station().attempt([&] { club = readOwnClub(desktop.station().general()); }))
            MeuEquip(desktop, club).exec();
    });
    QObject::connect(
        &window, &lists::Form7::printRequested, &window,
        [&](const printing::GeneralListing& listing) { printing::Form19(desktop, listing).exec(); });
    window.exec();
}

void wireLists(MDIForm1& mainWindow) {
    mainWindow.serve(Command::GeneralLists, [&] {
        mainWindow.TancarFormularis();
        showGeneralLists(mainWindow.desktop());
    });
}

void wireEnrolment(MDIForm1& mainWindow, organizer::Form2& organizer) {
    organizer.serve(organizer::Command::Enrolment, [&] { showGeneralLists(mainWindow.desktop()); });
}

} // namespace brivol::app

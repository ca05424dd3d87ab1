#include "app/records.h"
#include "app/windows/own_club_dialog.h"
#include "app/windows/wiring/wiring.h"
#include "lists/windows/lists_window.h"
#include "organizer/windows/organizer_window.h"
#include "printing/windows/print_dialog.h"

namespace brivol::app {

void showGeneralLists(MDIForm1& mainWindow, bool mayOpen) {
    ui::Desktop& desktop = mainWindow.desktop();
    lists::Form7 window(desktop);
    // Under the organizer the open file stays: the organizer works on it.
    window.setFileChooser([&mainWindow, mayOpen] { return mainWindow.chooseEnrolmentTarget(mayOpen); });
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
    // The classification windows stay open, and show the entries enrolled meanwhile when the lists close.
    mainWindow.serve(Command::GeneralLists, [&] {
        showGeneralLists(mainWindow, true);
        mainWindow.RefrescarLlistats = ListRefresh::All;
        mainWindow.ControlRegistresBtnMnuInsert();
    });
}

void wireEnrolment(MDIForm1& mainWindow, organizer::Form2& organizer) {
    organizer.serve(organizer::Command::Enrolment, [&] { showGeneralLists(mainWindow, false); });
}

} // namespace brivol::app

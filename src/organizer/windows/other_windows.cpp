// The commands that open a window of a folder below this one. Those of app/ are served from there.

#include "entries/windows/passage/order_window.h"
#include "importing/windows/import_window.h"
#include "importing/windows/verification_window.h"
#include "organizer/windows/entry_list.h"
#include "organizer/windows/organizer_window.h"
#include "printing/windows/print_dialog.h"
#include "scoring/windows/rotation_chooser.h"

namespace brivol::organizer {
namespace {

printing::OrganizerList listToPrint(const EntryList& list) {
    printing::OrganizerList entries{list.recordCount()};
    for (const int row : list.selectedRows())
        entries.selected.push_back(
            {list.value(row, NameColumn).toText(), list.value(row, LicenceColumn).toText()});
    return entries;
}

} // namespace

void Form2::serveOtherWindows() {
    serve(Command::Passage, [this] {
        entries::Form21 order(desktop());
        if (!order.CarregarOrdrePas())
            return;
        order.exec();
        // The scoreboard's rounds are those of the order as it now is.
        if (m_rounds)
            m_rounds->refill();
    });
    serve(Command::Verify, [this] { verifyResults(); });
    serve(Command::Import, [this] { importGymnasts(); });
    serve(Command::Print, [this] { printing::Form19(desktop(), listToPrint(*m_list)).exec(); });
    serve(Command::PrintClassification, [this] { printing::Form19(desktop()).exec(); });
}

void Form2::verifyResults() {
    for (const Command view : {Command::Register, Command::ClassificationTab}) {
        if (m_commands->isChecked(view))
            toggleView(view);
    }
    // A terminal does not follow the file, and the check starts from what the file holds now.
    if (m_options.Terminal == TerminalRole::Apparatus)
        Workstation::attemptQuietly([&] { m_list->refresh(); });
    importing::VeriRest window(desktop());
    window.exec();
    if (window.verification())
        emit ranked();
}

/// The run renumbers every entry and sets the file's composition, so the list is read again whole.
void Form2::importGymnasts() {
    importing::Importar window(desktop());
    connect(&window, &importing::Importar::entriesImported, this, [this] { m_list->showImported(); });
    window.exec();
}

} // namespace brivol::organizer

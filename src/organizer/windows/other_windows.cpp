// The commands that open a window of a folder below this one. Those of app/ are served from there.

#include "entries/windows/passage/order_window.h"
#include "organizer/windows/entry_list.h"
#include "organizer/windows/organizer_window.h"
#include "printing/windows/print_dialog.h"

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
        if (order.CarregarOrdrePas())
            order.exec();
    });
    serve(Command::Print, [this] { printing::Form19(desktop(), listToPrint(*m_list)).exec(); });
    serve(Command::PrintClassification, [this] { printing::Form19(desktop()).exec(); });
}

} // namespace brivol::organizer

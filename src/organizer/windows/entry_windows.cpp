// The commands that open the entry dialog and the competition's lists.

#include "entries/entry.h"
#include "entries/windows/dialog/entry_dialog.h"
#include "entries/windows/staff/coaches_window.h"
#include "entries/windows/staff/groups_window.h"
#include "entries/windows/staff/judges_window.h"
#include "entries/windows/staff/penalties_window.h"
#include "entries/windows/staff/withdrawals_window.h"
#include "organizer/windows/entry_list.h"
#include "organizer/windows/organizer_window.h"

namespace brivol::organizer {

// Each window is built when its command runs and lives until it closes, so it starts from the data
// of that moment.
void Form2::serveEntryWindows() {
    serve(Command::AddEntry, [this] { editEntry(0); });
    serve(Command::EditEntry, [this] { editEntry(m_list->currentKey()); });
    serve(Command::Coaches, [this] { entries::Entrena(desktop()).exec(); });
    serve(Command::Judges, [this] { entries::Form14(desktop()).exec(); });
    serve(Command::Groups, [this] { entries::Form12(desktop()).exec(); });
    serve(Command::Penalties, [this] { entries::Form31(desktop()).exec(); });
    serve(Command::Withdrawals, [this] {
        entries::Baixes withdrawals(desktop());
        // An entry that is put back appears in the list while the window is still open. The
        // connection ends with `withdrawals`.
        connect(&withdrawals, &entries::Baixes::putBack, m_list, &EntryList::showStored);
        withdrawals.exec();
    });
}

// Key 0 means a new entry. An existing one is read from the database and not taken from the list;
// if that fails, no dialog opens.
void Form2::editEntry(RowKey key) {
    Row entry = entries::makeEntry();
    if (key != 0 && !station().attempt([&] { entry = entries::readEntry(station().competition(), key); }))
        return;

    entries::Dades dialog(desktop(), m_list->editor(), entry);
    // showStored() has to come first: it makes the saved entry current, and the number for the
    // locator is then read from the list's current row.
    connect(&dialog, &entries::Dades::saved, this, [this, adding = key == 0](RowKey saved, bool placed) {
        m_list->showStored(saved);
        if (adding && m_commands->isChecked(Command::Locator))
            station().state().NumActual = m_list->cell(NumberColumn).toOptionalInt();
        if (placed && !m_commands->isChecked(Command::ScoreLayout))
            Tag = Mailbox::EntryPlaced;
    });
    dialog.exec();
}

} // namespace brivol::organizer

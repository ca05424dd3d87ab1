// Deleting, withdrawing and renumbering the entries of the list.

#include "common/text.h"
#include "entries/delete_question.h"
#include "entries/entry_changes.h"
#include "organizer/windows/entry_list.h"
#include "ui/cursors.h"

namespace brivol::organizer {
namespace {

// Keeps the order of the rows, and gives the database calls the keys they work with.
std::vector<RowKey> keysOf(const std::vector<ui::GridRow>& rows) {
    std::vector<RowKey> keys;
    std::ranges::transform(rows, std::back_inserter(keys), &ui::GridRow::key);
    return keys;
}

} // namespace

// An answer other than Yes, a closed prompt included, leaves the numbers alone; No is the default,
// so a hasty Enter does not renumber.
bool EntryList::confirmRenumbering() const {
    return m_station.prompts().show({.title = m_station.text(Text::NumberCheckTitle),
                                     .text = m_station.text(Text::RenumberWarning) + "\t\n\n" +
                                             m_station.text(Text::ContinueRenumberingQuestion),
                                     .severity = Severity::Warning,
                                     .buttons = Buttons::YesNo,
                                     .defaultAnswer = Answer::No}) == Answer::Yes;
}

// prepareFor() lets this command through without committing the row, so a half-typed row can still
// be here. The cursor is then sent to the last record and nothing is deleted.
void EntryList::deleteEntries() {
    takeFocus();
    const bool wasBeingTyped = isRowChanged();
    if (!place(wasBeingTyped ? recordCount() - 1 : currentRow(), NameColumn) || wasBeingTyped)
        return;
    // The new row holds no entry. With two or more rows selected the deletion goes on all the
    // same, since it works on the selection and not on the cursor.
    if (isOnNewRow() && selectedRows().size() < 2)
        return;
    if (selectedRows().empty())
        setSelected(currentRow());
    deleteSelection();
}

// The chain stops at the first refusal: permission, then the question, then the database. `rows`
// must not be empty, because the question names the first one. After a refusal or a failure the
// selection is cleared.
bool EntryList::deleteRows(const std::vector<ui::GridRow>& rows) {
    bool hadSheets = false;
    const bool deleted =
        m_options.managesEntries() &&
        entries::DeleteQuestion::ofGymnasts(m_station).confirm(m_station, rows.size(),
                                                               rows.front()[NameColumn].toText()) &&
        m_station.attempt([&] { hadSheets = entries::deleteEntries(m_station.competition(), keysOf(rows)); });
    if (!deleted)
        setSelectedRows({});
    if (hadSheets)
        emit sheetsDeleted();
    return deleted;
}

// An empty list goes back to position 0 and has its numbering resumed; a failure in that is not
// reported, as the deletion itself has succeeded.
void EntryList::afterDeletion() {
    m_station.state().HiHaCanviResultats = true;
    if (recordCount() == 0) {
        m_station.state().PosicioLlistat = 0;
        Workstation::attemptQuietly([&] { m_editor.resumeNumbering(); });
    }
    emit countsChanged();
    emit entriesChanged();
    presentCurrent();
}

void EntryList::refuseWithdrawal() const {
    m_station.prompts().show(
        {.title = m_station.text(Text::Control),
         .text = m_station.text(Text::GymnastHasResults) + "\t\n\n" + m_station.text(Text::CannotWithdraw),
         .severity = Severity::Information});
}

// An entry with a total has results and cannot be withdrawn. Of three selected rows, one with a
// total, that one is deselected, the refusal is shown, and the question is asked for the other
// two.
void EntryList::withdrawEntries() {
    if (currentKey() == 0)
        return;
    if (selectedRows().empty())
        setSelected(currentRow());
    // A copy, because the loop takes rows out of the selection.
    const std::vector<int> chosen = selectedRows();
    std::vector<ui::GridRow> rows;
    for (const int row : chosen) {
        if (value(row, TotalColumn).isEmpty())
            rows.push_back(records()[row]);
        else
            setSelected(row, false);
    }
    if (rows.size() < chosen.size())
        refuseWithdrawal();

    // Stays empty when the question is declined or the database fails, so that the steps below
    // then find nothing to remove.
    entries::Withdrawal done;
    const bool succeeded = !rows.empty() &&
                           entries::DeleteQuestion::ofWithdrawal(m_station).confirm(
                               m_station, rows.size(), rows.front()[NameColumn].toText()) &&
                           m_station.attempt([&] {
                               done = entries::DonardeBaixaCompeticio(m_station.competition(), keysOf(rows));
                           });
    // The comparison below needs `succeeded`: a declined question would also leave 0 + 0 < 3.
    // After success, one withdrawn and one gone out of three mean that the third was refused.
    setSelectedRows({});
    // Another computer has given one of them a score since the list was read.
    if (succeeded && done.withdrawn.size() + done.gone.size() < rows.size())
        refuseWithdrawal();
    if (!done.gone.empty())
        m_station.prompts().show({.title = m_station.text(Text::Control),
                                  .text = m_station.text(Text::FailureRowGone),
                                  .severity = Severity::Warning});

    // The keys are turned into row numbers before anything is removed, since removal shifts the
    // rows. Entries that were already gone leave the list too.
    std::vector<int> left;
    for (const std::vector<RowKey>* keys : {&done.withdrawn, &done.gone})
        std::ranges::transform(*keys, std::back_inserter(left), [this](RowKey key) { return rowOf(key); });
    removeRecords(left);
    // The current row may now lie past the end: row 4 with three records left becomes min(4, 2) =
    // 2.
    place(std::min(currentRow(), recordCount() - 1), NameColumn);
    if (done.sheetsDeleted)
        emit sheetsDeleted();
    if (!left.empty())
        afterDeletion();
}

// Renumbering and reading again are one attempt, so a failure in either counts as not renumbered.
// The busy cursor starts after the question has been answered.
void EntryList::renumberEntries() {
    const bool renumbered = confirmRenumbering() && m_station.attempt([&] {
        const ui::BusyCursor busy;
        entries::renumberEntries(m_station.competition(), m_station.state().OrdreLlistat);
        refresh();
    });
    showRenumbered(renumbered);
}

void EntryList::showImported() {
    showRenumbered(m_station.attempt([&] {
        const ui::BusyCursor busy;
        refresh();
    }));
}

// The cursor returns to the name column in any case, but other windows and the desk are told only
// when the entries have been read again.
void EntryList::showRenumbered(bool read) {
    place(currentRow(), NameColumn);
    if (!read)
        return;
    emit entriesChanged();
    presentCurrent();
}

} // namespace brivol::organizer

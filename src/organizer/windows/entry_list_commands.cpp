// Deleting, withdrawing and renumbering the entries of the list.

#include "common/text.h"
#include "entries/entry_changes.h"
#include "organizer/windows/entry_list.h"
#include "ui/cursors.h"

namespace brivol::organizer {
namespace {

std::vector<RowKey> keysOf(const std::vector<ui::GridRow>& rows) {
    std::vector<RowKey> keys;
    std::ranges::transform(rows, std::back_inserter(keys), &ui::GridRow::key);
    return keys;
}

} // namespace

bool EntryList::confirm(Text title, const QString& question) const {
    return m_station.prompts().show({.title = m_station.text(title),
                                     .text = question,
                                     .severity = Severity::Warning,
                                     .buttons = Buttons::YesNo,
                                     .defaultAnswer = Answer::No}) == Answer::Yes;
}

QString EntryList::questionAbout(const std::vector<ui::GridRow>& rows, Text one, Text several) const {
    if (rows.size() == 1)
        return m_station.text(one) + ' ' + rows.front()[NameColumn].toText().toUpper() + " ?.";
    return m_station.text(several) + ' ' + QString::number(rows.size()) + ' ' +
           m_station.text(Text::Gymnasts).toLower() + " ?.";
}

void EntryList::deleteEntries() {
    takeFocus();
    const bool wasBeingTyped = isRowChanged();
    if (!place(wasBeingTyped ? recordCount() - 1 : currentRow(), NameColumn) || wasBeingTyped)
        return;
    if (isOnNewRow() && selectedRows().size() < 2)
        return;
    if (selectedRows().empty())
        setSelected(currentRow());
    deleteSelection();
}

bool EntryList::deleteRows(const std::vector<ui::GridRow>& rows) {
    bool hadSheets = false;
    const bool deleted =
        m_options.managesEntries() &&
        confirm(Text::DeleteCheckTitle,
                questionAbout(rows, Text::DeleteGymnastQuestion, Text::DeleteQuestion)) &&
        m_station.attempt([&] { hadSheets = entries::deleteEntries(m_station.competition(), keysOf(rows)); });
    if (!deleted)
        setSelectedRows({});
    if (hadSheets)
        emit sheetsDeleted();
    return deleted;
}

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

void EntryList::withdrawEntries() {
    if (currentKey() == 0)
        return;
    if (selectedRows().empty())
        setSelected(currentRow());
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

    entries::Withdrawal done;
    const bool succeeded = !rows.empty() &&
                           confirm(Text::Control, questionAbout(rows, Text::WithdrawNamedGymnastQuestion,
                                                                Text::WithdrawSeveralQuestion)) &&
                           m_station.attempt([&] {
                               done = entries::DonardeBaixaCompeticio(m_station.competition(), keysOf(rows));
                           });
    setSelectedRows({});
    // Another computer has given one of them a score since the list was read.
    if (succeeded && done.withdrawn.size() < rows.size())
        refuseWithdrawal();

    std::vector<int> gone;
    for (const RowKey key : done.withdrawn)
        gone.push_back(rowOf(key));
    removeRecords(gone);
    place(std::min(currentRow(), recordCount() - 1), NameColumn);
    if (done.sheetsDeleted)
        emit sheetsDeleted();
    if (!gone.empty())
        afterDeletion();
}

void EntryList::renumberEntries() {
    const bool renumbered =
        confirm(Text::NumberCheckTitle, m_station.text(Text::RenumberWarning) + "\t\n\n" +
                                            m_station.text(Text::ContinueRenumberingQuestion)) &&
        m_station.attempt([&] {
            const ui::BusyCursor busy;
            entries::renumberEntries(m_station.competition(), m_station.state().OrdreLlistat);
            refresh();
        });
    place(currentRow(), NameColumn);
    if (!renumbered)
        return;
    emit entriesChanged();
    presentCurrent();
}

} // namespace brivol::organizer

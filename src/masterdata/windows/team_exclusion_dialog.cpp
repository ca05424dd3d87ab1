/*
 * Shows the entries of one club at a time as a list of ticks and writes the changed ticks back to
 * the competition file. Row n of `m_list` stands for `m_entries[n]`, and `m_shownClub` remembers
 * which club both belong to. Choosing another club or pressing OK first goes through
 * `storeTicks()`, and a failure there keeps the user on the current club.
 */
#include "masterdata/windows/team_exclusion_dialog.h"

#include "common/text.h"
#include "ui/controls.h"
#include "ui/keys.h"

#include <QComboBox>
#include <QListWidget>

namespace brivol::masterdata {

NoEquip::NoEquip(ui::Desktop& desktop)
    : Window(desktop, "NoEquip"), m_clubs(new QComboBox), m_list(new QListWidget),
      m_toggle(ui::makeButton("BtSelec", '&' + text(Text::Select), [this] { toggleAll(); })) {
    setWindowTitle(text(Text::GymnastsListingTitle));
    m_clubs->setObjectName("CbEquip");
    m_clubs->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_list->setObjectName("LsImSeleccio");
    m_list->setMinimumSize(400, 260);
    QPushButton* ok = ui::makeButton("BtImSortir", text(Text::OkButton), [this] {
        if (storeTicks())
            accept();
    });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ui::makeLabel("LbSeleccio", text(Text::TeamSelectionLabel), m_clubs));
    layout->addWidget(m_clubs);
    layout->addWidget(m_list);
    layout->addLayout(ui::makeButtonRow({m_toggle, ok}));

    connect(m_clubs, &QComboBox::activated, this, &NoEquip::chooseClub);
    station().attempt([this] { m_clubs->addItems(clubsWithEntries(station().competition())); });
    if (m_clubs->count() > 0)
        listClub();
}

void NoEquip::activated() {
    m_list->setFocus();
}

bool NoEquip::mayClose() {
    station().attempt([this] { clearExcludedTeamResults(station().competition()); });
    return true;
}

void NoEquip::keyPressEvent(QKeyEvent* event) {
    if (focusWidget() == m_list && ui::isEnter(*event))
        focusNextChild();
    else
        Window::keyPressEvent(event);
}

// By now the box already shows the new club while the list still holds the old one. If storing
// fails, the box goes back to `m_shownClub`; `setCurrentIndex()` does not emit `activated`, so
// this slot is not entered again.
void NoEquip::chooseClub() {
    if (storeTicks())
        listClub();
    else
        m_clubs->setCurrentIndex(m_shownClub);
    m_list->setFocus();
}

void NoEquip::listClub() {
    m_shownClub = m_clubs->currentIndex();
    // Both are emptied before the query, so a failed read leaves no entries and no rows rather
    // than rows without an entry.
    m_entries.clear();
    m_list->clear();
    station().attempt([this] { m_entries = BuscarClub(station().competition(), m_clubs->currentText()); });
    for (const ClubEntry& entry : m_entries)
        (new QListWidgetItem(entry.caption, m_list))
            ->setCheckState(entry.NoEquip ? Qt::Checked : Qt::Unchecked);
    m_list->setCurrentRow(0);
}

// Passes on only the entries whose tick differs from what was listed: with false, true, false
// listed and all three ticked, rows 0 and 2 are written. `m_changed` is only ever turned on, so a
// later call without changes does not undo it.
bool NoEquip::storeTicks() {
    std::vector<ClubEntry> turned;
    for (int row = 0; row < m_list->count(); ++row) {
        const bool ticked = m_list->item(row)->checkState() == Qt::Checked;
        if (ticked != m_entries[row].NoEquip)
            turned.emplace_back(m_entries[row]).NoEquip = ticked;
    }
    return station().attempt([&] { m_changed |= GravarClub(station().competition(), turned); });
}

// Alternates between ticking and unticking with each press, whatever the single ticks are.
void NoEquip::toggleAll() {
    for (int row = 0; row < m_list->count(); ++row)
        m_list->item(row)->setCheckState(m_toggleUnticks ? Qt::Unchecked : Qt::Checked);
    m_list->setCurrentRow(0);
    m_toggleUnticks = !m_toggleUnticks;
    m_toggle->setText('&' + text(m_toggleUnticks ? Text::RemoveSelection : Text::Select));
}

} // namespace brivol::masterdata

// The layout editor's list tab, and the import of another computer's layout store.

#include "scoreboard/windows/layout_editor.h"
#include "scoreboard/windows/layout_importing.h"
#include "scoreboard/windows/list_layout_tab.h"

namespace brivol::scoreboard {

void LayoutEditor::addListTab() {
    // Only the pane that the scoreboard shows can be edited.
    if (m_host.shown != Pane::FrNotes)
        return;
    m_listTab = new ListLayoutTab(station(), m_host.teams);
    setListTab(m_listTab);
    // The scoreboard lays its list out again while the editor stays shown.
    connect(m_listTab, &ListLayoutTab::applied, this,
            [this](const LayoutRows& stored) { m_host.apply(LayoutTable::Llistats, stored); });
    saveList = [this] { return m_listTab->saveAndApply(); };
    restoreListDefaults = [this](std::optional<Ratio> ratio) { return m_listTab->restoreBuiltIn(ratio); };
    station().attempt([this] { m_listTab->fill(); });
}

void LayoutEditor::BtImportar() {
    const std::optional<ImportDone> done = importLayoutStore(station());
    if (!done)
        return;
    if (done->media)
        emit resourcesChanged();
    // The pane being edited is read again from the new store, and laid out on the scoreboard.
    const EditorTab shown = paneTab();
    const LayoutTable table = shown == EditorTab::Clock ? LayoutTable::Crono : LayoutTable::Notes;
    try {
        if (m_listTab)
            m_listTab->fill();
        else
            refill(table);
    } catch (const DatabaseError& error) {
        reportImportFailure(station(), error);
        return;
    }
    if (m_listTab)
        m_listTab->saveAndApply();
    else
        saveAndApply(table);
}

} // namespace brivol::scoreboard

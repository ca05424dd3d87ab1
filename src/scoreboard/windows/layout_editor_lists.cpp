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
    connect(m_listTab, &ListLayoutTab::applied, this, &LayoutEditor::listApplied);
    station().attempt([this] { m_listTab->fill(); });
}

void LayoutEditor::BtImportar() {
    const std::optional<ImportDone> done = importLayoutStore(station());
    if (!done)
        return;
    if (done->media)
        emit resourcesChanged();
    // The pane being edited is read again from the new store, and laid out on the scoreboard.
    if (m_listTab) {
        try {
            m_listTab->fill();
        } catch (const DatabaseError& error) {
            reportImportFailure(station(), error);
            return;
        }
        m_listTab->saveAndApply();
    }
}

} // namespace brivol::scoreboard

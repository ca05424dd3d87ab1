// The scoreboard's side of its layout editor: opening it, laying a saved pane out, and the words it leaves.

#include "scoreboard/windows/layout_editor.h"
#include "scoreboard/windows/panel.h"
#include "scoreboard/windows/resource_list.h"

#include <QFileInfo>

namespace brivol::scoreboard {
namespace {

/// The store that media look-ups read after the editor was closed without OK, when it exists.
QString alternativeStorePath(const ProgramFolder& folder) {
    return folder.dir().absoluteFilePath("WScreen.mdb");
}

} // namespace

void Panel::openLayoutEditor() {
    if (!m_desktop)
        return;
    m_resourceStore = ResourceStore::Closed;
    LayoutEditorHost host{
        .shown = m_state.shown,
        .teams = m_state.listButton == int(ListKind::Teams),
        .apply = [this](LayoutTable table, const LayoutRows& stored) { applyEditedLayout(table, stored); }};
    Word word = Word::VincOpcionsAnular;
    {
        // Over the scoreboard, which stays above the organizer meanwhile.
        LayoutEditor editor(*m_desktop, std::move(host), this);
        connect(&editor, &LayoutEditor::resourcesAsked, this, [this] {
            PanelRecurs resources(*m_desktop);
            resources.exec();
        });
        editor.exec();
        word = editor.closingWord();
    }
    // Each word reads the layout store again, but for a cancel, which may prefer the alternative store.
    m_resourceStore = ResourceStore::Layouts;
    Tag = {word};
    receive();
}

void Panel::applyEditedLayout(LayoutTable table, const LayoutRows& stored) {
    readSettings();
    applyLayout(table, stored,
                table == LayoutTable::Notes      ? m_notes
                : table == LayoutTable::Llistats ? m_llistats
                                                 : m_crono);
    switch (table) {
    case LayoutTable::Notes: placeScorePane(); break;
    case LayoutTable::Llistats: placeListPane(); break;
    case LayoutTable::Crono: placeClockPane(); break;
    }
    emit shown();
}

void Panel::forgetEditorPlace() {
    LayoutEditor::forgetPlace(m_station.settings());
}

QString Panel::resourceStore() const {
    switch (m_resourceStore) {
    case ResourceStore::Layouts: break;
    case ResourceStore::Closed: return {};
    case ResourceStore::Alternative: return alternativeStorePath(m_station.folder());
    }
    return layoutStorePath(m_station.folder());
}

void Panel::receiveFromEditor(Word word) {
    switch (word) {
    case Word::Opcions: openLayoutEditor(); return;
    case Word::VincOpcions:
    case Word::VincOpcionsLlistat:
    case Word::VincOpcionsLlistat2:
        // Every layout is read again, and the media look-ups read the layout store again too. The list shown
        // is built again on the layout just read.
        m_resourceStore = ResourceStore::Layouts;
        readSettings();
        applyLayouts();
        return;
    case Word::VincOpcionsAnular:
        // Without the alternative store, the layout store is read again.
        m_resourceStore = QFileInfo::exists(alternativeStorePath(m_station.folder()))
                              ? ResourceStore::Alternative
                              : ResourceStore::Layouts;
        return;
    default: return;
    }
}

} // namespace brivol::scoreboard

#pragma once

#include "scoreboard/state.h"
#include "scoreboard/windows/layout_grid.h"
#include "ui/window.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QVBoxLayout;

namespace brivol::scoreboard {

class ListLayoutTab;

/// What the layout editor needs of the scoreboard it edits.
struct LayoutEditorHost {
    /// The pane that the scoreboard shows: its tab is the one offered.
    Pane shown = Pane::PnLocal;
    /// The scoreboard shows the classification of teams.
    bool teams = false;
};

/// The tabs of `TbOpcions`.
enum class EditorTab { General = 0, Score = 1, List = 2, Clock = 3 };

/// `RestringPanel`: the scoreboard's layout editor. It edits the layout of the pane that the scoreboard shows
/// as it opens, and offers the general tab beside it.
class LayoutEditor : public ui::Window {
    Q_OBJECT

public:
    LayoutEditor(ui::Desktop& desktop, LayoutEditorHost host, QWidget* parent = nullptr);

    const LayoutEditorHost& host() const { return m_host; }
    QTabWidget& tabs() { return *m_tabs; }
    /// Puts the list tab's widget into tab 2.
    void setListTab(QWidget* tab);

    /// The list tab; none unless the scoreboard shows its list pane.
    ListLayoutTab* listTab() const { return m_listTab; }

    LayoutGrid& SgNotes() { return *m_SgNotes; }
    LayoutGrid& SgLlistatC() { return *m_SgLlistatC; }

signals:
    /// `BtVideo`: the media resources list is wanted.
    void resourcesAsked();
    /// The list layout has been stored: the scoreboard is to read it and lay out its list again, while the
    /// editor stays shown.
    void listApplied();
    /// An import brought resources: the organizer's choice of them is to be read again.
    void resourcesChanged();

private:
    QWidget* makeGeneralTab();
    QWidget* makeScoreTab();
    QWidget* makeClockTab();
    QLayout* makeBottomRow();
    // layout_editor_lists.cpp
    void addListTab();
    void BtImportar();

    LayoutEditorHost m_host;
    QTabWidget* m_tabs = nullptr;
    QVBoxLayout* m_listPlace = nullptr;
    LayoutGrid* m_SgNotes = nullptr;
    LayoutGrid* m_SgLlistatC = nullptr;
    ListLayoutTab* m_listTab = nullptr;
};

} // namespace brivol::scoreboard

#pragma once

#include "scoreboard/layout_editing.h"
#include "scoreboard/state.h"
#include "scoreboard/windows/layout_grid.h"
#include "ui/line_edit.h"
#include "ui/window.h"

class QComboBox;
class QGridLayout;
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
    /// Lays the pane of a table out again from its rows as the store holds them, as the scoreboard's own
    /// reading does, and takes the organizer's thumbnail.
    std::function<void(LayoutTable table, const LayoutRows& stored)> apply = [](LayoutTable,
                                                                                const LayoutRows&) {};
};

/// The tabs of `TbOpcions`.
enum class EditorTab { General = 0, Score = 1, List = 2, Clock = 3 };

/// `RestringPanel`: the scoreboard's layout editor, modal over the scoreboard and on the operator's screen.
/// It edits the layout of the pane that the scoreboard shows as it opens, and offers the general tab beside
/// it. Save and Apply stores the pane in one transaction and has the scoreboard lay it out again; a save
/// that fails is reported, and the editor keeps what was typed. OK saves too and closes; Cancel closes.
class LayoutEditor : public ui::Window {
    Q_OBJECT

public:
    LayoutEditor(ui::Desktop& desktop, LayoutEditorHost host, QWidget* parent = nullptr);

    const LayoutEditorHost& host() const { return m_host; }
    /// The tab of the pane that the scoreboard shows.
    EditorTab paneTab() const;
    QTabWidget& tabs() { return *m_tabs; }

    /// Puts the list tab's widget into tab 2.
    void setListTab(QWidget* tab);
    /// How the list tab saves and applies, for OK; false when it failed. It is given the ratio of the
    /// defaults too, which it puts into its grids first.
    std::function<bool()> saveList = [] { return true; };
    std::function<bool(std::optional<Ratio> ratio)> restoreListDefaults = [](std::optional<Ratio>) {
        return true;
    };

    /// The list tab; none unless the scoreboard shows its list pane.
    ListLayoutTab* listTab() const { return m_listTab; }
    LayoutGrid& SgNotes() { return *m_score.grid; }
    LayoutGrid& SgLlistatC() { return *m_clock.grid; }

    /// Fills the score or the clock tab from the store again, as after an import, and the clock's time box
    /// from the settings; a table without live rows leaves the grid as it was. Throws DatabaseError.
    void refill(LayoutTable table);
    /// Saves the score or the clock pane and has the scoreboard lay it out again; false when the save failed,
    /// which has been reported.
    bool saveAndApply(LayoutTable table);

    /// What the scoreboard is told as the editor closes: VincOpcions or VincOpcionsLlistat2 after OK, and
    /// VincOpcionsAnular otherwise.
    Word closingWord() const { return m_closingWord; }

    void done(int result) override;
    /// Forgets where the operator left the editor, as the scoreboard does when it closes: the editor's first
    /// opening in the scoreboard's next run stands as usual.
    static void forgetPlace(Settings& settings);

signals:
    /// `BtVideo`: the media resources list is wanted.
    void resourcesAsked();
    /// An import brought resources: the organizer's choice of them is to be read again.
    void resourcesChanged();

private:
    /// The score tab and the clock tab, which differ in their tables alone.
    struct PaneTab {
        LayoutTable table;
        LayoutGrid* grid = nullptr;
        BackgroundSwatch* swatch = nullptr;
        std::vector<ui::LineEdit*> freeTexts;
        QComboBox* time = nullptr;
        QPushButton* apply = nullptr;
    };

    QWidget* makeGeneralTab();
    QWidget* makePaneTab(PaneTab& pane, const QString& suffix, const QStringList& captions,
                         const QStringList& freeTextNames, const QString& timeCaption);
    QLayout* makeBottomRow();
    PaneTab& paneOf(LayoutTable table) { return table == LayoutTable::Crono ? m_clock : m_score; }

    void place();
    void fill(PaneTab& pane, const LayoutRows& rows);
    void showTime(PaneTab& pane);
    /// The rows as edited, the row being typed included, with the free texts of their boxes; an empty box
    /// takes its default text.
    LayoutRows edited(PaneTab& pane);
    void ok();
    void restoreDefaults();
    // layout_editor_lists.cpp
    void addListTab();
    void BtImportar();

    LayoutEditorHost m_host;
    QTabWidget* m_tabs = nullptr;
    QVBoxLayout* m_listPlace = nullptr;
    QComboBox* m_CbResult = nullptr;
    PaneTab m_score{LayoutTable::Notes};
    PaneTab m_clock{LayoutTable::Crono};
    RatioChoice m_ratio;
    Word m_closingWord = Word::VincOpcionsAnular;
    ListLayoutTab* m_listTab = nullptr;
};

} // namespace brivol::scoreboard

#pragma once

#include "data/workstation.h"
#include "scoreboard/list_layout_editing.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace brivol::ui {
class LineEdit;
}

namespace brivol::scoreboard {

class BackgroundSwatch;
class LayoutGrid;

/// Tab 2 of the layout editor: the list pane's layout. The heading elements in `SgLlistat`, the list body,
/// initials and flags in `SgLlistat2`, the free text `TxPrede`, the column widths `TxPercent(0..3)` with
/// their sum, the background `SpCFontLl`, the paging seconds `TxPan` and the switches `ChSiCat` and
/// `ChCentrar`. It edits the list of teams when the scoreboard shows that, and the list of individuals
/// otherwise. `BtAplicarLlist` saves the tab, and the scoreboard is then to lay its list out again.
class ListLayoutTab : public QWidget {
    Q_OBJECT

public:
    ListLayoutTab(Workstation& station, bool teams, QWidget* parent = nullptr);

    /// Reads the list pane's rows from the store into the grids and boxes: at opening, and again after an
    /// import, when a width box whose row the new store lacks keeps its value. A store without live rows
    /// leaves everything as it was. Throws DatabaseError.
    void fill();
    /// Stores the tab and its settings, all or nothing, and emits applied(). A failure is reported, and the
    /// tab keeps what was typed. False when nothing was stored.
    bool saveAndApply();
    /// Puts the built-in layout of `ratio` into the tab, with 5 seconds of paging, then saves and applies it.
    /// Without a ratio only the paging changes.
    bool restoreBuiltIn(std::optional<Ratio> ratio);

    /// What the tab holds, with what is being typed.
    ListLayoutForm form();
    ListSettings settings() const;

    QPushButton* BtAplicarLlist() const { return m_BtAplicarLlist; }

signals:
    /// The list layout is stored, with these live rows: the scoreboard is to lay out its list again.
    void applied(const LayoutRows& stored);

private:
    void showForm(const ListLayoutForm& form);
    void showSettings(const ListSettings& settings);
    void percentChanged(int box);

    Workstation& m_station;
    ListLayoutForm m_form;

    LayoutGrid* m_SgLlistat;
    LayoutGrid* m_SgLlistat2;
    ui::LineEdit* m_TxPrede;
    std::array<ui::LineEdit*, 4> m_TxPercent{};
    std::array<QLabel*, 4> m_LbAmpla{};
    std::array<QLabel*, 4> m_LbPer{};
    QLabel* m_sum;     ///< `Label1(4)`
    QLabel* m_percent; ///< `Label1(0)`
    BackgroundSwatch* m_SpCFontLl;
    QComboBox* m_TxPan;
    QCheckBox* m_ChSiCat;
    QCheckBox* m_ChCentrar;
    QPushButton* m_BtAplicarLlist;
};

} // namespace brivol::scoreboard

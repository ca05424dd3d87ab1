#pragma once

#include "scoring/live_list.h"

#include <QWidget>

class QComboBox;
class QLabel;

namespace brivol::ui {
class Grid;
class ToolBar;
struct CellStyle;
} // namespace brivol::ui

namespace brivol::scoring {

/// The live classification beside the desk: all-around, teams or one apparatus, for one category or for all.
/// When the file cannot be read, it keeps what it shows.
class ClassificationTab : public QWidget {
    Q_OBJECT

public:
    explicit ClassificationTab(Workstation& station);

    /// Lists the competition's categories, and chooses none.
    void OmplirCategories();
    /// Offers the switch between individuals and groups only where the competition has both.
    void applyComposition();

    /// Highlights the row of this entry, or of her club. It has the fields of entries::entryFields().
    void setCurrentEntry(const Row& entry);
    /// Shows the all-around of the current entry's category.
    void showAllAround();
    /// Reads the list again; when no category has been chosen yet, for that of the current entry.
    void ACTUALITZARLLISTATSCOMPETICIONS();
    /// Shows the list in which `entry`, who has just been scored, is ranked, and goes to her row.
    void follow(const Row& entry);
    /// The list is of teams, whose totals reading it stores.
    bool showsTeams() const { return m_list.teams; }

signals:
    /// The user has finished here, by choosing a list or with "+".
    void numberBoxWanted();

private:
    void addButtons();
    void pressList(int position);
    void setUpColumns();
    int indexOfCategory() const;
    void ACTUALITZARLLISTATSCOMPEBUSCARREGISTRE();
    bool isCurrent(const LiveRow& row) const;
    ui::CellStyle styleOf(int row, int column) const;

    Workstation& m_station;
    QLabel* m_LbCom;
    ui::ToolBar* m_TbClas;
    QComboBox* m_CbCateg;
    ui::Grid* m_SgClas;

    LiveList m_list;
    std::vector<LiveRow> m_rows;
    bool m_rowsAreTeams = false;
    LiveRow m_current;
};

} // namespace brivol::scoring

#pragma once

#include "scoring/live_list.h"
#include "ui/late_page.h"

class QComboBox;
class QLabel;

namespace brivol::ui {
class Grid;
class ToolBar;
struct CellStyle;
struct GridRow;
} // namespace brivol::ui

namespace brivol::scoring {

/// The live classification beside the desk: all-around, teams or one apparatus, for one category or for all.
/// When the file cannot be read, it keeps what it shows. Its controls are built when it is first shown or
/// asked to list.
class ClassificationTab : public ui::LatePage {
    Q_OBJECT

public:
    explicit ClassificationTab(Workstation& station);

    /// Lists the competition's categories, and chooses none.
    void OmplirCategories();
    /// Offers the switch between individuals and groups only where the competition has both.
    void applyComposition();

    /// Highlights the row of this entry, or of her club, also in a list still to be read. It has the fields
    /// of entries::entryFields().
    void setCurrentEntry(const Row& entry);
    /// Shows the all-around of the current entry's category.
    void showAllAround();
    /// Reads the list again; when no category has been chosen yet, for that of the current entry.
    void ACTUALITZARLLISTATSCOMPETICIONS();
    /// Shows the list in which `entry`, who has just been scored, is ranked, and goes to her row.
    void follow(const Row& entry);
    /// Reads the rows that follow() shows for `entry`, in the acceptance's transaction, for showFollowed(); a
    /// list of teams stores their totals in it. The rows are listed by showFollowed(), once the lock is
    /// released. Changes nothing on the screen.
    void readFollowed(const Row& entry);
    /// follow() with the rows that readFollowed() has read of that entry. When they could not be read, the
    /// tab keeps the rows that it shows.
    void showFollowed(const Row& entry);

signals:
    /// The user has finished here, by choosing a list or with "+".
    void numberBoxWanted();

protected:
    void addControls() override;

private:
    /// The list that follow() shows for an entry, and the place of its category in the drop-down list.
    struct Following {
        LiveList list;
        int categoryIndex = 0;
    };
    /// What readFollowed() has read.
    struct FollowedRows {
        RowKey entry = 0;
        std::optional<Following> shown; ///< Nothing when she is not in the list that is shown.
        LiveRowsRead rows;              ///< Nothing when they could not be read.
    };

    void addButtons();
    void pressList(int position);
    void setUpColumns();
    int indexOfCategory(const QString& category) const;
    std::optional<Following> following(const Row& entry) const;
    LiveList listOf(int categoryIndex, LiveList list) const;
    /// With `inPlace`, the rows that are shown stay where they are and only their cells change, when there
    /// are as many.
    void showRows(std::vector<LiveRow> rows, bool inPlace = false);
    QString identityOf(const LiveRow& row) const;
    void alignRows(const std::vector<LiveRow>& before, const std::vector<ui::GridRow>& shown);
    void ACTUALITZARLLISTATSCOMPEBUSCARREGISTRE();
    bool isCurrent(const LiveRow& row) const;
    ui::CellStyle styleOf(int row, int column) const;

    Workstation& m_station;
    QLabel* m_LbCom = nullptr;
    ui::ToolBar* m_TbClas = nullptr;
    QComboBox* m_CbCateg = nullptr;
    ui::Grid* m_SgClas = nullptr;

    LiveList m_list;
    std::vector<LiveRow> m_rows;
    bool m_rowsAreTeams = false;
    LiveRow m_current;
    std::optional<FollowedRows> m_followed;
};

} // namespace brivol::scoring

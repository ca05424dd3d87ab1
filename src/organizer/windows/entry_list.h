#pragma once

#include "data/organizer_options.h"
#include "entries/entry_editor.h"
#include "organizer/list_columns.h"
#include "organizer/selection.h"
#include "organizer/windows/desk_hooks.h"
#include "ui/grid/grid.h"

namespace brivol::organizer {

/// `SgGim`: the entries of the open competition, edited in place. Its columns are entries::entryFields().
class EntryList : public ui::Grid {
    Q_OBJECT

public:
    EntryList(Workstation& station, const OrganizerOptions& options, const DeskHooks& desk);

    /// Also for the entry dialog, so that both give out numbers from one count.
    entries::EntryEditor& editor() { return m_editor; }

    /// Reads the entries in `order`, and starts from the first. Throws DatabaseError.
    void sort(ListOrder order);
    /// Reads the entries, or one of them, again. What is being typed stays. Throw DatabaseError.
    void refresh();
    void refreshEntry(RowKey key);
    /// Shows the entry as it has just been read, with the fields of entries::entryFields(), without reading
    /// it again; reads the entries when she is not listed. Throws DatabaseError.
    void showEntry(const Row& entry);
    /// Another window has stored the entry `key`: reads the entries again, and presents her.
    void showStored(RowKey key);

    /// Takes in this computer's options and choice of columns, and the shared criterion.
    void applySettings();
    /// Column widths and row height.
    void saveSizes() const;
    /// Whether the desk is shown above the list.
    void setScoreLayout(bool on) { m_scoreLayout = on; }

    /// The current row, with what has been typed into it.
    Row currentEntry() const;
    /// Makes the entry with this number current, without telling the desk; false when she is not listed.
    /// `key`, when known, is her row's, which is looked at first.
    bool locate(int Dorsal, std::optional<int> column = std::nullopt, RowKey key = 0);
    /// Moves without telling the desk.
    bool place(int row, int column);
    /// Hands the current entry to the desk.
    void presentCurrent();
    /// Takes the focus, without what the user's own move into the list sets off.
    void takeFocus();

    /// The entries that meet the criterion.
    int selectedCount() const;
    QString selectionCaption() const { return m_selection.caption(m_station.state().Idioma); }

    // The commands on entries. Each asks first, and reports its own failure.
    void deleteEntries();
    void withdrawEntries();
    void renumberEntries();
    /// Entries have been added and renumbered elsewhere: reads them again, as after a renumbering.
    void showImported();

signals:
    /// The number of entries, or of those that meet the criterion, may have changed.
    void countsChanged();
    void entriesChanged();
    /// Score sheets were deleted, which leaves gaps in the order of passage.
    void sheetsDeleted();
    /// A score is being typed that belongs on the desk, which is not shown.
    void deskWanted();

private:
    // entry_list.cpp
    std::vector<ui::GridColumn> describeColumns();
    ui::GridChoices choices(std::initializer_list<QString> captions, const std::function<Rows()>& read) const;
    void readSelection();
    bool meetsCriterion(int row) const;
    ui::CellStyle styleOf(int row, int column) const;
    void takeEntry(const Row& entry);
    bool checkCell(int column, const Value& old);
    bool storeRow(ui::RowChange& change);
    bool dropIfDeleted(RowKey key);
    void rowStored();

    // entry_list_input.cpp
    bool canEdit(int row, int column) const;
    bool isProtected(int row, int column) const;
    bool takesScores() const;
    bool keyPressed(const QKeyEvent& key);
    bool keyInScoreColumn(const QKeyEvent& key);
    void enterPressed(bool backwards);
    void fillFromCode(int code);
    void stepThroughSelection(int step);
    int usableColumn(int column, bool leftwards) const;
    void moved(int previousRow, int previousColumn);
    void focusEntered();

    // entry_list_commands.cpp
    bool confirmRenumbering() const;
    void showRenumbered(bool read);
    bool deleteRows(const std::vector<ui::GridRow>& rows);
    void refuseWithdrawal() const;
    void afterDeletion();

    Workstation& m_station;
    const OrganizerOptions& m_options;
    const DeskHooks& m_desk;
    entries::EntryEditor m_editor;
    Selection m_selection;
    /// Those that meet a criterion on a field which has no column.
    std::set<RowKey> m_matchingKeys;
    bool m_scoreLayout = false;
    bool m_scoresChanged = false;
    bool m_movingLeft = false;
    /// The cursor or the focus is being moved by the program, not by the user.
    bool m_placing = false;
};

} // namespace brivol::organizer

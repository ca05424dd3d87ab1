#pragma once

#include "entries/delete_question.h"
#include "ui/grid/cell_filters.h"
#include "ui/grid/grid.h"
#include "ui/tool_bar.h"
#include "ui/window.h"

namespace brivol::entries {

/// A modal list of one table of the competition, with New (Ctrl+A), Delete (Ctrl+E) and Exit (Ctrl+S). A row
/// is stored when it is left; one that cannot be stored stays on the screen, and keeps the window open.
class ListWindow : public ui::Window {
public:
    /// Does not open when the list cannot be read.
    int exec() override;

protected:
    struct Setup {
        QString name;
        Text title;
        QString toolBarName;
        QString gridName;
        QString table;      ///< Where storeRow() and deleteRows() write, unless they are overridden.
        int nameColumn = 0; ///< What a row is known by. None is stored without it.
        DeleteQuestion question;
    };

    ListWindow(ui::Desktop& desktop, Setup setup);

    /// These three throw DatabaseError, which the list reports.
    virtual Rows readRows() = 0;
    virtual void storeRow(ui::RowChange& change);
    /// Returns the keys of the rows that went.
    virtual std::vector<RowKey> deleteRows(const std::vector<RowKey>& keys);
    /// The last row has been stored, and the window is about to close.
    virtual void closing() {}

    /// Also makes the window as wide as they are.
    void setColumns(std::vector<ui::GridColumn> columns);
    /// Adds New and Delete, with the tips "`fresh` `noun`" and "Delete `noun`".
    void addEditButtons(Text fresh, Text noun);
    void addDeleteButton(const QString& tip);
    void addExitButton(int position);
    /// Lets the other cells of a row be changed only once it has its name, and never lets that be emptied.
    void requireNameFirst();

    /// Reads the list again, in its order. False when that fails.
    bool reload();
    void goToName();
    bool hasName() const;

    ui::Grid& grid() const { return *m_grid; }
    ui::ToolBar& toolBar() const { return *m_toolBar; }
    Database& competition() const { return station().competition(); }
    Language language() const { return station().state().Idioma; }

private:
    bool mayClose() override;
    bool store(ui::RowChange& change);
    bool confirmAndDelete(std::vector<ui::GridRow>& rows);

    Setup m_setup;
    ui::ToolBar* m_toolBar;
    ui::Grid* m_grid;
};

/// The drop-down of the entries' clubs.
ui::GridChoices clubChoices(Workstation& station);

enum class FederationCell { Name, Initials };
/// The drop-down of the federations: first what goes into the `cell`, then the other of name and initials.
ui::GridChoices federationChoices(Workstation& station, FederationCell cell);

} // namespace brivol::entries

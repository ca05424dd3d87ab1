#pragma once

#include "lists/cascades.h"
#include "ui/desktop.h"
#include "ui/grid/grid.h"

namespace brivol::lists {

/// The columns of a list on screen: the record lists' are read-only, the lookup lists' take what their
/// fields do. Each column with a button has one that does nothing yet.
std::vector<ui::GridColumn> gridColumnsOf(ListKind kind, Language language);
/// A reference D score of a category.
bool isDScore(const QString& field);

/// The flags that a federations' grid draws, found by the abbreviation in any case and decoded when first
/// drawn. No abbreviation, or none with a flag, draws nothing.
class FlagCells {
public:
    explicit FlagCells(std::function<QImage(const QString& abre)> find) : m_find(std::move(find)) {}
    ui::CellStyle styleOf(const QString& abre);

private:
    std::function<QImage(const QString&)> m_find;
    QHash<QString, QIcon> m_flags; ///< By the abbreviation in capitals.
};

/// The editing of a lookup list in a grid, for the general lists window and the territorial federations.
/// A rename asks in checkCell() and is written with its row, in one transaction with its cascade; deleting
/// asks every question first, and then deletes every row and what depends on it in one transaction. A
/// failed write is reported, and what was typed stays.
class LookupEditing {
public:
    LookupEditing(ui::Desktop& desktop, ui::Grid& grid) : m_desktop(desktop), m_grid(grid) {}

    /// The list being edited; territorial federations depend on nothing.
    void edit(ListKind kind, bool territorial = false);
    /// Checks a change of a name or of an abbreviation, and keeps the rename that it is.
    bool checkCell(int column, const Value& old);
    bool storeRow(ui::RowChange& change);
    bool deleteRows(std::vector<ui::GridRow>& rows);
    /// The current row is left: the renames accepted for it are not to be written.
    void forgetRenames() { m_renames.clear(); }

    /// -1 for none.
    int columnOf(const QString& field) const;
    QString fieldOf(int column) const;
    Value cell(int row, const QString& field) const;

private:
    Workstation& station() const { return m_desktop.station(); }
    Language language() const { return station().state().Idioma; }
    QString text(Text id) const { return station().text(id); }
    bool ask(const QString& question) const;

    ui::Desktop& m_desktop;
    ui::Grid& m_grid;
    ListKind m_kind = ListKind::CategoriesGim;
    bool m_territorial = false;
    std::vector<Rename> m_renames; ///< Accepted for the current row, written with it.
};

} // namespace brivol::lists

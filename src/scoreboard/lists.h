#pragma once

// The lists of the scoreboard's list pane, read into memory whole: a page is a range of rows, so paging and
// marking a row run no query.

#include "data/workstation.h"
#include "scoreboard/state.h"

namespace brivol::scoreboard {

/// Which list to build.
struct ListChoice {
    int listButton = int(ListKind::AllAround); ///< 1 to 8 of `TbClas`.
    bool Conjunt = false;                      ///< Groups; the list of teams is always of individuals.
    std::optional<QString> category;           ///< Nothing for "(All)".
    bool ModePodi = false;                     ///< Only the rows placed 1 to 3.
    bool MostrarFederacio = false;             ///< Individual lists show the federation, not the club.
};

/// One row as the list grid shows it.
struct ListRow {
    QString label;             ///< " 3.-"; "" for a row tied with the one above, unless on the podium.
    int place = 0;             ///< 1, 2, 2, 4.
    std::optional<int> Dorsal; ///< Nothing for a team.
    QString name;              ///< The entry's name, or the team's club.
    QString side;              ///< Club or federation; nothing for a team.
    /// Whose flag the row shows: a team's federation, or the text beside an entry's name, which names a
    /// flag only while the list shows federations.
    QString Fed;
    QString Categoria;
    QString score;        ///< As shown: "9.500", "0".
    bool Conjunt = false; ///< A group, in a running order.

    bool operator==(const ListRow&) const = default;
};

/// A classification list, best first. Individual and group lists come from readStandings(); the list of
/// teams is first totalled for its category and read in the same transaction, as the organizer's
/// classification tab does, and listed as stored when that fails. Each club is one row, with the first
/// federation of its members. Throws DatabaseError.
std::vector<ListRow> readList(Workstation& station, const ListChoice& choice);

/// The running order of one apparatus in one subdivision and rotation: clubs or federations and names, no
/// places. Throws DatabaseError.
std::vector<ListRow> readRotationList(Database& competition, Apparatus apparatus, int subdivision,
                                      int rotation, bool MostrarFederacio);

/// Whether the list of `listButton` for a category has a row with a result, for paging on to it. Throws
/// DatabaseError.
bool hasResults(Database& competition, int listButton, const QString& category);

/// A list's position in its rows, page by page. A page starts at its top row; the last page starts where
/// the one before it ends, so it may be short, and stands at the top of the grid.
class Pager {
public:
    Pager() = default;
    Pager(int rowCount, int FilesPagina) : m_rows(rowCount), m_perPage(std::max(1, FilesPagina)) {}

    int top() const { return m_top; }
    int rowCount() const { return m_rows; }
    int perPage() const { return m_perPage; }
    /// The rows on the page shown: [top(), end()).
    int end() const { return std::min(m_rows, m_top + m_perPage); }
    /// The last page is showing (`FinalLlistat`).
    bool FinalLlistat() const { return m_FinalLlistat; }
    /// More than one page.
    bool pages() const { return m_rows > m_perPage; }

    /// The next page; false, without moving, when the last one shows or there is only one.
    bool forward();
    /// The page before; false at the first.
    bool back();
    void toFirst();
    /// The page that holds `row`.
    void showRow(int row);

private:
    int m_rows = 0;
    int m_perPage = 1;
    int m_top = 0;
    bool m_FinalLlistat = false;
};

} // namespace brivol::scoreboard

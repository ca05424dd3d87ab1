#pragma once

// The layout editor's list tab without its widgets: what its grids and boxes hold of the list pane's rows of
// `Llistats`, the one fill that loads them and loads them again after an import, the built-in values of each
// screen ratio, and the save, which writes the rows in one transaction.

#include "common/settings.h"
#include "scoreboard/layout_store.h"

#include <array>

namespace brivol::scoreboard {

/// A row of the list-format grid `SgLlistat2`: the list body (store rows "Llistat" and "Llistat2" in one
/// line), the federation initials "Fed" or the flags "Flags". An empty cell is nothing.
struct ListFormatRow {
    QString key;                 ///< Column 12: "Llistat", "Fed" or "Flags".
    std::optional<int> Left;     ///< Column 0, `Left` of "Llistat".
    std::optional<int> Top;      ///< Column 1, `Top` of "Llistat".
    std::optional<int> Height;   ///< Column 2: `Left` of "Llistat2" (the list's height) or of "Flags".
    std::optional<int> Width;    ///< Column 3: `Top` of "Llistat2" (the list's width) or of "Flags".
    std::optional<int> File;     ///< Column 4: `Tamany` of "Llistat2", the rows of a page.
    std::optional<int> Size;     ///< Column 5: `Tamany` of "Llistat", the list's font size.
    bool Bold = false;           ///< Column 6.
    std::optional<QString> Font; ///< Column 8.
    bool Visible = false;        ///< Column 9.
    std::optional<int> CFont;    ///< Column 11, the text colour that the swatch of column 7 shows.

    bool operator==(const ListFormatRow&) const = default;
};

/// What the list tab holds: the grids `SgLlistat` and `SgLlistat2`, the free text, the width boxes and the
/// background swatch. It edits the list of individuals, or that of teams when the scoreboard shows it.
struct ListLayoutForm {
    /// The scoreboard shows the list of teams: `SgLlistat2` has no "Fed" row and only three width boxes
    /// count, those of rank, team and result.
    bool teams = false;
    /// `SgLlistat`: store rows 0 to 6, by position. The free text's own text is `TxPrede`.
    LayoutRows SgLlistat;
    /// The body row, the "Fed" row in a list of individuals, and the "Flags" row, in that order.
    std::vector<ListFormatRow> SgLlistat2;
    QString TxPrede;
    /// Widths in per cent of the list's columns, as typed: rank, name, club and result of a list of
    /// individuals; rank, team and result of a list of teams.
    std::array<QString, 4> TxPercent;
    std::optional<int> SpCFontLl; ///< The pane's background: `CFons` of the line row.

    /// The keys of the width rows that the boxes stand for, in their order.
    std::vector<const char*> percentKeys() const;
    /// `SgLlistat2`'s row of that key, if it has one.
    ListFormatRow* formatRow(const QString& key);
};

/// Puts the live rows of `Llistats`, in their stored order, into the form: rows 0 to 6 into `SgLlistat`, 7
/// and 8 into the body row, 9 into the "Fed" row (a list of individuals only), 10 into the flags row, and
/// each later width row of this kind of list into its box. The grids are filled anew; a box whose key has no
/// row keeps its text. Without rows the form is left as it was. Serves the editor's opening and the reload
/// after an import alike.
void fillListForm(ListLayoutForm& form, const LayoutRows& rows);

/// Puts the built-in list layout of `ratio` into the form, as far as it names cells: every cell of
/// `SgLlistat` but the free text's own text, the body row's cells but its tick, the "Fed" and "Flags" ticks,
/// the flags' size, the widths of this kind of list and the background.
void putBuiltInList(ListLayoutForm& form, Ratio ratio);

/// Stores the form over the live rows of `Llistats` in one transaction, and changes no row whose values are
/// the same. Rows 0 to 6 are written by position, as the score pane's are: an empty Left, Top or size
/// becomes 0, an empty width or colour Null, and an empty font keeps the stored face, which the logo never
/// changes. Later rows are found by key: the body writes "Llistat" and "Llistat2", always visible; an
/// unticked "Fed" stores the flags hidden as well; a list of teams leaves "Fed" as stored; the width boxes
/// write the rows of their own kind of list only. An emptied free text is stored, and left in the box, as
/// "Free Text". A store without live rows is left as it is. Returns the live rows as stored then, read in
/// the same transaction. Throws DatabaseError; then nothing has been written.
LayoutRows saveListLayout(Database& store, ListLayoutForm& form);

/// The list tab's timings and switches, kept in the settings.
struct ListSettings {
    int TxPan = 15;        ///< Seconds between two pages; 15 while none is stored.
    bool ChSiCat = false;  ///< Paging goes on to the next category; off while nothing is stored.
    bool ChCentrar = true; ///< The list is centred; on while nothing is stored.

    bool operator==(const ListSettings&) const = default;
};

/// The paging seconds that the built-in layouts set.
inline constexpr int builtInPaging = 5;

ListSettings readListSettings(const Settings& settings);
void writeListSettings(Settings& settings, const ListSettings& values);

} // namespace brivol::scoreboard

#pragma once

// What the layout rows of a pane say, as kept between two readings: one routine reads all three tables, and
// the scoreboard's panes draw from the result.

#include "scoreboard/layout_store.h"

#include <map>

namespace brivol::scoreboard {

/// Keys of the elements of the score pane, in the order of their rows.
namespace notes {
inline constexpr auto Aparell = "Aparell", Nom = "Nom", Equip = "Equip", Banderes = "Banderes",
                      AparellC = "AparellC", NomC = "NomC", EquipC = "EquipC", BanderesC = "BanderesC",
                      Linia = "Linia", NP = "NP", Dnotes = "Dnotes", Elem = "Elem", Penal = "Penal",
                      NF = "NF", Ranq = "Ranq", Nsalt = "Nsalt", Go = "Go", Time1 = "Time1", Time2 = "Time2";
}
/// Keys of the elements of the list pane.
namespace lists {
inline constexpr auto Aparell = "Aparell", Sub = "Sub", Rot = "Rot", Cate = "Cate", Linia = "Linia",
                      Compe = "Compe", Llistat = "Llistat", Llistat2 = "Llistat2", Fed = "Fed",
                      Flags = "Flags", RanE = "%RanE", NomE = "%NomE", TotE = "%TotE", RanI = "%RanI",
                      NomI = "%NomI", EquI = "%EquI", TotI = "%TotI";
}
/// Keys of the elements of the clock pane.
namespace clock {
inline constexpr auto Aparell = "Aparell", Crono = "Crono", Linia = "Linia";
}

/// The layout of one pane. Each element holds the values read so far: a later reading replaces only the
/// values that its row has, so a row that lacks some leaves them, and the other rows are applied.
struct PaneLayout {
    std::map<QString, LayoutRow> elements; ///< By key.
    /// The free texts, by their place among them: 4 on the score pane, 1 on the others. One that no row with
    /// a text has reached yet is nothing, and its label stays hidden.
    std::vector<std::optional<LayoutRow>> freeTexts;

    /// The element's values; all nothing while no row has reached it.
    const LayoutRow& operator[](const QString& key) const;
    /// Whether it is shown; `fallback` while no row has said.
    bool isVisible(const QString& key, bool fallback = false) const;
};

/// A pane before any reading: its free texts are nothing.
PaneLayout emptyLayout(LayoutTable table);
/// A pane as designed, before any reading: the built-in layout, so that what a store lacks still stands
/// somewhere sensible. Its free texts are hidden.
PaneLayout designedLayout(LayoutTable table);

/// Applies a table's rows to its pane's layout. Free texts are known by their position (`Notes` 19 to 22,
/// `Llistats` 6, `Crono` 3) and the other rows by their key; a row whose key names no element is ignored.
/// A line's empty end is kept as such: the line then runs the pane's whole width.
void applyLayout(LayoutTable table, const LayoutRows& rows, PaneLayout& layout);

/// Where the list grid stands and how many rows a page holds, in pixels.
struct ListFit {
    int height = 0;
    int width = 0;
    int rowHeight = 0;
    int FilesPagina = 1; ///< At least one.
};

/// Where a list stands before it is fitted, in pixels.
struct ListBox {
    int left = 0;
    int top = 0;
    int paneWidth = 0;
    int paneHeight = 0;
    int minRowHeight = 1; ///< What the list's font needs.
    bool centred = true;  ///< `CentrarLlistes`
};

/// Fits the list of row `Llistat2` (`Left` height, `Top` width, `Tamany` rows per page, in twips) into its
/// pane: the height is cut at the pane's bottom, the width ends 1500 twips before its right edge when
/// centred, the rows share the height in whole pixels, and when the font needs more the list grows, down to
/// the pane's bottom, past which the rows per page drop, but never below one.
ListFit fitList(const LayoutRow& Llistat2, const ListBox& box);

/// Twips to pixels, at 15 to a pixel.
constexpr int pixels(int twips) {
    return twips / 15;
}

} // namespace brivol::scoreboard

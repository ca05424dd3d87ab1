#pragma once

// The layout store `RScreen.mdb` in the program folder: where and how each element of the scoreboard's
// score, list and clock panes is drawn, one row per element, in a fixed order, and the media resources. The
// program generates it at start when it is missing, and opens it for the length of each read.

#include "data/database.h"
#include "data/program_folder.h"

#include <span>

namespace brivol::scoreboard {

/// The three tables of layout rows.
enum class LayoutTable { Notes, Llistats, Crono };
/// Its name in the store.
const char* tableName(LayoutTable table);
/// The `NomRecurs` of the live rows, the only ones that are read and written.
inline constexpr auto liveSet = "(Brivol)";

/// One element's row: positions and sizes in twips, font sizes in points, colours as blue * 65536 + green *
/// 256 + red. A value that is missing from the store, or that is no whole number, is nothing: it leaves that
/// property of the element as it was.
struct LayoutRow {
    QString NomObjecte; ///< The element's key; in a free-text row, the text itself.
    std::optional<int> Left;
    std::optional<int> Top;
    std::optional<int> Tamany; ///< A font size, a picture's height, or as the element says.
    std::optional<int> Llarg;  ///< A picture's width, a line's right end; nothing for texts.
    std::optional<bool> Bold;
    std::optional<bool> Italic;
    std::optional<bool> Under;
    std::optional<QString> Font;
    std::optional<int> CFons; ///< Background; in a line row, that of the whole pane.
    std::optional<int> CFont; ///< Text colour; in a line row, the line's.
    std::optional<bool> Visible;

    /// Reads a stored row; never throws for a value that is missing or unreadable.
    static LayoutRow fromRow(const Row& row);
    /// Every value that `newer` has replaces this row's.
    void mergeFrom(const LayoutRow& newer);

    bool operator==(const LayoutRow&) const = default;
};

/// The most characters that `NomObjecte` holds, and so a free text.
inline constexpr int freeTextLength = 255;

/// The rows of a table, in their stored order: those the scoreboard finds by position (the free texts) keep
/// their place.
using LayoutRows = std::vector<LayoutRow>;

/// `RScreen.mdb` in `folder`.
QString layoutStorePath(const ProgramFolder& folder);

/// Makes the store when it is missing: the 16:9 layouts, with the free texts hidden, and no resources.
/// Throws DatabaseError.
void generateLayoutStore(const ProgramFolder& folder, const DatabaseAccess& access);

/// The live rows of a table, read with the store opened for the read alone. None when the store or the
/// table is missing. Throws DatabaseError when the store cannot be read.
LayoutRows readLayout(const ProgramFolder& folder, const DatabaseAccess& access, LayoutTable table);

/// The screen ratios of the built-in layouts, by the indexes that the settings keep.
enum class Ratio { FourThree = 0, SixteenNine = 1, SixteenTen = 2 };

/// The built-in rows of a table, as the store holds them: 23 for `Notes` and 18 for `Llistats` (both by
/// ratio) and 4 for `Crono`. The free texts are named "Free Text" to "Free Text 4" and hidden.
LayoutRows builtInLayout(LayoutTable table, Ratio ratio = Ratio::SixteenNine);

} // namespace brivol::scoreboard

#pragma once

// What the layout editor does to the layout store and the settings, without its windows: the kinds of the
// elements, the saves of the score and clock panes, the built-in rows that the defaults restore, and the
// choices of its time boxes.

#include "common/language.h"
#include "common/settings.h"
#include "scoreboard/layout_store.h"

namespace brivol::scoreboard {

/// What the cells of a layout row stand for.
enum class ElementKind {
    Picture, ///< Place, height and width, visibility; no font or colours.
    Line,    ///< Its colour; its background is that of the whole pane.
    Text,    ///< Font, background and text colours; its width follows its text.
};

/// The kind of the element at `position` of `table`, with `key`. A free text is a text by its place,
/// whatever it says.
ElementKind elementKind(LayoutTable table, int position, const QString& key);

/// The captions beside the rows of the score grid before its free texts, and of the clock grid.
QStringList scoreRowCaptions(Language language);
QStringList clockRowCaptions(Language language);

/// Where the free texts begin: `Notes` 19, `Llistats` 6, `Crono` 3.
int firstFreeText(LayoutTable table);
/// What an emptied free text is stored as: "Free Text", then "Free Text 2" to "Free Text 4".
QString freeTextName(int index);

/// The store, opened for one save. Throws DatabaseError, also when the file is missing.
Database openLayoutStore(const ProgramFolder& folder, const DatabaseAccess& access);

/// The live rows of a table, with their row keys, in their stored order. Throws DatabaseError.
Rows liveRows(Database& store, LayoutTable table);

/// Writes `edited` over the live rows of `table` by position, as far as both go, writing only what differs.
/// Per row: the place and size (an empty one as 0), the width and the colours (an empty one as nothing),
/// bold, italic, underline and visibility; the font only when it is given and the row is no picture, so that
/// an empty font keeps the stored face; the key only for the free texts. Throws DatabaseError; give it a
/// Transaction.
void storeRows(Database& store, LayoutTable table, const LayoutRows& edited);

/// The setting that a pane's time box is kept under: `Pantalla/IntervalTimeGo` for the score pane (the Go
/// count) and `Pantalla/IntervalCrono` for the clock pane (the training countdown).
QString timeSetting(LayoutTable table);

/// Saves the score or the clock pane: its rows over the live rows, in one transaction, and once that has
/// been committed, its time in seconds. Returns the live rows as stored then, read in the same
/// transaction. Throws DatabaseError with nothing written.
LayoutRows savePane(const ProgramFolder& folder, const DatabaseAccess& access, Settings& settings,
                    LayoutTable table, const LayoutRows& edited, int seconds);

/// The rows that the defaults put into the grid: the built-in rows of `ratio` over those before the free
/// texts, all but their keys; the first free text takes the built-in colours only, and the others stay as
/// they are.
LayoutRows withDefaults(LayoutTable table, LayoutRows edited, Ratio ratio);

/// `ResolucioTriada`: which screen ratio the defaults take. A ratio picked in the box counts until the
/// defaults have run with it, and is then stored; otherwise the stored one; otherwise the last one used.
class RatioChoice {
public:
    /// The box `CbResult` has been picked.
    void picked() { m_ResolucioTriada = pickedMark; }
    /// The ratio for the defaults of a tab whose ratio is stored under `key`; `shown` is the box's entry.
    /// Nothing for a stored value that names no ratio.
    std::optional<Ratio> take(Settings& settings, const QString& key, int shown);

private:
    static constexpr int pickedMark = 100;
    int m_ResolucioTriada = 0;
};

/// The choices of a time box: from `first` to `last` seconds in steps of `step`.
QStringList secondsChoices(int first, int last, int step);
/// The choices with `stored` among them, in order of value, when it is a whole number of seconds that they
/// lack; and which of them shows it.
struct TimeChoices {
    QStringList choices;
    int shown = -1;
};
TimeChoices withStored(QStringList choices, const QString& stored);

} // namespace brivol::scoreboard

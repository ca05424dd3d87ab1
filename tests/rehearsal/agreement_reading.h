#pragma once

// What the readers of agreement.h share: the file's lists, and the choice of a category in the classification
// options. For the files of this folder only.

#include "data/workstation.h"
#include "rehearsal/agreement.h"

#include <functional>

namespace brivol::rehearsal::agreement {

QStringList categoriesOf(Database& file);
int entryCount(Workstation& station);
/// Whether the file ranks per category, and so has lists of each category.
bool perCategory(Workstation& station);
/// Whether the lists show finals marks.
bool marks(Workstation& station);

/// The lists that the file's rows make, by the ranking's own rules: individuals and groups apart, per
/// category when `byCategory`; the groups in their clubs' teams when `groupsInTeams`, as an export totals
/// them; with their finals marks when `marks` says that the file has them.
Figures figuresOf(const Rows& entries, bool byCategory, bool groupsInTeams, bool marks);

/// The fields that figuresOf() reads, from `table`, each from the column that `column` names.
Rows readEntries(Database& file, const QString& table, const std::function<QString(const QString&)>& column);
/// The column of each field of a competition.
QString sameField(const QString& field);

/// Whether the first number of `list` is that of a group of `category` in `database`.
bool holdsGroups(const List& list, const Figures& database, const QString& category);

/// The scores that are present and not zero, in their order.
std::vector<Score> nonZero(const std::vector<std::optional<Score>>& cells);

/// Chooses `category` (or "(All)") in the classification options, with `entries` places shown, and closes
/// them with OK.
void chooseCategory(app::MDIForm1& mainWindow, const QString& category, int entries);

} // namespace brivol::rehearsal::agreement

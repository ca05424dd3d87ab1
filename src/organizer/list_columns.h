#pragma once

// The columns of the entry list, numbered as entries::entryFields(), and what this computer remembers of
// them.

#include "common/apparatus.h"
#include "common/settings.h"
#include "data/database.h"

#include <bitset>

namespace brivol::organizer {

enum Column : int {
    NameColumn = 0,
    NumberColumn = 1,
    CategoryColumn = 2,
    BirthDateColumn = 3,
    ClubColumn = 4,
    GroupColumn = 5,
    FirstScoreColumn = 6,
    TotalColumn = 12, ///< Those after it are never shown.
    LicenceColumn = 13,
    FederationColumn = 14,
};

inline constexpr int listedColumns = TotalColumn + 1;

constexpr int columnOf(Apparatus apparatus) {
    return GroupColumn + int(apparatus);
}

inline std::optional<Apparatus> apparatusOfColumn(int column) {
    return apparatusFromNumber(column - GroupColumn);
}

/// The column's name in full, and as it heads the list.
QString columnName(Language language, int column);
QString columnHeading(Language language, int column);

/// The name and the number are always shown.
using ShownColumns = std::bitset<listedColumns>;

ShownColumns defaultColumns();
ShownColumns readShownColumns(const Settings& settings);
void writeShownColumns(Settings& settings, const ShownColumns& shown);

/// In twips. A width that is too small to use is read as the smallest that is not.
double readColumnWidth(const Settings& settings, int column);
void writeColumnWidth(Settings& settings, int column, int twips);

/// The rows of the drop-down lists: a category; a club and its federation; a group. Throw DatabaseError.
Rows categoryChoices(Database& general);
Rows clubChoices(Database& general);
Rows groupChoices(Database& competition);

} // namespace brivol::organizer

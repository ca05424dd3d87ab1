#pragma once

// The contest of each category: table `Concurs` of a competition. Every function is one transaction, and
// throws DatabaseError.

#include "data/database.h"

namespace brivol::classification {

/// The names of contests 1 to 5, as many as the general database has.
QStringList contestNames(Database& general);

/// Gives the table one row for each category that has entries, with the name that its contest has in `names`.
/// Until finishContests(), `Control` marks those without a contest.
void prepareContests(Database& competition, const QStringList& names);

/// The rows, by category.
Rows readContests(Database& competition);

/// Gives `rows` the contest called `name`, one of `names`; any other name leaves them without a contest.
void setContest(Database& competition, const std::vector<RowKey>& rows, const QString& name,
                const QStringList& names);

/// Clears the marks and, with `dropNames`, the names, which the next preparation gives back.
void finishContests(Database& competition, bool dropNames);

} // namespace brivol::classification

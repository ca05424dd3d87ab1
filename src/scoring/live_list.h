#pragma once

// The short classification that is shown beside the judging desk.

#include "classification/places.h"
#include "data/workstation.h"

#include <functional>

namespace brivol::scoring {

struct LiveList {
    bool teams = false;
    std::optional<Apparatus> apparatus; ///< Nothing for the all-around.
    bool ClasConjunts = false;          ///< Groups, not individuals. Teams are always of individuals.
    std::optional<QString> category;    ///< Nothing for all of them.

    bool operator==(const LiveList&) const = default;
};

/// A row of it. A team has only a club.
struct LiveRow {
    classification::Place place;
    std::optional<int> Dorsal;
    QString Cognoms;
    QString Club;
    QString Categoria;
    QString score; ///< As it is shown.
};

/// Best first, with the stored ranks. The teams are first totalled and ranked again, and read in the same
/// transaction; their totals stay in the file only when they are those of the team window's selection. When
/// that fails, they are listed as stored. Throws DatabaseError.
std::vector<LiveRow> readLiveList(Workstation& station, const LiveList& list);

/// What readLiveList() has read, listed once asked: a caller inside the acceptance's transaction lists the
/// rows after it has ended, since listing them takes no lock.
using LiveRowsRead = std::function<std::vector<LiveRow>()>;

/// readLiveList(), whose rows come from the function it returns. Throws DatabaseError; the function throws
/// nothing and runs once. A list of the gymnasts or groups of all categories is kept beside the handle once
/// listed, so that the next reading inside a transaction, while no other computer has written, reads only the
/// entries that the handle has written since; a list of teams takes over the teams listed last whose members
/// are as they were.
LiveRowsRead readLiveListForLater(Workstation& station, const LiveList& list);

/// The categories that have entries, in order. Throws DatabaseError.
QStringList categoriesInUse(Database& competition);

} // namespace brivol::scoring

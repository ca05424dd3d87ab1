#pragma once

// The plain listings of a competition: gymnasts, teams, coaches, judges, groups, penalties and withdrawals.

#include "printing/job.h"

namespace brivol::printing {

struct ListingOrder {
    QString caption;
    QString keys; ///< For ORDER BY.
    /// The field for each of whose values the listing can begin a new page; "" when it cannot.
    QString sectionField;
};

/// The orders of a competition listing, as the dialog offers them.
std::vector<ListingOrder> listingOrders(DocumentKind kind, Language language);

/// The values that the `sectionField` of an order takes, sorted. Throws DatabaseError.
QStringList sectionValues(Database& competition, DocumentKind kind, const ListingOrder& order);

/// Prints the listing that the job asks for, from a new page; with a `section`, only the rows that have that
/// value. A listing without rows prints nothing. Throws DatabaseError before it has printed anything.
void printListing(Job& job, const std::optional<QString>& section);

} // namespace brivol::printing

#pragma once

// The `Selec` marks of the general lists: what the pick lists of the cards and the enrolment offer.

#include "data/database.h"
#include "lists/list_kind.h"

namespace brivol::lists {

/// How many rows of this discipline the list has marked. Throws DatabaseError.
int countMarked(Database& general, ListKind kind);

/// Whether "mark all" takes the marks away: more are marked than the list keeps by itself (one, or two for
/// the judges' and coaches' categories, whose placeholder row stays marked).
bool marksAllAway(ListKind kind, int marked);

/// Marks every row of this discipline, or takes every mark away but the placeholder row's, named `TextCap`;
/// a category group is never marked. In one transaction of its own. Throws DatabaseError.
void markAll(Database& general, ListKind kind, bool unmark, const QString& TextCap);

/// Stores a club's mark at once. Throws DatabaseError.
void markClub(Database& general, RowKey club, bool marked);

/// What closing the lists window leaves behind: at least one individual category still offered, and no row
/// without its name. In one transaction of its own. Throws DatabaseError.
void tidyOnClosing(Database& general);

} // namespace brivol::lists

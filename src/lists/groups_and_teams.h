#pragma once

// The members of a category group, and the teams of a club.

#include "data/database.h"

namespace brivol::lists {

/// A category that a group's editor lists.
struct GroupChoice {
    QString Categoria;
    bool member = false;
};

/// The members of `Grup` first, in name order, even those that are no longer individual categories of
/// this discipline; then those categories, but the placeholder `TextCap` and the group itself. Throws
/// DatabaseError.
std::vector<GroupChoice> groupChoices(Database& general, const QString& Grup, const QString& TextCap);
/// Stores the members of `Grup` anew, in their order. Call it inside a transaction. Throws DatabaseError.
void storeGroupMembers(Database& general, const QString& Grup, const QStringList& members);

/// The named teams of the club of `code`, by name: `Id`, `Prefe`, `Equip` and their keys.
/// Throws DatabaseError.
Rows readTeams(Database& general, qint64 code);
/// Makes the team of `key` the club's only default one, or not its default. Call it inside a transaction.
void setDefaultTeam(Database& general, qint64 code, RowKey key, bool isDefault);

} // namespace brivol::lists

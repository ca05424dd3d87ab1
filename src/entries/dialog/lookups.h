#pragma once

// What the entry dialog looks up while an entry is typed. Every function that takes a file throws
// DatabaseError.

#include "data/category_apparatus.h"

namespace brivol::entries {

enum class Completion { Category, Club, Federation };

/// The texts that typing is completed to: those of the general database, then those of the entries.
QStringList completions(Database& general, Database& competition, Completion kind);

/// Whether an entry has this category or the general database offers it. In the second case the competition
/// takes over its apparatus, unless it has them already.
bool adoptCategory(Database& competition, Database& general, const QString& Categoria);

/// An apparatus that an entry can begin on.
struct StartApparatus {
    Apparatus apparatus;
    QString caption; ///< "Hoop"; for a group "5 Hoop" or "3 Ball 2 Ribbon".
};

/// What the groups, or the individuals, of a category perform; nothing when the competition has no row for
/// it.
std::vector<StartApparatus> BuscarAparellsSegonCategoria(Database& competition, Language language,
                                                         const QString& Categoria, bool Conjunt);

/// The first subdivision in which the category competes, or else `fallback`. Nothing while the competition
/// has no order of passage.
std::optional<int> subdivisionOfCategory(Database& competition, const QString& Categoria, int fallback);

} // namespace brivol::entries

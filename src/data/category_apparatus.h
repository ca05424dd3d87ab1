#pragma once

#include "common/apparatus.h"
#include "common/names.h"
#include "data/database.h"

#include <map>

namespace brivol {

/// The apparatus on which a category competes: a row of a competition's `AparellsConjunts`, or of the
/// general database's `Categoria`.
struct CategoryApparatus {
    PerApparatus<bool> individuals;
    /// Nothing where groups do not perform. 0 is five gymnasts with the apparatus; 1 to 5 is three with it
    /// and two with that one of the other five apparatus.
    PerApparatus<std::optional<int>> groups;

    static CategoryApparatus fromRow(const Row& row);
    /// The twelve fields, as either table stores them.
    Fields fields() const;
    /// Their names, in the same order.
    static QStringList fieldNames();

    bool performs(Apparatus apparatus, bool Conjunt) const;
    /// What a group, or an individual, performs, in the order of the apparatus numbers.
    std::vector<Apparatus> performed(bool Conjunt) const;

    bool operator==(const CategoryApparatus&) const = default;
};

using ApparatusByCategory = std::map<QString, CategoryApparatus, NameLess>;

/// The competition's categories; none for a consultation. Of two rows for one category, the first counts.
ApparatusByCategory readCategoryApparatus(Database& competition);

/// The apparatus that two of a group's five gymnasts hold; nothing unless `composition` is 1 to 5.
std::optional<Apparatus> secondApparatus(Apparatus apparatus, int composition);

/// "5 Hoop" or "3 Ball 2 Ribbon"; "" for a code that means nothing.
QString compositionText(Language language, Apparatus apparatus, int composition);

} // namespace brivol

#pragma once

// The four apparatus that a page heads its columns with.

#include "data/category_apparatus.h"

namespace brivol::printing {

struct ApparatusSlot {
    Apparatus apparatus;
    std::optional<Apparatus> second; ///< What two of a group's five gymnasts hold instead.

    bool operator==(const ApparatusSlot&) const = default;
};

/// At most four.
using ApparatusSlots = std::vector<ApparatusSlot>;

/// The slot that a field code names by its second character, as "[2ApaT" and "$2/E1" do; nothing when that
/// slot is empty.
std::optional<ApparatusSlot> slotOfCode(const ApparatusSlots& filled, const QString& code);

/// The first four apparatus on which the individuals, or the groups, of `categories` compete. When the
/// competition knows none of these categories, they are rope, hoop, ball and clubs.
ApparatusSlots BUSCARAPARELLCATEGORIES(const ApparatusByCategory& known, const QStringList& categories,
                                       bool Conjunt);

/// The same for the categories of a subdivision, which take the free slots one after another. An unknown
/// category among those that are reached gives rope, hoop, ball and clubs.
ApparatusSlots BUSCARAPARELLSCATEGORIAORDREPAS(const ApparatusByCategory& known,
                                               const QStringList& categories, bool Conjunt);

/// How the groups of a category perform `apparatus`; nothing when they do not.
std::optional<ApparatusSlot> BUSCARAPARELLSCATEGORIAAPARELLS(const CategoryApparatus& category,
                                                             Apparatus apparatus);

} // namespace brivol::printing

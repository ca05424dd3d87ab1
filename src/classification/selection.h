#pragma once

// The category and the club that the classifications show. Every function throws DatabaseError.

#include "data/gim11.h"

namespace brivol::classification {

struct Selection {
    std::optional<QString> category; ///< A category or a category group; nothing for "(All)".
    std::optional<QString> club;     ///< Nothing for "(All)".

    static Selection of(const GIM11& state) { return {state.CategoriaSeleccio, state.ClubSeleccio}; }
    bool operator==(const Selection&) const = default;
};

/// The selection in words, as a live window and a page header show it: the category, the club, and the number
/// of gymnasts. Reads no file.
QStringList selectionCaptions(const Selection& selection, int gymnasts, Language language);

/// The clubs and the categories that have entries, in alphabetical order.
QStringList clubsOf(Database& file);
QStringList categoriesOf(Database& file);

/// The category groups that hold one of `categories`, in capitals and in the order of their character codes.
QStringList groupsHolding(Database& general, const QStringList& categories);

/// The categories of the group called `name`, even when a category has that name too; else just that one.
QStringList categoriesCalled(Database& general, const QString& name);

} // namespace brivol::classification

#pragma once

#include "data/database.h"

namespace brivol {

/// A condition for a WHERE clause, with the values of its "?".
struct Condition {
    QString sql;
    Params params;

    /// Both conditions, each as a whole.
    friend Condition operator&&(Condition a, const Condition& b);
};

/// Which entries the classifications, the team totals and the printouts take.
struct EntryFilter {
    QStringList categories;      ///< One category, or those of a category group; none for all.
    std::optional<QString> club; ///< None for all.

    /// The condition on table `gim`. With neither categories nor a club, it takes the entries with a name.
    Condition condition() const;

    bool operator==(const EntryFilter&) const = default;
};

} // namespace brivol

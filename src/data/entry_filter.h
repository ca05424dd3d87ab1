#pragma once

#include "data/database.h"

namespace brivol {

/// A condition for a WHERE clause, with the values of its "?".
struct Condition {
    QString sql;
    Params params;

    /// Both conditions, each as a whole.
    friend Condition operator&&(Condition a, const Condition& b);
    /// The same text with the same values, which selects the same entries.
    bool operator==(const Condition&) const = default;
};

/// The entries of table `gim` whose category is one of `categories`, compared as names are. It reads the
/// index of the categories' exact texts: each text that the file holds, by one look-up, and then the entries
/// of those that match.
Condition categoryCondition(const QStringList& categories);
/// The same entries, by the texts that `file` holds now: for the queries of the caller's transaction, whose
/// look-ups share one walk of the index while no other computer writes. Outside a transaction it is
/// categoryCondition().
Condition categoryConditionIn(Database& file, const QStringList& categories);

/// Which entries the classifications, the team totals and the printouts take.
struct EntryFilter {
    QStringList categories;      ///< One category, or those of a category group; none for all.
    std::optional<QString> club; ///< None for all.
    /// Entries without a name are left out. They always are when there are neither categories nor a club.
    bool onlyNamed = false;

    /// The named entries of one category, whatever their club.
    static EntryFilter ofCategory(const QString& category) { return {{category}, std::nullopt, true}; }

    /// The condition on table `gim`.
    Condition condition() const;
    /// The same entries, with the categories looked up in `file` (categoryConditionIn()).
    Condition conditionIn(Database& file) const;

    bool operator==(const EntryFilter&) const = default;
};

/// How many entries of `file` the filter takes.
int countEntries(Database& file, const EntryFilter& filter);

} // namespace brivol

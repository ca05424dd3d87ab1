#include "data/entry_filter.h"

namespace brivol {

Condition operator&&(Condition a, const Condition& b) {
    a.sql = "(" + a.sql + ") AND (" + b.sql + ")";
    a.params.insert(a.params.end(), b.params.begin(), b.params.end());
    return a;
}

Condition EntryFilter::condition() const {
    const Condition inClub{"Club = ?", {club}};
    if (categories.isEmpty())
        return club ? inClub : Condition{"Cognoms <> ''", {}};

    const Condition inCategories{"Categoria IN (" + placeholders(categories.size()) + ")",
                                 Params(categories.begin(), categories.end())};
    return club ? inCategories && inClub : inCategories;
}

} // namespace brivol

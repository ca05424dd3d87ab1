#include "data/entry_filter.h"

namespace brivol {

Condition operator&&(Condition a, const Condition& b) {
    a.sql = "(" + a.sql + ") AND (" + b.sql + ")";
    a.params.insert(a.params.end(), b.params.begin(), b.params.end());
    return a;
}

Condition EntryFilter::condition() const {
    std::optional<Condition> all;
    const auto require = [&](const Condition& part) { all = all ? *all && part : part; };
    if (!categories.isEmpty())
        require({"Categoria IN (" + placeholders(categories.size()) + ")",
                 Params(categories.begin(), categories.end())});
    if (club)
        require({"Club = ?", {club}});
    if (onlyNamed || !all)
        require({"Cognoms <> ''", {}});
    return *all;
}

int countEntries(Database& file, const EntryFilter& filter) {
    const Condition selected = filter.condition();
    return file.queryValue("SELECT count(*) FROM gim WHERE " + selected.sql, selected.params).toInt();
}

} // namespace brivol

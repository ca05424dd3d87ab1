#include "data/entry_filter.h"

namespace brivol {

Condition operator&&(Condition a, const Condition& b) {
    a.sql = "(" + a.sql + ") AND (" + b.sql + ")";
    a.params.insert(a.params.end(), b.params.begin(), b.params.end());
    return a;
}

Condition categoryCondition(const QStringList& categories) {
    // The texts are compared as names only once each. Each is found by one look-up in the index, from the one
    // before, rather than by a walk through the entries of all of them.
    return {
        "Categoria COLLATE BINARY IN (WITH RECURSIVE spellings(spelling) AS ("
        "SELECT (SELECT Categoria COLLATE BINARY FROM gim WHERE Categoria IS NOT NULL "
        "ORDER BY Categoria COLLATE BINARY LIMIT 1) "
        "UNION ALL SELECT (SELECT Categoria COLLATE BINARY FROM gim WHERE Categoria COLLATE BINARY > spelling "
        "ORDER BY Categoria COLLATE BINARY LIMIT 1) FROM spellings WHERE spelling IS NOT NULL) "
        "SELECT spelling FROM spellings WHERE spelling COLLATE NOCASE IN (" +
            placeholders(categories.size()) + "))",
        Params(categories.begin(), categories.end())};
}

Condition EntryFilter::condition() const {
    std::optional<Condition> all;
    const auto require = [&](const Condition& part) { all = all ? *all && part : part; };
    if (!categories.isEmpty())
        require(categoryCondition(categories));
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

#include "data/entry_filter.h"

#include "data/file_version.h"

#include <functional>

namespace brivol {
namespace {

/// The texts of `gim`'s categories that compare as one of the names whose "?" follow, each once. Each is
/// found by one look-up in the index, from the one before, rather than by a walk through the entries of all
/// of them; and they are compared as names only once each.
QString spellingsQuery(qsizetype categories) {
    return "WITH RECURSIVE spellings(spelling) AS ("
           "SELECT (SELECT Categoria COLLATE BINARY FROM gim WHERE Categoria IS NOT NULL "
           "ORDER BY Categoria COLLATE BINARY LIMIT 1) "
           "UNION ALL SELECT (SELECT Categoria COLLATE BINARY FROM gim WHERE Categoria COLLATE BINARY > spelling "
           "ORDER BY Categoria COLLATE BINARY LIMIT 1) FROM spellings WHERE spelling IS NOT NULL) "
           "SELECT spelling FROM spellings WHERE spelling COLLATE NOCASE IN (" +
           placeholders(categories) + ")";
}

/// The spellings that the last look-up of a transaction found, and where the file stood then.
struct KnownSpellings {
    qint64 others = 0;
    WriteMark mark;
    QStringList categories;
    QStringList spellings;
};

/// More rows written since than this are not worth reading again: the look-up is made afresh.
constexpr std::size_t mostRowsChecked = 500;

/// Whether `known` holds every spelling of its categories that `file` now holds, after adding those of the
/// rows that this handle has written since, which are the only ones that can have brought another.
bool catchUp(Database& file, KnownSpellings& known) {
    if (othersVersion(file) != known.others)
        return false;
    const std::optional<std::vector<RowKey>> written = file.writtenSince(known.mark, "gim");
    if (!written || written->size() > mostRowsChecked)
        return false;
    // In statements of one shape, whatever the number of rows: the statements kept stay few.
    for (const Row& row : queryEach(
             file,
             "SELECT DISTINCT Categoria COLLATE BINARY FROM gim WHERE RowKey IN (%1) AND "
             "Categoria COLLATE NOCASE IN (" +
                 placeholders(known.categories.size()) + ")",
             {written->begin(), written->end()}, Params(known.categories.begin(), known.categories.end()))) {
        QString spelling = row[0].toText();
        if (!known.spellings.contains(spelling))
            known.spellings.push_back(std::move(spelling));
    }
    known.mark = file.writeMark();
    return true;
}

Condition spelledAs(const QStringList& spellings) {
    return {"Categoria COLLATE BINARY IN (" + placeholders(spellings.size()) + ")",
            Params(spellings.begin(), spellings.end())};
}

Condition filterCondition(const EntryFilter& filter, const std::function<Condition()>& ofCategories) {
    std::optional<Condition> all;
    const auto require = [&](const Condition& part) { all = all ? *all && part : part; };
    if (!filter.categories.isEmpty())
        require(ofCategories());
    if (filter.club)
        require({"Club = ?", {filter.club}});
    if (filter.onlyNamed || !all)
        require({"Cognoms <> ''", {}});
    return *all;
}

} // namespace

Condition operator&&(Condition a, const Condition& b) {
    a.sql = "(" + a.sql + ") AND (" + b.sql + ")";
    a.params.insert(a.params.end(), b.params.begin(), b.params.end());
    return a;
}

Condition categoryCondition(const QStringList& categories) {
    return {"Categoria COLLATE BINARY IN (" + spellingsQuery(categories.size()) + ")",
            Params(categories.begin(), categories.end())};
}

Condition categoryConditionIn(Database& file, const QStringList& categories) {
    // Outside a transaction, another computer may write between the look-up and the query that uses it.
    if (!file.inTransaction())
        return categoryCondition(categories);
    std::shared_ptr<void>& slot = file.keptBeside("data::categorySpellings");
    auto* known = static_cast<KnownSpellings*>(slot.get());
    if (known && known->categories == categories && catchUp(file, *known))
        return spelledAs(known->spellings);
    auto found = std::make_shared<KnownSpellings>();
    found->others = othersVersion(file);
    found->mark = file.writeMark();
    found->categories = categories;
    found->spellings =
        file.queryTexts(spellingsQuery(categories.size()), Params(categories.begin(), categories.end()));
    slot = found;
    return spelledAs(found->spellings);
}

Condition EntryFilter::condition() const {
    return filterCondition(*this, [this] { return categoryCondition(categories); });
}

Condition EntryFilter::conditionIn(Database& file) const {
    return filterCondition(*this, [&] { return categoryConditionIn(file, categories); });
}

int countEntries(Database& file, const EntryFilter& filter) {
    const Condition selected = filter.condition();
    return file.queryValue("SELECT count(*) FROM gim WHERE " + selected.sql, selected.params).toInt();
}

} // namespace brivol

/*
 * Answers the look-ups of the entry dialog from the general database and the open competition.
 * Suggested texts come from both, and a category known only to the general database can be copied
 * into the competition. The other two functions read the competition alone, for the apparatus and
 * the subdivision of a category.
 */
#include "entries/dialog/lookups.h"

#include "entries/entry.h"
#include "entries/entry_changes.h"

namespace brivol::entries {
namespace {

struct CompletionSource {
    const char* general;
    const char* entryField;
};

CompletionSource sourceOf(Completion kind) {
    switch (kind) {
    // Leaves the switch for the return below it, so that each path returns a source.
    case Completion::Category: break;
    case Completion::Club: return {"SELECT Club FROM Club WHERE Selec <> 0 AND Rit <> 0", "Club"};
    case Completion::Federation: return {"SELECT abre FROM Federacio", "Fed"};
    }
    return {"SELECT Categoria FROM Categoria WHERE Selec <> 0 AND Grup = 0 AND Rit <> 0", "Categoria"};
}

QStringList generalTexts(Database& general, Completion kind) {
    // The order is appended here, so the queries in sourceOf must not end with one of their own.
    return general.queryTexts(QString(sourceOf(kind).general) + " ORDER BY RowKey");
}

} // namespace

QStringList completions(Database& general, Database& competition, Completion kind) {
    // General texts come first, in stored order, then those already used in entries, sorted. The
    // two lists are simply joined, so a text found in both comes twice.
    return generalTexts(general, kind) +
           competition.queryTexts("SELECT DISTINCT " + quoted(sourceOf(kind).entryField) +
                                  " FROM gim ORDER BY 1");
}

// True means that the competition has the category on return. False means that neither database
// knows the name, and nothing has been written.
bool adoptCategory(Database& competition, Database& general, const QString& Categoria) {
    if (isTaken(competition, "Categoria", Categoria))
        return true;
    const bool offered = std::ranges::any_of(generalTexts(general, Completion::Category),
                                             [&](const QString& name) { return sameName(name, Categoria); });
    if (offered)
        addCategoryIfAbsent(competition, general, Categoria);
    return offered;
}

std::vector<StartApparatus> BuscarAparellsSegonCategoria(Database& competition, Language language,
                                                         const QString& Categoria, bool Conjunt) {
    const CategoryApparatus category = readCategoryApparatus(competition)[Categoria];
    std::vector<StartApparatus> list;
    for (const Apparatus apparatus : category.performed(Conjunt)) {
        // For a group, the composition is dereferenced unchecked: performed(true) must yield only
        // apparatus that have an entry in `groups`.
        const QString caption = Conjunt ? compositionText(language, apparatus, *category.groups[apparatus])
                                        : text(language, namesOf(apparatus).name);
        if (!caption.isEmpty())
            list.push_back({apparatus, caption});
    }
    return list;
}

// Nothing when `Rot` has no rows at all. Otherwise the lowest subdivision of the category, so 2
// for rows in 2 and 3. A category without rows makes min() return Null, and `fallback` is used.
std::optional<int> subdivisionOfCategory(Database& competition, const QString& Categoria, int fallback) {
    if (!competition.queryRow("SELECT 1 FROM Rot LIMIT 1"))
        return std::nullopt;
    return competition.queryValue("SELECT min(Subdivisio) FROM Rot WHERE Categoria = ?", {Categoria})
        .toOptionalInt()
        .value_or(fallback);
}

} // namespace brivol::entries

/*
 * Reads and writes the simple tables behind the staff lists, and looks up coaches and federations
 * in the general database. Only the deletion opens a transaction of its own; storing a row is a
 * single statement, which a caller can combine with others in its own transaction, as
 * storePenalty() does.
 */
#include "entries/staff/lists.h"

#include "common/names.h"
#include "common/text.h"

namespace brivol::entries {

RowKey storeListRow(Database& competition, const QString& table, RowKey key, const Fields& changes) {
    if (key == 0)
        return competition.insert(table, changes);
    competition.update(table, key, changes);
    return key;
}

void deleteListRows(Database& competition, const QString& table, const std::vector<RowKey>& keys) {
    Transaction write(competition);
    for (const RowKey key : keys)
        competition.remove(table, key);
    write.commit();
}

Rows listGroups(Database& competition, Language language) {
    // The comparison also drops rows whose `Grup` is Null.
    return competition.query("SELECT * FROM Grups WHERE Grup <> ? ORDER BY Grup, RowKey",
                             {text(language, Text::NonePlaceholder)});
}

bool isReservedGroupName(const QString& name) {
    // listGroups() hides the placeholder of one language only, so a group named like that of
    // another would vanish after a change of language.
    return std::ranges::any_of(allLanguages, [&](Language language) {
        return sameName(name, text(language, Text::NonePlaceholder));
    });
}

Rows listCoaches(Database& competition) {
    return competition.query("SELECT * FROM Entrenador ORDER BY Equip, RowKey");
}

std::optional<Row> coachWithCode(Database& general, int code) {
    // The alias lets the inner query refer to the coach's `Fed`. If several federations share that
    // `abre`, the one with the lowest RowKey is taken; if none has it, `Federacio` is Null and the
    // coach is still found.
    return general.queryRow(
        "SELECT Entrenador, Club AS Equip, Fed, Licencia, "
        "(SELECT Federacio FROM Federacio WHERE abre = coach.Fed ORDER BY RowKey) AS Federacio "
        "FROM Entrenador AS coach WHERE Licencia = ? AND Rit <> 0",
        {code});
}

QStringList listClubs(Database& competition) {
    return competition.queryTexts("SELECT Club FROM gim WHERE Club <> '' GROUP BY Club ORDER BY Club");
}

Rows listFederations(Database& general, Language language) {
    return general.query("SELECT Federacio, abre FROM Federacio "
                         "WHERE Federacio <> '' AND Federacio <> ? AND Selec <> 0 ORDER BY Federacio, RowKey",
                         {text(language, Text::NonePlaceholder)});
}

} // namespace brivol::entries

/*
 * Reads and rewrites the rows that tie categories to a group, reads a club's named teams and moves
 * its default mark. Neither writer opens a transaction of its own, so the caller's transaction is
 * what keeps their separate statements together.
 */
#include "lists/groups_and_teams.h"

#include "common/names.h"

namespace brivol::lists {

std::vector<GroupChoice> groupChoices(Database& general, const QString& Grup, const QString& TextCap) {
    std::vector<GroupChoice> choices;
    QStringList members;
    for (const QString& member : general.queryTexts(
             "SELECT Categoria FROM CategoriaGrup WHERE Grup = ? AND Rit <> 0 ORDER BY Categoria, RowKey",
             {Grup})) {
        members << member;
        choices.push_back({member, true});
    }
    // The group itself is not offered: the row being made a group may not be stored as one yet.
    for (const QString& category :
         general.queryTexts("SELECT Categoria FROM Categoria WHERE Grup = 0 AND "
                            "Rit <> 0 AND Categoria <> ? AND Categoria <> ? ORDER BY Categoria, RowKey",
                            {TextCap, Grup})) {
        // Names compare as the database does, ignoring case.
        if (std::ranges::none_of(members,
                                 [&](const QString& member) { return compareNames(member, category) == 0; }))
            choices.push_back({category, false});
    }
    return choices;
}

void storeGroupMembers(Database& general, const QString& Grup, const QStringList& members) {
    // Only rows with `Rit` set go, so the group's memberships in other disciplines survive. An
    // empty `members` simply leaves the group empty in this one.
    general.execute("DELETE FROM CategoriaGrup WHERE Grup = ? AND Rit <> 0", {Grup});
    for (const QString& member : members)
        general.insert("CategoriaGrup", {{"Grup", Grup}, {"Categoria", member}, {"Rit", true}});
}

Rows readTeams(Database& general, qint64 code) {
    return general.query(
        "SELECT Id, Prefe, Equip, RowKey FROM Equips WHERE IFNULL(Equip, '') <> '' AND Id = ? "
        "ORDER BY Equip, RowKey",
        {code});
}

void setDefaultTeam(Database& general, qint64 code, RowKey key, bool isDefault) {
    // The club's other teams lose the mark before this one gains it, and teams without it are not
    // written. Taking the mark away promotes no other team, so the club may have no default.
    if (isDefault)
        general.execute("UPDATE Equips SET Prefe = 0 WHERE Id = ? AND Prefe <> 0 AND RowKey <> ?",
                        {code, key});
    general.update("Equips", key, {{"Prefe", isDefault}});
}

} // namespace brivol::lists

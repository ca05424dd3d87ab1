/*
 * Loads a group's gymnasts from `Conjunts` and stores an edited list back by comparing it with the
 * rows there now.
 */
#include "entries/dialog/group_members.h"

namespace brivol::entries {

std::vector<Member> BuscarGimnastesConjunt(Database& competition, const QString& Conjunt) {
    std::vector<Member> members;
    for (const Row& row :
         competition.query("SELECT * FROM Conjunts WHERE Conjunt = ? ORDER BY RowKey", {Conjunt}))
        members.push_back(
            {row.key(), row["Licencia"].toOptionalInt(), row["Nom"].toText(), row["Categoria"].toText()});
    return members;
}

void GravarGimnastesConjunt(Database& competition, const QString& Conjunt,
                            const std::vector<Member>& members) {
    Transaction write(competition);
    std::vector<Member> former = BuscarGimnastesConjunt(competition, Conjunt);
    for (const Member& member : members) {
        const Fields fields{{"Conjunt", Conjunt},
                            {"Licencia", member.Licencia},
                            {"Nom", member.Nom},
                            {"Categoria", Value(member.Categoria).orNull()}};
        // A match is struck off `former`, so what is left at the end are the members who have
        // gone. With rows 1, 2 and 3 stored and members with keys 2 and 0, row 2 is updated, a new
        // one is inserted, and 1 and 3 are removed. Updating in place, not deleting and inserting
        // again, keeps the row's other fields.
        if (std::erase_if(former, [&](const Member& stored) { return stored.key == member.key; }) > 0)
            competition.update("Conjunts", member.key, fields);
        else
            competition.insert("Conjunts", fields);
    }
    for (const Member& gone : former)
        competition.remove("Conjunts", gone.key);
    write.commit();
}

} // namespace brivol::entries

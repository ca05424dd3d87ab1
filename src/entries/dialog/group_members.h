#pragma once

// The gymnasts of a group, the rows of `Conjunts` that carry its name. The functions throw DatabaseError.

#include "data/database.h"

namespace brivol::entries {

struct Member {
    RowKey key = 0; ///< Any that the group's rows do not have stands for a new member.
    std::optional<int> Licencia;
    QString Nom;
    QString Categoria;

    bool operator==(const Member&) const = default;
};

/// In their stored order.
std::vector<Member> BuscarGimnastesConjunt(Database& competition, const QString& Conjunt);

/// Makes `members` the group's only ones, in one transaction. Those who stay keep their apparatus.
void GravarGimnastesConjunt(Database& competition, const QString& Conjunt,
                            const std::vector<Member>& members);

} // namespace brivol::entries

#include "entries/passage/performance.h"

namespace brivol::entries {

Performer Performer::fromRow(const Row& row) {
    return {row["Num"].toInt(),        row["Nom"].toText(),  row["Club"].toText(),
            row["Categoria"].toText(), row["Grup"].toText(), row["Conjunt"].toBool()};
}

std::vector<Performer> readPerformers(Database& competition, std::optional<int> only) {
    const QString select = "SELECT Dorsal AS Num, Cognoms AS Nom, Club, Categoria, Grup, Conjunt FROM gim ";
    const Rows rows = only ? competition.query(select + "WHERE Dorsal = ? ORDER BY RowKey", {only})
                           : competition.query(select + "WHERE Dorsal IS NOT NULL ORDER BY RowKey");
    std::vector<Performer> performers;
    performers.reserve(rows.size());
    for (const Row& row : rows)
        performers.push_back(Performer::fromRow(row));
    return performers;
}

Fields Performance::fieldsAt(int Subdivisio, int position) const {
    return {{"Subdivisio", Subdivisio},
            {"OrdrePas", position},
            {"Rotacio", Rotacio},
            {"Aparell", Aparell},
            {"Num", performer.Num},
            {"Nom", Value(performer.Nom).orNull()},
            {"Club", Value(performer.Club).orNull()},
            {"Categoria", Value(performer.Categoria).orNull()},
            {"Grup", Value(performer.Grup).orNull()},
            {"Conjunt", performer.Conjunt}};
}

} // namespace brivol::entries

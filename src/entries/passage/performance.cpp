/*
 * Reads performers from `gim` and gives a performance the fields of its row in `Rot`.
 * readPerformers selects the columns that Performer::ofEntry looks up by name, through
 * forEachEntry for the whole table or with one query for a single number. A column added to
 * Performer must therefore be added to that list too.
 */
#include "entries/passage/performance.h"

namespace brivol::entries {

Performer Performer::ofEntry(const Row& entry) {
    return {entry["Dorsal"].toInt(),     entry["Cognoms"].toText(), entry["Club"].toText(),
            entry["Categoria"].toText(), entry["Grup"].toText(),    entry["Conjunt"].toBool()};
}

void forEachEntry(Database& competition, const QString& fields,
                  const std::function<void(const Row&)>& visit) {
    constexpr int batchSize = 200;
    const QString select = "SELECT " + fields + ", RowKey FROM gim WHERE RowKey > ? ORDER BY RowKey LIMIT ?";
    // One transaction spans all the batches, so `visit` runs inside it.
    const Transaction read(competition, Transaction::Mode::Read);
    for (RowKey last = 0;;) {
        const Rows batch = competition.query(select, {last, batchSize});
        std::ranges::for_each(batch, visit);
        // A batch that is not full is the last. With exactly 400 rows a third, empty batch ends
        // the loop, and back() is not reached on it.
        if (batch.size() < batchSize)
            return;
        last = batch.back().key();
    }
}

std::vector<Performer> readPerformers(Database& competition, std::optional<int> only) {
    const QString fields = "Dorsal, Cognoms, Club, Categoria, Grup, Conjunt";
    std::vector<Performer> performers;
    const auto add = [&](const Row& entry) {
        if (!entry["Dorsal"].isNull())
            performers.push_back(Performer::ofEntry(entry));
    };
    if (only) {
        std::ranges::for_each(
            competition.query("SELECT " + fields + " FROM gim WHERE Dorsal = ? ORDER BY RowKey", {only}),
            add);
    } else {
        // Entries without a number are counted too, so this is an upper limit.
        performers.reserve(competition.queryValue("SELECT count(*) FROM gim").toInt());
        forEachEntry(competition, fields, add);
    }
    return performers;
}

// `rewrite` compares two of these lists index by index, so the sequence of fields must not depend
// on the performance.
Fields Performance::fieldsAt(int Subdivisio, int position) const {
    return {{"Subdivisio", Subdivisio},
            {"OrdrePas", position},
            {"Rotacio", Rotacio},
            {"Aparell", Aparell},
            {"Num", performer->Num},
            {"Nom", Value(performer->Nom).orNull()},
            {"Club", Value(performer->Club).orNull()},
            {"Categoria", Value(performer->Categoria).orNull()},
            {"Grup", Value(performer->Grup).orNull()},
            {"Conjunt", performer->Conjunt}};
}

bool isOfEntry(const std::optional<Performance>& performance, int Num) {
    return performance && performance->performer->Num == Num;
}

} // namespace brivol::entries

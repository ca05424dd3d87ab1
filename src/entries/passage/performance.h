#pragma once

#include "common/apparatus.h"
#include "data/database.h"

namespace brivol::entries {

/// Subdivisions are numbered from 1; 0 means none.
inline constexpr int mostSubdivisions = 20;

/// What the order of passage keeps of an entry.
struct Performer {
    int Num = 0;
    QString Nom;
    QString Club;
    QString Categoria;
    QString Grup;
    bool Conjunt = false;

    /// From a row of `gim`.
    static Performer ofEntry(const Row& entry);
};

/// Calls `visit` with the `fields` (SQL) of each row of `gim`, in their stored order. Only a few hundred rows
/// are in memory at a time. Throws DatabaseError.
void forEachEntry(Database& competition, const QString& fields, const std::function<void(const Row&)>& visit);

/// The entries that have a number, or `only` those with that one, in their stored order.
std::vector<Performer> readPerformers(Database& competition, std::optional<int> only = {});

/// One entry on one apparatus.
struct Performance {
    /// Never null. Shared, which keeps an order of thousands of rows small and quick to build.
    std::shared_ptr<const Performer> performer;
    Apparatus Aparell = Apparatus::Corda;
    int Rotacio = 0;             ///< 1 for her first performance in the order, 2 for her second...
    std::optional<int> OrdrePas; ///< Its position as stored; nothing for one added since.

    /// The fields of its row of `Rot`, at a place in the order.
    Fields fieldsAt(int Subdivisio, int position) const;
};

/// Whether there is a performance, and it is of the entry `Num`.
bool isOfEntry(const std::optional<Performance>& performance, int Num);

} // namespace brivol::entries

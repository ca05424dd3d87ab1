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

    /// From a row whose fields are named as in `Rot`.
    static Performer fromRow(const Row& row);

    bool operator==(const Performer&) const = default;
};

/// The entries that have a number, or `only` those with that one, in their stored order.
std::vector<Performer> readPerformers(Database& competition, std::optional<int> only = {});

/// One entry on one apparatus.
struct Performance {
    Performer performer;
    Apparatus Aparell = Apparatus::Corda;
    int Rotacio = 0;             ///< 1 for her first performance in the order, 2 for her second...
    std::optional<int> OrdrePas; ///< Its position as stored; nothing for one added since.

    /// The fields of its row of `Rot`, at a place in the order.
    Fields fieldsAt(int Subdivisio, int position) const;

    bool operator==(const Performance&) const = default;
};

} // namespace brivol::entries

#pragma once

#include "data/row.h"

namespace brivol {

/// The three sizes of a team. Its functions keep them in this order, the largest first.
struct TeamSizes {
    enum class Size { Gymnasts, Competing, Counted };

    int GimnastesEquip = 0;    ///< Gymnasts in a team.
    int ParticipantsEquip = 0; ///< Those of them who compete.
    int NotesEquip = 0;        ///< Best scores on each apparatus that count.

    static TeamSizes fromRow(const Row& Dades);
    /// The three fields of `Dades`.
    Fields fields() const;

    int& operator[](Size size);

    /// The sizes once the box of `left` has been left. Gymnasts or scores counted that are 0 first take
    /// their value in `fallback`.
    TeamSizes corrected(Size left, const TeamSizes& fallback) const;
    /// The sizes after a spin button has added `step`, 1 or -1, to one of them; unchanged at its limit.
    TeamSizes stepped(Size size, int step) const;

    bool operator==(const TeamSizes&) const = default;
};

} // namespace brivol

#pragma once

#include "data/gim11.h"

namespace brivol::masterdata {

/// How teams are made up. Sound sizes keep 1 <= NotesEquip <= ParticipantsEquip <= GimnastesEquip.
struct TeamSizes {
    int GimnastesEquip = 0;
    int ParticipantsEquip = 0;
    int NotesEquip = 0;

    /// The sizes of the open file.
    static TeamSizes of(const GIM11& state);
    /// As `Dades` stores them.
    Fields fields() const;

    bool operator==(const TeamSizes&) const = default;
};

/// One of the three sizes.
using TeamSize = int TeamSizes::*;

/// `sizes` after one spin step (1 or -1) of `size`; unchanged at its limit.
TeamSizes stepped(TeamSizes sizes, TeamSize size, int step);

/// `sizes` once the user has finished with `size`. A team or a count of scores of 0 comes from `fallback`.
TeamSizes corrected(TeamSizes sizes, TeamSize size, const TeamSizes& fallback);

/// Sound sizes, reached by raising those that are too small.
TeamSizes madeSound(TeamSizes sizes, const TeamSizes& fallback);

} // namespace brivol::masterdata

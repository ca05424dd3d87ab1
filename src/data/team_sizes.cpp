/*
 * Reads and writes the three sizes of a team and adjusts them when one is edited. corrected
 * settles a typed value against the other two, while stepped answers one click of a spin button;
 * both return new sizes and leave the object as it was.
 */
#include "data/team_sizes.h"

namespace brivol {

TeamSizes TeamSizes::fromRow(const Row& Dades) {
    return {Dades["NumGm"].toInt(), Dades["NumPar"].toInt(), Dades["NumNt"].toInt()};
}

Fields TeamSizes::fields() const {
    return {{"NumGm", GimnastesEquip}, {"NumPar", ParticipantsEquip}, {"NumNt", NotesEquip}};
}

int& TeamSizes::operator[](Size size) {
    return size == Size::Gymnasts ? GimnastesEquip : size == Size::Competing ? ParticipantsEquip : NotesEquip;
}

TeamSizes TeamSizes::corrected(Size left, const TeamSizes& fallback) const {
    auto [gymnasts, competing, counted] = *this;
    switch (left) {
    case Size::Gymnasts:
        // A number too small is raised: 3 gymnasts with 5 competing and 4 counted becomes 5.
        gymnasts = std::max({gymnasts == 0 ? fallback.GimnastesEquip : gymnasts, counted, competing});
        break;
    // With 8 gymnasts and 4 counted, 9 competing becomes 8 and 2 becomes 4.
    case Size::Competing: competing = std::max(std::min(competing, gymnasts), counted); break;
    case Size::Counted:
        counted = std::min(counted == 0 ? fallback.NotesEquip : counted, gymnasts);
        competing = std::max(competing, counted);
        break;
    }
    return {gymnasts, competing, counted};
}

TeamSizes TeamSizes::stepped(Size size, int step) const {
    TeamSizes sizes = *this;
    const bool mayRise = size == Size::Gymnasts || sizes[size] < GimnastesEquip;
    const bool mayFall = sizes[size] > (size == Size::Competing ? NotesEquip : 1);
    if (step > 0 ? mayRise : mayFall)
        sizes[size] += step;
    return sizes;
}

} // namespace brivol

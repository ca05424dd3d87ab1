/*
 * Chooses the apparatus for up to four columns from what the categories perform. Both searches add
 * through place(), which skips duplicates and stops at four, but they differ in which loop is
 * outside. They fall back on the usual four when categories are unknown: one when it knows none,
 * the other at the first unknown name it reaches.
 */
#include "printing/apparatus_slots.h"

namespace brivol::printing {
namespace {

constexpr std::size_t slotCount = 4;

ApparatusSlots usualSlots() {
    return {{Apparatus::Corda}, {Apparatus::Aro}, {Apparatus::Pilota}, {Apparatus::Masses}};
}

/// Gives `apparatus` the next free slot, if the category performs it and it has none yet.
void place(ApparatusSlots& filled, const CategoryApparatus& category, Apparatus apparatus, bool Conjunt) {
    // For groups the first category to bring an apparatus also settles its second one, since later
    // categories find it already placed.
    if (filled.size() == slotCount || !category.performs(apparatus, Conjunt) ||
        std::ranges::count(filled, apparatus, &ApparatusSlot::apparatus) > 0)
        return;
    filled.push_back(Conjunt ? *BUSCARAPARELLSCATEGORIAAPARELLS(category, apparatus)
                             : ApparatusSlot{apparatus});
}

} // namespace

std::optional<ApparatusSlot> slotOfCode(const ApparatusSlots& filled, const QString& code) {
    // "$2/E1" gives 2 and thus the element at index 1. A character that is no digit gives -1,
    // which the range check rejects.
    const int number = code.size() > 1 ? code[1].digitValue() : 0;
    if (number < 1 || number > std::ssize(filled))
        return std::nullopt;
    return filled[number - 1];
}

ApparatusSlots BUSCARAPARELLCATEGORIES(const ApparatusByCategory& known, const QStringList& categories,
                                       bool Conjunt) {
    std::vector<CategoryApparatus> found;
    for (const QString& name : categories) {
        if (const auto category = known.find(name); category != known.end())
            found.push_back(category->second);
    }
    if (found.empty())
        return usualSlots();

    ApparatusSlots filled;
    // With the apparatus outside, the slots follow the order of allApparatus, whichever category
    // performs them.
    for (const Apparatus apparatus : allApparatus) {
        for (const CategoryApparatus& category : found)
            place(filled, category, apparatus, Conjunt);
    }
    return filled;
}

ApparatusSlots BUSCARAPARELLSCATEGORIAORDREPAS(const ApparatusByCategory& known,
                                               const QStringList& categories, bool Conjunt) {
    ApparatusSlots filled;
    for (const QString& name : categories) {
        // Names after the fourth slot is filled are not looked up, so an unknown one there does no
        // harm.
        if (filled.size() == slotCount)
            break;
        const auto category = known.find(name);
        if (category == known.end())
            return usualSlots();
        // One category is finished before the next. If the first performs just Pilota and the
        // second just Corda, Pilota comes first, whatever the order of allApparatus.
        for (const Apparatus apparatus : allApparatus)
            place(filled, category->second, apparatus, Conjunt);
    }
    return filled;
}

std::optional<ApparatusSlot> BUSCARAPARELLSCATEGORIAAPARELLS(const CategoryApparatus& category,
                                                             Apparatus apparatus) {
    const std::optional<int> composition = category.groups[apparatus];
    if (!composition)
        return std::nullopt;
    return ApparatusSlot{apparatus, secondApparatus(apparatus, *composition)};
}

} // namespace brivol::printing

#include "entries/passage/rotation.h"

#include <QSet>

namespace brivol::entries {
namespace {

constexpr int laterRotations = int(allApparatus.size()) - 1;

/// Appends the later rotations of `starters`, and the numbers that no entry has to `refusals`.
void rotate(OrderBuilder& builder, std::vector<Candidate*> starters, std::vector<InsertRefusal>& refusals) {
    for (int pass = 0; pass < laterRotations; ++pass) {
        std::vector<Candidate*> unfinished;
        for (Candidate* entry : starters) {
            const std::optional<InsertRefusal> refusal = builder.addNext(*entry);
            if (refusal && entry->performer)
                continue;
            if (refusal)
                refusals.push_back(*refusal);
            unfinished.push_back(entry);
        }
        starters = std::move(unfinished);
    }
}

} // namespace

GeneratedOrder AutomaticOriginal(const OrderList& order, const ApparatusChooser& chooser,
                                 const Progress& progress) {
    OrderBuilder builder(chooser, 1 + laterRotations);
    std::vector<InsertRefusal> refusals;
    std::vector<Candidate*> starters;
    QSet<int> dropped;
    for (int index = 0; index < order.size(); ++index) {
        const OrderRow& row = order.rows()[index];
        if (row.isHeader()) {
            rotate(builder, std::exchange(starters, {}), refusals);
            builder.addHeader(row.Subdivisio);
            if (progress)
                progress(index * 100 / order.size());
            continue;
        }
        // Dropping a row renumbers the entry's others, so one who has lost her first rotation starts with the
        // row after the one dropped.
        Candidate& entry = builder.candidate(row.performance->performer->Num);
        if (dropped.contains(entry.Num) ? entry.highestRotation == 0 : row.performance->Rotacio == 1) {
            builder.add(entry, *row.performance);
            starters.push_back(&entry);
        } else {
            dropped.insert(entry.Num);
        }
    }
    rotate(builder, std::move(starters), refusals);
    return {builder.finish(), std::move(refusals)};
}

} // namespace brivol::entries

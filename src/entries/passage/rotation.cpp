#include "entries/passage/rotation.h"

#include <QSet>

namespace brivol::entries {
namespace {

constexpr int laterRotations = int(allApparatus.size()) - 1;

/// Picks out the first rotation while a list is walked. Dropping a row renumbers the entry's others, so one
/// who has lost her first rotation starts with the row after the one dropped.
class FirstRotation {
public:
    bool keeps(const Performance& performance) {
        const int Num = performance.performer.Num;
        const bool first = m_dropped.contains(Num) ? !m_kept.contains(Num) : performance.Rotacio == 1;
        (first ? m_kept : m_dropped).insert(Num);
        return first;
    }

private:
    QSet<int> m_kept;
    QSet<int> m_dropped;
};

} // namespace

GeneratedOrder AutomaticOriginal(const OrderList& order, const ApparatusChooser& chooser,
                                 const Progress& progress) {
    OrderBuilder builder(chooser, chooser.entryCount(), 1 + laterRotations);
    std::vector<InsertRefusal> refusals;
    std::vector<int> starters;
    const auto rotateStarters = [&](int rowsDone) {
        for (int pass = 0; pass < laterRotations; ++pass) {
            for (const int Num : starters) {
                if (const auto refusal = builder.addNext(Num); refusal && !refusal->Nom)
                    refusals.push_back(*refusal);
            }
        }
        starters.clear();
        if (progress && rowsDone > 0)
            progress(rowsDone * 100 / order.size());
    };

    FirstRotation firstRotation;
    for (int index = 0; index < order.size(); ++index) {
        const OrderRow& row = order.rows()[index];
        if (row.isHeader()) {
            rotateStarters(index);
            builder.addHeader(row.Subdivisio);
        } else if (firstRotation.keeps(*row.performance)) {
            builder.add(*row.performance);
            starters.push_back(row.performance->performer.Num);
        }
    }
    rotateStarters(order.size());
    return {builder.finish(), std::move(refusals)};
}

} // namespace brivol::entries

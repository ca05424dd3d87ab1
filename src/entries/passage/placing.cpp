/*
 * Finds and changes the place of one entry in the order stored in `Rot`. BuscarRotacio lists the
 * first rotation of a subdivision, neighbourAt turns the chosen item into a Neighbour, and a
 * Placement with both start and neighbour goes to RecalcularOrdredePas. That takes the entry's
 * former rows out of a copy of the order in memory, finds where each rotation goes among the rows
 * that remain, and writes new rows and shifted positions in a single pass.
 */
#include "entries/passage/placing.h"

#include "entries/passage/stored_order.h"

namespace brivol::entries {
namespace {

using StoredOrder = std::vector<StoredPerformance>;

/// Takes the entry's rows out of `order`, and returns the keys of those with results, which are to be moved.
/// The others are deleted, but for one with results that cannot be moved: that stays where it is.
PerApparatus<RowKey> takeOutFormerRows(Database& competition, StoredOrder& order,
                                       const Placement& placement) {
    // A key of 0 means that there is no row to move for that apparatus.
    PerApparatus<RowKey> movable;
    StoredOrder staying;
    for (StoredPerformance& row : order) {
        const bool hers = isOfEntry(row.performance, placement.performer.Num);
        // Of two rows with results on one apparatus, the first is moved and the second stays, as
        // does one on an apparatus she no longer performs.
        if (hers && row.judged == Judged::Nothing)
            competition.remove("Rot", row.key);
        else if (hers && movable[row.performance->Aparell] == 0 &&
                 std::ranges::count(placement.apparatus, row.performance->Aparell) > 0)
            movable[row.performance->Aparell] = row.key;
        else
            staying.push_back(std::move(row));
    }
    order = std::move(staying);
    return movable;
}

/// For each of her rotations, the index of the row of `order` before which it goes.
std::vector<std::size_t> insertionPoints(const StoredOrder& order, const Placement& placement) {
    std::vector<std::size_t> points;
    // `order` runs by subdivision, so an empty one stands before the first row of a later one.
    std::size_t endOfSubdivision = 0;
    for (std::size_t index = 0; index < order.size(); ++index) {
        if (order[index].Subdivisio > placement.start.Subdivisio)
            break;
        // With rows in subdivisions 1, 1, 3, 3 and a start in 2, the loop stops at index 2, and
        // every rotation goes there, between 1 and 3.
        endOfSubdivision = index + 1;
        if (order[index].Subdivisio != placement.start.Subdivisio)
            continue;
        // The neighbour's rows are taken by position: her second row gives the point for the
        // second rotation, whatever its `Rotacio` says.
        if (placement.neighbour && isOfEntry(order[index].performance, placement.neighbour->Num))
            points.push_back(placement.neighbour->placeAfter ? index + 1 : index);
    }
    // Fills up the rotations that the neighbour lacks, or cuts off those she has in excess. The
    // points stay in rising order, which the writing pass relies on.
    points.resize(placement.apparatus.size(), endOfSubdivision);
    return points;
}

} // namespace

std::optional<StartingPlace> startingPlaceOf(Database& competition, int Num) {
    for (const Row& row : competition.query(
             "SELECT Subdivisio, Aparell FROM Rot WHERE Num = ? ORDER BY OrdrePas, RowKey", {Num})) {
        // A row whose number is no apparatus is passed over for the next one.
        if (const std::optional<Apparatus> apparatus = apparatusFromNumber(row["Aparell"].toInt()))
            return StartingPlace{row["Subdivisio"].toInt(), *apparatus};
    }
    return std::nullopt;
}

std::optional<Neighbour> PositionList::neighbourAt(int item) const {
    if (others.empty())
        return std::nullopt;
    if (item >= int(others.size()))
        return Neighbour{others.back().performer->Num, true};
    return Neighbour{others[std::max(item, 0)].performer->Num, false};
}

PositionList BuscarRotacio(Database& competition, const StartingPlace& start, int Num) {
    PositionList list;
    std::optional<int> ownPlace;
    std::optional<int> afterSameApparatus;
    for (const StoredPerformance& row : readStoredOrder(competition)) {
        if (row.Subdivisio != start.Subdivisio || !row.performance || row.performance->Rotacio != 1)
            continue;
        if (isOfEntry(row.performance, Num)) {
            // The count of those before her is also the index of the one who follows: with two
            // before her, item 2.
            ownPlace = int(list.others.size());
            continue;
        }
        list.others.push_back(*row.performance);
        if (row.performance->Aparell == start.Aparell)
            afterSameApparatus = int(list.others.size());
    }
    if (ownPlace || !list.others.empty())
        list.preselected = ownPlace.value_or(afterSameApparatus.value_or(int(list.others.size())));
    return list;
}

void RecalcularOrdredePas(Database& competition, const Placement& placement) {
    std::vector<Apparatus> rotations = placement.apparatus;
    const auto first = std::ranges::find(rotations, placement.start.Aparell);
    if (first == rotations.end())
        return;
    // Apparatus 1, 2, 3, 4 with a start on 3 become 3, 4, 1, 2.
    std::ranges::rotate(rotations, first);

    Transaction write(competition);
    StoredOrder order = readStoredOrder(competition);
    const PerApparatus<RowKey> movable = takeOutFormerRows(competition, order, placement);
    // Only valid after the former rows are out, since the points are indexes into what remains.
    const std::vector<std::size_t> points = insertionPoints(order, placement);

    const auto performer = std::make_shared<const Performer>(placement.performer);
    int position = 0;
    std::size_t placed = 0;
    // The extra turn at order.size() places the rows that go after the last one.
    for (std::size_t index = 0; index <= order.size(); ++index) {
        for (; placed < points.size() && points[placed] == index; ++placed) {
            const Performance performance{performer, rotations[placed], int(placed) + 1};
            Fields fields = performance.fieldsAt(placement.start.Subdivisio, ++position);
            fields.push_back({"Institucio", Value(placement.Institucio).orNull()});
            if (const RowKey key = movable[performance.Aparell])
                competition.update("Rot", key, fields);
            else
                competition.insert("Rot", fields);
        }
        // Only rows whose position changes are written. If 1, 2 and 4 remain and she goes in at
        // index 1, she gets 2, the old 2 becomes 3, and 4 is left alone.
        if (index < order.size() && order[index].OrdrePas != ++position)
            competition.update("Rot", order[index].key, {{"OrdrePas", position}});
    }
    write.commit();
}

} // namespace brivol::entries

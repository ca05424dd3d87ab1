/*
 * Holds the order of passage as rows and offers two ways to fill it. OrderList edits: insertBelow
 * looks through all rows for what the entry has, and CambiarRotacio numbers her rotations anew
 * from their places. OrderBuilder appends, and remembers a Candidate for each number so that it
 * need not search; finish() hands its rows to an OrderList. Both leave the choice of the next
 * apparatus to ApparatusChooser.
 */
#include "entries/passage/order_list.h"

namespace brivol::entries {

const Performance* OrderList::performanceAt(int row) const {
    return row >= 0 && row < size() && m_rows[row].performance ? &*m_rows[row].performance : nullptr;
}

std::vector<int> OrderList::freeSubdivisions() const {
    std::vector<int> free;
    for (int Subdivisio = 1; Subdivisio <= mostSubdivisions; ++Subdivisio)
        free.push_back(Subdivisio);
    for (const OrderRow& row : m_rows) {
        if (row.isHeader())
            std::erase(free, row.Subdivisio);
    }
    return free;
}

bool OrderList::hasLaterRotations() const {
    return std::ranges::any_of(
        m_rows, [](const OrderRow& row) { return row.performance && row.performance->Rotacio > 1; });
}

std::optional<int> OrderList::findNext(int row, std::optional<int> Num) const {
    // From row 4 of 5 the steps visit 0, 1, 2, 3 and 4; from -1 they begin at 0. With an empty
    // list the loop does not run, so there is no remainder by 0.
    for (int step = 1; step <= size(); ++step) {
        const int candidate = (row + step) % size();
        if (Num ? isOfEntry(m_rows[candidate].performance, *Num) : m_rows[candidate].isHeader())
            return candidate;
    }
    return std::nullopt;
}

std::optional<InsertRefusal> OrderList::insertBelow(int row, int Num, const ApparatusChooser& chooser) {
    Candidate entry = chooser.candidate(Num);
    // Rows below `row` count too, so she is not given an apparatus that she has later in the
    // order.
    for (const OrderRow& other : m_rows) {
        if (isOfEntry(other.performance, Num))
            entry.hold(*other.performance);
    }
    const auto next = chooser.BuscarGimnasta(entry, performanceAt(row));
    if (const auto* refusal = std::get_if<InsertRefusal>(&next))
        return *refusal;
    m_rows.insert(m_rows.begin() + (row + 1), {std::get<Performance>(next)});
    // A row put between her rotations 1 and 2 becomes 2, and the old 2 becomes 3.
    CambiarRotacio(Num);
    return std::nullopt;
}

int OrderList::insertHeader(int row, int Subdivisio) {
    const int place = row <= 0 ? 0 : row + 1;
    m_rows.insert(m_rows.begin() + place, OrderRow::header(Subdivisio));
    return place;
}

bool OrderList::changeApparatus(int row, Apparatus apparatus, const ApparatusChooser& chooser) {
    const Performance* performance = performanceAt(row);
    if (!performance || !chooser.performs(*performance->performer, apparatus))
        return false;
    m_rows[row].performance->Aparell = apparatus;
    return true;
}

void OrderList::EsborrarFila(int row) {
    // Copied, because the entry's number is needed after the row is gone.
    const OrderRow removed = m_rows.at(row);
    m_rows.erase(m_rows.begin() + row);
    if (removed.performance)
        CambiarRotacio(removed.performance->performer->Num);
}

void OrderList::removeSubdivision(int row) {
    const auto header = m_rows.begin() + row;
    // The search starts after the header, which it would otherwise find itself. If no other header
    // follows, everything to the end goes.
    m_rows.erase(header, std::ranges::find_if(header + 1, m_rows.end(), &OrderRow::isHeader));
}

void OrderList::CambiarRotacio(int Num) {
    int Rotacio = 0;
    for (OrderRow& row : m_rows) {
        if (isOfEntry(row.performance, Num))
            row.performance->Rotacio = ++Rotacio;
    }
}

OrderBuilder::OrderBuilder(const ApparatusChooser& chooser, int rotations) : m_chooser(chooser) {
    m_rows.reserve(chooser.entryCount() * rotations + mostSubdivisions);
    m_byNumber.reserve(chooser.entryCount());
}

Candidate& OrderBuilder::candidate(int Num) {
    // A deque does not move its elements when it grows at the end, so the pointers kept here and
    // the references given out stay good.
    Candidate*& known = m_byNumber[Num];
    if (!known)
        known = &m_candidates.emplace_back(m_chooser.candidate(Num));
    return *known;
}

void OrderBuilder::add(Candidate& entry, Performance performance) {
    // Set before hold(), which learns the new highest rotation from it.
    performance.Rotacio = entry.highestRotation + 1;
    entry.hold(performance);
    m_rows.push_back({std::move(performance)});
}

std::optional<InsertRefusal> OrderBuilder::addNext(Candidate& entry) {
    const bool belowPerformance = !m_rows.empty() && m_rows.back().performance;
    // The pointer into `m_rows` is used before add() appends, which may move the rows.
    auto next = m_chooser.BuscarGimnasta(entry, belowPerformance ? &*m_rows.back().performance : nullptr);
    if (const auto* refusal = std::get_if<InsertRefusal>(&next))
        return *refusal;
    add(entry, std::get<Performance>(std::move(next)));
    return std::nullopt;
}

} // namespace brivol::entries

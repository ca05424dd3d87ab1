#include "entries/passage/order_list.h"

#include <variant>

namespace brivol::entries {
namespace {

bool isOf(const OrderRow& row, int Num) {
    return row.performance && row.performance->performer.Num == Num;
}

std::variant<Performance, InsertRefusal> nextPerformance(const ApparatusChooser& chooser, int Num,
                                                         const HeldApparatus& held,
                                                         const Performance* above) {
    const Performer* performer = chooser.performer(Num);
    if (!performer)
        return InsertRefusal{Num, std::nullopt};
    if (const std::optional<Apparatus> apparatus = chooser.BuscarGimnasta(*performer, held, above))
        return Performance{*performer, *apparatus};
    return InsertRefusal{Num, performer->Nom};
}

} // namespace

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
    for (int step = 1; step <= size(); ++step) {
        const int candidate = (row + step) % size();
        if (Num ? isOf(m_rows[candidate], *Num) : m_rows[candidate].isHeader())
            return candidate;
    }
    return std::nullopt;
}

std::optional<InsertRefusal> OrderList::insertBelow(int row, int Num, const ApparatusChooser& chooser) {
    HeldApparatus held;
    for (const OrderRow& other : m_rows) {
        if (isOf(other, Num))
            held.add(*other.performance);
    }
    const auto next = nextPerformance(chooser, Num, held, performanceAt(row));
    if (const auto* refusal = std::get_if<InsertRefusal>(&next))
        return *refusal;
    m_rows.insert(m_rows.begin() + (row + 1), {std::get<Performance>(next)});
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
    if (!performance || !chooser.performs(performance->performer, apparatus))
        return false;
    m_rows[row].performance->Aparell = apparatus;
    return true;
}

void OrderList::EsborrarFila(int row) {
    const OrderRow removed = m_rows.at(row);
    m_rows.erase(m_rows.begin() + row);
    if (removed.performance)
        CambiarRotacio(removed.performance->performer.Num);
}

void OrderList::removeSubdivision(int row) {
    const auto header = m_rows.begin() + row;
    m_rows.erase(header, std::ranges::find_if(header + 1, m_rows.end(), &OrderRow::isHeader));
}

void OrderList::CambiarRotacio(int Num) {
    int Rotacio = 0;
    for (OrderRow& row : m_rows) {
        if (isOf(row, Num))
            row.performance->Rotacio = ++Rotacio;
    }
}

OrderBuilder::OrderBuilder(const ApparatusChooser& chooser, int entries, int rotations) : m_chooser(chooser) {
    m_rows.reserve(entries * rotations + mostSubdivisions);
    m_held.reserve(entries);
}

void OrderBuilder::add(Performance performance) {
    HeldApparatus& held = m_held[performance.performer.Num];
    performance.Rotacio = held.highestRotation + 1;
    held.add(performance);
    m_rows.push_back({std::move(performance)});
}

std::optional<InsertRefusal> OrderBuilder::addNext(int Num) {
    const bool belowPerformance = !m_rows.empty() && m_rows.back().performance;
    auto next = nextPerformance(m_chooser, Num, m_held[Num],
                                belowPerformance ? &*m_rows.back().performance : nullptr);
    if (const auto* refusal = std::get_if<InsertRefusal>(&next))
        return *refusal;
    add(std::get<Performance>(std::move(next)));
    return std::nullopt;
}

} // namespace brivol::entries

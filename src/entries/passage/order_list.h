#pragma once

#include "entries/passage/next_apparatus.h"

#include <deque>

namespace brivol::entries {

/// A line of the order: a performance, or the header under which a subdivision's performances stand.
struct OrderRow {
    std::optional<Performance> performance;
    int Subdivisio = 0; ///< Of a header.

    static OrderRow header(int Subdivisio) { return {std::nullopt, Subdivisio}; }
    bool isHeader() const { return !performance; }
};

/// The order of passage in memory, as it is edited. Performances above the first header belong to no
/// subdivision. Rows are addressed by their index; -1 is the place before the first.
class OrderList {
public:
    OrderList() = default;
    explicit OrderList(std::vector<OrderRow> rows) : m_rows(std::move(rows)) {}

    const std::vector<OrderRow>& rows() const { return m_rows; }
    int size() const { return int(m_rows.size()); }
    bool isEmpty() const { return m_rows.empty(); }
    /// Null for a header and outside the list.
    const Performance* performanceAt(int row) const;

    /// The subdivisions that have no header yet, in rising order.
    std::vector<int> freeSubdivisions() const;
    /// Some entry has a second rotation.
    bool hasLaterRotations() const;
    /// The first row after `row`, going round and ending with `row` itself, that is of the entry `Num` or,
    /// without one, a header.
    std::optional<int> findNext(int row, std::optional<int> Num) const;

    /// Inserts the next apparatus of the entry `Num` below `row`, and renumbers her rotations.
    std::optional<InsertRefusal> insertBelow(int row, int Num, const ApparatusChooser& chooser);
    /// Inserts a header below `row`, or above it when it is the first. Returns the header's row.
    int insertHeader(int row, int Subdivisio);
    /// Moves a performance to another apparatus of its category, and tells whether it did. It may be one
    /// that the entry already has, so that two of her rows can be swapped.
    bool changeApparatus(int row, Apparatus apparatus, const ApparatusChooser& chooser);

    /// Removes a performance and renumbers the entry's rotations, or removes a header alone: its
    /// performances join the subdivision above.
    void EsborrarFila(int row);
    /// Removes the header at `row` with the performances under it.
    void removeSubdivision(int row);

private:
    void CambiarRotacio(int Num);

    std::vector<OrderRow> m_rows;
};

/// Builds an order from its first row to its last, in time proportional to its length.
class OrderBuilder {
public:
    /// Makes room for every entry with `rotations` performances.
    OrderBuilder(const ApparatusChooser& chooser, int rotations);

    /// The entry `Num`, with what she has in the order so far. The reference lasts as long as the builder.
    Candidate& candidate(int Num);

    void addHeader(int Subdivisio) { m_rows.push_back(OrderRow::header(Subdivisio)); }
    /// Adds a performance as the entry's next rotation.
    void add(Candidate& entry, Performance performance);
    /// Adds the entry's next apparatus.
    std::optional<InsertRefusal> addNext(Candidate& entry);

    OrderList finish() { return OrderList(std::move(m_rows)); }

private:
    const ApparatusChooser& m_chooser;
    std::vector<OrderRow> m_rows;
    std::deque<Candidate> m_candidates;
    QHash<int, Candidate*> m_byNumber;
};

/// An order made by the program, with what the operator must be told about it.
struct GeneratedOrder {
    OrderList list;
    std::vector<InsertRefusal> refusals;
};

} // namespace brivol::entries

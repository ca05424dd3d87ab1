#pragma once

// What a classification window or its popup shows, cell by cell.

#include <QString>

#include <optional>
#include <vector>

namespace brivol::classification {

/// What a column holds, which decides its width and what a click on it does.
enum class ColumnKind {
    Place,
    Name,
    Number,
    Count, ///< How many results a consultation has of the entry.
    Category,
    Club,
    Contest,
    Rank,
    ApparatusValue,
    Score,
    Penalty,
    Difference,
    Points,
};

struct Column {
    ColumnKind kind;
    QString caption;

    bool operator==(const Column&) const = default;
};

/// What the colour of a cell tells.
enum class Ink { Plain, First, Second, Third, Competition, Difference, NotCounted, Penalty };

struct Cell {
    QString text;
    Ink ink = Ink::Plain;
    bool bold = false;
};

using Cells = std::vector<Cell>;

struct Table {
    std::vector<Column> columns;
    std::vector<Cells> rows; ///< Each with one cell for each column.
};

/// The colour of the first three places; Plain for any other.
inline Ink podiumInk(int place) {
    return place == 1 ? Ink::First : place == 2 ? Ink::Second : place == 3 ? Ink::Third : Ink::Plain;
}

} // namespace brivol::classification

#pragma once

// The cells of the three classification windows.

#include "classification/standings.h"
#include "classification/table.h"
#include "classification/view.h"

namespace brivol::classification {

/// What the cells depend on besides the rows.
struct Presentation {
    const GIM11& state;
    const View& view;
    Score ValorDiferencial;
    QChar decimalSeparator;
};

std::vector<Column> columnsOf(const Subject& subject, const GIM11& state);

Cells apparatusCells(const Standing& standing, Apparatus apparatus, const Presentation& how);
Cells individualCells(const Standing& standing, const Presentation& how);
/// `place` is the one to show: a tied team repeats that of the team above.
Cells teamCells(const TeamStanding& team, const Place& place, const Presentation& how);
Cells memberCells(const TeamStanding& team, const Row& member, const Presentation& how);

} // namespace brivol::classification

#pragma once

// The order of passage as table `Rot` holds it. Every function throws DatabaseError and then changes nothing.

#include "common/progress.h"
#include "data/gim11.h"
#include "entries/passage/order_list.h"

namespace brivol::entries {

/// How far the judging of a row of `Rot` has come. Anything but Nothing counts as having results.
enum class Judged {
    Nothing,
    Partly, ///< It holds a mark or a register number, or its score was emptied.
    Scored,
};

/// A row of `Rot` without its score sheet.
struct StoredPerformance {
    RowKey key = 0;
    int Subdivisio = 0;
    /// Nothing for a row without a number or without an apparatus.
    std::optional<Performance> performance;
    std::optional<int> OrdrePas;
    Judged judged = Judged::Nothing;
};

/// Every row, by subdivision and then by position.
std::vector<StoredPerformance> readStoredOrder(Database& competition);

/// The stored order, with a header above each subdivision.
OrderList CarregarOrdrePas(Database& competition);

int countRowsWithResults(Database& competition);

enum class OldResults { Keep, Erase };

/// Stores `order`, numbering its performances from 1, in one transaction.
///
/// With Keep, a performance that is already stored keeps its row with its score sheet, whoever filled it and
/// whenever; a row with results that `order` lacks stays as it is. With Erase, the sheets and the entries'
/// scores are cleared, and `state` learns that the results have changed.
void GravarOrdrePas(Database& competition, const OrderList& order, OldResults results, GIM11& state,
                    const Progress& progress = {});

} // namespace brivol::entries

#pragma once

#include "entries/passage/performance.h"

namespace brivol::entries {

/// How the stored order of passage differs from what the entries must perform.
struct OrderFindings {
    struct OnApparatus {
        Performer performer;
        Apparatus apparatus;
    };

    std::vector<Performer> missing;      ///< Entries without any row.
    std::vector<OnApparatus> incomplete; ///< An apparatus of her category for which an entry has no row.
    std::vector<OnApparatus> duplicated; ///< One for which she had several. Now she has one.

    bool isClean() const { return missing.empty() && incomplete.empty() && duplicated.empty(); }
};

/// Checks the stored order, and repairs duplicates: the first scored row stays, or else the first, and the
/// order is numbered again. Writes nothing when there are none. Entries of a category that the competition
/// does not know are only checked for being there. Throws DatabaseError.
OrderFindings checkOrder(Database& competition);

/// The findings as the operator reads them, in capitals. A list without findings says so in its one line.
struct OrderReport {
    QStringList missing;
    QStringList incomplete;
    QStringList duplicated;
};

OrderReport reportOf(const OrderFindings& findings, Language language);

} // namespace brivol::entries

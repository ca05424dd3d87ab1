#pragma once

#include "data/workstation.h"

namespace brivol::entries {

/// How a list asks before it deletes.
struct DeleteQuestion {
    QString aboutOne;  ///< All that comes before the name.
    QString plural;    ///< What several rows are called.
    Text aboutSeveral; ///< What comes before their count.
    Text title;

    static DeleteQuestion ofGymnasts(const Workstation& station);
    static DeleteQuestion ofCoaches(const Workstation& station);
    static DeleteQuestion ofWithdrawal(const Workstation& station);
    /// "Are you sure you want to delete" and `one`.
    static DeleteQuestion of(const Workstation& station, Text one, Text plural);

    /// Asks about one row by its `name`, and about several by their `count`. No is the default.
    bool confirm(const Workstation& station, std::size_t count, const QString& name) const;
};

} // namespace brivol::entries

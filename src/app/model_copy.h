#pragma once

#include "data/database.h"

namespace brivol::app {

/// Whom a final is for. Up to Teams, the value is the number of its contest.
enum class Finalists { All = 1, AllAround = 2, PerApparatus = 3, Teams = 4, Groups = 5 };

/// What a new competition keeps of its model.
struct CopyOptions {
    std::optional<Finalists> finalists; ///< Nothing keeps every entry.
    bool reserves = true;               ///< With the finalists, their reserves.
    bool results = false;
    bool judges = true;
    bool coaches = true;
    bool orderOfPassage = false;
    bool groups = true;
};

/// Removes from a fresh, upgraded copy of a competition whatever `options` does not keep. Call it inside a
/// transaction. Throws DatabaseError.
void trimModelCopy(Database& copy, const CopyOptions& options, Language language, QChar decimalSeparator);

} // namespace brivol::app

#pragma once

// Seating judges at random: on each apparatus two experts, "E-1" and "E-2", and judges "J-1", "J-2"...
// The functions throw DatabaseError.

#include "common/apparatus.h"
#include "common/prompts.h"
#include "data/database.h"

#include <random>

namespace brivol::entries {

/// How the apparatus are staffed.
struct Staffing {
    PerApparatus<int> experts;
    PerApparatus<int> judges;
    int designated = 0; ///< Those with an apparatus and a code of the draw.
    int total = 0;      ///< They, and those without apparatus.

    bool expertOnEveryApparatus() const;
};

Staffing readStaffing(Database& competition);

struct JudgeDrawOptions {
    bool firstExperts = false;
    bool secondExperts = false;
    bool includeDesignated = false; ///< Seat again those who have a function, but line and time judges.
};

/// Draws and stores the seats, in one transaction. When the judges do not fit them, or one who has given
/// marks would move, it changes nothing and returns what to tell the user.
std::optional<Message> SortejarJutgesses(Database& competition, Language language,
                                         const JudgeDrawOptions& options, std::mt19937& random);

} // namespace brivol::entries

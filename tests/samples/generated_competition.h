#pragma once

#include "data/database.h"

namespace brivol::samples {

/// The value is the number of entries.
enum class Size { Usual = 500, Large = 5000, Huge = 50000 };

/// Fills an empty competition, the same at every call: categories of 50 individuals in clubs of five, on four
/// apparatus each; twelve judges; an order of passage in subdivisions. Every exercise is judged and accepted,
/// with ties. Ranking per category, tie-breaks and finals marks are switched on, but nothing is ranked yet.
void generateCompetition(Database& competition, int entries);

inline void generateCompetition(Database& competition, Size size) {
    generateCompetition(competition, int(size));
}

} // namespace brivol::samples

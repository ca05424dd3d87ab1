#pragma once

// The classification options of the open file. Every function that takes a file throws DatabaseError.

#include "classification/selection.h"
#include "data/category_apparatus.h"
#include "data/team_sizes.h"
#include "data/workstation.h"

namespace brivol::classification {

/// One of the numbers that say how many go through to the finals.
struct QuotaField {
    const char* name;  ///< Of its drop-down list, and of the setting that new competitions start from.
    const char* field; ///< In `Dades`.
    int lowest;
    int highest;
};

inline constexpr std::array<QuotaField, 8> quotaFields{{
    {"CbQInd", "QInd", 1, 50},
    {"CbQIndMax", "QIndMax", 0, 9},
    {"CbQIndRes", "QIndRes", 0, 9},
    {"CbQApa", "QApa", 1, 50},
    {"CbQApaMax", "QApaMax", 0, 9},
    {"CbQApaRes", "QApaRes", 0, 9},
    {"CbQFed", "QEquip", 1, 50},
    {"CbQCon", "QConjun", 1, 50},
}};

/// The fields of `Dades` for the quotas that were last applied on this computer.
Fields rememberedQuotas(const Settings& settings);

struct FinalsOptions {
    bool Qualificacio = false;
    std::array<int, quotaFields.size()> quotas{};
    bool QAgrupar = true; ///< The maxima count per club, not per federation.

    bool operator==(const FinalsOptions&) const = default;
};

struct RankingRules {
    bool RanquinCat = false;
    bool Desempat = false;
    FinalsOptions finals;

    bool operator==(const RankingRules&) const = default;
};

/// Contests 1 to 4 can be chosen; 5 is the modified contest.
inline constexpr int choosableContests = 4;
inline constexpr int contestPerCategory = 6;

struct Options {
    int NumClassificats = 0;
    Selection selection;
    int Concurs = 0; ///< 0 when the file names none.
    TeamSizes teams;
    RankingRules rules;

    bool operator==(const Options&) const = default;
};

/// `stored` with the values that the shared state holds now.
Options withSharedState(Options stored, const GIM11& state);

/// The options in force. A quota outside its range reads as the nearest one inside.
Options readOptions(Database& file, const GIM11& state);

/// Stores what differs between `before` and `wanted`, ranks and marks the finalists again where their rules
/// changed, and only when all that has succeeded changes the shared state and the remembered quotas. Having
/// ranked, it names the entries whose stored scores cannot be read. `filter` is that of the wanted selection.
void applyOptions(Workstation& station, const Options& before, const Options& wanted,
                  const EntryFilter& filter);

/// The apparatus of a category. One that the competition has no row for gets it now, from the general list.
CategoryApparatus openCategoryApparatus(Database& competition, Database& general, const QString& category);

/// Stores the apparatus that differ between `before` and `after`.
void storeCategoryApparatus(Database& competition, const QString& category, const CategoryApparatus& before,
                            const CategoryApparatus& after);

} // namespace brivol::classification

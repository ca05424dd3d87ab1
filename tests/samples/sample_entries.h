#pragma once

#include "common/apparatus.h"
#include "data/database.h"

#include <map>

namespace brivol::samples {

/// Makes an empty competition, of the current version, at `path`, and lets `fill` add to it.
void createCompetition(const QString& path, const DatabaseAccess& access,
                       const std::function<void(Database&)>& fill = {});

struct Entry {
    QString Cognoms;
    QString Categoria = "Junior"; ///< "" is stored as Null, as is an empty club.
    QString Club;
    std::map<Apparatus, QString> scores; ///< As typed: "12.5". `Total` is their sum.
    bool Conjunt = false;
    Fields more; ///< Any other fields of `gim`, or other values for these.
};

/// Adds an entry to a competition or a consultation. Returns her number: 1, 2, 3... as they are added.
int addEntry(Database& competition, const Entry& entry);

/// Adds a score sheet for the entry numbered `Num` at the end of the order of passage.
RowKey addSheet(Database& competition, int Num, Apparatus apparatus, const Fields& more = {});

/// Makes the individuals and the groups of a category perform `apparatus`.
void addCategory(Database& competition, const QString& Categoria, const std::vector<Apparatus>& apparatus);

/// Seats judges for every apparatus.
void addJudges(Database& competition, int difficulty, int artistry, int execution);

} // namespace brivol::samples

#pragma once

// A listed competition as the build reads it: everything that its `Notes` rows need, read into memory in
// one short read transaction, so that no other computer waits on the build.

#include "common/text.h"
#include "data/database.h"

#include <QHash>

#include <optional>

namespace brivol::consultations {

/// The D values of one score sheet, as stored.
struct SheetD {
    int Aparell = 0;
    Value EXPEXE;
    Value EXPEXE2;
    Value TOTALD;
};

struct Source {
    QString Titol;
    QString Lloc;
    QString Data;
    Value Concurs; ///< `Dades.Concurs`.
    /// `Concurs.Concurs` of each category of its contest table, in stored order.
    std::vector<std::pair<QString, Value>> contestOfCategory;
    /// The entries of `gim` in stored order, ranked in the consultation's mode.
    Rows entries;
    /// The sheets of apparatus 1 to 6 of each number, in apparatus order; read only for the D scores.
    QHash<qint64, std::vector<SheetD>> sheets;
};

/// The kind of file that `Model` names when it is another discipline's; nothing for one of ours.
std::optional<Text> otherDisciplineSuffix(const QString& Model);

/// Brings `file` to the current schema by its `Model`: a consultation by upgradeConsultation(), any other by
/// upgradeCompetition(). Throws DatabaseError.
void upgradeSource(Database& file);

/// Reads a source. `perCategory` is the ranking mode that the consultation needs: a source stored in the
/// other mode is ranked in memory in this one, by its own tie-break switch, and nothing is written into it.
/// `withSheets` reads the D values of its score sheets. Throws DatabaseError.
Source readSource(Database& file, bool perCategory, bool withSheets, QChar decimalSeparator);

} // namespace brivol::consultations

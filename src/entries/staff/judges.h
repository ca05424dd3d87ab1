#pragma once

// The judges of a competition and their seats. A panel is the judges of one apparatus whose codes begin with
// one letter; its seats are numbered from 1, without gaps. Every function that takes a file is one
// transaction, and throws DatabaseError.

#include "common/prompts.h"
#include "data/gim11.h"

namespace brivol::entries {

/// The `NumAparell` of the judges who serve every apparatus that has none of its own.
inline constexpr int everyApparatus = 0;

/// The name that `Jutges.Aparell` holds for a `NumAparell` of 0 to 6.
QString judgedApparatusName(Language language, int NumAparell);

struct Judge {
    RowKey key = 0;
    std::optional<int> NumAparell; ///< Nothing while no apparatus has been chosen.
    QString NumJut;                ///< "D-2"; empty without a function.
    bool SiNoRes = false;          ///< Has given marks, and so keeps the seat.

    /// The panel's letter; null without a function.
    QChar letter() const { return NumJut.isEmpty() ? QChar() : NumJut.front(); }
};

/// In the order of their codes.
std::vector<Judge> readJudges(Database& competition);
/// The rows of `Jutges` by apparatus, panel and code.
Rows listJudges(Database& competition);

/// Puts the apparatus names into `language`, and locks the judges who have given marks, and only those.
void prepareJudges(Database& competition, Language language);

/// Gives a judge the next seat of `jury` on the same apparatus, or takes the function away. Does nothing to a
/// judge without apparatus. Returns what to tell the user when the change is refused.
std::optional<Message> ControlSdTipus(Database& competition, Language language, RowKey key,
                                      std::optional<Jury> jury);

/// Moves a judge to an apparatus, and to the next seat of the same jury there. Only a judge without a
/// function can be left without apparatus. Returns what to tell the user when the change is refused.
std::optional<Message> CdSDAparell(Database& competition, Language language, RowKey key,
                                   std::optional<int> NumAparell);

/// Deletes those of the judges who are not locked, and returns their keys.
std::vector<RowKey> deleteJudges(Database& competition, std::vector<RowKey> keys);

/// The rhythmic judge whom the general database has under `code`, as `Nom`, `Fed` and `Club`.
std::optional<Row> judgeWithCode(Database& general, int code);

/// The warning that names the apparatus without a difficulty judge, if there are any.
std::optional<Message> missingDifficultyWarning(const GIM11& state);

} // namespace brivol::entries

/*
 * Adds up the penalties of each club and writes the sum into its entries. Both public functions
 * take the value from storedSum(), so a single entry gets the same text as a pass over all of
 * them.
 */
#include "entries/team_penalties.h"

#include "common/names.h"

#include <map>

namespace brivol::entries {
namespace {

using ClubSums = std::map<QString, Score, NameLess>;

ClubSums readSums(Database& competition) {
    ClubSums sums;
    // The map compares with NameLess, so spellings that it treats as equal share one sum. A value
    // that is no score adds nothing.
    for (const Row& penalty : competition.query("SELECT Club, VarPen FROM PenEquip WHERE length(Club) > 0"))
        sums[penalty["Club"].toText()] += penalty["VarPen"].toScore().value_or(Score());
    return sums;
}

Value storedSum(const ClubSums& sums, const QString& Club, QChar separator) {
    const auto sum = sums.find(Club);
    // A sum of zero is stored as Null, just like a club without penalties.
    return sum == sums.end() || sum->second.isZero() ? Value() : sum->second.teamShareText(separator);
}

} // namespace

Value clubPenalty(Database& competition, const QString& Club, QChar separator) {
    return storedSum(readSums(competition), Club, separator);
}

void GravarPenalEquip(Database& competition, QChar separator) {
    Transaction write(competition);
    const ClubSums sums = readSums(competition);
    for (const Row& entry : competition.query("SELECT RowKey, Club, PenEquip FROM gim")) {
        const Value sum = storedSum(sums, entry["Club"].toText(), separator);
        // An entry whose club no longer has a penalty gets Null here, which clears her old sum.
        if (sum != entry["PenEquip"])
            competition.update("gim", entry.key(), {{"PenEquip", sum}});
    }
    write.commit();
}

} // namespace brivol::entries

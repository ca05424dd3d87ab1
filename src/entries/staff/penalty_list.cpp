/*
 * Keeps the team penalties numbered PEN1, PEN2 and so on. A new number is the count of numbered
 * rows plus one, which is free only as long as the numbers have no gaps, and deletePenalties()
 * closes those.
 */
#include "entries/staff/penalty_list.h"

#include "entries/staff/lists.h"

namespace brivol::entries {
namespace {

constexpr Score beyondTwoDigits = Score::fromPoints(100);

QString penaltyNumber(int number) {
    return "PEN" + QString::number(number);
}

} // namespace

Rows listPenalties(Database& competition) {
    return competition.query("SELECT * FROM PenEquip ORDER BY NumPen, RowKey");
}

std::optional<Value> penaltyValue(const QString& typed) {
    // Whatever does not parse as a score becomes Null and is not refused. Of the rest, 99.9 is
    // accepted and 100 is not.
    const std::optional<Score> value = Score::parse(typed);
    if (!value)
        return Value();
    if (typed.startsWith(u'.') || *value >= beyondTwoDigits)
        return std::nullopt;
    return Value(value->apparatusText());
}

Row storePenalty(Database& competition, RowKey key, const Fields& changes) {
    Transaction write(competition);
    key = storeListRow(competition, "PenEquip", key, changes);
    // Counted after the row is stored; a new row without a number is Null or empty and not
    // included. With PEN1 to PEN3 present it becomes PEN4.
    const int numbered = competition.queryValue("SELECT count(*) FROM PenEquip WHERE NumPen <> ''").toInt();
    competition.execute("UPDATE PenEquip SET NumPen = ? WHERE RowKey = ? AND ifnull(NumPen, '') = ''",
                        {penaltyNumber(numbered + 1), key});
    // Read back because the number may have been added after `changes` was written.
    Row stored = competition.queryRow("SELECT * FROM PenEquip WHERE RowKey = ?", {key}).value();
    write.commit();
    return stored;
}

void deletePenalties(Database& competition, const std::vector<RowKey>& keys) {
    Transaction write(competition);
    deleteListRows(competition, "PenEquip", keys);
    int number = 0;
    // Goes by RowKey, since the text order of the numbers would put PEN10 before PEN2 and shuffle
    // them.
    for (const Row& penalty : competition.query("SELECT RowKey FROM PenEquip ORDER BY RowKey"))
        competition.update("PenEquip", penalty.key(), {{"NumPen", penaltyNumber(++number)}});
    write.commit();
}

} // namespace brivol::entries

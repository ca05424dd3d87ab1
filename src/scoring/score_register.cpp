#include "scoring/score_register.h"

#include <limits>

namespace brivol::scoring {
namespace {

constexpr auto fromValidated = " FROM Rot WHERE Control = 1 AND Aparell < 7";

constexpr auto registerFields =
    "SELECT RowKey, NumCon, Subdivisio, Rotacio, Veri, Num, Nom, Categoria, Club, Aparell, TOTAL, Control";

QString selectRegister() {
    return registerFields + QString(fromValidated);
}

/// The number after `number`. Only a damaged file has a highest number that none can follow, and then the
/// sheets that come after it share it.
int following(int number) {
    return number < std::numeric_limits<int>::max() ? number + 1 : number;
}

Rows unnumberedSheets(Database& competition) {
    return competition.query(QString("SELECT RowKey") + fromValidated +
                             " AND NumCon IS NULL ORDER BY +OrdrePas, RowKey");
}

constexpr auto registerOrder = " ORDER BY NumCon DESC, OrdrePas, RowKey";

} // namespace

/// A sheet that is no longer validated keeps its number, so it counts too.
int highestNumber(Database& competition) {
    return competition.queryValue("SELECT max(NumCon) FROM Rot").toInt();
}

void numberValidatedSheets(Database& competition) {
    // Mostly there is none, and then the other computers need not wait for a lock.
    if (unnumberedSheets(competition).empty())
        return;
    Transaction write(competition);
    int number = highestNumber(competition);
    for (const Row& sheet : unnumberedSheets(competition))
        competition.update("Rot", sheet.key(), {{"NumCon", number = following(number)}});
    write.commit();
}

std::optional<int> numberFor(Database& competition, RowKey sheet) {
    if (!competition.queryValue("SELECT NumCon FROM Rot WHERE RowKey = ?", {sheet}).isNull())
        return std::nullopt;
    return following(highestNumber(competition));
}

Rows readRegister(Database& competition) {
    return competition.query(selectRegister() + registerOrder);
}

std::optional<Row> readRegisterRow(Database& competition, RowKey sheet) {
    return competition.queryRow(selectRegister() + " AND RowKey = ?", {sheet});
}

Rows readRegisterFrom(Database& competition, int number) {
    return competition.query(registerFields +
                                 QString(" FROM Rot WHERE NumCon >= ? AND +Control = 1 AND +Aparell < 7") +
                                 registerOrder,
                             {number});
}

Rows readRegisterRows(Database& competition, const std::vector<RowKey>& sheets) {
    std::vector<Value> keys(sheets.begin(), sheets.end());
    // By their keys, and not through the index of the validation.
    return queryEach(competition,
                     registerFields +
                         QString(" FROM Rot WHERE RowKey IN (%1) AND +Control = 1 AND +Aparell < 7"),
                     std::move(keys));
}

void tickSheet(Database& competition, RowKey sheet, bool Veri) {
    competition.update("Rot", sheet, {{"Veri", Veri}});
}

} // namespace brivol::scoring

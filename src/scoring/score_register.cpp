#include "scoring/score_register.h"

#include <limits>

namespace brivol::scoring {
namespace {

constexpr auto fromValidated = " FROM Rot WHERE Control = 1 AND Aparell < 7";

QString selectRegister() {
    return QString(
               "SELECT RowKey, NumCon, Subdivisio, Rotacio, Veri, Num, Nom, Categoria, Club, Aparell, TOTAL, Control") +
           fromValidated;
}

/// A sheet that is no longer validated keeps its number, so it counts too.
int highestNumber(Database& competition) {
    return competition.queryValue("SELECT max(NumCon) FROM Rot").toInt();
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

} // namespace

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

void numberSheet(Database& competition, RowKey sheet) {
    Transaction write(competition);
    if (competition.queryValue("SELECT NumCon FROM Rot WHERE RowKey = ?", {sheet}).isNull())
        competition.update("Rot", sheet, {{"NumCon", following(highestNumber(competition))}});
    write.commit();
}

Rows readRegister(Database& competition) {
    return competition.query(selectRegister() + " ORDER BY NumCon DESC, OrdrePas, RowKey");
}

std::optional<Row> readRegisterRow(Database& competition, RowKey sheet) {
    return competition.queryRow(selectRegister() + " AND RowKey = ?", {sheet});
}

void tickSheet(Database& competition, RowKey sheet, bool Veri) {
    competition.update("Rot", sheet, {{"Veri", Veri}});
}

} // namespace brivol::scoring

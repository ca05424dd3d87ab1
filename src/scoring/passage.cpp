#include "scoring/passage.h"

#include "common/text.h"
#include "data/competition_state.h"

#include <algorithm>

namespace brivol::scoring {
namespace {

/// The rows on one side of `from`. Another computer may have renumbered the order since it was loaded.
Condition beyond(Database& competition, const ScoreSheet& from, Direction direction) {
    const int position = competition.queryValue("SELECT OrdrePas FROM Rot WHERE RowKey = ?", {from.key})
                             .toOptionalInt()
                             .value_or(from.OrdrePas);
    return {QString("OrdrePas %1= ? AND (OrdrePas %1 ? OR RowKey %1 ?)")
                .arg(direction == Direction::Forward ? ">" : "<"),
            {position, position, from.key}};
}

/// Asks for the stored values themselves, which the indexes give in order without a sort; an empty one counts
/// as 0, as the order of passage takes it.
std::vector<int> distinctNumbers(Database& competition, const QString& field, const Condition& rows) {
    std::vector<int> numbers;
    for (const Row& row : competition.query(
             "SELECT DISTINCT " + field + " FROM Rot WHERE " + rows.sql + " ORDER BY 1", rows.params))
        numbers.push_back(row[0].toOptionalInt().value_or(0));
    std::ranges::sort(numbers);
    numbers.erase(std::ranges::unique(numbers).begin(), numbers.end());
    return numbers;
}

} // namespace

std::optional<Turn> nextTurn(Database& competition, const std::vector<Apparatus>& served,
                             const ScoreSheet* from, Direction direction) {
    const Transaction read(competition, Transaction::Mode::Read);
    Condition rows = onApparatus(served) && Condition{"EXISTS (SELECT 1 FROM gim WHERE Dorsal = Num)", {}};
    if (from)
        rows = rows && beyond(competition, *from, direction);
    const std::optional<Row> row = competition.queryRow(
        QString("SELECT RowKey, Num FROM Rot WHERE %1 ORDER BY OrdrePas %2, RowKey %2 LIMIT 1")
            .arg(rows.sql, direction == Direction::Forward ? "ASC" : "DESC"),
        rows.params);
    return row ? std::optional(Turn{row->key(), (*row)["Num"].toInt()}) : std::nullopt;
}

PassageProgress CONTROLROTACIO(Database& competition, Language language, int Subdivisio) {
    // Each count walks an index over the sheets of one subdivision at most: rows without a subdivision
    // belong to the 0th, and are counted apart so that the index serves them too.
    const auto inSubdivision = [](const QString& rows) {
        return QString("(SELECT count(*) FROM Rot WHERE %1 Subdivisio = ?1) + "
                       "(SELECT count(*) FROM Rot WHERE %1 ?1 = 0 AND Subdivisio IS NULL)")
            .arg(rows);
    };
    const Row counts =
        *competition.queryRow("SELECT EXISTS (SELECT 1 FROM Rot WHERE Control = 0) AS anyPending, " +
                                  inSubdivision("Control = 0 AND") + " AS pending, " + inSubdivision({}) +
                                  " AS exercises, (SELECT max(Subdivisio) FROM Rot) AS last",
                              {Subdivisio});
    if (!counts["anyPending"].toBool())
        return {text(language, Text::CompetitionConcluded), {}};

    const int pending = counts["pending"].toInt();
    const QString missing = pending == 0
                                ? QString()
                                : QString("%1 %2 %3 %4")
                                      .arg(text(language, Text::MissingPrefix), QString::number(pending),
                                           text(language, Text::ExercisesOf), counts["exercises"].toText());
    if (Subdivisio == 0)
        return {text(language, Text::NoSubdivisions), missing};
    const Text suffix = pending == 0                           ? Text::CompletedSubdivisionSuffix
                        : Subdivisio == counts["last"].toInt() ? Text::LastSubdivisionSuffix
                                                               : Text::SubdivisionSuffix;
    return {QString::number(Subdivisio) + text(language, suffix), missing};
}

std::vector<int> BuscarSubdivisions(Database& competition) {
    return distinctNumbers(competition, "Subdivisio", {"1", {}});
}

std::vector<int> BuscarRotacions(Database& competition, std::optional<int> Subdivisio) {
    return distinctNumbers(competition, "Rotacio",
                           Subdivisio ? Condition{"Subdivisio = ?", {*Subdivisio}} : Condition{"1", {}});
}

} // namespace brivol::scoring

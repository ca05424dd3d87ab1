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

/// The stored values of `field` among the rows where `prefix` holds, each once, Null first. The index of
/// `prefix`'s fields and then `field` gives each next value by one seek, so the walk is as long as the values
/// are few, not as the order of passage is long.
Params distinctValues(Database& competition, const QString& field, const Condition& prefix) {
    const QString next = QString("(SELECT %1 FROM Rot WHERE %2 AND %1 > %3 ORDER BY %1 LIMIT 1)");
    const QString sql =
        QString(
            "WITH RECURSIVE seen(v) AS (SELECT (SELECT %1 FROM Rot WHERE %2 AND %1 IS NOT NULL ORDER BY %1 "
            "LIMIT 1) UNION ALL SELECT %3 FROM seen WHERE v IS NOT NULL) "
            "SELECT NULL WHERE EXISTS (SELECT 1 FROM Rot WHERE %2 AND %1 IS NULL) "
            "UNION ALL SELECT v FROM seen WHERE v IS NOT NULL")
            .arg(field, prefix.sql, next.arg(field, prefix.sql, "seen.v"));
    Params params;
    for (int use = 0; use < 3; ++use)
        params.insert(params.end(), prefix.params.begin(), prefix.params.end());
    Params values;
    for (const Row& row : competition.query(sql, params))
        values.push_back(row[0]);
    return values;
}

/// An empty value counts as 0, as the order of passage takes it.
std::vector<int> asNumbers(const Params& values) {
    std::vector<int> numbers;
    for (const Value& value : values)
        numbers.push_back(value.toOptionalInt().value_or(0));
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
    return asNumbers(distinctValues(competition, "Subdivisio", {"1", {}}));
}

std::vector<int> BuscarRotacions(Database& competition, std::optional<int> Subdivisio) {
    if (Subdivisio)
        return asNumbers(distinctValues(competition, "Rotacio", {"Subdivisio = ?", {*Subdivisio}}));
    // No index leads with the rotation: those of each stored subdivision, through the one that leads with it.
    const Transaction read(competition, Transaction::Mode::Read);
    Params rotations;
    for (const Value& stored : distinctValues(competition, "Subdivisio", {"1", {}})) {
        const Params some = distinctValues(competition, "Rotacio",
                                           stored.isNull() ? Condition{"Subdivisio IS NULL", {}}
                                                           : Condition{"Subdivisio = ?", {stored}});
        rotations.insert(rotations.end(), some.begin(), some.end());
    }
    return asNumbers(rotations);
}

} // namespace brivol::scoring

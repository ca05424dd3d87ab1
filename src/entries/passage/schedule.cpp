/*
 * Brings `Horari` into line with the subdivisions found in `Rot`, and filters the typing of start
 * times. prepareSchedule looks at the first row of the order to choose between one row for
 * subdivision 0 and one for each subdivision, and reads the table back before it commits.
 */
#include "entries/passage/schedule.h"

namespace brivol::entries {
namespace {

/// The row of `Horari` that each subdivision of the order starts with, in rising order.
std::map<int, Fields> seedRows(Database& competition) {
    std::map<int, Fields> seeds;
    for (const Row& row : competition.query("SELECT Subdivisio, HEscalfament, HCompeticio FROM Rot "
                                            "GROUP BY 1, 2, 3 ORDER BY min(OrdrePas)")) {
        const int Subdivisio = row[0].toInt();
        // If a subdivision has several pairs of times, the pair with the lowest position comes
        // first and is kept.
        seeds.try_emplace(
            Subdivisio, Fields{{"Subdivisio", Subdivisio}, {"HE", row[1].orNull()}, {"HC", row[2].orNull()}});
    }
    return seeds;
}

void keepSingleRow(Database& competition, const Rows& stored, const Fields& seed) {
    // A lone row keeps its times, whatever its subdivision was.
    if (stored.size() == 1) {
        competition.update("Horari", stored.front().key(), {{"Subdivisio", 0}});
        return;
    }
    competition.execute("DELETE FROM Horari");
    competition.insert("Horari", seed);
}

void keepRowPerSubdivision(Database& competition, const Rows& stored, std::map<int, Fields> lacking) {
    for (const Row& row : stored) {
        // erase also gives 0 for a second row of the same subdivision. Stored 1, 2, 2, 5 against
        // an order with 1, 2, 3: the second 2 and the 5 go, and 3 is inserted.
        if (lacking.erase(row["Subdivisio"].toInt()) == 0)
            competition.remove("Horari", row.key());
    }
    for (const auto& [Subdivisio, seed] : lacking)
        competition.insert("Horari", seed);
}

} // namespace

std::optional<Schedule> prepareSchedule(Database& competition) {
    Transaction write(competition);
    const auto first = competition.queryRow("SELECT Subdivisio FROM Rot ORDER BY OrdrePas, RowKey");
    if (!first)
        return std::nullopt;

    Schedule schedule{.NoSubDivisio = (*first)[0].toInt() == 0};
    const Rows stored = competition.query("SELECT RowKey, Subdivisio FROM Horari ORDER BY RowKey");
    // at(0) finds its seed, because the first row of `Rot` has subdivision 0.
    if (schedule.NoSubDivisio)
        keepSingleRow(competition, stored, seedRows(competition).at(0));
    else
        keepRowPerSubdivision(competition, stored, seedRows(competition));
    schedule.rows = competition.query("SELECT * FROM Horari ORDER BY Subdivisio");
    write.commit();
    return schedule;
}

void storeScheduleRow(Database& competition, RowKey key, const Fields& fields) {
    competition.update("Horari", key, fields);
}

QChar startTimeCharacter(QChar typed, const QString& text) {
    if (typed >= u'0' && typed <= u'9')
        return typed;
    // After "9" a point gives the colon; after "" or "9:3" it is refused.
    const bool colonFits = !text.isEmpty() && text.size() != 3 && !text.contains(u':');
    return colonFits && QStringView(u":.,").contains(typed) ? u':' : QChar();
}

} // namespace brivol::entries

/*
 * Reads and writes the `Dades` row of the open file and the first row of the club table, leaving
 * out the update when there are no fields.
 */
#include "app/records.h"

#include "data/schema.h"

namespace brivol::app {

Row readCompetitionData(Workstation& station) {
    return station.competition().onlyRow("Dades");
}

void saveCompetitionData(Workstation& station, const Fields& fields, const QString& title) {
    if (!fields.empty())
        station.competition().updateOnlyRow("Dades", fields);
    // Reached only if the update did not throw, so a failed save keeps the old title.
    station.state().TitolCompeticio = title;
}

std::optional<Row> readOwnClub(Database& general) {
    return general.queryRow("SELECT * FROM " + quoted(ownClubTable) + " ORDER BY RowKey");
}

void saveOwnClub(Database& general, const Fields& fields) {
    Transaction write(general);
    const std::optional<Row> club = readOwnClub(general);
    // The update needs a key, so an empty table first gets a row, committed together with the
    // fields.
    const RowKey key = club ? club->key() : general.insert(ownClubTable, {{"club", Value()}});
    if (!fields.empty())
        general.update(ownClubTable, key, fields);
    write.commit();
}

} // namespace brivol::app

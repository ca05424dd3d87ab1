/*
 * Turns rows of `Baixes` back into entries. Each one gets a usable number and is reduced to the
 * fields of an entry, her category is added if need be, and her old row is removed. The changes to
 * the state are made on a copy that replaces the station's only after the commit, so an exception
 * leaves both as they were.
 */
#include "entries/staff/withdrawals.h"

#include "data/competition_state.h"
#include "entries/entry.h"
#include "entries/entry_changes.h"
#include "entries/renumbering.h"

namespace brivol::entries {
namespace {

Fields asEntry(Database& competition, Row withdrawal) {
    int number = withdrawal["Dorsal"].toInt();
    // With 57 as the highest number, an entry whose own is taken gets 58. The loop matters when
    // the highest is the largest int: numberAfter() then goes back to 10, which may be in use.
    if (number == 0 || isTaken(competition, "Dorsal", number)) {
        const std::optional<int> highest = highestNumber(competition);
        number = highest ? numberAfter(*highest) : 1;
        while (isTaken(competition, "Dorsal", number))
            number = numberAfter(number);
    }
    withdrawal.set("Dorsal", number);
    withdrawal.set("Licencia", withdrawal["Licencia"].toOptionalInt());

    Fields fields;
    // Columns that only `Baixes` has are left out, and entry fields that it lacks are not set.
    for (const QString& field : entryFields()) {
        if (withdrawal.has(field))
            fields.push_back({field, withdrawal[field].orNull()});
    }
    return fields;
}

} // namespace

Rows listWithdrawals(Database& competition) {
    return competition.query("SELECT * FROM Baixes ORDER BY Club, RowKey");
}

std::optional<RowKey> Insertar(Workstation& station, const std::vector<RowKey>& keys) {
    Database& competition = station.competition();
    GIM11 state = station.state();
    std::optional<RowKey> last;

    Transaction write(competition);
    for (const RowKey key : keys) {
        const std::optional<Row> withdrawal =
            competition.queryRow("SELECT * FROM Baixes WHERE RowKey = ? AND Cognoms <> ''", {key});
        // A key without a row, or a row without `Cognoms`, is passed over and stays in `Baixes`.
        if (!withdrawal)
            continue;
        if (!holdsPerson(competition, "gim", *withdrawal)) {
            addCategoryIfAbsent(competition, station.general(), (*withdrawal)["Categoria"].toText());
            // Added one by one, so that the search for a free number sees the entries added
            // before.
            last = addEntry(competition, asEntry(competition, *withdrawal), station.decimalSeparator());
            state.HiHaCanviResultats = true;
            state.NumClassificats = 0;
        }
        // Also reached when she is entered already, so the leftover withdrawal disappears.
        competition.remove("Baixes", key);
    }
    ComprovarIndividualsConjunts(competition, state);
    write.commit();
    station.state() = state;
    return last;
}

} // namespace brivol::entries

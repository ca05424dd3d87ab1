#include "scoring/live_list.h"

#include "classification/standings.h"
#include "ranking/teams.h"

namespace brivol::scoring {

std::vector<LiveRow> readLiveList(Workstation& station, const LiveList& list) {
    using namespace classification;

    Database& competition = station.competition();
    const EntryFilter filter{list.category ? QStringList(*list.category) : QStringList(), {}};
    std::vector<LiveRow> rows;
    if (list.teams) {
        Workstation::attemptQuietly([&] {
            ranking::CreraMillorEquipResultats(competition, ranking::categoryRun(station, list.category));
        });
        for (const TeamStanding& team : readTeamStandings(competition, station.state(), {filter}))
            rows.push_back({.place = team.place,
                            .Club = team.name(),
                            .score = shortScore(team.members.front()["ClasMillor"])});
        return rows;
    }
    for (const Standing& standing :
         readStandings(competition, station.state(), {filter, list.apparatus, list.ClasConjunts})) {
        const Row& entry = standing.entry;
        rows.push_back({standing.place, entry["Dorsal"].toOptionalInt(), standing.name(),
                        entry["Club"].toText(), entry["Categoria"].toText(),
                        shortScore(entry[resultFields(list.apparatus).score])});
    }
    return rows;
}

QStringList categoriesInUse(Database& competition) {
    return competition.queryTexts(
        "SELECT DISTINCT Categoria FROM gim WHERE Categoria <> '' ORDER BY Categoria");
}

} // namespace brivol::scoring

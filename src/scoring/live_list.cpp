#include "scoring/live_list.h"

#include "classification/standings.h"
#include "common/names.h"
#include "ranking/teams.h"

#include <memory>
#include <set>

namespace brivol::scoring {

std::vector<LiveRow> readLiveList(Workstation& station, const LiveList& list) {
    return readLiveListForLater(station, list)();
}

LiveRowsRead readLiveListForLater(Workstation& station, const LiveList& list) {
    using namespace classification;

    Database& competition = station.competition();
    const EntryFilter filter{list.category ? QStringList(*list.category) : QStringList(), {}};
    if (list.teams) {
        // Totals of another selection than the team window's are shown but not stored: the window would only
        // store its own again at its next tick.
        const ranking::TeamRun run = ranking::categoryRun(station, list.category);
        const bool windowsOwn = run.selection == ranking::teamWindowRun(station).selection;
        TeamsRead teams;
        if (!Workstation::attemptQuietly([&] {
                teams = totalTeamsForLater(competition, station.state(), run, {filter}, windowsOwn);
            })) {
            auto stored = std::make_shared<std::vector<TeamStanding>>(
                readTeamStandings(competition, station.state(), {filter}));
            teams = [stored] { return std::move(*stored); };
        }
        return [teams] {
            std::vector<LiveRow> rows;
            for (const TeamStanding& team : teams())
                rows.push_back({.place = team.place,
                                .Club = team.name(),
                                .score = shortScore(team.members.front()["ClasMillor"])});
            return rows;
        };
    }
    // It shows only the result of its own list.
    EntryList read{filter, list.apparatus, list.ClasConjunts};
    read.withApparatus = false;
    // Sorted once the caller's transaction has ended: most of the time of a long list goes to its names.
    const StandingsRead standings = readStandingsForLater(competition, station.state(), read);
    return [standings, apparatus = list.apparatus] {
        std::vector<LiveRow> rows;
        const std::vector<Standing> listed = standings();
        rows.reserve(listed.size());
        const QString& score = resultFields(apparatus).score;
        for (const Standing& standing : listed) {
            const Row& entry = standing.entry;
            rows.push_back({standing.place, entry["Dorsal"].toOptionalInt(), standing.name(),
                            entry["Club"].toText(), entry["Categoria"].toText(), shortScore(entry[score])});
        }
        return rows;
    };
}

QStringList categoriesInUse(Database& competition) {
    // The binary index lists each spelling once, in a walk of the index alone; the spellings that compare as
    // one name are one category, as the column's own comparison has them.
    std::set<QString, NameLess> categories;
    for (QString& category : competition.queryTexts(
             "SELECT DISTINCT Categoria COLLATE BINARY FROM gim WHERE Categoria IS NOT NULL")) {
        if (!sameName(category, u""))
            categories.insert(std::move(category));
    }
    return {categories.begin(), categories.end()};
}

} // namespace brivol::scoring

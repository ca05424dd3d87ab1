#include "scoring/live_list.h"

#include "classification/standings.h"
#include "common/names.h"
#include "data/file_version.h"
#include "ranking/teams.h"

#include <memory>
#include <set>

namespace brivol::scoring {
namespace {

/// The list of gymnasts or groups that was read last on a handle, and where the file stood when it was.
struct KeptList {
    QString query; ///< classification::standingsQuery()
    qint64 others = 0;
    WriteMark mark;
    std::vector<classification::Standing> standings;
};

/// The teams that were listed last on a handle, for the list of teams that it shows.
struct KeptTeams {
    LiveList list;
    std::vector<classification::TeamStanding> teams;
    std::uint64_t storing = 0; ///< Of the totals that `teams` were made from (ranking::StoredSelection).
};

/// Their place beside the handle: empty while a reading that took them has not listed its rows.
struct KeptListSlot {
    std::optional<KeptList> list;
    std::optional<KeptTeams> teams;
};

std::shared_ptr<KeptListSlot> keptListSlot(Database& competition) {
    std::shared_ptr<void>& slot = competition.keptBeside("scoring::liveList");
    if (!slot)
        slot = std::make_shared<KeptListSlot>();
    return std::static_pointer_cast<KeptListSlot>(slot);
}

/// More rows written since than this are read with the rest of the list.
constexpr std::size_t mostFollowed = 500;

/// How a list's rows are shown.
using RowsOf = std::function<std::vector<LiveRow>(const std::vector<classification::Standing>& listed)>;

/// The rows of `read`, kept beside the handle once listed. Inside a transaction, while no other computer has
/// written since the kept list was read, only the entries that this handle has written since are read: after
/// a "+", those of her category whose ranks have changed. Otherwise the list is read whole, taking over the
/// kept rows that the file still holds cell for cell.
LiveRowsRead readKeptListForLater(Database& competition, const GIM11& state,
                                  const classification::EntryList& read, const RowsOf& rowsOf) {
    using namespace classification;
    const std::shared_ptr<KeptListSlot> kept = keptListSlot(competition);
    // Taken out until its rows are listed, so that a reading whose rows never are leaves nothing to follow.
    auto earlier = std::make_shared<KeptList>(std::exchange(kept->list, std::nullopt).value_or(KeptList()));
    // Where the file stands is taken before the rows: after a write in between, they are read whole next
    // time.
    KeptList now{
        standingsQuery(competition, state, read), othersVersion(competition), competition.writeMark(), {}};
    const bool sameList = earlier->query == now.query;
    if (!sameList)
        earlier->standings.clear();
    std::optional<std::vector<RowKey>> written;
    if (competition.inTransaction() && sameList && earlier->others == now.others)
        written = competition.writtenSince(earlier->mark, "gim");
    const StandingsRead standings =
        written && written->size() <= mostFollowed
            ? readStandingsOfWrittenForLater(competition, state, read, earlier->standings,
                                             std::move(*written))
            : readStandingsAgainForLater(competition, state, read, earlier->standings);
    return [standings, earlier, kept, rowsOf, now = std::move(now)]() mutable {
        now.standings = standings();
        earlier.reset();
        std::vector<LiveRow> rows = rowsOf(now.standings);
        kept->list = std::move(now);
        return rows;
    };
}

} // namespace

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
        // The teams listed last, whose members are compared cell for cell: those whose rows are as they were
        // are taken over rather than copied again, inside the caller's transaction. Out of their place until
        // they are listed.
        const std::shared_ptr<KeptListSlot> kept = keptListSlot(competition);
        auto earlier =
            std::make_shared<KeptTeams>(std::exchange(kept->teams, std::nullopt).value_or(KeptTeams()));
        if (earlier->list != list)
            *earlier = KeptTeams();
        earlier->list = list;
        TeamsRead teams;
        bool keeps = windowsOwn;
        if (!Workstation::attemptQuietly([&] {
                teams = windowsOwn ? totalTeamsAgainForLater(competition, station.state(), run, {filter},
                                                             earlier->teams, earlier->storing)
                                   : totalTeamsForLater(competition, station.state(), run, {filter}, false);
            })) {
            keeps = false;
            auto stored = std::make_shared<std::vector<TeamStanding>>(
                readTeamStandings(competition, station.state(), {filter}));
            teams = [stored] { return std::move(*stored); };
        }
        return [teams, earlier, kept, keeps] {
            std::vector<TeamStanding> listed = teams();
            std::vector<LiveRow> rows;
            rows.reserve(listed.size());
            for (const TeamStanding& team : listed)
                rows.push_back({.place = team.place,
                                .Club = team.name(),
                                .score = shortScore(team.members.front()["ClasMillor"])});
            if (keeps)
                kept->teams = KeptTeams{earlier->list, std::move(listed), earlier->storing};
            return rows;
        };
    }
    // It shows only the result of its own list.
    EntryList read{filter, list.apparatus, list.ClasConjunts};
    read.withApparatus = false;
    // Sorted once the caller's transaction has ended: most of the time of a long list goes to its names.
    const RowsOf rowsOf = [apparatus = list.apparatus](const std::vector<Standing>& listed) {
        std::vector<LiveRow> rows;
        rows.reserve(listed.size());
        const QString& score = resultFields(apparatus).score;
        for (const Standing& standing : listed) {
            const Row& entry = standing.entry;
            rows.push_back({standing.place, entry["Dorsal"].toOptionalInt(), standing.name(),
                            entry["Club"].toText(), entry["Categoria"].toText(), shortScore(entry[score])});
        }
        return rows;
    };
    // One category is read through its index in about the time that its rows written since would take: only
    // a list of all of them is kept.
    if (list.category) {
        const StandingsRead standings = readStandingsForLater(competition, station.state(), read);
        return [standings, rowsOf] { return rowsOf(standings()); };
    }
    return readKeptListForLater(competition, station.state(), read, rowsOf);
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

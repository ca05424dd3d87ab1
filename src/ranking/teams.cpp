#include "ranking/teams.h"

#include "ranking/team_steps.h"

#include "data/file_version.h"

#include <algorithm>

namespace brivol::ranking {
namespace {

/// The entries of the clubs that have an entry in the `selection`, and those of no club when one of its
/// entries has none: no other entry takes a value from a run. A selection of every entry, or of every named
/// one, takes nearly every club, and is not worth the look-up.
Condition clubsOf(const Condition& selection) {
    if (selection.sql == "1" || selection == EntryFilter().condition())
        return {"1", {}};
    Condition clubs{"Club COLLATE NOCASE IN (SELECT Club FROM gim WHERE " + selection.sql +
                        ") OR (ifnull(Club, '') = '' AND EXISTS (SELECT 1 FROM gim WHERE (" + selection.sql +
                        ") AND ifnull(Club, '') = ''))",
                    selection.params};
    clubs.params.insert(clubs.params.end(), selection.params.begin(), selection.params.end());
    return clubs;
}

/// The entries of the clubs of a run, each with whether the run selects it, as the field `InSelection`.
std::vector<Entry> readClubs(Database& file, const TeamRun& run, const QStringList& fields) {
    const Condition clubs = clubsOf(run.selection);
    Condition where{clubs.sql, run.selection.params};
    where.params.insert(where.params.end(), clubs.params.begin(), clubs.params.end());
    return readEntries(file, fields + QStringList{"Club", "(" + run.selection.sql + ") AS InSelection"},
                       where);
}

/// The teams of a run, formed in memory from one reading of the file.
class TeamTable {
public:
    TeamTable(Database& file, const TeamRun& run, const QStringList& fields)
        : m_read(std::in_place, file, Transaction::Mode::Read), m_readAt(othersVersion(file)),
          m_entries(readClubs(file, run, fields)) {
        const int selected = m_entries.empty() ? -1 : m_entries.front().column(u"InSelection");
        const auto isMember = [&](const Entry* entry) {
            return (*entry)[selected].toBool() && entry->countsForTeam() &&
                   (run.withGroups || !entry->isGroup());
        };

        for (const EntryList& list : listsOf(m_entries, run.options.RanquinPerCategoria)) {
            std::vector<Team>& teams = m_lists.emplace_back();
            for (EntryList& club : groupedBy(list, u"Club")) {
                Team team{std::move(club), {}};
                std::ranges::copy_if(team.entries, std::back_inserter(team.members), isMember);
                if (!team.members.empty())
                    teams.push_back(std::move(team));
            }
        }
        m_read.reset();
    }
    TeamTable(const TeamTable&) = delete;
    TeamTable& operator=(const TeamTable&) = delete;

    /// The other computers' version of the file when it was read.
    qint64 readAt() const { return m_readAt; }
    std::vector<Entry>& entries() { return m_entries; }
    /// The teams that compete with each other: all of them, or those of each category.
    std::vector<std::vector<Team>>& lists() { return m_lists; }

private:
    std::optional<Transaction> m_read; ///< Only while it reads.
    qint64 m_readAt;
    std::vector<Entry> m_entries;
    std::vector<std::vector<Team>> m_lists;
};

/// Reads and computes a table, and stores what differs. Outside a transaction, only the storing holds the
/// write lock, unless another computer has written since the table was read: then it is read and computed
/// again under the lock. `withStored` runs in the transaction that stores it.
void computeAndStore(Database& file, const TeamRun& run, const QStringList& fields,
                     const std::function<void(TeamTable&)>& compute,
                     const std::function<void(TeamTable&)>& withStored) {
    std::optional<TeamTable> table;
    if (!file.inTransaction()) {
        table.emplace(file, run, fields);
        compute(*table);
    }
    Transaction write(file);
    if (!table || othersVersion(file) != table->readAt()) {
        table.reset();
        table.emplace(file, run, fields);
        compute(*table);
    }
    storeEntries(file, table->entries());
    if (withStored)
        withStored(*table);
    write.commit();
}

QStringList totalFields() {
    return apparatusFields(&ApparatusNames::scoreField) + apparatusFields(&ApparatusNames::teamField) +
           QStringList{"Cognoms", "Total", "EquipTot", "EquipTotal", "PenEquip", "ClasMillor"};
}

QStringList totalAndRankFields() {
    return totalFields() + QStringList{"RanEquip", "Desempat", "QEquip"};
}

void totalTeams(Database& file, TeamTable& table, const TeamRun& run) {
    std::optional<Exercises> only;
    if (run.subdivision && !isConsultation(file)) {
        only.emplace();
        for (const Row& sheet : file.query(
                 "SELECT Num, Aparell FROM Rot WHERE Subdivisio = ? AND Conjunt = 0", {run.subdivision}))
            only->emplace(sheet[0].toInt(), sheet[1].toInt());
    }
    const Penalties penalties = penaltiesOf(table.entries());
    for (const std::vector<Team>& teams : table.lists()) {
        for (const Team& team : teams)
            totalScores(team, run, penalties, only);
    }
}

void rankTeams(Database& competition, TeamTable& table, const TeamRun& run) {
    for (const std::vector<Team>& teams : table.lists())
        CalcularRanquinEquips(competition, teams, run.options);
}

void markTeams(Database& competition, TeamTable& table) {
    const Quota quota = Quotas(competition).teams;
    for (const std::vector<Team>& teams : table.lists())
        MarcarEquipsClassificatsSeleccio(teams, quota);
}

TeamRun sharedRun(const Workstation& station, Condition selection) {
    TeamRun run;
    run.selection = std::move(selection);
    run.NotesEquip = station.state().NotesEquip;
    run.options = sharedOptions(station);
    run.options.RanquinPerCategoria = false;
    return run;
}

TeamRun wholeCompetitionRun(Database& competition, QChar decimalSeparator = u'.') {
    TeamRun run;
    run.selection = EntryFilter().condition();
    run.NotesEquip = competition.onlyRow("Dades")["NumNt"].toInt();
    run.options = storedOptions(competition, decimalSeparator);
    run.shortShares = true;
    return run;
}

} // namespace

TeamRun teamWindowRun(const Workstation& station) {
    TeamRun run = sharedRun(station, station.state().FiltreGimnastes.condition());
    run.AmbQualificacio = station.state().AmbQualificacio;
    return run;
}

TeamRun categoryRun(const Workstation& station, const std::optional<QString>& category) {
    return sharedRun(station, (category ? EntryFilter::ofCategory(*category) : EntryFilter()).condition());
}

TeamRun printRun(const Workstation& station, const EntryFilter& filter, std::optional<int> subdivision) {
    TeamRun run = teamWindowRun(station);
    run.selection = filter.condition();
    run.subdivision = subdivision;
    return run;
}

TeamRun exportRun(const Workstation& station, bool perCategory) {
    TeamRun run = sharedRun(station, {"1", {}});
    run.options.RanquinPerCategoria = perCategory;
    run.withGroups = true;
    return run;
}

/// What CreraMillorEquipResultats() reads, and then computes on the table.
void totalAndRank(Database& file, const TeamRun& run, const QStringList& alsoRead,
                  const std::function<void(TeamTable&)>& withStored) {
    const bool ranked = !isConsultation(file);
    QStringList fields = (ranked ? totalAndRankFields() : totalFields()) + alsoRead;
    fields.removeDuplicates();
    computeAndStore(
        file, run, fields,
        [&](TeamTable& table) {
            totalTeams(file, table, run);
            if (ranked)
                rankTeams(file, table, run);
            if (ranked && run.AmbQualificacio)
                markTeams(file, table);
        },
        withStored);
}

void CreraMillorEquipResultats(Database& file, const TeamRun& run, const std::function<void()>& withTotals) {
    totalAndRank(file, run, {}, [&](TeamTable&) {
        if (withTotals)
            withTotals();
    });
}

void CreraMillorEquipResultats(Database& file, const TeamRun& run, const QStringList& alsoRead,
                               const std::function<void(Rows& selected)>& withSelected) {
    totalAndRank(file, run, alsoRead, [&](TeamTable& table) {
        Rows selected;
        for (Entry& entry : table.entries()) {
            if (entry[u"InSelection"].toBool())
                selected.push_back(std::move(entry).takeRow());
        }
        withSelected(selected);
    });
}

void CreraMillorEquipPunts(Database& consultation, const TeamRun& run) {
    computeAndStore(consultation, run, pointsFields(),
                    [&](TeamTable& table) {
                        for (const std::vector<Team>& teams : table.lists()) {
                            for (const Team& team : teams)
                                totalPoints(team, run);
                        }
                    },
                    {});
}

void CalcularResultatsEquips(Database& competition, QChar decimalSeparator) {
    const TeamRun run = wholeCompetitionRun(competition, decimalSeparator);
    computeAndStore(competition, run, totalFields(),
                    [&](TeamTable& table) { totalTeams(competition, table, run); }, {});
}

void CalcularRanquinEquipsCategoria(Database& competition, QChar decimalSeparator) {
    const TeamRun run = wholeCompetitionRun(competition, decimalSeparator);
    computeAndStore(competition, run, totalAndRankFields(),
                    [&](TeamTable& table) {
                        for (std::vector<Team>& teams : table.lists())
                            std::erase_if(teams, [](const Team& team) { return !teamScore(team); });
                        rankTeams(competition, table, run);
                    },
                    {});
}

void MarcarEquipsClassificats(Database& competition) {
    const TeamRun run = wholeCompetitionRun(competition);
    computeAndStore(competition, run, totalAndRankFields(),
                    [&](TeamTable& table) {
                        for (Entry& entry : table.entries())
                            entry.set(u"QEquip", FinalsMark::None);
                        markTeams(competition, table);
                    },
                    {});
}

} // namespace brivol::ranking

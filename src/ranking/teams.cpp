#include "ranking/teams.h"

#include "ranking/team_steps.h"

#include "data/file_version.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <unordered_map>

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

/// The entries of the clubs of a run, among those that meet `among`, each with whether the run selects it, as
/// the field `InSelection`.
std::vector<Entry> readClubs(Database& file, const TeamRun& run, const QStringList& fields,
                             const Condition& among = {"1", {}}) {
    const Condition clubs = clubsOf(run.selection);
    Condition where{clubs.sql, run.selection.params};
    where.params.insert(where.params.end(), clubs.params.begin(), clubs.params.end());
    return readEntries(file, fields + QStringList{"Club", "(" + run.selection.sql + ") AS InSelection"},
                       among.sql == "1" ? where : where && among);
}

/// The same, read again beside `earlier`, the entries of the last reading (readEntriesAgain()).
EntriesAgain readClubsAgain(Database& file, const TeamRun& run, const QStringList& fields,
                            std::vector<Entry>& earlier, std::vector<RowImage>& images) {
    const Condition clubs = clubsOf(run.selection);
    Condition where{clubs.sql, run.selection.params};
    where.params.insert(where.params.end(), clubs.params.begin(), clubs.params.end());
    return readEntriesAgain(file, fields + QStringList{"Club", "(" + run.selection.sql + ") AS InSelection"},
                            where, earlier, &images);
}

/// The clubs whose teams are totalled again.
using Clubs = std::set<QString, NameLess>;

/// Where a table kept from the last run of its kind stands: it holds what the file held when this handle
/// stored it, at `mark` in the handle's record of its own writes, while no other computer had written since
/// `others`.
struct KeptMark {
    qint64 others = 0;
    WriteMark mark;
};

/// A name for a storing of a table, which no other storing in the program has.
std::uint64_t newStoring() {
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

/// Beyond so many entries written since, the file is read again: a walk through them costs about as much.
constexpr std::size_t mostFollowed = 200;

/// The teams of a run, formed in memory from one reading of the file.
class TeamTable {
public:
    /// With `stored`, a table of the same run as this handle stored it, the entries that the file still
    /// holds unchanged are taken from it, which is left without them, and `changed` gets the clubs of those
    /// that are new, differ or are gone: no other team's values can differ from those stored.
    TeamTable(Database& file, const TeamRun& run, const QStringList& fields, TeamTable* stored = nullptr,
              std::optional<Clubs>* changed = nullptr)
        : m_read(std::in_place, file, Transaction::Mode::Read), m_readAt(othersVersion(file)) {
        if (stored) {
            EntriesAgain again = readClubsAgain(file, run, fields, stored->m_entries, stored->m_images);
            m_entries = std::move(again.entries);
            m_images = std::move(stored->m_images);
            *changed = changedAmong(*stored, again);
            m_since = stored->m_storing;
            m_figures = std::move(stored->m_figures);
            m_asStored.assign(m_entries.size(), true);
            for (const std::size_t index : again.fresh)
                m_asStored[index] = false;
        } else {
            m_entries = readClubs(file, run, fields);
            m_asStored.assign(m_entries.size(), false);
        }
        const int selected = m_entries.empty() ? -1 : m_entries.front().column(u"InSelection");
        const auto isMember = [&](const Entry* entry) {
            return (*entry)[selected].toBool() && entry->countsForTeam() &&
                   (run.withGroups || !entry->isGroup());
        };

        rankClubs(stored);
        for (const EntryList& list : listsOf(m_entries, run.options.RanquinPerCategoria)) {
            std::vector<Team>& teams = m_lists.emplace_back();
            for (EntryList& club : byClub(list)) {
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

    /// Takes in what this handle has written to the entries since the table was stored at `kept`, and gives
    /// the clubs whose totals may have changed. Nothing, and the table left as it was, when it cannot follow:
    /// another computer has written, the record of writes cannot tell, or an entry has come, gone or changed
    /// teams.
    std::optional<Clubs> follow(Database& file, const KeptMark& kept, const TeamRun& run,
                                const QStringList& fields) {
        if (othersVersion(file) != kept.others)
            return std::nullopt;
        const std::optional<std::vector<RowKey>> written = file.writtenSince(kept.mark, "gim");
        if (!written || written->size() > mostFollowed)
            return std::nullopt;
        Clubs clubs;
        if (written->empty()) {
            takeAsStored({});
            return clubs;
        }
        if (m_indexOf.empty()) {
            for (std::size_t index = 0; index < m_entries.size(); ++index)
                m_indexOf.emplace(m_entries[index].key(), index);
        }

        Condition among{"RowKey IN (" + placeholders(qsizetype(written->size())) + ")", {}};
        std::size_t known = 0;
        for (const RowKey key : *written) {
            among.params.emplace_back(key);
            known += m_indexOf.contains(key);
        }
        std::vector<Entry> read = readClubs(file, run, fields, among);
        if (read.size() != known)
            return std::nullopt;
        std::vector<std::size_t> places;
        std::vector<std::size_t> changedPlaces;
        for (const Entry& entry : read) {
            const auto found = m_indexOf.find(entry.key());
            if (found == m_indexOf.end())
                return std::nullopt;
            const Entry& held = m_entries[found->second];
            // The teams and their members were formed from these.
            for (const QStringView field : {u"Club", u"Categoria", u"InSelection", u"Conjunt", u"NoEquip"}) {
                if (held.names().contains(field) && held[field] != entry[field])
                    return std::nullopt;
            }
            // A row written in fields that this run does not read, as her category's ranks, changes no team.
            if (held.row() != entry.row()) {
                clubs.insert(held[u"Club"].toText());
                changedPlaces.push_back(found->second);
            }
            places.push_back(found->second);
        }
        for (std::size_t index = 0; index < read.size(); ++index) {
            m_entries[places[index]] = std::move(read[index]);
            if (!m_images.empty())
                m_images[places[index]].cells.clear();
        }
        takeAsStored(changedPlaces);
        return clubs;
    }

    /// The clubs of the entries read afresh, being new or changed, and of those of `stored` that were not
    /// taken up, being changed or gone.
    Clubs changedAmong(const TeamTable& stored, const EntriesAgain& again) const {
        Clubs clubs;
        for (std::size_t index = 0; index < stored.m_entries.size(); ++index) {
            if (!again.reused[index])
                clubs.insert(stored.m_entries[index][u"Club"].toText());
        }
        for (const std::size_t index : again.fresh)
            clubs.insert(m_entries[index][u"Club"].toText());
        return clubs;
    }

    /// Notes the entries that the computation has changed, before they are stored as `storing`.
    void noteStoring(std::uint64_t storing) {
        for (std::size_t index = 0; index < m_entries.size(); ++index) {
            if (!m_entries[index].differs())
                continue;
            m_asStored[index] = false;
            // What it is stored as is known only once the file is read again.
            if (!m_images.empty())
                m_images[index].cells.clear();
        }
        m_storing = storing;
    }
    /// Takes what each entry holds for what the file holds, once it has been stored.
    void settle() {
        for (Entry& entry : m_entries)
            entry.settle();
    }
    /// What its entries are to the storing that the table was taken up from (StoredSelection).
    std::uint64_t storing() const { return m_storing; }
    std::uint64_t since() const { return m_since; }
    /// Whether the entry at `index` holds what it held once `since()` had stored it.
    bool asStored(std::size_t index) const { return m_asStored[index]; }
    std::vector<Entry>& entries() { return m_entries; }
    /// Where the club's name of the entry at `index` comes among those of the table's entries: equal for
    /// names that compare as one.
    std::size_t clubRank(std::size_t index) const { return m_clubRanks[m_clubOf[index]]; }
    /// The same for a spelling that an entry holds; nothing for another.
    std::optional<std::size_t> rankOfClub(const QString& club) const {
        const std::optional<std::size_t> spelling = m_clubs.find(club);
        return spelling ? std::optional(m_clubRanks[*spelling]) : std::nullopt;
    }
    /// Which ranks of clubs' names (clubRank()) are those of `clubs`, so that a walk through thousands of
    /// teams compares no name.
    std::vector<bool> ranksOf(const Clubs& clubs) const {
        std::vector<bool> ranks(m_clubRanks.size(), false);
        for (const QString& club : clubs) {
            if (const std::optional<std::size_t> rank = rankOfClub(club)) {
                ranks[*rank] = true;
                continue;
            }
            // A spelling that no entry holds any longer may compare as one that an entry holds.
            const std::vector<QString>& spellings = m_clubs.all();
            for (std::size_t spelling = 0; spelling < spellings.size(); ++spelling) {
                if (sameName(club, spellings[spelling])) {
                    ranks[m_clubRanks[spelling]] = true;
                    break;
                }
            }
        }
        return ranks;
    }
    /// Where the name of the team's club comes among those of the table's entries.
    std::size_t clubRank(const Team& team) const {
        return clubRank(std::size_t(team.entries.front() - m_entries.data()));
    }
    /// The teams that compete with each other: all of them, or those of each category.
    std::vector<std::vector<Team>>& lists() { return m_lists; }
    /// For each team of each list, whether its entries hold what the last run of the table set on them, being
    /// of no `changed` club: none when every club may have changed.
    std::vector<std::vector<bool>> settledTeams(const Clubs* changed) const {
        std::vector<std::vector<bool>> settled;
        const std::vector<bool> changedRanks = changed ? ranksOf(*changed) : std::vector<bool>();
        for (const std::vector<Team>& teams : m_lists) {
            std::vector<bool>& flags = settled.emplace_back();
            flags.reserve(teams.size());
            for (const Team& team : teams)
                flags.push_back(changed && !changedRanks[clubRank(team)]);
        }
        return settled;
    }
    /// Those of the last ranking of its teams, which a ranking again keeps only for the teams of no `changed`
    /// club.
    KnownFigures& figuresKeptFor(const Clubs* changed) {
        KnownFigures kept;
        const std::vector<bool> changedRanks = changed ? ranksOf(*changed) : std::vector<bool>();
        for (const std::vector<Team>& teams : m_lists) {
            for (const Team& team : teams) {
                if (!changed || changedRanks[clubRank(team)])
                    continue;
                if (const auto found = m_figures.find(team.entries.front()->key()); found != m_figures.end())
                    kept.insert(*found);
            }
        }
        m_figures = std::move(kept);
        return m_figures;
    }

private:
    std::optional<Transaction> m_read; ///< Only while it reads.
    qint64 m_readAt;
    std::vector<Entry> m_entries;
    /// One for each entry once it has been read again, which compares by them the next time.
    std::vector<RowImage> m_images;
    std::vector<std::vector<Team>> m_lists;
    std::unordered_map<RowKey, std::size_t> m_indexOf; ///< Made when it first follows.
    std::uint64_t m_storing = 0;                       ///< Once stored.
    std::uint64_t m_since = 0;                         ///< The storing that `m_asStored` speaks of.
    std::vector<bool> m_asStored;
    KnownFigures m_figures;
    /// The spellings of the entries' clubs, each one's rank among them, and each entry's spelling: the teams
    /// are formed by them, and a list of the run's teams orders them by them.
    Spellings m_clubs;
    std::vector<std::size_t> m_clubRanks;
    std::vector<std::size_t> m_clubOf;

    /// The ranks of the spellings are those of `stored` when it had the same spellings in the same order, as
    /// a reading again after another computer's write mostly has: collating thousands of names is slow.
    void rankClubs(const TeamTable* stored) {
        m_clubOf.reserve(m_entries.size());
        const int club = m_entries.empty() ? -1 : m_entries.front().column(u"Club");
        // Rows read together share the texts of their names, which are then looked up once.
        std::unordered_map<const QChar*, std::pair<qsizetype, std::size_t>> shared;
        for (const Entry& entry : m_entries) {
            const Value& cell = entry[club];
            const auto* text = std::get_if<QString>(&cell.storage());
            if (!text || text->isDetached()) {
                m_clubOf.push_back(m_clubs.add(text ? *text : cell.toText()));
                continue;
            }
            const auto [found, isNew] = shared.try_emplace(text->constData(), text->size(), 0);
            if (isNew)
                found->second.second = m_clubs.add(*text);
            m_clubOf.push_back(found->second.first == text->size() ? found->second.second
                                                                   : m_clubs.add(*text));
        }
        m_clubRanks =
            stored && stored->m_clubs.all() == m_clubs.all() ? stored->m_clubRanks : nameRanks(m_clubs.all());
    }

    /// The entries of `list` by club, as groupedBy() groups them.
    std::vector<EntryList> byClub(const EntryList& list) const {
        return groupedByRank(list, m_clubRanks.size(), [&](std::size_t position) {
            return clubRank(std::size_t(list[position] - m_entries.data()));
        });
    }

    /// The table, as it was stored, goes on from its storing, with the entries at `changed` no longer as
    /// they were.
    void takeAsStored(const std::vector<std::size_t>& changed) {
        m_since = m_storing;
        m_asStored.assign(m_entries.size(), true);
        for (const std::size_t index : changed)
            m_asStored[index] = false;
    }
};

/// The tables of the last runs on one handle, the latest last.
struct KeptTables {
    struct Kept {
        std::string run;
        KeptMark mark;
        std::unique_ptr<TeamTable> table;
    };
    std::vector<Kept> tables;
};

/// The place of the table of `run` beside the handle, made empty when there is none.
KeptTables::Kept& keptFor(Database& file, const std::string& run) {
    // A desk's tab and a classification window may alternate on one handle.
    constexpr std::size_t runsKept = 2;
    std::shared_ptr<void>& slot = file.keptBeside("ranking::teams");
    if (!slot)
        slot = std::make_shared<KeptTables>();
    std::vector<KeptTables::Kept>& tables = static_cast<KeptTables*>(slot.get())->tables;
    auto found = std::ranges::find(tables, run, &KeptTables::Kept::run);
    if (found == tables.end()) {
        if (tables.size() >= runsKept)
            tables.erase(tables.begin());
        tables.push_back({run, {}, nullptr});
    } else {
        std::rotate(found, found + 1, tables.end());
    }
    return tables.back();
}

/// What tells one run of a team totalling from another, with the fields that it reads.
std::string runKey(const TeamRun& run, const QStringList& fields) {
    QStringList parts{run.selection.sql, fields.join(','), QString::number(run.NotesEquip),
                      QString::number(int(run.options.RanquinPerCategoria) |
                                      int(run.options.AmbDesempat) << 1 | int(run.AmbQualificacio) << 2 |
                                      int(run.withGroups) << 3 | int(run.shortShares) << 4),
                      run.options.decimalSeparator};
    for (const Value& param : run.selection.params)
        parts << (param.isNull() ? QStringLiteral("\x01") : param.toText());
    return parts.join(QChar(0)).toStdString();
}

/// Reads and computes a table, and stores what differs. Outside a transaction, only the storing holds the
/// write lock, unless another computer has written since the table was read: then it is read and computed
/// again under the lock. `withStored` runs in the transaction that stores it. `compute` is given the clubs to
/// total when only theirs may have changed.
///
/// With `keeps`, the table is kept beside the handle once stored. The next run of its kind takes it: while no
/// other computer has written, it reads only the entries that this handle has written since, so that a desk's
/// acceptance, which holds the write lock throughout, totals only her club's teams; otherwise it reads the
/// file whole, takes up the kept entries that the file still holds unchanged, and totals only the clubs of
/// the others.
void computeAndStore(Database& file, const TeamRun& run, const QStringList& fields,
                     const std::function<void(TeamTable&, const Clubs*)>& compute,
                     const std::function<void(TeamTable&)>& withStored, bool keeps = false) {
    KeptTables::Kept* kept = keeps ? &keptFor(file, runKey(run, fields)) : nullptr;
    // What this handle stored last, out of its place until a table is stored again. A table read again whole,
    // after another computer's write, takes its unchanged entries and totals only the clubs of the others.
    std::unique_ptr<TeamTable> stored = kept ? std::move(kept->table) : nullptr;
    std::unique_ptr<TeamTable> table;
    const auto readWhole = [&] {
        table.reset();
        std::optional<Clubs> clubs;
        table = std::make_unique<TeamTable>(file, run, fields, stored.get(), &clubs);
        // Its entries that the file still held are the new table's now; a table read again totals all.
        stored.reset();
        compute(*table, clubs ? &*clubs : nullptr);
    };
    // Outside a transaction, a table that cannot follow is read and computed before the lock is taken.
    const auto canFollow = [&] {
        if (!stored || othersVersion(file) != kept->mark.others)
            return false;
        const std::optional<std::vector<RowKey>> written = file.writtenSince(kept->mark.mark, "gim");
        return written && written->size() <= mostFollowed;
    };

    bool computed = false;
    if (!file.inTransaction() && !canFollow()) {
        readWhole();
        computed = true;
    }
    Transaction write(file);
    // While nobody has written since the table was stored, neither another computer nor this handle, it holds
    // what the run would compute again, and the file holds it.
    bool asStored = false;
    if (computed) {
        if (othersVersion(file) != table->readAt())
            readWhole();
    } else if (const std::optional<Clubs> clubs =
                   stored ? stored->follow(file, kept->mark, run, fields) : std::nullopt) {
        table = std::move(stored);
        asStored = clubs->empty() && file.writeMark() == kept->mark.mark;
        if (!asStored)
            compute(*table, &*clubs);
    } else {
        readWhole();
    }
    table->noteStoring(newStoring());
    if (!asStored)
        storeEntries(file, table->entries());
    const KeptMark storedAt{othersVersion(file), file.writeMark()};
    if (withStored)
        withStored(*table);
    write.commit();
    if (kept) {
        table->settle();
        kept->mark = storedAt;
        kept->table = std::move(table);
    }
}

QStringList totalFields() {
    return apparatusFields(&ApparatusNames::scoreField) + apparatusFields(&ApparatusNames::teamField) +
           QStringList{"Cognoms", "Total", "EquipTot", "EquipTotal", "PenEquip", "ClasMillor"};
}

QStringList totalAndRankFields() {
    return totalFields() + QStringList{"RanEquip", "Desempat", "QEquip"};
}

/// Only the teams of `clubs`, when given.
void totalTeams(Database& file, TeamTable& table, const TeamRun& run, const Clubs* clubs = nullptr) {
    std::optional<Exercises> only;
    if (run.subdivision && !isConsultation(file)) {
        only.emplace();
        for (const Row& sheet : file.query(
                 "SELECT Num, Aparell FROM Rot WHERE Subdivisio = ? AND Conjunt = 0", {run.subdivision}))
            only->emplace(sheet[0].toInt(), sheet[1].toInt());
    }
    const Penalties penalties = penaltiesOf(table.entries());
    const std::vector<bool> ranks = clubs ? table.ranksOf(*clubs) : std::vector<bool>();
    for (const std::vector<Team>& teams : table.lists()) {
        for (const Team& team : teams) {
            if (!clubs || ranks[table.clubRank(team)])
                totalScores(team, run, penalties, only);
        }
    }
}

/// With `known`, the tie figures of teams whose entries are as they were are taken from it. With `settled`
/// (TeamTable::settledTeams()), the teams flagged are left as they are where their placing is.
void rankTeams(Database& competition, TeamTable& table, const TeamRun& run, KnownFigures* known = nullptr,
               const std::vector<std::vector<bool>>* settled = nullptr) {
    for (std::size_t list = 0; list < table.lists().size(); ++list)
        CalcularRanquinEquips(competition, table.lists()[list], run.options, known,
                              settled ? &(*settled)[list] : nullptr);
}

void markTeams(Database& competition, TeamTable& table,
               const std::vector<std::vector<bool>>* settled = nullptr) {
    const Quota quota = Quotas(competition).teams;
    for (std::size_t list = 0; list < table.lists().size(); ++list)
        MarcarEquipsClassificatsSeleccio(table.lists()[list], quota, settled ? &(*settled)[list] : nullptr);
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
        [&](TeamTable& table, const Clubs* clubs) {
            totalTeams(file, table, run, clubs);
            // A team of no changed club has the entries, and so the figures, placing and mark, of the last
            // ranking.
            const std::vector<std::vector<bool>> settled = table.settledTeams(clubs);
            if (ranked)
                rankTeams(file, table, run, &table.figuresKeptFor(clubs), &settled);
            if (ranked && run.AmbQualificacio)
                markTeams(file, table, &settled);
        },
        withStored, !run.subdivision);
}

void CreraMillorEquipResultats(Database& file, const TeamRun& run, const std::function<void()>& withTotals) {
    totalAndRank(file, run, {}, [&](TeamTable&) {
        if (withTotals)
            withTotals();
    });
}

void CreraMillorEquipResultats(Database& file, const TeamRun& run, const QStringList& alsoRead,
                               const std::function<void(const StoredSelection& selected)>& withSelected) {
    totalAndRank(file, run, alsoRead, [&](TeamTable& table) {
        StoredSelection selected{{},
                                 table.storing(),
                                 table.since(),
                                 {},
                                 {},
                                 [&table](const QString& club) { return table.rankOfClub(club); }};
        const std::vector<Entry>& entries = table.entries();
        if (!entries.empty()) {
            const int inSelection = entries.front().column(u"InSelection");
            selected.rows.reserve(entries.size());
            selected.unchanged.reserve(entries.size());
            selected.clubRank.reserve(entries.size());
            for (std::size_t index = 0; index < entries.size(); ++index) {
                if (entries[index][inSelection].toBool()) {
                    selected.rows.push_back(&entries[index].row());
                    selected.unchanged.push_back(table.asStored(index));
                    selected.clubRank.push_back(table.clubRank(index));
                }
            }
        }
        withSelected(selected);
    });
}

void CreraMillorEquipPunts(Database& consultation, const TeamRun& run) {
    computeAndStore(consultation, run, pointsFields(),
                    [&](TeamTable& table, const Clubs*) {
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
                    [&](TeamTable& table, const Clubs*) { totalTeams(competition, table, run); }, {});
}

void CalcularRanquinEquipsCategoria(Database& competition, QChar decimalSeparator) {
    const TeamRun run = wholeCompetitionRun(competition, decimalSeparator);
    computeAndStore(competition, run, totalAndRankFields(),
                    [&](TeamTable& table, const Clubs*) {
                        for (std::vector<Team>& teams : table.lists())
                            std::erase_if(teams, [](const Team& team) { return !teamScore(team); });
                        rankTeams(competition, table, run);
                    },
                    {});
}

void MarcarEquipsClassificats(Database& competition) {
    const TeamRun run = wholeCompetitionRun(competition);
    computeAndStore(competition, run, totalAndRankFields(),
                    [&](TeamTable& table, const Clubs*) {
                        for (Entry& entry : table.entries())
                            entry.set(u"QEquip", FinalsMark::None);
                        markTeams(competition, table);
                    },
                    {});
}

} // namespace brivol::ranking

#include "ranking/ranks.h"

#include "common/text.h"
#include "ranking/finals.h"
#include "ranking/quota.h"
#include "ranking/tie_breaks.h"

#include <unordered_set>

namespace brivol::ranking {
namespace {

/// A score that entries are ranked on: an apparatus or, without one, the all-around.
using Pass = std::optional<Apparatus>;

/// An entry tied in several passes keeps the tie-break value of the last.
constexpr std::array<Pass, 7> allPasses{Apparatus::Corda,  Apparatus::Mans, Apparatus::Cinta,
                                        Apparatus::Masses, Apparatus::Aro,  Apparatus::Pilota,
                                        std::nullopt};

/// The entries that meet a condition, or all of them, ranked in memory.
class Ranking {
public:
    /// Also reads the `otherFields`, for another use of the same entries. With `earlier`, the entries of the
    /// same reading as the file held them, those that it still holds unchanged are taken from there
    /// (readEntriesAgain()); with `earlierSheets`, those of the file that ScoreSheets::all() read, they are
    /// taken when the file's are still the same.
    Ranking(Database& file, const std::optional<Condition>& where, const RankingOptions& options,
            bool positiveTiesOnly, const QStringList& otherFields = {}, std::vector<Entry>* earlier = nullptr,
            ScoreSheets* earlierSheets = nullptr)
        : m_file(file), m_options(options), m_positiveTiesOnly(positiveTiesOnly) {
        QStringList fields = apparatusFields(&ApparatusNames::scoreField) +
                             apparatusFields(&ApparatusNames::rankField) + QStringList{"Total", "RanTot"};
        m_breaksTies = options.AmbDesempat && !isConsultation(file);
        if (m_breaksTies)
            fields << "Desempat";
        fields += otherFields;
        fields.removeDuplicates();
        const Condition condition = where.value_or(Condition{"1", {}});
        if (earlier) {
            EntriesAgain again = readEntriesAgain(file, fields, condition, *earlier);
            m_asEarlier = again.fresh.empty() && again.entries.size() == earlier->size();
            m_entries = std::move(again.entries);
        } else {
            m_entries = readEntries(file, fields, condition);
        }
        // The whole file's sheets are read in one pass, which also finds the unreadable ones; a few entries
        // read only those of the entries whose ties are broken.
        if (m_breaksTies && !where) {
            std::optional<ScoreSheets> read =
                earlierSheets ? ScoreSheets::allUnlessAsBefore(file, *earlierSheets) : ScoreSheets::all(file);
            m_sheetsAsEarlier = !read;
            m_sheets = read ? std::move(*read) : std::move(*earlierSheets);
        }
        m_allSheets = !where;
    }

    /// Ranks every list on each of the `passes` in turn, telling `ranked` the index of each one done. Score
    /// sheets are read, together, only for the entries whose ties are broken.
    void rank(std::span<const Pass> passes, const std::function<void(std::size_t)>& ranked = {}) {
        if (m_entries.empty())
            return;
        split();
        // A list of thousands of entries does not stay in the processor's caches from one pass to the next,
        // so each entry is visited once for the scores of every pass and once for their placings.
        std::vector<ScoreColumn> scoreColumns;
        std::vector<int> rankColumns;
        for (const Pass pass : passes) {
            scoreColumns.push_back(m_entries.front().scoreColumn(pass ? namesOf(*pass).scoreField : "Total"));
            rankColumns.push_back(m_entries.front().column(pass ? namesOf(*pass).rankField : "RanTot"));
        }
        // scores[pass][list][position]
        std::vector<std::vector<std::vector<std::optional<Score>>>> scores(
            passes.size(), std::vector<std::vector<std::optional<Score>>>(m_lists.size()));
        for (std::size_t index = 0; index < m_lists.size(); ++index) {
            for (std::size_t pass = 0; pass < passes.size(); ++pass)
                scores[pass][index].reserve(m_lists[index].size());
            for (const Entry* entry : m_lists[index]) {
                for (std::size_t pass = 0; pass < passes.size(); ++pass)
                    scores[pass][index].push_back(entry->score(scoreColumns[pass]));
            }
        }
        if (m_breaksTies && !m_allSheets)
            readSheetsOfTies(passes, scores);

        // placings[list][pass][position]
        std::vector<std::vector<std::vector<Placing>>> placings(m_lists.size());
        for (std::size_t pass = 0; pass < passes.size(); ++pass) {
            for (std::size_t index = 0; index < m_lists.size(); ++index)
                placings[index].push_back(
                    rankList(scores[pass][index], tieBreakOf(m_lists[index], passes[pass])));
            if (ranked)
                ranked(pass);
        }
        const int tieColumn = m_breaksTies ? m_entries.front().column(u"Desempat") : -1;
        for (std::size_t index = 0; index < m_lists.size(); ++index) {
            const EntryList& list = m_lists[index];
            for (std::size_t position = 0; position < list.size(); ++position) {
                const std::optional<Score>* tieBreak = nullptr;
                for (std::size_t pass = 0; pass < passes.size(); ++pass) {
                    const Placing& placing = placings[index][pass][position];
                    list[position]->setRank(rankColumns[pass], placing.place);
                    if (placing.Desempat)
                        tieBreak = &placing.Desempat;
                }
                if (tieBreak)
                    list[position]->set(tieColumn, (*tieBreak)->teamText(m_options.decimalSeparator));
            }
        }
    }

    std::vector<Entry>& entries() { return m_entries; }
    /// Whether every entry was taken from the `earlier` ones, which were all there are, and the sheets, if
    /// they were read, from `earlierSheets`.
    bool readAsEarlier() const { return m_asEarlier && (m_sheetsAsEarlier || !allSheets()); }
    /// The entries split as listsOf() splits them by the options' RanquinPerCategoria.
    const std::vector<EntryList>& categories() {
        split();
        return m_categories;
    }
    /// Those of every entry when the whole file is ranked with tie-breaks.
    const ScoreSheets* allSheets() const { return m_allSheets && m_breaksTies ? &m_sheets : nullptr; }
    /// The sheets read, which the ranking is left without.
    ScoreSheets takeSheets() { return std::move(m_sheets); }

private:
    /// Splits the entries into their lists, once: a ranking that finds the file as it left it needs none.
    void split() {
        if (m_split)
            return;
        m_split = true;
        m_categories = listsOf(m_entries, m_options.RanquinPerCategoria);
        for (const EntryList& category : m_categories) {
            for (const bool groups : {false, true})
                m_lists.push_back(ofKind(category, groups));
        }
    }

    /// Reads the sheets of every entry that a tie-break of the `passes` reaches. An all-around tie-break also
    /// asks whether any entry of the list has a sheet: when none of the tied ones has, the others are read
    /// too.
    void readSheetsOfTies(std::span<const Pass> passes,
                          const std::vector<std::vector<std::vector<std::optional<Score>>>>& scores) {
        EntryList tied;
        std::vector<const EntryList*> tiedAllAround;
        for (std::size_t pass = 0; pass < passes.size(); ++pass) {
            for (std::size_t index = 0; index < m_lists.size(); ++index) {
                const std::vector<std::size_t> positions =
                    tiedContenders(scores[pass][index], m_positiveTiesOnly);
                for (const std::size_t position : positions)
                    tied.push_back(m_lists[index][position]);
                if (!passes[pass] && !positions.empty())
                    tiedAllAround.push_back(&m_lists[index]);
            }
        }
        m_sheets.read(m_file, tied);
        for (const EntryList* list : tiedAllAround) {
            if (std::ranges::none_of(*list, [&](const Entry* entry) { return m_sheets.hasAny(*entry); }))
                m_sheets.read(m_file, *list);
        }
    }

    TieBreak tieBreakOf(const EntryList& list, Pass pass) const {
        if (!m_breaksTies)
            return {};
        TieBreak tieBreak = pass ? DesempatarAparell(list, m_sheets, *pass) : DesempatarTotal(list, m_sheets);
        tieBreak.positiveOnly = m_positiveTiesOnly;
        return tieBreak;
    }

    Database& m_file;
    RankingOptions m_options;
    bool m_positiveTiesOnly;
    bool m_breaksTies = false;
    bool m_allSheets = false;
    bool m_split = false;
    bool m_asEarlier = false;
    bool m_sheetsAsEarlier = false;
    ScoreSheets m_sheets; ///< While ties are broken: all of them, or those that tie-breaks ask for.
    std::vector<Entry> m_entries;
    std::vector<EntryList> m_categories;
    std::vector<EntryList> m_lists; ///< Those of m_categories, each split into individuals and groups.
};

/// The score fields of an entry that must be readable.
QStringList checkedFields() {
    return apparatusFields(&ApparatusNames::scoreField) << "Total";
}

/// The numbers of the score sheets that hold a result of no form of ours.
std::unordered_set<int> unreadableSheets(Database& competition) {
    std::unordered_set<int> numbers;
    for (const Row& sheet : competition.query(
             "SELECT DISTINCT Num FROM Rot WHERE Num IS NOT NULL AND (abs(score(TOTALE)) >= ?1 OR "
             "abs(score(TOTALD)) >= ?1)",
             {qint64(scoreLimit(ScoreKind::Apparatus))}))
        numbers.insert(sheet[0].toInt());
    return numbers;
}

/// The names of those of `entries` that hold a score of no form of ours, or whose number is among
/// `unreadableNumbers`. The entries hold checkedFields() and `Cognoms`.
QStringList unreadableAmong(const std::vector<Entry>& entries,
                            const std::unordered_set<int>& unreadableNumbers) {
    QStringList names;
    if (entries.empty())
        return names;
    std::vector<ScoreColumn> columns;
    for (const QString& field : checkedFields())
        columns.push_back(entries.front().scoreColumn(field));
    const int name = entries.front().column(u"Cognoms");
    const int number = unreadableNumbers.empty() ? -1 : entries.front().column(u"Dorsal");
    for (const Entry& entry : entries) {
        const bool unreadable =
            std::ranges::any_of(columns, [&](ScoreColumn column) { return entry.holdsUnreadable(column); }) ||
            (number >= 0 && !entry[number].isNull() && unreadableNumbers.contains(entry[number].toInt()));
        if (unreadable)
            names << entry[name].toText();
    }
    return names;
}

/// The switches that a ranking of the open file goes by, for LastRanking and KeptRanking.
std::uint32_t switchesOf(const RankingOptions& options, bool marksFinals) {
    return std::uint32_t(options.RanquinPerCategoria) | std::uint32_t(options.AmbDesempat) << 1 |
           std::uint32_t(marksFinals) << 2 | std::uint32_t(options.decimalSeparator.unicode()) << 3;
}

/// What the last whole ranking on a handle read and stored, so that one that reads the same again, as after
/// another computer has written something that no rank depends on, knows that it has nothing to rank or
/// store: ranking what a ranking stored, by the same switches, quotas and score sheets, gives it again. Since
/// the rows are compared whole, whatever another computer, a rollback or a replaced file changed in them is
/// seen.
struct KeptRanking {
    std::uint32_t switches;
    std::optional<FinalsMarks> finals;
    /// As the ranking left them and stored them, so holding what the file held (Entry::settle()).
    std::vector<Entry> entries;
    ScoreSheets sheets; ///< Those read with tie-breaks; otherwise none.
    /// With the names of the entries whose scores cannot be read, the numbers of the sheets that cannot.
    std::optional<std::pair<std::unordered_set<int>, QStringList>> unreadable;
};

/// Whether a ranking whose entries and sheets were all read as `kept` holds them is ranked by the same as it
/// was.
bool ranksAsKept(const KeptRanking& kept, std::uint32_t switches, const std::optional<FinalsMarks>& finals) {
    return kept.switches == switches && kept.finals == finals;
}

/// What a ranking of the whole file found.
struct WholeRanking {
    /// The file's version just after, unless another computer may have written in between.
    std::optional<FileVersion> version;
    QStringList unreadable; ///< As unreadableScores() gives them.
};

/// Ranks every list and, with `marksFinals` in a competition, marks the finalists as
/// MarcarClassificatsFinals() would: entries are read once and each is stored once. Only `withUnreadable`
/// does it look for unreadable scores.
WholeRanking rankWholeFile(Database& file, const RankingOptions& options, bool marksFinals,
                           const Progress& progress, bool withUnreadable = false) {
    int shown = -1;
    const auto show = [&](std::size_t percent) {
        if (progress && std::exchange(shown, int(percent)) != int(percent))
            progress(shown);
    };
    constexpr std::size_t percentPerPass = 5;
    constexpr std::size_t ranked = percentPerPass * allPasses.size();

    Transaction write(file);
    show(0);
    const qint64 othersBefore = othersVersion(file);
    std::optional<FinalsMarks> finals;
    if (marksFinals && !isConsultation(file))
        finals.emplace(file);
    const std::uint32_t switches = switchesOf(options, marksFinals);
    std::shared_ptr<void>& slot = file.keptBeside("ranking::whole");
    // Taken out while its entries are lent to this ranking: should it fail half-way, none is kept.
    const std::shared_ptr<KeptRanking> kept = std::static_pointer_cast<KeptRanking>(std::exchange(slot, {}));
    Ranking ranking(file, std::nullopt, options, true,
                    (finals ? finals->fields() : QStringList()) << "Cognoms" << checkedFields(),
                    kept ? &kept->entries : nullptr, kept ? &kept->sheets : nullptr);
    std::vector<Entry>& entries = ranking.entries();
    std::optional<std::unordered_set<int>> unreadableNumbers;
    if (withUnreadable)
        unreadableNumbers = isConsultation(file)  ? std::unordered_set<int>()
                            : ranking.allSheets() ? ranking.allSheets()->unreadable()
                                                  : unreadableSheets(file);
    WholeRanking found;
    const bool asKept =
        kept && ranking.readAsEarlier() &&
        (!unreadableNumbers || (kept->unreadable && kept->unreadable->first == *unreadableNumbers)) &&
        ranksAsKept(*kept, switches, finals);
    if (asKept) {
        if (unreadableNumbers)
            found.unreadable = kept->unreadable->second;
    } else {
        // Before any rank is set, so that it tells what the file holds.
        if (unreadableNumbers)
            found.unreadable = unreadableAmong(entries, *unreadableNumbers);
        ranking.rank(allPasses, [&](std::size_t pass) { show((pass + 1) * percentPerPass); });
        if (finals && finals->perCategory() == options.RanquinPerCategoria)
            finals->mark(ranking.categories());
        else if (finals)
            finals->mark(entries);
        storeEntries(file, entries,
                     [&](std::size_t index) { show(ranked + (100 - ranked) * index / entries.size()); });
    }
    write.commit();
    show(100);
    if (asKept) {
        kept->entries = std::move(entries);
        if (ranking.allSheets())
            kept->sheets = ranking.takeSheets();
        slot = kept;
    } else {
        auto stored = std::make_shared<KeptRanking>(KeptRanking{switches, finals, {}, {}, std::nullopt});
        for (Entry& entry : entries)
            entry.settle();
        stored->entries = std::move(entries);
        if (ranking.allSheets())
            stored->sheets = ranking.takeSheets();
        if (unreadableNumbers)
            stored->unreadable.emplace(std::move(*unreadableNumbers), found.unreadable);
        slot = std::move(stored);
    }
    // Another computer's commit changes what the others' version reads, and none can come in while the
    // version is read. The ranking is stored by now: a file held too long by another computer only leaves
    // the next ranking to be done whole, and is no failure of this one.
    try {
        const FileVersion after = fileVersion(file);
        if (after.others == othersBefore)
            found.version = after;
    } catch (const DatabaseError&) {
    }
    return found;
}

} // namespace

RankingOptions sharedOptions(const Workstation& station) {
    return {station.state().RanquinPerCategoria, station.state().AmbDesempat, station.decimalSeparator()};
}

RankingOptions storedOptions(Database& file, QChar decimalSeparator) {
    const Row Dades = file.onlyRow("Dades");
    return {Dades.valueOrNull("RanquinCat").toBool(), Dades.valueOrNull("Desempat").toBool(),
            decimalSeparator};
}

void CalcularRanquins(Database& file, const RankingOptions& options, const Progress& progress) {
    rankWholeFile(file, options, false, progress);
}

Rows rankedInMemory(Database& file, const RankingOptions& options, const QStringList& otherFields) {
    Ranking ranking(file, std::nullopt, options, true, otherFields);
    ranking.rank(allPasses);
    Rows rows;
    rows.reserve(ranking.entries().size());
    for (Entry& entry : ranking.entries())
        rows.push_back(std::move(entry).takeRow());
    return rows;
}

void CrearRanquiMantenRed(Database& competition, RowKey entry, const std::vector<Apparatus>& served,
                          const RankingOptions& options) {
    Transaction write(competition);
    const std::optional<Row> scored =
        competition.queryRow("SELECT Conjunt <> 0, Categoria FROM gim WHERE RowKey = ?", {entry});
    if (!scored)
        return;
    Condition herList{"(Conjunt <> 0) = ?", {(*scored)[0]}};
    if (const Value& category = (*scored)[1]; options.RanquinPerCategoria)
        herList = herList && (category.isEmpty() ? Condition{"Categoria IS NULL OR Categoria = ''", {}}
                                                 : categoryConditionIn(competition, {category.toText()}));

    std::vector<Pass> passes;
    std::ranges::copy_if(allPasses, std::back_inserter(passes), [&](Pass pass) {
        return !pass || std::ranges::find(served, *pass) != served.end();
    });
    Ranking ranking(competition, herList, options, false);
    ranking.rank(passes);
    storeEntries(competition, ranking.entries());
    write.commit();
}

QStringList unreadableScores(Database& file) {
    const Transaction read(file, Transaction::Mode::Read);
    const bool consultation = isConsultation(file);
    return unreadableAmong(readEntries(file, checkedFields() << "Cognoms"),
                           consultation ? std::unordered_set<int>() : unreadableSheets(file));
}

void tellUnreadableScores(const Workstation& station, const QStringList& entries) {
    if (!entries.isEmpty())
        station.prompts().show(
            {.title = station.text(Text::DataCheckTitle),
             .text = station.text(Text::UnreadableScores) + ": " + entries.join(", ") + '.',
             .severity = Severity::Warning});
}

void checkOpenedFile(Workstation& station) {
    QStringList unreadable;
    Workstation::attemptQuietly([&] { unreadable = unreadableScores(station.competition()); });
    tellUnreadableScores(station, unreadable);
}

bool rankOpenFile(Workstation& station, const Progress& progress) {
    const RankingOptions options = sharedOptions(station);
    const bool marksFinals = station.state().AmbQualificacio;
    const std::uint32_t switches = switchesOf(options, marksFinals);
    std::optional<LastRanking>& last = station.lastRanking();
    QStringList unreadable;
    const bool ranked = station.attempt([&] {
        Database& file = station.competition();
        // Inside a transaction that may yet be undone, the file's version tells nothing that lasts.
        const bool lasts = !file.inTransaction();
        if (lasts && last && last->switches == switches && last->version == fileVersion(file)) {
            unreadable = last->unreadable;
            if (progress)
                progress(100);
        } else {
            last.reset();
            WholeRanking ranked = rankWholeFile(file, options, marksFinals, progress, true);
            unreadable = std::move(ranked.unreadable);
            if (ranked.version && lasts)
                last = LastRanking{*ranked.version, switches, unreadable};
        }
        station.state().HiHaCanviResultats = false;
    });
    tellUnreadableScores(station, unreadable);
    return ranked;
}

} // namespace brivol::ranking

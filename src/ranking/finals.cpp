#include "ranking/finals.h"

#include "common/names.h"
#include "ranking/entry_table.h"
#include "ranking/quota.h"
#include "ranking/ranks.h"

#include <algorithm>

namespace brivol::ranking {
namespace {

/// One final: who competes for it, on which result, and where its marks go.
struct Final {
    bool groups;
    QString scoreField;
    QString rankField;
    QString markField;
    Quota quota;
};

std::vector<Final> finalsOf(const Quotas& quotas) {
    std::vector<Final> finals{{false, "Total", "RanTot", "QTot", quotas.allAround},
                              {true, "Total", "RanTot", "QConjun", quotas.groups}};
    for (const Apparatus apparatus : allApparatus) {
        const ApparatusNames& names = namesOf(apparatus);
        finals.push_back({false, names.scoreField, names.rankField, names.finalsField, quotas.apparatus});
    }
    return finals;
}

struct Result {
    std::size_t position; ///< In its list.
    Score score;
    int rank;
};

/// Equal results and ranks go by the all-around total, then by name, then by their order in the list: a sort
/// reaches these seldom, and looks their fields up by where the list has them.
struct ResultOrder {
    const EntryList& list;
    ScoreColumn total;
    int name;

    bool operator()(const Result& a, const Result& b) const {
        if (a.score != b.score)
            return a.score > b.score;
        if (a.rank != b.rank)
            return a.rank < b.rank;
        const Entry& first = *list[a.position];
        const Entry& second = *list[b.position];
        if (const auto order = first.score(total) <=> second.score(total); order != 0)
            return order > 0;
        if (const int order = compareNames(first[name].toText(), second[name].toText()); order != 0)
            return order < 0;
        return a.position < b.position;
    }
};

/// The marks of the `results` of one final, which it reorders, by their positions in the list; those that it
/// leaves out are None. Only as many of the best are sorted as the quota can reach: the marks of a long list
/// go to its first few dozen.
std::vector<std::pair<std::size_t, FinalsMark>>
marksOf(std::vector<Result>& results, const ResultOrder& order, const Quota& quota, int affiliation) {
    std::vector<Candidate> candidates;
    const auto sorted = results.begin();
    // A quota read from a damaged file may be as large as a number can be.
    std::size_t wanted =
        2 * (std::size_t(std::max(quota.finalists, 0)) + std::size_t(std::max(quota.reserves, 0))) + 16;
    std::size_t ordered = 0;
    while (true) {
        wanted = std::min(wanted, results.size());
        if (wanted < results.size())
            std::nth_element(sorted + std::ptrdiff_t(ordered), sorted + std::ptrdiff_t(wanted), results.end(),
                             order);
        std::sort(sorted + std::ptrdiff_t(ordered), sorted + std::ptrdiff_t(wanted), order);
        for (; ordered < wanted; ++ordered)
            candidates.push_back(
                {results[ordered].rank, (*order.list[results[ordered].position])[affiliation].toText()});
        std::optional<std::vector<FinalsMark>> marks =
            qualifyFirst(candidates, quota, wanted == results.size());
        if (marks) {
            std::vector<std::pair<std::size_t, FinalsMark>> marked;
            for (std::size_t index = 0; index < marks->size(); ++index) {
                if ((*marks)[index] != FinalsMark::None)
                    marked.emplace_back(results[index].position, (*marks)[index]);
            }
            return marked;
        }
        wanted *= 4;
    }
}

/// Marks every final on one list. Each entry is visited once to read what the finals go by and once to set
/// their marks, rather than once for each final: a long list does not stay in the processor's caches from one
/// final to the next.
void markFinals(const EntryList& list, std::span<const Final> finals, const QString& affiliationField) {
    if (list.empty())
        return;
    const Entry& any = *list.front();
    std::vector<int> markColumns;
    std::vector<ScoreColumn> scoreColumns;
    std::vector<int> rankColumns;
    for (const Final& final : finals) {
        markColumns.push_back(any.column(final.markField));
        scoreColumns.push_back(any.scoreColumn(final.scoreField));
        rankColumns.push_back(any.column(final.rankField));
    }
    std::vector<std::vector<Result>> results(finals.size());
    for (std::size_t position = 0; position < list.size(); ++position) {
        const Entry& entry = *list[position];
        for (std::size_t final = 0; final < finals.size(); ++final) {
            if (entry.isGroup() != finals[final].groups)
                continue;
            const std::optional<Score> score = entry.score(scoreColumns[final]);
            const std::optional<int> rank = entry[rankColumns[final]].toOptionalInt();
            if (score && rank)
                results[final].push_back({position, *score, *rank});
        }
    }

    // marks[position * finals + final]
    std::vector<FinalsMark> marks(list.size() * finals.size(), FinalsMark::None);
    const ResultOrder order{list, any.scoreColumn(u"Total"), any.column(u"Cognoms")};
    const int affiliation = any.column(affiliationField);
    for (std::size_t final = 0; final < finals.size(); ++final) {
        for (const auto& [position, mark] : marksOf(results[final], order, finals[final].quota, affiliation))
            marks[position * finals.size() + final] = mark;
    }
    // Each entry is set once, so that one whose mark stays is not taken for changed.
    for (std::size_t position = 0; position < list.size(); ++position) {
        for (std::size_t final = 0; final < finals.size(); ++final)
            list[position]->set(markColumns[final], marks[position * finals.size() + final]);
    }
}

} // namespace

FinalsMarks::FinalsMarks(Database& competition)
    : m_quotas(competition), m_perCategory(storedOptions(competition).RanquinPerCategoria) {}

QStringList FinalsMarks::fields() const {
    QStringList fields{"Cognoms", m_quotas.affiliationField};
    for (const Final& final : finalsOf(m_quotas))
        fields += {final.scoreField, final.rankField, final.markField};
    fields.removeDuplicates();
    return fields;
}

void FinalsMarks::mark(std::vector<Entry>& entries) const {
    mark(listsOf(entries, m_perCategory));
}

void FinalsMarks::mark(const std::vector<EntryList>& lists) const {
    const std::vector<Final> finals = finalsOf(m_quotas);
    for (const EntryList& list : lists)
        markFinals(list, finals, m_quotas.affiliationField);
}

void MarcarClassificatsFinals(Database& competition) {
    if (isConsultation(competition))
        return;
    Transaction write(competition);
    const FinalsMarks marks(competition);
    std::vector<Entry> entries = readEntries(competition, marks.fields());
    marks.mark(entries);
    storeEntries(competition, entries);
    write.commit();
}

} // namespace brivol::ranking

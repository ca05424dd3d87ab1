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
    Entry* entry;
    Score score;
    int rank;
};

/// Equal results and ranks go by the all-around total, then by name: a sort reaches these seldom, and looks
/// their fields up by where the list has them.
struct ResultOrder {
    ScoreColumn total;
    int name;

    bool operator()(const Result& a, const Result& b) const {
        if (a.score != b.score)
            return a.score > b.score;
        if (a.rank != b.rank)
            return a.rank < b.rank;
        if (const auto order = a.entry->score(total) <=> b.entry->score(total); order != 0)
            return order > 0;
        return compareNames((*a.entry)[name].toText(), (*b.entry)[name].toText()) < 0;
    }
};

void markFinal(const EntryList& list, const Final& final, const QString& affiliationField) {
    if (list.empty())
        return;
    const Entry& any = *list.front();
    const int markColumn = any.column(final.markField);
    const ScoreColumn scoreColumn = any.scoreColumn(final.scoreField);
    const int rankColumn = any.column(final.rankField);
    const int affiliation = any.column(affiliationField);
    std::vector<Result> results;
    for (Entry* entry : list) {
        const std::optional<Score> score = entry->score(scoreColumn);
        const std::optional<int> rank = (*entry)[rankColumn].toOptionalInt();
        if (score && rank && entry->isGroup() == final.groups)
            results.push_back({entry, *score, *rank});
        else
            entry->set(markColumn, FinalsMark::None);
    }
    std::ranges::stable_sort(results, ResultOrder{any.scoreColumn(u"Total"), any.column(u"Cognoms")});

    std::vector<Candidate> candidates;
    for (const Result& result : results)
        candidates.push_back({result.rank, (*result.entry)[affiliation].toText()});
    // Each entry is set once, so that one whose mark stays is not taken for changed.
    const std::vector<FinalsMark> marks = qualify(candidates, final.quota);
    for (std::size_t index = 0; index < results.size(); ++index)
        results[index].entry->set(markColumn, marks[index]);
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
    for (const EntryList& list : lists) {
        for (const Final& final : finals)
            markFinal(list, final, m_quotas.affiliationField);
    }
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

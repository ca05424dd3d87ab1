/*
 * Compares the stored order with what the entries must perform, removes surplus rows and words the
 * result. checkOrder examines within a read transaction and returns if no row is surplus;
 * otherwise repair examines again in a write transaction and deletes. examine gathers the rows by
 * entry number and has examineApparatus look at one apparatus at a time. reportOf is a separate
 * step that works from the findings alone.
 */
#include "entries/passage/order_check.h"

#include "common/text.h"
#include "entries/passage/stored_order.h"
#include "entries/renumbering.h"

#include <unordered_map>
#include <unordered_set>

namespace brivol::entries {
namespace {

struct Examination {
    OrderFindings findings;
    // A set, since two entries with one number share their rows and can both name the same row.
    std::unordered_set<RowKey> extraRows;
};

using RowsOfEntry = std::vector<const StoredPerformance*>;

// `rows` must not be empty, as front() is read, and must be in order of passage, on which the
// choice of the staying row rests.
void examineApparatus(const RowsOfEntry& rows, Apparatus apparatus, Examination& examination) {
    RowsOfEntry same = rows;
    std::erase_if(same, [&](const StoredPerformance* row) { return row->performance->Aparell != apparatus; });
    if (same.empty())
        examination.findings.incomplete.push_back({*rows.front()->performance->performer, apparatus});
    if (same.size() < 2)
        return;

    // max_element returns the first of equals, and scored ranks above unscored: of rows unscored,
    // scored, scored, the second stays.
    const StoredPerformance* staying = *std::ranges::max_element(same, {}, &StoredPerformance::judged);
    examination.findings.duplicated.push_back({*staying->performance->performer, apparatus});
    for (const StoredPerformance* row : same) {
        if (row != staying)
            examination.extraRows.insert(row->key);
    }
}

Examination examine(Database& competition) {
    const std::vector<StoredPerformance> order = readStoredOrder(competition);
    std::unordered_map<int, RowsOfEntry> rowsByNumber;
    // The pointers lead into `order`, which is not changed and lasts until the end of the
    // function. What is returned holds copies and keys instead.
    for (const StoredPerformance& row : order) {
        if (row.performance)
            rowsByNumber[row.performance->performer->Num].push_back(&row);
    }

    Examination examination;
    const ApparatusByCategory categories = readCategoryApparatus(competition);
    for (const Performer& entry : readPerformers(competition)) {
        // An entry without rows gets an empty list here, which is what marks her as missing.
        RowsOfEntry& rows = rowsByNumber[entry.Num];
        if (rows.empty()) {
            examination.findings.missing.push_back(entry);
            continue;
        }
        std::ranges::stable_sort(rows, {}, &StoredPerformance::OrdrePas);
        const auto category = categories.find(rows.front()->performance->performer->Categoria);
        if (category == categories.end())
            continue;
        for (const Apparatus apparatus : category->second.performed(entry.Conjunt))
            examineApparatus(rows, apparatus, examination);
    }
    return examination;
}

OrderFindings repair(Database& competition) {
    Transaction write(competition);
    // Examined afresh, because another computer may have written between the end of the read
    // transaction and the start of this one.
    const Examination examination = examine(competition);
    for (const RowKey key : examination.extraRows)
        competition.remove("Rot", key);
    // Numbers the rows that remain, so it follows the removals. It precedes the commit, so that
    // both take effect together.
    RecalcularOrdredePas(competition);
    write.commit();
    return examination.findings;
}

QString identity(const Performer& performer) {
    return QStringList{QString::number(performer.Num), performer.Nom, performer.Club, performer.Categoria}
        .join("  ")
        .toUpper();
}

} // namespace

OrderFindings checkOrder(Database& competition) {
    {
        // Most orders have no duplicates, and looking must not keep the other computers from writing.
        const Transaction read(competition, Transaction::Mode::Read);
        if (Examination examination = examine(competition); examination.extraRows.empty())
            return std::move(examination.findings);
    }
    return repair(competition);
}

OrderReport reportOf(const OrderFindings& findings, Language language) {
    const auto word = [language](Text id) { return text(language, id); };
    const auto nameOf = [&](Apparatus apparatus) { return word(namesOf(apparatus).name).toUpper(); };

    OrderReport report;
    for (const Performer& entry : findings.missing)
        report.missing << word(Text::GymnastMissing) + " : " + identity(entry) + "  " + entry.Grup.toUpper();
    for (const auto& [performer, apparatus] : findings.incomplete) {
        QStringList fault{word(Text::ApparatusMissing), nameOf(apparatus)};
        if (language == Language::English)
            std::ranges::reverse(fault);
        report.incomplete << fault.join(u' ') + " : " + identity(performer);
    }
    for (const auto& [performer, apparatus] : findings.duplicated)
        report.duplicated << word(Text::Eliminate) + " ... " + word(Text::ApparatusDuplicated) + u' ' +
                                 nameOf(apparatus) + " : " + identity(performer);

    for (auto [lines, allClear] : {std::pair{&report.missing, Text::NoGymnastMissing},
                                   {&report.incomplete, Text::NoIncompleteGymnast},
                                   {&report.duplicated, Text::NoDuplicatedGymnast}}) {
        // A list in the report thus has at least one line. Whether there were findings is for
        // OrderFindings::isClean to tell.
        if (lines->isEmpty())
            *lines << word(allClear);
    }
    return report;
}

} // namespace brivol::entries

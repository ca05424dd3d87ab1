#include "consultations/build.h"

#include "common/names.h"
#include "consultations/selection.h"

#include <limits>

namespace brivol::consultations {
namespace {

/// The parts into which a gymnast is split, each in order of club and then category; one part when she is
/// not split.
std::vector<std::vector<Result*>> partsOf(std::vector<Result>& results, const ConsultationOptions& options) {
    std::vector<Result*> all;
    for (Result& result : results)
        all.push_back(&result);
    if (!options.ChDuplicar && !options.ChPercent)
        return {all};
    const auto club = [&](const Result* r) {
        return options.ChDuplicar ? r->row["Club"].toText() : QString();
    };
    const auto category = [](const Result* r) { return r->row["Categoria"].toText(); };
    const auto less = [&](const Result* a, const Result* b) {
        const int byClub = compareNames(club(a), club(b));
        return byClub != 0 ? byClub < 0 : compareNames(category(a), category(b)) < 0;
    };
    std::vector<Result*> ordered = all;
    std::ranges::stable_sort(ordered, less);
    std::vector<std::vector<Result*>> parts;
    for (Result* result : ordered) {
        if (parts.empty() || less(parts.back().front(), result))
            parts.emplace_back();
        parts.back().push_back(result);
    }
    // Parts keep the rows' stored order among themselves.
    for (std::vector<Result*>& part : parts)
        std::ranges::sort(part, {}, &Result::key);
    if (parts.size() < 2 || parts.size() > 9)
        return {all};
    return parts;
}

/// The code of part `number` (from 1) of a split gymnast: the number followed by her licence with leading
/// zeros to eight digits. Nothing when it would not fit the licence field.
std::optional<qint64> compositeCode(int number, qint64 licence) {
    if (licence < 0)
        return std::nullopt;
    qint64 scale = 100'000'000;
    while (licence >= scale && scale <= std::numeric_limits<qint32>::max())
        scale *= 10;
    const qint64 code = number * scale + licence;
    return code <= std::numeric_limits<qint32>::max() ? std::optional<qint64>(code) : std::nullopt;
}

/// The `Gim` identity of a part: that of its result in the competition listed last.
Fields identityOf(const std::vector<Result*>& part) {
    const Result* last = *std::ranges::max_element(part, [](const Result* a, const Result* b) {
        const qint64 first = a->row["Id_Compe"].toInt64();
        const qint64 second = b->row["Id_Compe"].toInt64();
        return first != second ? first < second : a->key > b->key;
    });
    Fields fields;
    for (const char* field : {"Cognoms", "Categoria", "Dataneix", "Club", "Fed"})
        fields.push_back({field, last->row[field]});
    return fields;
}

/// The marks that the selection cleared in a row, and its new code.
Fields changesOf(const Result& result, const std::optional<qint64>& code) {
    Fields fields;
    for (const Apparatus apparatus : allApparatus) {
        if (result.scoreLeftOut[apparatus])
            fields.push_back({"SiNoNota" + namesOf(apparatus).suffix, false});
        if (result.pointsLeftOut[apparatus])
            fields.push_back({"SiNoPunts" + namesOf(apparatus).suffix, false});
    }
    if (result.totalLeftOut)
        fields.push_back({"SiNoNotaTotal", false});
    if (result.totalPointsLeftOut)
        fields.push_back({"SiNoPuntsTotal", false});
    if (code)
        fields.push_back({"Licencia", *code});
    return fields;
}

QString notesFields() {
    QStringList fields{rowKeyField, "Licencia", "Cognoms", "Categoria", "Dataneix", "Club",  "Fed",
                       "Id_Compe",  "Salt",     "Total",   "RanTot",    "PuntTot",  "DTotal"};
    for (const Apparatus apparatus : allApparatus) {
        const ApparatusNames& names = namesOf(apparatus);
        if (apparatus != Apparatus::Masses)
            fields << names.scoreField;
        fields << names.rankField << "Punt" + names.suffix << "D" + names.scoreField
               << "Per" + names.scoreField;
    }
    return fields.join(", ");
}

} // namespace

bool SeleccionarMillorsNotesOPunts(Database& work, Database& general, const ConsultationOptions& options,
                                   int listed, const Progress& progress) {
    Transaction write(work);
    const Rows notes = work.query("SELECT " + notesFields() +
                                  " FROM Notes WHERE Licencia IS NOT NULL AND (Exclou IS NULL OR Exclou = 0)"
                                  " ORDER BY Licencia, RowKey");
    if (notes.empty())
        return false;
    const Selection selection = selectionOf(options, listed);
    std::optional<References> references;
    if (options.ChPercent)
        references.emplace(general);
    const int N = options.N();

    std::size_t first = 0;
    std::size_t gymnasts = 0;
    std::size_t count = 1;
    for (std::size_t row = 1; row < notes.size(); ++row)
        count += notes[row]["Licencia"] != notes[row - 1]["Licencia"] ? 1 : 0;
    std::size_t ranked = 0;
    int shown = -1;
    while (first < notes.size()) {
        const qint64 licence = notes[first]["Licencia"].toInt64();
        std::size_t end = first;
        std::vector<Result> results;
        while (end < notes.size() && notes[end]["Licencia"].toInt64() == licence)
            results.emplace_back(notes[end++]);
        first = end;
        // Each change of the share repaints the window, and only a change.
        if (const int percent = int(100 * ++gymnasts / count); progress && percent != shown)
            progress(shown = percent);

        std::vector<std::vector<Result*>> parts = partsOf(results, options);
        std::vector<std::optional<qint64>> codes(parts.size());
        if (parts.size() > 1) {
            for (std::size_t number = 0; number < parts.size(); ++number)
                codes[number] = compositeCode(int(number) + 1, licence);
            // A code that the field cannot hold is not made: she stays one gymnast.
            if (std::ranges::any_of(codes, [](const auto& code) { return !code; })) {
                parts = {std::vector<Result*>()};
                for (Result& result : results)
                    parts.front().push_back(&result);
                codes = {std::nullopt};
            }
        }
        for (std::size_t number = 0; number < parts.size(); ++number) {
            std::vector<Result*>& part = parts[number];
            if (options.ChExclou && int(part.size()) < N)
                continue;
            Fields row{{"Licencia", codes[number].value_or(licence)}};
            const Fields identity = identityOf(part);
            row.insert(row.end(), identity.begin(), identity.end());
            const Fields best = bestResults(part, selection, references ? &*references : nullptr);
            row.insert(row.end(), best.begin(), best.end());
            work.insert("Gim", row);
            ++ranked;
        }
        // A part left out for too few results keeps its rows as they were: its marks and her licence.
        for (std::size_t number = 0; number < parts.size(); ++number) {
            if (options.ChExclou && int(parts[number].size()) < N)
                continue;
            for (const Result* result : parts[number]) {
                if (const Fields changes = changesOf(*result, codes[number]); !changes.empty())
                    work.update("Notes", result->key, changes);
            }
        }
    }
    if (ranked == 0)
        return false;
    write.commit();
    return true;
}

} // namespace brivol::consultations

/*
 * Turns one entry of a listed competition into the fields of a `Notes` row. notesRow() drives it:
 * it stops at an entry without a total, then adds identity, exclusion, scores and places, and
 * after them points and D fields where the context supplies a criterion or references. The text
 * helpers put blanks in place of leading zeros, and contestText() settles the contest that both
 * the row and its D fields use.
 */
#include "consultations/notes_row.h"

#include "common/names.h"

namespace brivol::consultations {
namespace {

const std::array<QString, 5> contests{"C- I", "C- II", "C- III", "C- IV", "C- M"};

// Codes count from 1, so 3 gives contests[2], "C- III"; an empty code or one outside 1 to 5 gives
// an empty text.
QString contestOf(const Value& code) {
    const qint64 number = code.isEmpty() ? 0 : code.toInt64();
    return number >= 1 && number <= 5 ? contests[number - 1] : QString();
}

QString pointsField(Apparatus apparatus) {
    return "Punt" + namesOf(apparatus).suffix;
}

/// The criterion's points for a place, 0 for a place that it does not give.
qint64 pointsOf(const std::map<int, qint64>& points, const Value& rank) {
    const auto found = points.find(leadingInteger(rank.toText()));
    return found == points.end() ? 0 : found->second;
}

} // namespace

QString noteScoreField(Apparatus apparatus) {
    return apparatus == Apparatus::Masses ? QStringLiteral("Salt") : namesOf(apparatus).scoreField;
}

QString noteScoreText(const QString& stored) {
    // A lone "0" needs its own case, since the rule below asks for two characters and would leave
    // it without a blank.
    if (stored == "0")
        return QStringLiteral(" 0");
    if (stored.size() >= 2 && stored.front() == u'0')
        return u' ' + stored.mid(1);
    return stored;
}

QString noteTotalText(const QString& stored) {
    // The text " 0" has just two characters and stays as it is, so a zero total keeps its digit.
    if (stored.size() > 2 && stored.startsWith(u" 0"))
        return QStringLiteral("  ") + stored.mid(2);
    return stored;
}

QString contestText(const Source& source, const QString& category) {
    // Code 6 hands the choice to the entry's category. From there on the result is never empty: a
    // category that is not listed, or whose own code is outside 1 to 5, falls back to "C- I".
    if (source.Concurs.isEmpty() || source.Concurs.toInt64() != 6)
        return contestOf(source.Concurs);
    for (const auto& [ofCategory, code] : source.contestOfCategory) {
        if (sameName(ofCategory, category)) {
            const QString text = contestOf(code);
            return text.isEmpty() ? contests.front() : text;
        }
    }
    return contests.front();
}

std::optional<Fields> notesRow(const Row& entry, const SourceContext& context) {
    const Value& Total = entry["Total"];
    if (Total.isEmpty())
        return std::nullopt;
    const ConsultationOptions& options = context.options;
    const QString category = entry["Categoria"].toText();
    const Value& licence = entry.valueOrNull("Licencia");
    const Value& institution = entry.valueOrNull("Institucio");
    const QString contest = contestText(context.source, category);

    Fields fields{
        {"Cognoms", entry.valueOrNull("Cognoms")},
        {"Licencia", licence},
        {"Dataneix", entry.valueOrNull("Dataneix")},
        {"Categoria", entry["Categoria"]},
        {"Club", options.subTeams || institution.isEmpty() ? entry.valueOrNull("Club") : institution},
        {"Fed", entry.valueOrNull("Fed")},
        {"Competicio", context.source.Titol},
        {"Id_Compe", context.Id_Compe},
        {"Concurs", contest.isEmpty() ? Value() : Value(contest)},
        {"Total", noteTotalText(Total.toText())}};

    bool excluded = false;
    // Carried exclusions take precedence: with carriedFrom set, `NoEquip` is not read even if
    // ChMarcar is ticked, and an entry without a licence has no key to look up and stays included.
    if (context.carriedFrom) {
        if (!licence.isNull())
            excluded = context.former.value({licence.toInt64(), *context.carriedFrom}, false);
    } else if (options.ChMarcar) {
        excluded = entry.valueOrNull("NoEquip").toBool();
    }
    fields.push_back({"Exclou", excluded});

    for (const Apparatus apparatus : allApparatus) {
        const ApparatusNames& names = namesOf(apparatus);
        if (const Value& score = entry[names.scoreField]; !score.isEmpty())
            fields.push_back({noteScoreField(apparatus), noteScoreText(score.toText())});
        if (const Value& rank = entry[names.rankField]; !rank.isEmpty())
            fields.push_back({names.rankField, rank});
    }
    if (const Value& rank = entry["RanTot"]; !rank.isEmpty())
        fields.push_back({"RanTot", rank});

    // With 10 points for place 1 and 8 for place 2, places 1, 2 and 5 on three apparatus write 10,
    // 8 and 0, and `PuntTot` 18. An empty place writes no field of its own, yet `PuntTot` is
    // written even when it is 0.
    if (context.points) {
        qint64 total = 0;
        if (options.ChPuntsApa) {
            for (const Apparatus apparatus : allApparatus) {
                const Value& rank = entry[namesOf(apparatus).rankField];
                if (rank.isEmpty())
                    continue;
                const qint64 points = pointsOf(*context.points, rank);
                fields.push_back({pointsField(apparatus), points});
                total += points;
            }
        } else if (const Value& rank = entry["RanTot"]; !rank.isEmpty()) {
            total = pointsOf(*context.points, rank);
        }
        fields.push_back({"PuntTot", total});
    }

    if (context.references && !category.isEmpty()) {
        const auto sheets = context.source.sheets.constFind(entry.valueOrNull("Dorsal").toInt64());
        const Value& number = entry.valueOrNull("Dorsal");
        // The null test keeps an entry without a `Dorsal` from matching a sheet through whatever
        // number its null converts to.
        if (!number.isNull() && sheets != context.source.sheets.constEnd()) {
            if (const std::optional<Reference>& reference = context.references->of(category)) {
                const Fields d = entryDFields(*sheets, contest, *reference);
                fields.insert(fields.end(), d.begin(), d.end());
            }
        }
    }
    return fields;
}

} // namespace brivol::consultations

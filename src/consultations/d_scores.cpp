/*
 * Turns an entry's score sheets into the text fields of her D scores and percentages. entryDFields
 * picks one D for each apparatus, rounds it to tenths and measures it against a Reference, which
 * References reads from `Categoria` and caches. Rounding works on whole thousandths through
 * roundedQuotient, so no binary fraction can tip a half the wrong way. An empty value is no score,
 * which is not the same as a score of 0.
 */
#include "consultations/d_scores.h"

namespace brivol::consultations {
namespace {

std::optional<Score> scored(const Value& value) {
    return value.isEmpty() ? std::nullopt : value.toScore();
}

/// The D of one sheet before it is rounded, or nothing.
std::optional<Score> sheetD(const SheetD& sheet, const QString& contest) {
    if (sheet.Aparell == int(Apparatus::Masses)) {
        const std::optional<Score> first = scored(sheet.EXPEXE);
        const std::optional<Score> second = scored(sheet.EXPEXE2);
        // Values of 8.4 and 8.7 give 8.7 in contest "C- M", otherwise 17100 / 2 = 8550
        // thousandths, or 8.55. A single value counts whole, and with neither the sheet falls
        // through to `TOTALD`.
        if (first && second)
            return contest == "C- M"
                       ? std::max(*first, *second)
                       : Score::fromThousandths(roundedQuotient((*first + *second).thousandths(), 2));
        if (first || second)
            return first ? first : second;
    } else if (const std::optional<Score> executed = scored(sheet.EXPEXE)) {
        return executed;
    }
    return scored(sheet.TOTALD);
}

} // namespace

QString dField(Apparatus apparatus) {
    return "D" + namesOf(apparatus).scoreField;
}

QString percentField(Apparatus apparatus) {
    return "Per" + namesOf(apparatus).scoreField;
}

qint64 roundedQuotient(qint64 numerator, qint64 denominator) {
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    // Adding half the denominator before the division rounds the magnitude: -7 / 2 becomes (14 +
    // 2) / 4 = 4, then -4.
    const qint64 magnitude = (2 * (numerator < 0 ? -numerator : numerator) + denominator) / (2 * denominator);
    return numerator < 0 ? -magnitude : magnitude;
}

Score toTenths(Score value) {
    return Score::fromThousandths(roundedQuotient(value.thousandths(), 100) * 100);
}

QString dText(Score value) {
    return toTenths(value).format(1, 1, u'.');
}

std::optional<qint64> percentOf(Score value, Score reference) {
    if (reference.isZero())
        return std::nullopt;
    return roundedQuotient(value.thousandths() * 100, reference.thousandths());
}

// The result refers into the cache, which a later insertion may move, so it is not to be held
// across another call. A category that was not found is cached too.
const std::optional<Reference>& References::of(const QString& category) {
    auto known = m_known.find(category);
    if (known != m_known.end())
        return *known;
    std::optional<Reference> reference;
    if (!category.isEmpty()) {
        QStringList fields;
        for (const Apparatus apparatus : allApparatus)
            fields << dField(apparatus);
        if (const std::optional<Row> row = m_general.queryRow(
                "SELECT " + fields.join(", ") +
                    " FROM Categoria WHERE Categoria = ? COLLATE NOCASE ORDER BY RowKey LIMIT 1",
                {category})) {
            reference.emplace();
            // Columns are read by position, which holds only while the apparatus numbers run from
            // 1 in the order of allApparatus.
            for (const Apparatus apparatus : allApparatus)
                (*reference)[apparatus] = scored((*row)[int(apparatus) - 1]);
        }
    }
    return *m_known.insert(category, reference);
}

Fields entryDFields(const std::vector<SheetD>& sheets, const QString& contest, const Reference& reference) {
    Fields fields;
    Score sum;
    Score referenceSum;
    int count = 0;
    PerApparatus<std::optional<Score>> stored;
    PerApparatus<bool> withPercent{};
    for (const SheetD& sheet : sheets) {
        const std::optional<Apparatus> apparatus = apparatusFromNumber(sheet.Aparell);
        const std::optional<Score> read = apparatus ? sheetD(sheet, contest) : std::nullopt;
        // The first sheet that yields a D settles its apparatus; one without a D leaves the place
        // open to a later sheet.
        if (!read || stored[*apparatus])
            continue;
        // Two apparatus read as 8.54 are stored as 8.5 each, yet their total is 17.08, written as
        // 17.1.
        const Score d = toTenths(*read);
        stored[*apparatus] = d;
        fields.push_back({dField(*apparatus), dText(d)});
        // The clubs' value is already a rounded mean or choice; the others add what was read.
        sum += *apparatus == Apparatus::Masses ? d : *read;
        ++count;
        if (const std::optional<Score>& ofCategory = reference[*apparatus]) {
            referenceSum = toTenths(referenceSum + *ofCategory);
            if (const std::optional<qint64> percent = percentOf(d, *ofCategory)) {
                fields.push_back({percentField(*apparatus), QString::number(*percent)});
                withPercent[*apparatus] = true;
            }
        }
    }
    if (count == 0)
        return fields;
    fields.push_back({"DTotal", dText(sum)});
    // An apparatus without a reference stays in the D total but not in the quotient.
    for (const Apparatus apparatus : allApparatus) {
        if (stored[apparatus] && !withPercent[apparatus])
            sum = toTenths(sum - *stored[apparatus]);
    }
    // With no reference for the apparatus read, the sum of references is still 0 and percentOf
    // gives nothing, so `PerTotal` is left out.
    if (const std::optional<qint64> percent = percentOf(sum, referenceSum))
        fields.push_back({"PerTotal", QString::number(*percent)});
    return fields;
}

} // namespace brivol::consultations

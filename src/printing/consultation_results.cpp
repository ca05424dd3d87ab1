/*
 * Prints a consultation as one block per gymnast: a row for herself, then a row for each of her
 * results. readGymnasts() collects everything before BodyLoop begins a page, so a query that fails
 * there leaves no half-drawn output. While drawing, gymnastValue() and resultValue() turn field
 * codes into texts, except for the place and the difference, which depend on the other gymnasts
 * too.
 */
#include "printing/classifications.h"

#include "printing/body_loop.h"
#include "printing/field_values.h"

namespace brivol::printing {
namespace {

/// By their positions in orderCaptions().
constexpr std::array orders{"score(Total) DESC, Cognoms",   "Cognoms",
                            "Categoria, score(Total) DESC", "Categoria, Cognoms",
                            "Club, score(Total) DESC",      "Club, Cognoms"};

struct Gymnast {
    Row entry;
    Rows results;

    Score total() const { return entry["Total"].toScore().value_or(Score()); }
};

bool isSameGymnast(const Row& a, const Row& b) {
    return sameName(a["Cognoms"].toText(), b["Cognoms"].toText()) && a["Licencia"] == b["Licencia"];
}

std::vector<Gymnast> readGymnasts(const Job& job, const EntryFilter& filter) {
    const Transaction read(job.file, Transaction::Mode::Read);
    const Condition selected = filter.condition();
    std::vector<Gymnast> gymnasts;
    // The order is a position in the array above, and at() throws when it lies outside. RowKey
    // settles ties, so the sequence is the same each time.
    for (Row& entry : job.file.query("SELECT * FROM gim WHERE " + selected.sql + " ORDER BY " +
                                         orders.at(job.request.order) + ", RowKey",
                                     selected.params)) {
        // Only neighbouring rows are compared. The first of a run stands for the gymnast, and its
        // total is the one that is ranked and printed.
        if (!gymnasts.empty() && isSameGymnast(gymnasts.back().entry, entry))
            continue;
        // IS also matches a licence that is NULL, which `=` would not. This has to run before
        // `entry` is moved from below.
        Rows results =
            job.file.query("SELECT * FROM Notes WHERE Licencia IS ? AND Cognoms = ? ORDER BY RowKey",
                           {entry["Licencia"], entry["Cognoms"]});
        gymnasts.push_back({std::move(entry), std::move(results)});
    }
    return gymnasts;
}

/// A licence of nine digits is printed without the one or two that come before its run of zeros.
QString shortLicence(const QString& licence) {
    // The search starts at the second character. In "120034567" it finds the zero at 2, so
    // "0034567" is printed as 34567; in "123045678" the zero is at 3 and the licence stays whole.
    const qsizetype zero = licence.size() == 9 ? licence.indexOf(u'0', 1) : -1;
    return zero == 1 || zero == 2 ? QString::number(leadingInteger(licence.mid(zero))) : licence;
}

FieldValue gymnastValue(Job& job, const Row& entry, const QString& code) {
    if (code == u"PenEquip")
        return penaltyText(entry[code]);
    if (code == u"Licencia")
        return shortLicence(entry[code].toText());
    if (isPercentageCode(code))
        return percentageValue(job, entry.valueOrNull(code));
    // Only her results keep the clubs under `Salt`.
    FieldValue value = rowValue(job, entry, code == u"Salt" ? namesOf(Apparatus::Masses).scoreField : code);
    value.text = shortenedTeamScore(value.text);
    return value;
}

FieldValue resultValue(const Job& job, const Row& result, const QString& code) {
    if (isPercentageCode(code))
        return percentageValue(job, result.valueOrNull(code));
    return shortenedScore(withDecimalPoint(columnText(job, result, code)));
}

} // namespace

void IMPRIMIRCOMPETICIONSCONSULTES(Job& job, const EntryFilter& filter) {
    const std::vector<Gymnast> gymnasts = readGymnasts(job, filter);
    job.subject.LbNum = int(gymnasts.size());
    if (gymnasts.empty())
        return;
    // The highest total has to be searched for, since the chosen order may be alphabetical. This
    // needs the return above: an empty list has no element to dereference.
    const Score leader = std::ranges::max_element(gymnasts, {}, &Gymnast::total)->total();

    const BlockElements elements(job.format);
    classification::PlaceCounter places(false);
    BodyLoop body(job);
    body.beginPage();
    for (const Gymnast& gymnast : gymnasts) {
        // Taken once per gymnast and outside the lambda, which runs per field code and not per
        // gymnast.
        const int place = places.next(gymnast.total(), std::nullopt).number;
        body.addLeadingRow(body.metrics().AlcadaFila);
        body.drawAndAdvance(elements.head, [&](const QString& code) -> FieldValue {
            if (code == u"$Classificacio")
                return QString::number(place);
            if (code == u"$Diferencial")
                return differenceText(gymnast.total(), leader, classification::Order::Results, u'.');
            return gymnastValue(job, gymnast.entry, code);
        });
        for (const Row& result : gymnast.results) {
            body.addRow(body.metrics().AlcadaFila);
            body.drawAndAdvance(elements.repeated,
                                [&](const QString& code) { return resultValue(job, result, code); });
        }
    }
}

} // namespace brivol::printing

/*
 * Turns typed text into the stored forms of marks, penalties and times, and computes a sheet's
 * results from those texts. Each formula parses the texts it needs and writes its result back as
 * text, so a later step works on what the earlier one rounded. CalcularNotaFinal() reads the jury
 * results and PANAL, which must therefore be brought up to date before it.
 */
#include "scoring/marks.h"

#include <algorithm>
#include <numeric>
#include <span>

namespace brivol::scoring {
namespace {

constexpr Score perfectMark = Score::fromPoints(10);
constexpr Score markLimit = Score::fromPoints(100);
constexpr Score penaltyLimit = Score::fromPoints(10);

/// Calls `visit` with the name of each field of `Rot` and the text of `marks` that belongs in it.
template <typename SomeMarks, typename Visitor>
void forEachField(SomeMarks& marks, Visitor visit) {
    // Reading and storing both go through this one list, so a field added here is handled in both
    // directions.
    for (const Jury jury : allJuries) {
        for (int seat = 0; seat < seatsPerJury; ++seat)
            visit(markField(jury, seat + 1), marks.judges[jury][seat]);
        visit("TOTAL" + QString(letterOf(jury)), marks.results[jury]);
    }
    visit("PANALL", marks.penalties[0]);
    visit("PANALT", marks.penalties[1]);
    visit("PANALO", marks.penalties[2]);
    visit("TEMPS", marks.TEMPS);
    visit("TOTALD1", marks.TOTALD1);
    visit("TOTALD2", marks.TOTALD2);
    visit("PANAL", marks.PANAL);
    visit("TOTAL", marks.TOTAL);
}

QString decimalsOf(const QString& text) {
    const qsizetype point = QString(text).replace(u',', u'.').indexOf(u'.');
    return point < 0 ? QString() : text.sliced(point + 1);
}

/// A thousand times the value of `text`. A box takes up to five decimals, and they count until a result is
/// rounded.
Score magnified(const QString& text) {
    // For 1.23456 the first three decimals give 1234 and the remaining "56" gives 0.56, together
    // 1234.56.
    const std::int64_t thousandths = Score::parse(text).value_or(Score()).thousandths();
    return Score::fromPoints(thousandths) + *Score::parse("0." + decimalsOf(text).mid(3));
}

std::vector<Score> valuesOf(std::span<const QString> texts) {
    std::vector<Score> values;
    for (const QString& text : texts) {
        if (const std::optional<Score> value = Score::parse(text))
            values.push_back(*value);
    }
    return values;
}

Score sumOf(const std::vector<Score>& values) {
    return std::accumulate(values.begin(), values.end(), Score());
}

QString resultText(Score result) {
    return result.isZero() ? "0" : result.partialText();
}

QString meanText(const std::vector<Score>& values) {
    return values.empty() ? QString() : resultText(sumOf(values).dividedBy(int(values.size())));
}

} // namespace

Marks Marks::fromRow(const Row& sheet) {
    Marks marks;
    forEachField(marks, [&](const QString& field, QString& text) { text = sheet[field].toText(); });
    return marks;
}

Fields Marks::fields() const {
    Fields fields;
    forEachField(*this, [&](const QString& field, const QString& text) {
        fields.push_back({field, Value(text).orNull()});
    });
    return fields;
}

std::optional<QString> NormalitzarNota(const QString& typed) {
    const std::optional<Score> mark = Score::parse(typed);
    // Text that is no number gives an empty mark; nullopt is kept for a refused one.
    if (!mark)
        return QString();
    if (*mark >= markLimit)
        return std::nullopt;
    return magnified(typed).isZero() ? "0" : mark->format(2, 3);
}

QString markAfterDeduction(const QString& typed) {
    // Both terms are a thousandfold, so the fourth and fifth decimals count before the division
    // rounds: 1.2346 leaves 10000 - 1234.6 = 8765.4.
    const Score left = Score::fromPoints(perfectMark.thousandths()) - magnified(typed);
    return std::max(left.dividedBy(1000), Score()).apparatusText();
}

std::optional<QString> completedPenalty(const QString& typed) {
    const std::optional<Score> penalty = Score::parse(typed);
    if (!penalty)
        return QString();
    const QString text =
        (penalty->cut(0).format(1, 0) + u'.' + decimalsOf(typed).leftJustified(2, u'0')).left(markLength);
    // Zero is tested on the shortened text: ".00001" is completed to "0.00001", cut to "0.0000"
    // and refused.
    if (*penalty >= penaltyLimit || magnified(text).isZero())
        return std::nullopt;
    return text;
}

QString completedTime(const QString& typed) {
    // The typed text replaces the start of the pattern: "1" gets ":00", and "1:3" gets "0".
    return typed.isEmpty() ? typed : typed + QString("0:00").mid(typed.size());
}

void SumarResultatNotaD(Marks& marks) {
    const std::span<const QString> judges = marks.judges[Jury::D];
    // A lone judge stands for the whole pair: 5.0 from D-1 alone, with 6.0 and 6.4 from the
    // others, gives 5.0 and 6.2, hence 5.6.
    marks.TOTALD1 = meanText(valuesOf(judges.first(2)));
    marks.TOTALD2 = meanText(valuesOf(judges.last(2)));
    marks.results[Jury::D] = meanText(valuesOf(std::array{marks.TOTALD1, marks.TOTALD2}));
}

void SumaResultatNota(Marks& marks, Jury jury, bool summed) {
    std::vector<Score> values = valuesOf(marks.judges[jury]);
    // Of 8.0, 8.4, 8.6 and 9.5 the middle two remain, with mean 8.5; three marks are all averaged.
    // Without any mark a sum is "0", but a mean is empty.
    if (!summed && values.size() == seatsPerJury) {
        std::ranges::sort(values);
        values = {values[1], values[2]};
    }
    marks.results[jury] = summed ? resultText(sumOf(values)) : meanText(values);
}

void SumaResultatNotaPanal(Marks& marks) {
    Score sum;
    for (const QString& penalty : marks.penalties)
        sum += magnified(penalty);
    // Cutting at thousandths first cannot change how the sum rounds to hundredths.
    const Score cut = Score::fromThousandths(sum.thousandths() / 1000);
    marks.PANAL = valuesOf(marks.penalties).empty() ? QString() : cut.penaltyText();
}

bool CalcularNotaFinal(Marks& marks) {
    // Cleared first, so that neither early return leaves an outdated score.
    marks.TOTAL.clear();
    if (!Score::parse(marks.results[Jury::D]))
        return true;
    // A missing A or E result, or a missing PANAL, counts as nothing here; only the D result is
    // required.
    const Score score = sumOf(valuesOf(marks.results.values)) - Score::parse(marks.PANAL).value_or(Score());
    if (score >= markLimit)
        return false;
    marks.TOTAL = std::max(score, Score()).apparatusText();
    return true;
}

} // namespace brivol::scoring

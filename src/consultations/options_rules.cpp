/*
 * Works out what the options dialog permits and shows from plain values, keeping no state between
 * calls. enablingOf() derives the usable controls, steppedN() and thresholdOnLeaving() correct
 * what is entered, and the remaining functions compose texts around those values.
 */
#include "consultations/options_rules.h"

#include "common/score.h"
#include "common/text.h"

#include <algorithm>

namespace brivol::consultations {
namespace {

/// "Of", as the bands begin: the first two characters of the word, the first a capital.
QString from(Language language) {
    QString word = text(language, Text::Of).left(2);
    // Indexing an empty word would be out of range.
    if (!word.isEmpty())
        word[0] = word[0].toUpper();
    return word;
}

} // namespace

OptionsEnabling enablingOf(const ConsultationOptions& options, int listed) {
    return {.criterionBoxes = options.ChPunts,
            .percentControls = options.ChPercent,
            .ChExclou = !options.TxNum.isEmpty(),
            .resultChoice = options.resultChoiceEnabled(listed)};
}

QString steppedN(const QString& TxNum, int step, int listed) {
    const int n = leadingInteger(TxNum);
    // With 5 listed, "5" stays on a step up and "9" steps down to "8"; an empty text steps up to
    // "1".
    if (step > 0 && listed > n)
        return QString::number(n + 1);
    if (step < 0 && n > 1)
        return QString::number(n - 1);
    return TxNum;
}

QString thresholdOnLeaving(const QString& typed) {
    // So "85" becomes "85%" and "1234" becomes "123%".
    QString text = leadingInteger(typed) == 0 ? QStringLiteral("0") : typed;
    if (!text.contains(u'%'))
        text = text.left(3) + u'%';
    return text;
}

QString excludeCaption(Language language, const QString& TxNum) {
    return text(language, Text::ExcludeFewerThanPrefix) + u' ' + TxNum + "  " +
           text(language, Text::Competitions);
}

BandLabels bandLabels(Language language, const QString& TxPerMin, const QString& TxPerMax) {
    const QString of = from(language);
    const QString to = text(language, Text::To);
    BandLabels labels;
    labels.LbPerMin =
        of + " 0% " + to + u' ' + TxPerMin + u' ' + text(language, Text::PrintedBoldUnderlinedSuffix);
    // A band starts one above the whole number that begins the threshold before it: "79%" and
    // "99%" give 80% here and 100% below. The sum is taken in 64 bits, so the largest int does not
    // overflow.
    labels.LbPerMax = of + u' ' + QString::number(qint64(leadingInteger(TxPerMin)) + 1) + "% " + to + u' ' +
                      TxPerMax + u' ' + text(language, Text::PrintedBoldSuffix);
    labels.LbSup = QString::number(qint64(leadingInteger(TxPerMax)) + 1) + u'%';
    labels.LbMes = of + u' ' + labels.LbSup + u' ' + text(language, Text::PrintedNormalSuffix);
    return labels;
}

} // namespace brivol::consultations

#include "consultations/options_rules.h"

#include "common/text.h"

#include <algorithm>

namespace brivol::consultations {
namespace {

/// "Of", as the bands begin: the first two characters of the word, the first a capital.
QString from(Language language) {
    QString word = text(language, Text::Of).left(2);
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
    const int n = leadingNumber(TxNum);
    if (step > 0 && listed > n)
        return QString::number(n + 1);
    if (step < 0 && n > 1)
        return QString::number(n - 1);
    return TxNum;
}

int leadingNumber(const QString& text) {
    const QString trimmed = text.trimmed();
    qsizetype digits = 0;
    while (digits < trimmed.size() && trimmed[digits].isDigit() && trimmed[digits].unicode() < 128)
        ++digits;
    // The boxes hold a few digits; a longer run stands for the largest number that they could mean.
    constexpr qsizetype longest = 9;
    const QStringView run = QStringView(trimmed).left(digits);
    if (run.size() > longest)
        return std::any_of(run.begin(), run.end(), [](QChar digit) { return digit != u'0'; }) ? 999'999'999
                                                                                              : 0;
    return run.isEmpty() ? 0 : run.toInt();
}

QString thresholdOnLeaving(const QString& typed) {
    QString text = leadingNumber(typed) == 0 ? QStringLiteral("0") : typed;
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
    labels.LbPerMax = of + u' ' + QString::number(leadingNumber(TxPerMin) + 1) + "% " + to + u' ' + TxPerMax +
                      u' ' + text(language, Text::PrintedBoldSuffix);
    labels.LbSup = QString::number(leadingNumber(TxPerMax) + 1) + u'%';
    labels.LbMes = of + u' ' + labels.LbSup + u' ' + text(language, Text::PrintedNormalSuffix);
    return labels;
}

} // namespace brivol::consultations

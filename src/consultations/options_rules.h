#pragma once

// The rules of the consultation options dialog that need no widget: which controls may be used, the texts
// that follow the values, N's spin and the thresholds' boxes.

#include "common/language.h"
#include "consultations/options.h"

namespace brivol::consultations {

/// Which of the dependent controls may be used. A disabled control keeps its value.
struct OptionsEnabling {
    bool criterionBoxes = false;  ///< `ChPuntsCate` and `ChPuntsApa`, with `ChPunts`.
    bool percentControls = false; ///< `TxPerMin`, `TxPerMax` and `BtPercent`, with `ChPercent`.
    bool ChExclou = false;        ///< While N is given.
    bool resultChoice = false;    ///< The two `OpNotesPunts`: N is given and differs from `listed`.

    bool operator==(const OptionsEnabling&) const = default;
};

OptionsEnabling enablingOf(const ConsultationOptions& options, int listed);

/// N after a step of its spin: up while fewer than the `listed` competitions, down while above 1. An empty N
/// counts as 0, and stays empty where no step is taken.
QString steppedN(const QString& TxNum, int step, int listed);

/// A threshold box's text once it is left: a 0 at the start, an empty text too, becomes "0"; a text without
/// "%" is then cut to 3 characters and takes one.
QString thresholdOnLeaving(const QString& typed);

/// `ChExclou`'s caption, with N as it stands.
QString excludeCaption(Language language, const QString& TxNum);

/// The texts of the three printing bands of a D score.
struct BandLabels {
    QString LbPerMin; ///< From 0 % to the first threshold: bold and underlined.
    QString LbPerMax; ///< Up to the second: bold.
    QString LbSup;    ///< Where the third band starts.
    QString LbMes;    ///< From there on: normal.
};

BandLabels bandLabels(Language language, const QString& TxPerMin, const QString& TxPerMax);

} // namespace brivol::consultations

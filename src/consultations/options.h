#pragma once

// The options with which a consultation is built and ranked. The consultations window holds one value; its
// dialog edits a copy, which OK hands back and Cancel drops. A saved consultation keeps them in `Dades`.

#include "data/row.h"

#include <QString>

namespace brivol::consultations {

struct ConsultationOptions {
    bool ChPunts = true;     ///< Ranked by the points of a scoring criterion.
    bool ChPuntsCate = true; ///< Its points per category: the consultation is ranked per category.
    bool ChPuntsApa = true;  ///< Its points per apparatus.
    QString TxNum;           ///< N, the number of best results counted; empty for none yet.
    bool byApparatus =
        false;             ///< The result formed apparatus by apparatus (`OpNotesPunts(1)`), else by totals.
    bool ChExclou = false; ///< Gymnasts with fewer than N results are left out.
    bool ChValor = true;   ///< A missing result counts as 0 in the means.
    bool ChDuplicar = false; ///< A gymnast under another club or category is ranked apart.
    bool ChMarcar = false;   ///< Results of entries that do not count for their team are left out.
    bool subTeams = true;    ///< Teams by the entry's own club (`OpEquips(0)`), else by her institution.
    bool ChPercent = true;   ///< D scores as percentages of the category's reference.
    bool ChPerMillor = true; ///< Only the best D score of each apparatus.
    QString TxPerMin = "79%";
    QString TxPerMax = "99%";

    /// N as a number: 0 when empty.
    int N() const;
    /// Whether the two result choices may be taken, with `listed` competitions in the list: N is given
    /// and differs from their number.
    bool resultChoiceEnabled(int listed) const { return !TxNum.isEmpty() && N() != listed; }
    /// Whether the results are formed per apparatus: only while the choice may be taken.
    bool apparatusResults(int listed) const { return byApparatus && resultChoiceEnabled(listed); }

    bool operator==(const ConsultationOptions&) const = default;
};

/// The options of a saved consultation's `Dades` row over `current`: a field that the row lacks ticks its
/// box or takes the first choice; an empty `TxNum`, `PerMin` or `PerMax` leaves the value as it was.
ConsultationOptions optionsOf(const Row& Dades, ConsultationOptions current);

/// The `Dades` fields that a save writes for `options`, `PerMin` and `PerMax` only when their box holds a
/// number.
Fields optionFields(const ConsultationOptions& options);

} // namespace brivol::consultations

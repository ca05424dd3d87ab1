#pragma once

#include "common/apparatus.h"
#include "common/score.h"

#include <random>

namespace brivol::rehearsal {

/// What two D judges, one A judge and two E judges give an exercise, the same in every process. There are
/// few different marks, so that scores tie. Another `panel` gives other marks for the same exercise.
struct PlannedMarks {
    PlannedMarks(int Num, Apparatus apparatus, int panel = 0) {
        std::mt19937 random(10 * Num + int(apparatus) + 100'000 * panel);
        for (Score* mark : {&D1, &D2, &A1, &E1, &E2})
            *mark = Score::fromThousandths(5000 + 500 * (random() % 5));
    }

    /// As the operator types them: the A and E marks as deductions.
    QString keys() const {
        const Score ten = Score::fromPoints(10);
        QStringList boxes;
        for (const Score typed : {D1, D2, ten - A1, ten - E1, ten - E2})
            boxes << typed.format(1, 1);
        return boxes.join(u'\n');
    }

    Score score() const { return (D1 + D2 + E1 + E2).dividedBy(2) + A1; }

    Score D1, D2, A1, E1, E2;
};

} // namespace brivol::rehearsal

/*
 * Turns two raw inputs, a list button's number and a stored interval, into checked values.
 */
#include "scoreboard/state.h"

namespace brivol::scoreboard {

std::optional<Apparatus> apparatusOfListButton(int button) {
    return button >= int(ListKind::Apparatus1) ? apparatusFromNumber(button - int(ListKind::Apparatus1) + 1)
                                               : std::nullopt;
}

int pagingPeriod(const QString& stored) {
    bool ok = false;
    const int seconds = stored.trimmed().toInt(&ok);
    if (!ok)
        return 10000;
    // Clamped before it is multiplied: "0" gives 1000 ms, "9999" gives 3600000.
    return std::clamp(seconds, 1, 3600) * 1000;
}

} // namespace brivol::scoreboard

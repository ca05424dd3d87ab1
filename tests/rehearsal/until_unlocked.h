#pragma once

#include "data/database_error.h"

#include <QDeadlineTimer>

#include <chrono>

namespace brivol::rehearsal {

/// `work` tried until no other computer's lock stops it: another computer of a rehearsal, loaded and on a
/// share, may hold the file for longer than one wait of the program. A file held for a minute on end is a
/// fault, which throws with the holder named, rather than leave the rehearsal to wait in silence. `work`
/// must leave nothing half done when it throws.
template <class Work>
auto untilUnlocked(Work work) -> decltype(work()) {
    const QDeadlineTimer patience(std::chrono::minutes(1));
    for (;;) {
        try {
            return work();
        } catch (const DatabaseError& error) {
            if (error.kind() != DatabaseError::Kind::Locked || patience.hasExpired())
                throw;
        }
    }
}

} // namespace brivol::rehearsal

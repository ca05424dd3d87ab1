#pragma once

#include "common/apparatus.h"
#include "data/database.h"
#include "data/file_version.h"
#include "data/workstation.h"
#include "scoring/file_watch.h"

namespace brivol::scoring {

/// Asks whether this computer is to follow the shared file, which the user accepts with OK.
bool confirmFollowing(const Workstation& station);

/// One entry on one apparatus.
struct Exercise {
    int Num = 0;
    Apparatus Aparell = Apparatus::Corda;

    auto operator<=>(const Exercise&) const = default;
};

/// The exercises that this computer waits for other computers to validate, and the watch on their file.
class FollowUp {
public:
    explicit FollowUp(const QString& path, FileWatch::Clock clock = std::chrono::steady_clock::now)
        : m_watch(path, std::move(clock)) {}

    /// Waits for every exercise that is not validated now. Throws DatabaseError, and then keeps its list.
    void CREARMATRIUACTUALITZAR(Database& competition);
    /// Waits for nothing.
    void clear();
    /// Waits for an exercise again, before all others.
    void putFirst(Exercise exercise);
    void remove(Exercise exercise);

    /// Whether nextValidated() is worth calling. Runs no query.
    bool isDue() const { return !m_GdRed.empty() && m_watch.isDue(); }
    /// One pass: the first awaited exercise that has been validated. It is awaited until it is removed.
    /// Throws DatabaseError, and the pass is then still due.
    std::optional<Exercise> nextValidated(Database& competition);

private:
    /// The exercises that the file has not validated, as of its version.
    struct Pending {
        FileVersion version;
        std::vector<Exercise> exercises; ///< Sorted.
    };

    FileWatch m_watch;
    std::vector<Exercise> m_GdRed; ///< In order of passage.
    std::optional<Pending> m_pending;
};

} // namespace brivol::scoring

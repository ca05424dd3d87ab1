#pragma once

#include <QDateTime>
#include <QString>

#include <chrono>
#include <functional>

namespace brivol::scoring {

/// Tells a follower of the shared file when looking at it is worth a query. The only signal is the file's
/// modification time. A shared folder may keep that coarsely or report it late, so a pass that finds nothing
/// is followed by some more before the watch waits for the next change. Two changes within one unit of a
/// coarse time look alike, so the watch waits only once a pass that began `coarseness` after the time was
/// first seen has found nothing.
class FileWatch {
public:
    static constexpr int extraPasses = 11;
    /// The coarsest time a folder keeps: whole seconds over SFTP, two seconds on FAT.
    static constexpr std::chrono::seconds coarseness{2};

    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    /// Nothing is due until start() or wake().
    explicit FileWatch(QString path, Clock clock = std::chrono::steady_clock::now)
        : m_path(std::move(path)), m_clock(std::move(clock)) {}

    /// Takes the file as seen. Call it before reading the file, so that no change falls in between; a change
    /// in the same unit of time as the one seen may still come, so passes are due until `coarseness` later.
    void start();
    /// Makes a pass due, whatever the file's time.
    void wake();

    /// Opens nothing.
    bool isDue() const;
    /// Runs one pass: `look` tells whether it found something, in which case the next pass is due as well.
    /// If `look` throws, the pass does not count.
    void pass(const std::function<bool()>& look);

private:
    enum class State { Stopped, Waiting, Looking };

    QDateTime fileTime() const;
    /// The file's time, noting when it was first seen.
    QDateTime observe();

    QString m_path;
    Clock m_clock;
    State m_state = State::Stopped;
    QDateTime m_DataFitxer;                            ///< The time last seen.
    std::chrono::steady_clock::time_point m_seenSince; ///< When it was first seen.
    int m_PassadesBuides = 0;
};

} // namespace brivol::scoring

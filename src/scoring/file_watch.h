#pragma once

#include <QDateTime>
#include <QString>

#include <functional>

namespace brivol::scoring {

/// Tells a follower of the shared file when looking at it is worth a query. The only signal is the file's
/// modification time. A shared folder may keep that coarsely or report it late, so a pass that finds nothing
/// is followed by some more before the watch waits for the next change.
class FileWatch {
public:
    static constexpr int extraPasses = 11;

    /// Nothing is due until start() or wake().
    explicit FileWatch(QString path) : m_path(std::move(path)) {}

    /// Takes the file as seen. Call it before reading the file, so that no change falls in between.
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

    QString m_path;
    State m_state = State::Stopped;
    QDateTime m_DataFitxer; ///< The time last seen, while waiting.
    int m_PassadesBuides = 0;
};

} // namespace brivol::scoring

#pragma once

// The second lock on a shared file: a lock file beside it, which does not rest on the share passing
// byte-range locks between computers.
//
// Contract. While a computer holds `<file>-lock` no other computer reads or writes the file. take() makes
// the lock file with O_CREAT | O_EXCL, writes its holder into it and reads it back; release() deletes it if
// it is still the one this took. A holder refreshes it while it works, at most every `refreshEvery`.
// Each take writes a holder token of its own, so that no two lock files read the same.
// A lock file whose holder is gone is broken: at once when the holder names this host and this boot and its
// process is not running (or is another process of that number); otherwise when it has stayed unchanged,
// under this computer's own clock, for `staleAfter`, which is far longer than any transaction lasts. The
// boot must match because cloned computers often share a host name; a reboot therefore costs `staleAfter`
// before this computer's own lock file of the last boot is broken. A lock file of nonsense is aged the same
// way; an empty one for `emptyStaleAfter`, since a taker writes its holder into the lock file as soon as it
// has made it, and one killed in between leaves it so (a live taker slower than that only loses its turn, as
// it reads its lock file back before it holds it). A breaker first makes `<lock file>-break` with
// O_CREAT | O_EXCL, and while it holds that re-reads the
// lock file and deletes it only if it is still the content judged stale; no lock file is ever renamed
// (breakStale() gives every order of events).
//
// A create that fails while the lock file is there is taken for another's lock file, whatever the error,
// since a share may not say EEXIST. One that fails with nothing there is a failure, unless the folder then
// takes a file of this taker's own: the lock file was there for a moment.
//
// Failures. take() says Busy while another holds the lock, or while the lock file it made is not there when
// read back (a share may not keep it). It says Failed when no lock
// file can be made; problem() then says why, naming the lock file. A holder that finds its lock file
// gone or replaced has lost it (lost()): its caller must write nothing more.

#include "data/database_error.h"

#include <QString>

#include <chrono>
#include <map>
#include <memory>
#include <mutex>

namespace brivol {

/// Who a lock file names as its holder.
struct LockHolder {
    QString host;
    qint64 process = 0;
    /// When the process began, in a form that differs for another process of the same number or boot: the
    /// boot id, '/', and the process's start within that boot.
    QString start;

    bool operator==(const LockHolder&) const = default;
};

/// What the lock files take from the computer. Tests play several computers with one of their own each.
class LockSite {
public:
    virtual ~LockSite() = default;

    virtual LockHolder self() const = 0;
    /// Whether the process that `holder` names, on this host, is still running.
    virtual bool isRunning(const LockHolder& holder) const = 0;
    virtual std::chrono::steady_clock::time_point now() const = 0;
    /// The time of day, which a lock file gives for its take, for the user only: two computers' clocks need
    /// not agree.
    virtual QDateTime timeOfDay() const { return QDateTime::currentDateTimeUtc(); }
    /// Makes the file at `path` with O_CREAT | O_EXCL, for writing: its descriptor, or -1 with errno set.
    /// Not every share says EEXIST when the file is there: one that speaks SFTP version 3 says EPERM.
    virtual int createNew(const QByteArray& path) const;

    /// This program on this computer.
    static std::shared_ptr<const LockSite> system();

    /// Sightings of a lock file that names no holder, further apart than this, do not count as one: between
    /// them it may have gone and another taker's come, which reads the same until its holder is written.
    /// Longer than the program's lock wait and its usual follow-up interval together, so that a computer
    /// that keeps looking, as the follow-up does, ages a stale one. A lock file that names its holder holds
    /// its take's token, so it counts as unchanged since it was first seen so, however far apart the
    /// sightings: an operator who waits and then tries again finds a dead computer's lock file aged.
    static constexpr std::chrono::seconds sightingGap{10};

    /// How long the lock file at `path` has been seen holding `content`, by now(). A connection may not last
    /// that long, as one whose opening failed, so the computer remembers.
    std::chrono::steady_clock::duration unchangedFor(const QString& path, const QByteArray& content) const;
    void forget(const QString& path) const;

private:
    struct Sighting {
        QByteArray content;
        std::chrono::steady_clock::time_point since;
        std::chrono::steady_clock::time_point last;
    };
    mutable std::mutex m_guard;
    mutable std::map<QString, Sighting> m_sightings;
};

/// Added to a file's path, it gives the path of its lock file.
inline constexpr QStringView lockFileSuffix = u"-lock";

class LockFile {
public:
    static constexpr std::chrono::seconds refreshEvery{1};
    static constexpr std::chrono::seconds staleAfter{30};
    /// Shorter than the program's lock wait: the computers that were waiting when a killed taker left it wait
    /// from then on, and would otherwise all give up with a lock message just as it is broken.
    static constexpr std::chrono::seconds emptyStaleAfter{1};
    /// A break lasts milliseconds: a breaker's file older than this, by the same rules, is a dead breaker's.
    static constexpr std::chrono::seconds breakerStaleAfter{5};

    enum class Outcome { Taken, Busy, Failed };

    LockFile(const QString& filePath, std::shared_ptr<const LockSite> site);
    LockFile(const LockFile&) = delete;
    LockFile& operator=(const LockFile&) = delete;
    ~LockFile();

    void setSite(std::shared_ptr<const LockSite> site) { m_site = std::move(site); }
    const QString& path() const { return m_path; }

    /// One attempt; the caller waits and tries again while Busy.
    Outcome take();
    /// Made by this, if not yet confirmed: release() deletes it.
    bool held() const { return m_file >= 0; }
    /// Rewrites the lock file if it has not been for `refreshEvery`, and checks that it is still this one's.
    void refresh();
    /// Whether the lock file at the path is still the one this took.
    bool stillOurs() const;
    /// Checks now, whatever the time since the last check, that the lock file is still this one's: false,
    /// and lost() from then on, when it is not.
    bool check();
    bool lost() const { return m_lost; }
    void release();

    /// Why the last take() did not succeed, in English for the log.
    const QString& problem() const { return m_problem; }
    /// What the user must know to act on the last take()'s failure, if it is a case that asks for it.
    const std::optional<LockAdvice>& advice() const { return m_advice; }
    /// Whether the last take() failed because the folder takes no file from this computer: no permission,
    /// or a file system that is read-only.
    bool refused() const { return m_refused; }

private:
    QByteArray content() const;
    Outcome confirm();
    bool folderTakesFiles() const;
    bool gone(const QByteArray& path, const QByteArray& found, std::chrono::seconds after) const;
    Outcome judge(const QByteArray& found);
    Outcome breakStale(const QByteArray& stale);
    Outcome fail(const QString& problem);

    QString m_path;
    QByteArray m_localPath;
    std::shared_ptr<const LockSite> m_site;
    /// Tells this holder from every other, in this process too, and each of its takes from the others: a
    /// lock file that looks as it did is then the same take, not a later one of a live holder.
    QByteArray m_token;
    int m_file = -1;
    qint64 m_refreshes = 0;
    std::chrono::steady_clock::time_point m_refreshed;
    bool m_lost = false;
    QString m_problem;
    std::optional<LockAdvice> m_advice;
    bool m_refused = false;
    /// When this take began, by timeOfDay().
    QDateTime m_taken;
};

} // namespace brivol

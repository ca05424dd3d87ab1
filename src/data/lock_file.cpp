#include "data/lock_file.h"

#include <QFile>
#include <QSysInfo>
#include <QUuid>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>

namespace brivol {
namespace {

constexpr char heading[] = "Brivol RG lock file";

QString systemError(int error = errno) {
    return QString::fromLocal8Bit(std::strerror(error));
}

/// The whole file; none when there is no file at the path. Throws nothing: errors are in errno.
std::optional<QByteArray> readFile(const QByteArray& path, bool& failed) {
    failed = false;
    const int file = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (file < 0) {
        failed = errno != ENOENT;
        return std::nullopt;
    }
    QByteArray bytes;
    char buffer[512];
    ssize_t size = 0;
    // A lock file is a few lines: a large one is nonsense, and need not be read whole.
    while (bytes.size() < 4096 && (size = ::read(file, buffer, sizeof buffer)) > 0)
        bytes.append(buffer, size);
    failed = size < 0;
    ::close(file);
    return bytes;
}

/// Whether the open `file` is the one at `path`. Errors are in errno.
bool isFileAt(int file, const QByteArray& path) {
    struct stat open {};
    struct stat named {};
    return ::fstat(file, &open) == 0 && ::stat(path.constData(), &named) == 0 &&
           open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

/// When the holder took the lock, by its clock; invalid when the lock file does not say, or is of nonsense.
QDateTime takenIn(const QByteArray& content) {
    for (const QByteArray& line : content.split('\n'))
        if (line.startsWith("taken="))
            return QDateTime::fromString(QString::fromLatin1(line.sliced(6)), Qt::ISODate);
    return {};
}

std::optional<LockHolder> holderIn(const QByteArray& content) {
    const QList<QByteArray> lines = content.split('\n');
    if (lines.size() < 4 || lines[0] != heading)
        return std::nullopt;
    LockHolder holder;
    for (const QByteArray& line : lines.sliced(1)) {
        const qsizetype equals = line.indexOf('=');
        const QByteArray name = line.left(equals);
        const QString value = QString::fromUtf8(line.sliced(equals + 1));
        if (equals > 0 && name == "host")
            holder.host = value;
        else if (equals > 0 && name == "process")
            holder.process = value.toLongLong();
        else if (equals > 0 && name == "start")
            holder.start = value;
    }
    if (holder.host.isEmpty() || holder.process <= 0 || holder.start.isEmpty())
        return std::nullopt;
    return holder;
}

struct ProcessStart {
    QString start; ///< The boot and the clock tick at which it began: another process of its number differs.
    bool ended = false; ///< It has ended, and waits for its parent to hear of it.
};

/// Nothing when /proc cannot tell.
std::optional<ProcessStart> startOf(qint64 process) {
    QFile boot("/proc/sys/kernel/random/boot_id");
    QFile stat(QString("/proc/%1/stat").arg(process));
    if (!boot.open(QFile::ReadOnly) || !stat.open(QFile::ReadOnly))
        return std::nullopt;
    // The name of the command, in brackets, may hold spaces: the fields are counted after it. A process that
    // ends meanwhile leaves nothing to read.
    const QByteArray line = stat.readAll();
    const qsizetype command = line.lastIndexOf(')');
    if (command < 0 || command + 2 > line.size())
        return std::nullopt;
    const QList<QByteArray> fields = line.sliced(command + 2).split(' ');
    constexpr int stateField = 3 - 3, startField = 22 - 3;
    if (fields.size() <= startField)
        return std::nullopt;
    return ProcessStart{QString::fromLatin1(boot.readAll().trimmed() + '/' + fields[startField]),
                        fields[stateField] == "Z" || fields[stateField] == "X"};
}

class SystemSite : public LockSite {
public:
    SystemSite()
        : m_self{QSysInfo::machineHostName(), qint64(::getpid()),
                 startOf(::getpid()).value_or(ProcessStart{"unknown"}).start} {}

    LockHolder self() const override { return m_self; }

    bool isRunning(const LockHolder& holder) const override {
        if (::kill(pid_t(holder.process), 0) != 0 && errno == ESRCH)
            return false;
        // When /proc cannot tell, the process of that number is taken for the holder.
        const std::optional<ProcessStart> process = startOf(holder.process);
        return !process || (!process->ended && process->start == holder.start);
    }

    std::chrono::steady_clock::time_point now() const override { return std::chrono::steady_clock::now(); }

private:
    LockHolder m_self;
};

} // namespace

std::chrono::steady_clock::duration LockSite::unchangedFor(const QString& path,
                                                           const QByteArray& content) const {
    const auto now = this->now();
    const std::scoped_lock lock(m_guard);
    const auto [seen, first] = m_sightings.try_emplace(path, Sighting{content, now, now});
    // A lock file that names its holder carries the token of its take, so reading the same again, however
    // long after, is the same take left unrefreshed. One that names no take (empty, nonsense, or read while
    // its taker was still writing it) may have gone and come back between two sightings long apart.
    const bool tellsTakesApart = holderIn(content).has_value() && content.contains("\nholder=");
    if (!first &&
        (seen->second.content != content || (!tellsTakesApart && now - seen->second.last > sightingGap)))
        seen->second.since = now;
    seen->second.content = content;
    seen->second.last = now;
    return now - seen->second.since;
}

void LockSite::forget(const QString& path) const {
    const std::scoped_lock lock(m_guard);
    m_sightings.erase(path);
}

int LockSite::createNew(const QByteArray& path) const {
    return ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
}

std::shared_ptr<const LockSite> LockSite::system() {
    static const auto site = std::make_shared<const SystemSite>();
    return site;
}

LockFile::LockFile(const QString& filePath, std::shared_ptr<const LockSite> site)
    : m_path(filePath + lockFileSuffix.toString()), m_localPath(QFile::encodeName(m_path)),
      m_site(std::move(site)), m_token(QUuid::createUuid().toByteArray(QUuid::Id128)) {}

LockFile::~LockFile() {
    release();
}

QByteArray LockFile::content() const {
    const LockHolder self = m_site->self();
    // The count keeps its width, so that a refresh rewrites the file in place without changing its size.
    return QString("%1\nhost=%2\nprocess=%3\nstart=%4\nholder=%5\ntaken=%6\nrefreshed=%7\n")
        .arg(heading, self.host)
        .arg(self.process)
        .arg(self.start, QString::fromLatin1(m_token), m_taken.toString(Qt::ISODate))
        .arg(m_refreshes, 12, 10, QChar(u'0'))
        .toUtf8();
}

LockFile::Outcome LockFile::fail(const QString& problem) {
    m_problem = problem;
    return Outcome::Failed;
}

LockFile::Outcome LockFile::take() {
    m_problem.clear();
    m_advice.reset();
    m_refused = false;
    m_lost = false;
    if (held())
        return confirm();
    // A lock file released or broken by another between two of these steps is simply tried again. The
    // longest way takes all three: a dead breaker's file broken, the stale lock file broken, the lock file
    // made.
    for (int attempt = 0; attempt < 3; ++attempt) {
        // A token of this take's own: it tells this lock file from every earlier one of this holder.
        m_token = QUuid::createUuid().toByteArray(QUuid::Id128);
        const int file = m_site->createNew(m_localPath);
        const int createError = errno;
        if (file >= 0) {
            m_refreshes = 0;
            m_taken = m_site->timeOfDay();
            const QByteArray mine = content();
            if (::write(file, mine.constData(), mine.size()) != mine.size()) {
                const QString error = systemError();
                // Left empty, it may have been broken meanwhile and another's be there now: only this one's
                // own is deleted.
                if (isFileAt(file, m_localPath))
                    ::unlink(m_localPath.constData());
                ::close(file);
                return fail("cannot write the lock file " + m_path + ": " + error);
            }
            m_file = file;
            return confirm();
        }
        bool failed = false;
        const std::optional<QByteArray> found = readFile(m_localPath, failed);
        if (failed)
            return fail("cannot read the lock file " + m_path + ": " + systemError());
        if (!found) {
            if (createError != EEXIST && !folderTakesFiles()) {
                m_refused = createError == EACCES || createError == EPERM || createError == EROFS;
                m_advice = LockAdvice{LockAdvice::Case::CannotMake, m_path};
                return fail("cannot make the lock file " + m_path + ": " + systemError(createError));
            }
            continue;
        }
        if (const Outcome outcome = judge(*found); outcome != Outcome::Busy || !m_problem.isEmpty())
            return outcome;
    }
    m_problem = "the lock file " + m_path + " changes hands too quickly";
    return Outcome::Busy;
}

/// Whether a file of this taker's own name can be made beside the lock file; it is deleted at once.
bool LockFile::folderTakesFiles() const {
    const QByteArray probe = m_localPath + '.' + m_token + "-probe";
    const int file = m_site->createNew(probe);
    if (file < 0)
        return false;
    ::close(file);
    ::unlink(probe.constData());
    return true;
}

/// A lock file is held once it is read back. While it is missing, the share does not keep it: the holder
/// waits, bounded by the caller, and keeps it for the next try.
LockFile::Outcome LockFile::confirm() {
    bool failed = false;
    const std::optional<QByteArray> kept = readFile(m_localPath, failed);
    if (kept == content()) {
        m_refreshed = m_site->now();
        m_site->forget(m_path);
        return Outcome::Taken;
    }
    if (!kept) {
        // One broken while it was still empty, as stale, never comes back: the next try makes another.
        if (struct stat made{}; ::fstat(m_file, &made) != 0 || made.st_nlink == 0) {
            ::close(m_file);
            m_file = -1;
        }
        m_problem = "the folder does not keep the lock file " + m_path;
        m_advice = LockAdvice{LockAdvice::Case::NotKept, m_path};
        return Outcome::Busy;
    }
    // Broken by another as stale, and made anew by a third: it is gone for good.
    ::close(m_file);
    m_file = -1;
    return take();
}

/// Whether the holder that `found`, the content of the file at `path`, names is gone.
bool LockFile::gone(const QByteArray& path, const QByteArray& found, std::chrono::seconds after) const {
    const std::optional<LockHolder> holder = holderIn(found);
    // A process of this computer answers for itself; one of another only by refreshing its file. Cloned
    // computers often share a host name, so the boot (the start up to its '/') must match too; a holder of
    // this computer before a reboot is then aged like another's.
    const auto bootOf = [](const QString& start) { return start.section(u'/', 0, 0); };
    const LockHolder self = m_site->self();
    const bool here = holder && holder->host == self.host && self.start.contains(u'/') &&
                      bootOf(holder->start) == bootOf(self.start);
    // Aged by this computer's clock alone, since two computers' clocks need not agree.
    return here ? !m_site->isRunning(*holder) : m_site->unchangedFor(QFile::decodeName(path), found) >= after;
}

/// Busy with a problem when the holder is to be waited for; Busy without one when the stale file is gone.
LockFile::Outcome LockFile::judge(const QByteArray& found) {
    const std::chrono::seconds limit = found.isEmpty() ? emptyStaleAfter : staleAfter;
    if (gone(m_localPath, found, limit))
        return breakStale(found);
    const std::optional<LockHolder> holder = holderIn(found);
    if (holder)
        m_advice =
            LockAdvice{LockAdvice::Case::HeldBy, m_path, holder->host, holder->process, takenIn(found)};
    m_problem = holder ? QString("the file is used by process %1 of computer %2 (lock file %3)")
                             .arg(holder->process)
                             .arg(holder->host, m_path)
                       : "the lock file " + m_path +
                             " names no holder; it is broken once it has not changed for " +
                             QString::number(limit.count()) + " s";
    return Outcome::Busy;
}

/// Deletes the stale lock file while holding the breaker's file, `<lock file>-break`, made with O_EXCL.
///
/// Why each step is safe, for every order in which computers meet here:
///  - Several breakers judge the file stale at once (all the waiting computers, after a crash): one makes the
///    breaker's file, the others are Busy. The one inside re-reads the lock file, deletes it only when it is
///    still the content it judged stale, and deletes its breaker's file.
///  - A slow breaker, whose judgement is old: another broke the file and a new holder has made its own. The
///    new holder's file differs from every earlier one (each take writes a token of its own), so the slow
///    breaker, once inside, finds it changed and deletes nothing.
///  - A new holder can make the lock file only once the stale one is deleted, which is the breaker's last
///    step on it: it cannot be deleted by the breaker that let it in.
///  - Nothing is renamed: no breaker moves a file it did not judge, and no put-back by `link`, which some
///    shares lack, is needed.
///  - A breaker that dies inside leaves its breaker's file: it is broken by the same rules as a lock file,
///    at once on its own host when its process is gone, elsewhere once unchanged for `breakerStaleAfter`,
///    far longer than a break lasts; and it is deleted only while it still reads as judged.
///  - What remains: the stale holder, alive after all (a computer that hung for longer than `staleAfter`),
///    releasing its file between the re-read and the delete, and a new holder taking it in that moment;
///    or two breakers inside at once because a breaker's file was broken while its breaker still lived. The
///    new holder then finds its lock file gone at its next check, at the latest before its first write,
///    and writes nothing.
LockFile::Outcome LockFile::breakStale(const QByteArray& stale) {
    m_problem.clear();
    const QByteArray breakerPath = m_localPath + "-break";
    const int breaker = m_site->createNew(breakerPath);
    const int createError = errno;
    bool failed = false;
    if (breaker < 0) {
        const std::optional<QByteArray> found = readFile(breakerPath, failed);
        if (!found && !failed && createError != EEXIST && !folderTakesFiles())
            return fail("cannot break the lock file " + m_path + ": " + systemError(createError));
        if (found && gone(breakerPath, *found, breakerStaleAfter) && readFile(breakerPath, failed) == found) {
            ::unlink(breakerPath.constData());
            m_site->forget(QFile::decodeName(breakerPath));
            return Outcome::Busy;
        }
        m_problem = "another computer is breaking the stale lock file " + m_path;
        return Outcome::Busy;
    }
    const QByteArray mine = content();
    const bool written = ::write(breaker, mine.constData(), mine.size()) == mine.size();
    ::close(breaker);
    if (written && readFile(m_localPath, failed) == stale)
        ::unlink(m_localPath.constData());
    // Not another's, made once this one was taken for a dead breaker's.
    if (!written || readFile(breakerPath, failed) == mine)
        ::unlink(breakerPath.constData());
    m_site->forget(m_path);
    return Outcome::Busy;
}

bool LockFile::stillOurs() const {
    bool failed = false;
    return held() && readFile(m_localPath, failed) == content();
}

bool LockFile::check() {
    if (held() && !m_lost && !stillOurs())
        m_lost = true;
    return held() && !m_lost;
}

void LockFile::refresh() {
    if (!held() || m_lost || m_site->now() - m_refreshed < refreshEvery)
        return;
    m_refreshed = m_site->now();
    if (!stillOurs()) {
        m_lost = true;
        return;
    }
    ++m_refreshes;
    const QByteArray mine = content();
    m_lost = ::pwrite(m_file, mine.constData(), mine.size(), 0) != mine.size();
}

void LockFile::release() {
    if (!held())
        return;
    // Another's lock file, made after this one was broken, is not this one's to delete.
    if (stillOurs())
        ::unlink(m_localPath.constData());
    ::close(m_file);
    m_file = -1;
}

} // namespace brivol

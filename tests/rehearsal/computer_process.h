#pragma once

#include <QProcess>

#include <functional>

namespace brivol::rehearsal {

/// Whether scripts/rehearse has asked for the long round.
bool isLongRound();
/// Chooses the kills and the damage: BRIVOL_SEED, or else always the same.
unsigned roundSeed();

/// One computer: the program of computer/, run as a process and again after it has ended. The handlers are
/// called from runUntilAllHaveEnded().
class ComputerProcess {
public:
    /// Its settings and its own files are kept under `home`.
    explicit ComputerProcess(QString home);
    ~ComputerProcess();

    /// Copies the files that the first start of `other` has generated, which takes far less time.
    void installLike(const ComputerProcess& other);
    void start(const QString& file, const QStringList& role);
    /// Sends a line, which the computer awaits; nothing once it has ended.
    void tell(const QString& line);
    bool isRunning() const { return m_process.state() != QProcess::NotRunning; }
    const QString& home() const { return m_home; }
    /// All that this run has written, for the message of a failure.
    std::string output() const { return m_output.right(8000).toStdString(); }

    std::function<void(const QString& event, const QString& detail)> onReport;
    /// `sound` is false after a crash, a kill, a failed check or a hang.
    std::function<void(bool sound)> onEnd;

private:
    friend void runUntilAllHaveEnded(const std::vector<ComputerProcess*>& computers);

    void readReports();

    QString m_home;
    QProcess m_process;
    QByteArray m_output;
};

/// Kills the computers when none has written anything for so long that they must hang.
void runUntilAllHaveEnded(const std::vector<ComputerProcess*>& computers);

} // namespace brivol::rehearsal

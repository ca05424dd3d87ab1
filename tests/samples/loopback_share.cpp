#include "samples/loopback_share.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>

namespace brivol::samples {
namespace {

using namespace std::chrono_literals;

/// Where Debian keeps the sshd, which is seldom on an ordinary user's PATH.
QString program(const QString& name) {
    const QString found = QStandardPaths::findExecutable(name);
    // Empty when the program is in neither place. setUp() checks this before it starts anything.
    return found.isEmpty() ? QStandardPaths::findExecutable(name, {"/usr/sbin", "/usr/local/sbin"}) : found;
}

/// A port on 127.0.0.1 that nothing listens on now. Another program may take it before the sshd does, which
/// the sshd then says.
int freePort() {
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    // The port stays 0, which lets the system choose a free one; getsockname() then reads it back.
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    const bool bound = probe >= 0 && bind(probe, reinterpret_cast<sockaddr*>(&address), size) == 0 &&
                       getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size) == 0;
    // Closed before returning, so that the sshd can bind the port itself. A result of 0 means that
    // none was found.
    if (probe >= 0)
        close(probe);
    return bound ? ntohs(address.sin_port) : 0;
}

/// Ends the program with this process, however it ends.
void endWithParent(QProcess& process) {
    // Runs in the child between fork and exec, and the setting outlives the exec. The kernel sends
    // the signal when the thread that started the child ends, so the share belongs in a thread
    // that lasts as long as it is needed.
    process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
}

bool write(const QString& path, const QByteArray& contents) {
    QFile file(path);
    return file.open(QFile::WriteOnly) && file.write(contents) == contents.size();
}

QByteArray read(const QString& path) {
    QFile file(path);
    // Trimmed, so that a key read from a file can be put inside a line. A file that cannot be
    // opened reads as empty.
    return file.open(QFile::ReadOnly) ? file.readAll().trimmed() : QByteArray();
}

} // namespace

LoopbackShare::LoopbackShare(int mounts) {
    // Some steps of setUp() return false without giving a reason; a reason that a step did give is
    // kept.
    if (!setUp(mounts) && m_unavailable.isEmpty())
        fail("the loopback share could not be set up");
}

LoopbackShare::~LoopbackShare() {
    const QString fusermount =
        program("fusermount3").isEmpty() ? program("fusermount") : program("fusermount3");
    // While the sshd still answers, and before m_folder, which holds the mount points, is removed.
    // A mount that is busy refuses the plain -u; -z detaches it at once and lets its last users
    // finish.
    for (const QString& mount : m_mounts)
        if (!run(fusermount, {"-u", mount}))
            run(fusermount, {"-u", "-z", mount});
    if (m_server.state() != QProcess::NotRunning) {
        m_server.terminate();
        if (!m_server.waitForFinished(10'000))
            m_server.kill();
        m_server.waitForFinished(-1);
    }
}

QString LoopbackShare::served(const QString& name) const {
    return m_folder.filePath("served/" + name);
}

QString LoopbackShare::mounted(int mount, const QString& name) const {
    // Mounts count from 0 here, while their folders are mount1, mount2 and so on.
    return QDir(m_mounts.value(mount)).filePath(name);
}

bool LoopbackShare::setUp(int mounts) {
    if (access("/dev/fuse", R_OK | W_OK) != 0) {
        fail("FUSE cannot be used here: /dev/fuse is missing or closed to this user");
        return false;
    }
    for (const char* needed : {"sshd", "sshfs", "ssh-keygen"}) {
        if (program(needed).isEmpty()) {
            fail(QString("%1 is not installed (Debian's openssh-server and sshfs)").arg(needed));
            return false;
        }
    }
    if (program("fusermount3").isEmpty() && program("fusermount").isEmpty()) {
        fail("FUSE cannot be used here: there is no fusermount program");
        return false;
    }
    if (!m_folder.isValid() || !QDir(m_folder.path()).mkdir("served"))
        return false;
    const passwd* user = getpwuid(geteuid());
    if (!user)
        return false;
    m_user = QString::fromLocal8Bit(user->pw_name);
    if (!makeKeys() || !startServer())
        return false;
    // A mount that fails ends the set-up; the ones before it are already in m_mounts, for the
    // destructor.
    for (int index = 0; index < mounts; ++index)
        if (!mount(index))
            return false;
    return true;
}

bool LoopbackShare::makeKeys() {
    const QDir folder(m_folder.path());
    // ssh-keygen puts the public half beside each key, as host.pub and client.pub. The client's
    // becomes the one key that the sshd accepts, and mount() tells the client the host's.
    for (const char* key : {"host", "client"})
        if (!run(program("ssh-keygen"),
                 {"-q", "-t", "ed25519", "-N", "", "-C", "", "-f", folder.filePath(key)}))
            return false;
    return QFile::copy(folder.filePath("client.pub"), folder.filePath("authorized_keys"));
}

bool LoopbackShare::startServer() {
    const QDir folder(m_folder.path());
    const QString configuration = folder.filePath("sshd_config");
    // A few tries, for the port that another program takes between freePort() and the sshd's own bind.
    for (int attempt = 0; attempt < 5; ++attempt) {
        m_port = freePort();
        // Written anew at each try, because the port changes. StrictModes would refuse a key file
        // below a folder that others can write to, as the temporary one usually is. The umask of
        // 0000 leaves files the modes that the client asks for.
        const QString settings =
            QString("ListenAddress 127.0.0.1\n"
                    "Port %1\n"
                    "HostKey %2\n"
                    "AuthorizedKeysFile %3\n"
                    "AllowUsers %4\n"
                    "PidFile none\n"
                    "UsePAM no\n"
                    "PasswordAuthentication no\n"
                    "KbdInteractiveAuthentication no\n"
                    "StrictModes no\n"
                    "Subsystem sftp internal-sftp -u 0000\n")
                .arg(m_port)
                .arg(folder.filePath("host"), folder.filePath("authorized_keys"), m_user);
        if (m_port == 0 || !write(configuration, settings.toUtf8()))
            return false;

        m_server.setProcessChannelMode(QProcess::MergedChannels);
        m_server.setStandardInputFile(QProcess::nullDevice());
        endWithParent(m_server);
        // -D keeps the sshd in the foreground, as m_server's own process, and -e sends its log to
        // the error channel, which the merged channels bring to the loop below. The `exec` in the
        // root's command serves the same end: signals to m_server reach the sshd and not a shell.
        const QStringList server{program("sshd"), "-D", "-e", "-f", configuration};
        if (geteuid() == 0) {
            // As root the sshd wants its privilege separation folder under /run, which the machine's own
            // sshd service would make. It gets one in a mount namespace of its own, which goes with it.
            m_server.start(program("unshare"),
                           QStringList{"--mount", "--propagation", "private", "--", "sh", "-c",
                                       "mount -t tmpfs -o size=1m,mode=755 run /run && "
                                       "mkdir -m 755 /run/sshd && exec \"$@\"",
                                       "sh"} +
                               server);
        } else {
            m_server.start(server.first(), server.mid(1));
        }
        QByteArray said;
        const QDeadlineTimer deadline(30s);
        // The 30 seconds cover the whole wait and not each read. The loop also ends when the sshd
        // exits, since nothing more can be read then.
        while (!said.contains("Server listening on") && m_server.waitForReadyRead(deadline.remainingTime()))
            said += m_server.readAll();
        if (said.contains("Server listening on"))
            return true;
        m_server.waitForFinished(deadline.remainingTime());
        said += m_server.readAll();
        fail("the sshd on 127.0.0.1 did not start: " + QString::fromLocal8Bit(said).simplified());
        if (!said.contains("Address already in use"))
            return false;
    }
    return false;
}

bool LoopbackShare::mount(int index) {
    const QDir folder(m_folder.path());
    const QString point = folder.filePath(QString("mount%1").arg(index + 1));
    // ssh writes a host on an unusual port as [address]:port. With StrictHostKeyChecking and
    // BatchMode on, a host without such a line is refused and not asked about.
    if (!folder.mkdir(point.section(u'/', -1)) ||
        !write(folder.filePath("known_hosts"),
               QString("[127.0.0.1]:%1 ").arg(m_port).toUtf8() + read(folder.filePath("host.pub")) + '\n'))
        return false;
    // The options keep the user's own ssh set-up out: no agent, no other keys or known hosts, and
    // no shared connection, so that the mounts do not end up on one.
    const QString options = "IdentityFile=" + folder.filePath("client") +
                            ",IdentitiesOnly=yes,IdentityAgent=none,BatchMode=yes,StrictHostKeyChecking=yes"
                            ",UserKnownHostsFile=" +
                            folder.filePath("known_hosts") +
                            ",GlobalKnownHostsFile=/dev/null,ControlMaster=no,ControlPath=none"
                            // Nothing cached on the client: names, attributes and contents are read anew.
                            ",dir_cache=no,direct_io,attr_timeout=0,entry_timeout=0,negative_timeout=0";
    if (!run(program("sshfs"), {QString("%1@127.0.0.1:%2").arg(m_user, folder.filePath("served")), point,
                                "-p", QString::number(m_port), "-F", "/dev/null", "-o", options}))
        return false;
    // Only now, so that the destructor unmounts just what was mounted.
    m_mounts << point;
    return true;
}

bool LoopbackShare::run(const QString& name, const QStringList& arguments) {
    // The file, not a pipe: sshfs leaves its ssh running with what it was given.
    const QString log = m_folder.filePath("helper.log");
    QProcess helper;
    helper.setStandardInputFile(QProcess::nullDevice());
    helper.setStandardOutputFile(log);
    // Appended to the file that the line above empties, or the two channels would write over each
    // other.
    helper.setStandardErrorFile(log, QIODevice::Append);
    helper.start(name, arguments);
    const bool done = helper.waitForFinished(60'000) && helper.exitStatus() == QProcess::NormalExit &&
                      helper.exitCode() == 0;
    // Also reached when the program cannot start or takes more than a minute. It is ended before
    // its log is read, so that the log is complete.
    if (!done) {
        helper.kill();
        helper.waitForFinished(-1);
        fail(QString("%1 failed: %2").arg(name, QString::fromLocal8Bit(read(log)).simplified()));
    }
    return done;
}

} // namespace brivol::samples

#pragma once

#include <QProcess>
#include <QTemporaryDir>

namespace brivol::samples {

/// A folder shared as a hall's server would share it, but one that passes no byte-range lock between its
/// computers: an sshd of its own on 127.0.0.1, with a host key and a client key made for it, and an sshfs
/// mount of the folder for each group of computers, with every cache off. Locks still hold between the
/// processes of one mount, as on one computer. Everything is kept in a temporary folder, and the mounts and
/// the sshd go with this object, or with the process that made it.
class LoopbackShare {
public:
    explicit LoopbackShare(int mounts);
    ~LoopbackShare();
    LoopbackShare(const LoopbackShare&) = delete;
    LoopbackShare& operator=(const LoopbackShare&) = delete;

    /// Why the share cannot be had on this machine (no FUSE, no sshd, ...), or empty when it is up.
    const QString& unavailable() const { return m_unavailable; }

    /// The shared folder, as the server's own disk holds it.
    QString served(const QString& name) const;
    /// The same file through one of the mounts.
    QString mounted(int mount, const QString& name) const;

private:
    bool setUp(int mounts);
    bool makeKeys();
    bool startServer();
    bool mount(int index);
    /// Runs a helper program to its end; on failure says why in unavailable().
    bool run(const QString& program, const QStringList& arguments);
    void fail(const QString& why) { m_unavailable = why; }

    QTemporaryDir m_folder;
    QString m_user; ///< Whom the sshd lets in: the one who runs the test.
    int m_port = 0;
    QProcess m_server;
    QStringList m_mounts;
    QString m_unavailable;
};

} // namespace brivol::samples

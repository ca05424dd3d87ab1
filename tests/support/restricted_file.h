#pragma once

#include <QFile>

namespace brivol::test {

/// Gives a file fewer permissions for as long as this lives, so that writing or reading it fails as it does
/// for an ordinary user. A process of the superuser, which the permissions do not stop, gives up its power to
/// override them meanwhile; only the calling thread does, so keep to it.
class RestrictedFile {
public:
    RestrictedFile(QString path, QFile::Permissions permissions);
    RestrictedFile(const RestrictedFile&) = delete;
    RestrictedFile& operator=(const RestrictedFile&) = delete;
    ~RestrictedFile() { release(); }

    /// Gives the file its permissions back now.
    void release();

private:
    QString m_path;
    QFile::Permissions m_before;
    bool m_held = true;
};

/// Readable by all, as after `chmod 444`.
inline constexpr QFile::Permissions readOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;

} // namespace brivol::test

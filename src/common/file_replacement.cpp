#include "common/file_replacement.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <filesystem>

namespace brivol {

QString temporaryPathBeside(const QString& target) {
    const QFileInfo info(target);
    const QDir folder = info.absoluteDir();
    // Hidden, and named after the target, so that a user who sees it knows what it is.
    for (;;) {
        const QString name = QString(".%1.%2.part")
                                 .arg(info.fileName())
                                 .arg(QRandomGenerator::global()->generate(), 8, 16, QChar(u'0'));
        const QString path = folder.filePath(name);
        if (!QFileInfo::exists(path))
            return path;
    }
}

bool moveIntoPlace(const QString& from, const QString& target) {
    // A file that the user may not write is not replaced, though the folder would let a rename do it.
    if (QFileInfo::exists(target)) {
        QFile existing(target);
        if (!existing.open(QIODevice::Append)) // changes nothing in the file
            return false;
    }
    // A rename within one folder replaces the target in one step, or fails and leaves both as they were. The
    // standard library's replaces an existing target on every system, where the C library's may refuse to.
    std::error_code failure;
    std::filesystem::rename(std::filesystem::path(from.toStdU16String()),
                            std::filesystem::path(target.toStdU16String()), failure);
    return !failure;
}

} // namespace brivol

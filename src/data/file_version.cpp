#include "data/file_version.h"

#include <QFileInfo>

namespace brivol {

FileVersion fileVersion(Database& file) {
    const Transaction read(file, Transaction::Mode::Read);
    return {othersVersion(file), file.queryValue("SELECT total_changes()").toInt64(),
            QFileInfo(file.path()).lastModified()};
}

void takeOwnWrites(FileVersion& version, Database& file) {
    // Neither reads the file, so neither needs its lock.
    version.own = file.queryValue("SELECT total_changes()").toInt64();
    version.modified = QFileInfo(file.path()).lastModified();
}

qint64 othersVersion(Database& file) {
    // The engine's count, of 32 bits, starts afresh for each opening, which the query may have made.
    const auto counted = quint32(file.queryValue("PRAGMA data_version").toInt64());
    return file.opening() << 32 | counted;
}

} // namespace brivol

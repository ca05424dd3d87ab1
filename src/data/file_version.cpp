#include "data/file_version.h"

#include <QFileInfo>

namespace brivol {

FileVersion fileVersion(Database& file) {
    const Transaction read(file, Transaction::Mode::Read);
    return {othersVersion(file), file.queryValue("SELECT total_changes()").toInt64(),
            QFileInfo(file.path()).lastModified()};
}

qint64 othersVersion(Database& file) {
    return file.queryValue("PRAGMA data_version").toInt64();
}

} // namespace brivol

#pragma once

#include "data/database.h"

#include <QDateTime>

namespace brivol {

/// What rows read from a file are kept under: it changes whenever the file has changed since, by this
/// handle or by another. Reading it reads no table. Throws DatabaseError.
struct FileVersion {
    qint64 others = 0; ///< Changes with each transaction that another handle commits.
    qint64 own = 0;    ///< Grows with each row that this handle writes.
    /// When the file was last written. It also tells a file put in the place of the one that was read, for
    /// which the handle starts counting afresh.
    QDateTime modified;

    bool operator==(const FileVersion&) const = default;
};

FileVersion fileVersion(Database& file);

/// FileVersion::others alone, for a reader that follows its own writes by itself.
qint64 othersVersion(Database& file);

} // namespace brivol

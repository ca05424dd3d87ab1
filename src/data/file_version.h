#pragma once

#include "data/database.h"

#include <QDateTime>

namespace brivol {

/// What rows read from a file are kept under: it changes whenever the file has changed since, by this
/// handle or by another. Reading it reads no table. Throws DatabaseError.
struct FileVersion {
    /// Changes with each transaction that another handle commits, and when the handle opens the file again.
    qint64 others = 0;
    qint64 own = 0;     ///< Grows with each row that this handle writes.
    QDateTime modified; ///< When the file was last written.

    bool operator==(const FileVersion&) const = default;
};

FileVersion fileVersion(Database& file);

/// `version` with the parts that this handle's own writes change taken from the file now, `others` left as it
/// is: for a reader that has just written and is not to take its own writes for a change. Takes no lock.
void takeOwnWrites(FileVersion& version, Database& file);

/// FileVersion::others alone, for a reader that follows its own writes by itself.
qint64 othersVersion(Database& file);

} // namespace brivol

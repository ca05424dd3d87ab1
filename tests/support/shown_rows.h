#pragma once

#include "data/database.h"

namespace brivol::test {

/// The rows of a query, as "a|b c|d", with "-" for Null.
inline QString shownRows(Database& file, const QString& sql) {
    QStringList rows;
    for (const Row& row : file.query(sql)) {
        QStringList cells;
        for (const QString& name : row.names())
            cells << (row[name].isNull() ? "-" : row[name].toText());
        rows << cells.join('|');
    }
    return rows.join(' ');
}

} // namespace brivol::test

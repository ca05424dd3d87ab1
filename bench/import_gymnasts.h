#pragma once

// The gymnasts of the import benchmarks: the exchange table of a federation's Access file, and the same
// gymnasts as a master list holds them.

#include "support/access_writer.h"

#include <QDate>

namespace brivol::bench {

struct ImportedGymnast {
    qint64 code;
    QString Nom, Cognom1, Club, Categoria;
    QDate born;
    bool noTeam;
};

/// The gymnast of row `i`: codes from 100,000, 300 clubs, 12 categories.
ImportedGymnast importedGymnast(int i);

/// The exchange table `Import` with its ten fixed columns, holding the first `count` gymnasts.
test::AccessTable exchangeTable(int count);

} // namespace brivol::bench

/*
 * Makes up gymnasts from a row number alone, so that a master list filled from the same numbers
 * agrees with the exchange table field by field. The table is built by composing one gymnast for
 * each index from 0.
 */
#include "import_gymnasts.h"

namespace brivol::bench {

ImportedGymnast importedGymnast(int i) {
    // The day stays within 10 to 18 and the month within 1 to 9, so the date is valid for any row
    // from 0: row 10 is born on 2011-02-11.
    return {100'000 + i,
            QString("Name %1").arg(i),
            QString("Surname%1 Second%2").arg(i).arg(i % 97),
            QString("Club %1").arg(i % 300),
            QString("Category %1").arg(i % 12),
            QDate(2010 + i % 9, 1 + i % 9, 10 + i % 9),
            i % 5 == 0};
}

test::AccessTable exchangeTable(int count) {
    using test::AccessType;
    test::AccessTable table{"Import",
                            {{"Code Brivol", AccessType::LongInteger},
                             {"Name", AccessType::Text},
                             {"Surnames", AccessType::Text},
                             {"Team", AccessType::Text},
                             {"Institution", AccessType::Text},
                             {"Federation", AccessType::Text},
                             {"Category", AccessType::Text},
                             {"Date", AccessType::DateTime},
                             {"No Team", AccessType::YesNo},
                             {"Group", AccessType::YesNo}},
                            {},
                            {},
                            true};
    for (int i = 0; i < count; ++i) {
        const ImportedGymnast g = importedGymnast(i);
        // Values stand in the order of the columns above. The club fills both Team and
        // Institution.
        table.rows.push_back({g.code, g.Nom, g.Cognom1, g.Club, g.Club, "FCG", g.Categoria,
                              g.born.toString(Qt::ISODate) + "T00:00:00", g.noTeam, false});
    }
    return table;
}

} // namespace brivol::bench

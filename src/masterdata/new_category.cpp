/*
 * Writes one set of apparatus fields to a category's row in the competition and to its matching
 * rows in the general database, inserting a row where the name has none.
 */
#include "masterdata/new_category.h"

namespace brivol::masterdata {

void storeNewCategory(Database& competition, Database& general, const QString& Categoria,
                      const CategoryApparatus& apparatus) {
    const Fields fields = apparatus.fields();
    // Inserts need the name as well; updates take `fields` alone.
    Fields newRow = fields;
    newRow.push_back({"Categoria", Categoria});

    // Both files are locked before either is written, so that a busy one leaves both as they were.
    Transaction writeCompetition(competition);
    Transaction writeGeneral(general);
    if (const std::optional<Row> own = competition.queryRow(
            "SELECT RowKey FROM AparellsConjunts WHERE Categoria = ? ORDER BY RowKey", {Categoria}))
        competition.update("AparellsConjunts", own->key(), fields);
    else
        competition.insert("AparellsConjunts", newRow);

    const Rows listed =
        general.query("SELECT RowKey, Rit, Grup FROM Categoria WHERE Categoria = ?", {Categoria});
    // A row without Rit or with Grup is skipped, yet it keeps `listed` from being empty, so no
    // second row of that name is inserted.
    for (const Row& row : listed) {
        if (row["Rit"].toBool() && !row["Grup"].toBool())
            general.update("Categoria", row.key(), fields);
    }
    if (listed.empty()) {
        newRow.push_back({"Rit", true});
        general.insert("Categoria", newRow);
    }
    writeCompetition.commit();
    writeGeneral.commit();
}

} // namespace brivol::masterdata

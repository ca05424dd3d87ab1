// The tables of the print-format store.

#include "data/document_kind.h"
#include "data/schema.h"

namespace brivol::schema {
namespace {

using enum FieldType;

// Also bounds "Titol", not only the path in "Imatge".
constexpr int pathSize = 4096;

// The key comes first and under its own name, so createTable() adds no "RowKey". Where a table has
// no "EsConsulta", the empty list leaves no gap. Both branches must be a FieldList for the
// conditional to have one type.
FieldList elementFields(const DocumentTables& tables) {
    return {key(formatKeyField),
            integer("Id"),
            each(Text, "Nom PosicioPaper"),
            boolean("Predeterminat"),
            tables.hasEsConsulta() ? FieldList(integer("EsConsulta").defaultingTo(0)) : FieldList(),
            each(Text, "Tipus NomCamp"),
            text("Titol", pathSize),
            each(Real, "LiniaInicial ColumnaInicial LiniaFinal ColumnaFinal"),
            text("TipusLletre"),
            real("Temany"),
            each(Boolean, "Negreta Cursiva Subrellat Multilinia"),
            each(Integer, "Aliniacio GrosLinia"),
            boolean("Sombrejat"),
            text("Imatge", pathSize),
            integer("TotalLinies"),
            boolean("EsAgrupat"),
            each(Integer, "CFons1 CFont1 CFons2 CFont2").since(1)};
}

} // namespace

// Each entry of allDocumentTables() gives two tables with equal fields, one for the page and one
// for the body, after the "Versio" table that holds the store's version.
FileSchema formatStoreTables() {
    FileSchema store{{"Versio", integer("Versio")}};
    for (const DocumentTables& tables : allDocumentTables()) {
        store.push_back({tables.page, elementFields(tables)});
        store.push_back({tables.body, elementFields(tables)});
    }
    return store;
}

} // namespace brivol::schema

/*
 * Converts rows of the store into format values and those values into fields to be written. A
 * visitor passes each column name with its member to a callable: Reader assigns the member from a
 * row, Writer appends it to a list of fields. One list thus serves both directions, and a column
 * added to it is read and written alike. Columns that only some tables have, and the row key, are
 * handled outside the lists.
 */
#include "formats/format_rows.h"

namespace brivol::formats {
namespace {

// Each list of columns is written once, and visited either to read a row or to gather its fields.

void visitHeader(auto& header, auto&& column) {
    column("Id", header.Id);
    column("Nom", header.Nom);
    column("PosicioPaper", header.PosicioPaper);
    column("Predeterminat", header.Predeterminat);
}

// Holds the columns that elements and the descriptor have in common, as both kinds of row share
// the page table. `part` is const when writing and mutable when reading.
void visitShared(auto& part, auto&& column) {
    column("LiniaInicial", part.LiniaInicial);
    column("ColumnaInicial", part.ColumnaInicial);
    column("TipusLletre", part.TipusLletre);
    column("Temany", part.Temany);
    column("Multilinia", part.Multilinia);
    column("CFont1", part.CFont1);
    column("CFons1", part.CFons1);
    column("CFont2", part.CFont2);
}

void visitDescriptor(auto& descriptor, auto&& column) {
    visitShared(descriptor, column);
    column("TotalLinies", descriptor.TotalLinies);
    column("CFons2", descriptor.CFons2);
}

void visitElement(auto& element, auto&& column) {
    visitShared(element, column);
    column("NomCamp", element.NomCamp);
    column("Tipus", element.Tipus);
    column("Titol", element.Titol);
    column("LiniaFinal", element.LiniaFinal);
    column("ColumnaFinal", element.ColumnaFinal);
    column("Negreta", element.Negreta);
    column("Cursiva", element.Cursiva);
    column("Subrellat", element.Subrellat);
    column("Aliniacio", element.Aliniacio);
    column("GrosLinia", element.GrosLinia);
    column("Sombrejat", element.Sombrejat);
    column("Imatge", element.Imatge);
}

// The member's type picks the overload. The parameters are non-const references, so a member of a
// new type needs its own overload here rather than being converted silently.
struct Reader {
    const Row& row;

    void operator()(const char* name, QString& text) const { text = row.valueOrNull(name).toText(); }
    void operator()(const char* name, double& measure) const { measure = row.valueOrNull(name).toDouble(); }
    void operator()(const char* name, int& number) const { number = row.valueOrNull(name).toInt(); }
    void operator()(const char* name, bool& flag) const { flag = row.valueOrNull(name).toBool(); }

    void operator()(const char* name, Alignment& alignment) const {
        const int stored = row.valueOrNull(name).toInt();
        // Any other number falls back to Left: a stored 7 reads as Left, a stored 2 as Centre.
        alignment = stored == 1 || stored == 2 ? Alignment(stored) : Alignment::Left;
    }

    /// An empty colour keeps the member's default.
    void operator()(const char* name, Colour& colour) const {
        if (const Value& value = row.valueOrNull(name); !value.isEmpty())
            colour.stored = int(value.toInt64());
    }
};

// Refers to the caller's list, which must outlive it; the fields come out in the order of the
// visit.
struct Writer {
    Fields& fields;

    void operator()(const char* name, const Value& value) const { fields.push_back({name, value.orNull()}); }
    void operator()(const char* name, Colour colour) const { fields.push_back({name, colour.stored}); }
};

} // namespace

FormatHeader headerFrom(const Row& row) {
    FormatHeader header;
    visitHeader(header, Reader{row});
    // Kept out of visitHeader() because not every page table has this column; fieldsOf() adds it
    // under a condition.
    header.EsConsulta = Audience(row.valueOrNull("EsConsulta").toInt());
    return header;
}

BodyDescriptor descriptorFrom(const Row& row) {
    // The key is set here and not in the visited list, so fieldsOf() never writes it back. Of the
    // defaults for a new format only the colours can survive the reading below, as Reader assigns
    // all other members unconditionally.
    BodyDescriptor descriptor{.IdAuto = row[formatKeyField].toInt64()};
    visitDescriptor(descriptor, Reader{row});
    return descriptor;
}

Element elementFrom(const Row& row) {
    Element element;
    element.IdAuto = row[formatKeyField].toInt64();
    element.EsAgrupat = row.valueOrNull("EsAgrupat").toBool();
    visitElement(element, Reader{row});
    return element;
}

Fields fieldsOf(const FormatHeader& header, DocumentKind kind) {
    Fields fields;
    visitHeader(header, Writer{fields});
    // An insertion that names a column its table lacks would fail, so the column is listed only
    // where it exists.
    if (tablesOf(kind).hasEsConsulta())
        fields.push_back({"EsConsulta", header.EsConsulta});
    return fields;
}

Fields fieldsOf(const BodyDescriptor& descriptor) {
    // This mark alone tells the descriptor from an element when the page table is read. An element
    // must therefore never have it as its own `Tipus`.
    Fields fields{{"Tipus", descriptorMark}};
    visitDescriptor(descriptor, Writer{fields});
    return fields;
}

Fields fieldsOf(const Element& element, DocumentKind kind, Section section) {
    Fields fields;
    visitElement(element, Writer{fields});
    // As with `EsConsulta`, only certain tables are given this column.
    if (hasGroupedElements(kind, section))
        fields.push_back({"EsAgrupat", element.EsAgrupat});
    return fields;
}

} // namespace brivol::formats

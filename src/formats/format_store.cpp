/*
 * Reads and writes formats, which have no table of their own: a format exists as long as a page
 * row bears its number. Its page rows all repeat the header, while body rows carry just the
 * number. Reading picks one page row to speak for the header, and changes to the header must reach
 * every page row to keep them in agreement. Functions that check and then write, or write several
 * rows, do so in a transaction and take effect at its commit.
 */
#include "formats/format_store.h"

#include "formats/format_rows.h"

namespace brivol::formats {
namespace {

bool isClassification(DocumentKind kind) {
    return tablesOf(kind).family == DocumentFamily::Classification;
}

bool isDescriptor(const Row& row) {
    return row.valueOrNull("Tipus").toText() == QLatin1StringView(descriptorMark);
}

// A table that does not exist reads as an empty one, so such a kind simply has no formats.
// `clauses` goes into the SQL as it is; values belong in `params`.
Rows rowsOf(Database& store, const QString& table, const QString& clauses, const Params& params = {}) {
    return store.hasTable(table) ? store.query("SELECT * FROM " + quoted(table) + " " + clauses, params)
                                 : Rows();
}

Rows drawnRows(Database& store, const QString& table, int Id) {
    // This is the order of drawing: by top, then left edge. The key settles ties, so that
    // overlapping elements are drawn in the same order each time.
    return rowsOf(store, table, "WHERE Id = ? ORDER BY LiniaInicial, ColumnaInicial, IdAuto", {Id});
}

/// The descriptor speaks for its format; should it be lost, the first page row does.
std::optional<FormatHeader> storedHeader(Database& store, DocumentKind kind, int Id) {
    // `Tipus IS NOT ?` is 0 for the descriptor and 1 for other rows, which puts the descriptor
    // first. It is also 1 for a null `Tipus`, where `<>` would give null, and SQLite sorts null
    // ahead of 0.
    const Rows rows = rowsOf(store, tablesOf(kind).page,
                             "WHERE Id = ? ORDER BY Tipus IS NOT ?, IdAuto LIMIT 1", {Id, descriptorMark});
    return rows.empty() ? std::nullopt : std::optional(headerFrom(rows.front()));
}

RowKey insertRow(Database& store, DocumentKind kind, Section section, const FormatHeader& header,
                 Fields fields) {
    // A page row must repeat the whole header, because any of them may have to speak for the
    // format.
    const Fields owner = section == Section::Page ? fieldsOf(header, kind) : Fields{{"Id", header.Id}};
    fields.insert(fields.end(), owner.begin(), owner.end());
    return store.insert(tableOf(kind, section), fields);
}

} // namespace

std::vector<FormatHeader> allFormats(Database& store, DocumentKind kind) {
    std::vector<FormatHeader> formats;
    for (const Row& row :
         rowsOf(store, tablesOf(kind).page, "ORDER BY Id, Tipus IS NOT ?, IdAuto", {descriptorMark})) {
        // Rows of one format are adjacent, so only the first of each run is kept: numbers 1, 1, 2,
        // 2, 2 give two headers. The result ascends by number, which proposedNumber() relies on.
        if (formats.empty() || formats.back().Id != row["Id"].toInt())
            formats.push_back(headerFrom(row));
    }
    return formats;
}

std::vector<FormatHeader> formatsFor(Database& store, DocumentKind kind, Audience audience) {
    std::vector<FormatHeader> formats = allFormats(store, kind);
    // Listings are not divided by audience, so for them the argument is ignored.
    if (isClassification(kind))
        std::erase_if(formats, [&](const FormatHeader& format) { return format.EsConsulta != audience; });
    return formats;
}

int preselectedFormat(std::span<const FormatHeader> formats, DocumentKind kind, Audience audience) {
    // With several flagged formats the first in the list wins. Without one, the number returned
    // below depends on kind and audience alone and is not looked up in `formats`.
    if (const auto flagged = std::ranges::find_if(formats, &FormatHeader::Predeterminat);
        flagged != formats.end())
        return flagged->Id;
    if (!isClassification(kind))
        return firstUserFormat;
    if (audience == Audience::Groups)
        return 6;
    return audience == Audience::Consultation ? 2 : 1;
}

void setDefaultFormat(Database& store, DocumentKind kind, Audience audience, int Id) {
    Transaction write(store);
    // Only this audience's formats are visited, so the defaults of the others stay. An `Id` from
    // outside the list sets no flag and clears those that are set.
    for (const FormatHeader& format : formatsFor(store, kind, audience)) {
        const bool isDefault = format.Id == Id;
        // The last condition spares rows that already hold the right value.
        store.execute("UPDATE " + quoted(tablesOf(kind).page) +
                          " SET Predeterminat = ? WHERE Id = ? AND Predeterminat <> ?",
                      {isDefault, format.Id, isDefault});
    }
    write.commit();
}

std::optional<Format> readFormat(Database& store, DocumentKind kind, int Id) {
    // One read transaction covers the header and both tables, so that they describe the same state
    // of the format.
    const Transaction read(store, Transaction::Mode::Read);
    const std::optional<FormatHeader> header = storedHeader(store, kind, Id);
    if (!header)
        return std::nullopt;

    Format format;
    format.header = *header;
    for (const Row& row : drawnRows(store, tablesOf(kind).page, Id)) {
        // A second descriptor row is dropped; it must not end up among the elements.
        if (!isDescriptor(row))
            format.page.push_back(elementFrom(row));
        else if (!format.descriptor)
            format.descriptor = descriptorFrom(row);
    }
    for (const Row& row : drawnRows(store, tablesOf(kind).body, Id))
        format.body.push_back(elementFrom(row));
    return format;
}

void addFormat(Database& store, DocumentKind kind, const Format& format) {
    Transaction write(store);
    // Many page rows share one number, so the column cannot be unique and the store would not
    // refuse a duplicate by itself.
    if (storedHeader(store, kind, format.header.Id))
        throw DatabaseError(DatabaseError::Kind::DuplicateKey, "the format's number is in use", store.path());
    for (const Section section : {Section::Page, Section::Body}) {
        for (const Element& element : format.elements(section))
            insertRow(store, kind, section, format.header, fieldsOf(element, kind, section));
    }
    // Last, as the first start recognises the language from the first page row.
    if (format.descriptor)
        insertRow(store, kind, Section::Page, format.header, fieldsOf(*format.descriptor));
    write.commit();
}

void renameFormat(Database& store, DocumentKind kind, int Id, const QString& Nom,
                  const QString& PosicioPaper) {
    // One statement changes all the page rows, so their copies of the header cannot come to
    // differ. A number that is not stored changes nothing.
    store.execute("UPDATE " + quoted(tablesOf(kind).page) + " SET Nom = ?, PosicioPaper = ? WHERE Id = ?",
                  {Nom, PosicioPaper, Id});
}

void removeFormat(Database& store, DocumentKind kind, int Id) {
    Transaction write(store);
    for (const Section section : {Section::Body, Section::Page})
        store.execute("DELETE FROM " + quoted(tableOf(kind, section)) + " WHERE Id = ?", {Id});
    write.commit();
}

RowKey addElement(Database& store, DocumentKind kind, int Id, Section section, const Element& element) {
    Transaction write(store);
    // The new row has to repeat the header as it is stored now, so it is read within the same
    // transaction as the insertion.
    const std::optional<FormatHeader> header = storedHeader(store, kind, Id);
    if (!header)
        throw DatabaseError(DatabaseError::Kind::RowGone, "the format has been deleted", store.path());
    const RowKey key = insertRow(store, kind, section, *header, fieldsOf(element, kind, section));
    write.commit();
    return key;
}

void updateElement(Database& store, DocumentKind kind, Section section, const Element& element) {
    // Rewrites all the element's own columns but none of the header's, so the row stays with its
    // format. `IdAuto` must be the key of a stored row, not the 0 of a new element.
    store.update(tableOf(kind, section), element.IdAuto, fieldsOf(element, kind, section));
}

void updateDescriptor(Database& store, DocumentKind kind, const BodyDescriptor& descriptor) {
    store.update(tablesOf(kind).page, descriptor.IdAuto, fieldsOf(descriptor));
}

void removeElement(Database& store, DocumentKind kind, Section section, RowKey IdAuto) {
    // Once its last page row is gone, a format no longer appears in allFormats().
    store.remove(tableOf(kind, section), IdAuto);
}

} // namespace brivol::formats

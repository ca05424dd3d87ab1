/*
 * Prints a list of the general database, one body row for each row read. The rows are read before
 * the page is begun, and generalValue() then answers each code of the format with a flag, the
 * row's photo or a plain field.
 */
#include "printing/general_listings.h"

#include "printing/body_loop.h"
#include "printing/field_values.h"

namespace brivol::printing {
namespace {

using formats::ElementKind;

// Decided once for the whole list: without a photo table, or without a photograph in the format's
// body, no row costs a query for its picture.
bool printsPhotos(const Job& job) {
    return !job.request.general->photoTable.isEmpty() &&
           std::ranges::any_of(job.format.body, [](const formats::Element& element) {
               return element.kind() == ElementKind::Photograph;
           });
}

FieldValue generalValue(Job& job, const Row& row, const QString& code, const QImage& photo) {
    const GeneralListing& listing = *job.request.general;
    switch (formats::kindOfCode(code)) {
    case ElementKind::Flag: {
        // A federation is its own flag; anyone else shows the flag of their federation.
        const bool federation = listing.kind == DocumentKind::GeneralFed || listing.territory;
        // A federation's own row has its abbreviation in "abre", while other rows name their
        // federation in "Fed".
        return job.pictures.BUSCARBANDERES(row.valueOrNull(federation ? "abre" : "Fed").toText());
    }
    case ElementKind::TerritorialFlag: return job.pictures.BUSCARBANDERES(row.valueOrNull("Ter").toText());
    case ElementKind::Photograph: return photo;
    default: return columnText(job, row, code);
    }
}

} // namespace

void IMPRIMIRLLISTATGENERAL(Job& job) {
    const GeneralListing& listing = *job.request.general;
    const Rows rows = listing.rows(job.file, job.request.onlyChosen);
    // This return has to stay ahead of beginPage(), which would print a header for an empty list.
    if (rows.empty())
        return;
    const bool photos = printsPhotos(job);
    BodyLoop body(job);
    body.beginPage();
    for (const Row& row : rows) {
        // One photo at a time: a list of thousands of people would not fit in memory with all of them.
        const QImage photo =
            photos ? QImage::fromData(job.file
                                          .queryValue("SELECT Fotos FROM " + quoted(listing.photoTable) +
                                                          " WHERE RowKey = ?",
                                                      {row.key()})
                                          .toBytes())
                   : QImage();
        body.printRow([&](const QString& code) { return generalValue(job, row, code, photo); });
    }
}

} // namespace brivol::printing

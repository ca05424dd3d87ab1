/*
 * Carries out the designer's operations on whole formats by combining the reads and writes of the
 * format store. Operations that check before they write do both inside one outer transaction,
 * within which the store's functions open their own. Positions are handled in two steps: one
 * function works out a shift from a format's values, and another applies a shift to stored rows by
 * their keys.
 */
#include "formats/format_editing.h"

#include <cmath>

namespace brivol::formats {
namespace {

/// What an element covers. A text stores no height, and counts as one line. It may claim more than its width
/// in `ColumnaFinal`, as it does when a page is centred for printing.
QSizeF extentOf(const Element& element) {
    // A point is 1/72 inch, so a 10 point text counts as about 3.53 mm high.
    constexpr double millimetresPerPoint = 25.4 / 72;
    return {std::max(element.width(), element.ColumnaFinal),
            isText(element.kind()) ? element.Temany * millimetresPerPoint : element.LiniaFinal};
}

/// How far the rows of a page reach in one direction.
class Reach {
public:
    // The range starts inside out, from the page's far edge back to 0, so that the first row
    // included sets both ends. With no rows the shift is (page - (page + 0)) / 2 = 0.
    explicit Reach(double page) : m_page(std::nearbyint(page)), m_first(m_page) {}

    void include(double start, double length) {
        m_first = std::min(m_first, std::nearbyint(start));
        // Start and length are rounded separately: 10.4 and 5.4 end at 10 + 5 = 15, although their
        // sum would round to 16.
        m_last = std::max(m_last, std::nearbyint(start) + std::nearbyint(length));
    }

    // Half the difference between the far margin and the near one. Rows from 10 to 180 on a page
    // of 210 give (210 - 190) / 2 = 10, which leaves 20 on both sides.
    double centringShift() const { return (m_page - (m_first + m_last)) / 2; }

private:
    double m_page;
    double m_first;
    double m_last = 0;
};

} // namespace

std::vector<FormatHeader> listedFormats(Database& store, DocumentKind kind, Audience audience) {
    std::vector<FormatHeader> formats = formatsFor(store, kind, audience);
    // Stable, so that the formats behind the default stay in order of number.
    std::ranges::stable_partition(formats, &FormatHeader::Predeterminat);
    return formats;
}

Format requireFormat(Database& store, DocumentKind kind, int Id) {
    if (std::optional<Format> format = readFormat(store, kind, Id))
        return std::move(*format);
    throw DatabaseError(DatabaseError::Kind::RowGone, "the format has been deleted", store.path());
}

int proposedNumber(Database& store, DocumentKind kind) {
    const std::vector<FormatHeader> formats = allFormats(store, kind);
    // allFormats() sorts by number, so the last one is the highest.
    const int highest = formats.empty() ? 0 : formats.back().Id;
    if (highest < lastUserFormat)
        return std::max(highest + 1, firstUserFormat);

    // The top number is in use, so look for a gap. The numbers ascend without repeats, so one pass
    // is enough: `firstFree` moves on each time it is met and stays at the first number that is
    // missing. Built-in numbers lie below it and never match.
    int firstFree = firstUserFormat;
    for (const FormatHeader& format : formats)
        firstFree += format.Id == firstFree;
    return firstFree;
}

Creation createFormat(Database& store, DocumentKind kind, FormatHeader header, std::optional<int> source) {
    // Opened before the number is checked, so that the check and the insertion belong to one
    // transaction.
    Transaction write(store);
    if (header.isBuiltIn() || readFormat(store, kind, header.Id))
        return Creation::NumberTaken;
    std::optional<Format> format =
        source ? readFormat(store, kind, *source) : Format{header, BodyDescriptor()};
    if (!format)
        return Creation::NoSuchSource;

    // A copy takes only its orientation from the source's header; name, number and audience are
    // the caller's. For an empty format this assigns the caller's own caption.
    header.PosicioPaper = format->header.PosicioPaper;
    header.Predeterminat = false;
    // The elements still hold the source's `IdAuto`, but fieldsOf() leaves that out, so the copy's
    // rows are inserted without it.
    format->header = header;
    addFormat(store, kind, *format);
    write.commit();
    return Creation::Done;
}

void changeHeader(Database& store, DocumentKind kind, const FormatHeader& format, const QString& Nom,
                  Orientation orientation, Language language) {
    const bool turned = orientation != format.orientation();
    if (!turned && Nom == format.Nom)
        return;
    Transaction write(store);
    // Read again because `format` is what the caller last saw. A mere rename writes back the
    // caption stored now, in whatever language it has, and a deleted format throws here.
    const QString stored = requireFormat(store, kind, format.Id).header.PosicioPaper;
    renameFormat(store, kind, format.Id, Nom, turned ? captionOf(orientation, language) : stored);
    write.commit();
}

void copyElements(Database& store, DocumentKind kind, int Id, DocumentKind sourceKind, int sourceId,
                  std::span<const RowKey> keys) {
    Transaction write(store);
    // Read in full before anything is added, so a format can be copied into itself without meeting
    // its new rows. Keys that belong to the body or to no element are passed over.
    const Format source = requireFormat(store, sourceKind, sourceId);
    for (const Element& element : source.page) {
        if (std::ranges::find(keys, element.IdAuto) != keys.end())
            addElement(store, kind, Id, Section::Page, element);
    }
    write.commit();
}

std::vector<MovableRow> movableRows(const Format& format, Section section) {
    std::vector<MovableRow> rows;
    for (const Element& element : format.elements(section))
        rows.push_back({element.IdAuto, element.Titol, {element.ColumnaInicial, element.LiniaInicial}});
    if (const auto& body = format.descriptor; body && section == Section::Page)
        rows.push_back({body->IdAuto, std::nullopt, {body->ColumnaInicial, body->LiniaInicial}});
    // Stable, so rows at the same point keep the format's order, with the start of the body after
    // the elements.
    std::ranges::stable_sort(rows, {},
                             [](const MovableRow& row) { return std::pair(row.at.y(), row.at.x()); });
    return rows;
}

void shiftRows(Database& store, DocumentKind kind, Section section, std::span<const RowKey> keys,
               QPointF by) {
    // Rounded, so that a move there and back leaves equal tops equal: they decide the order of drawing.
    const QString shift = "UPDATE " + quoted(tableOf(kind, section)) +
                          " SET ColumnaInicial = round(ifnull(ColumnaInicial, 0) + ?, 3),"
                          " LiniaInicial = round(ifnull(LiniaInicial, 0) + ?, 3) WHERE IdAuto = ?";
    Transaction write(store);
    // The start of the body moves like an element, since its row is in the page table too. A key
    // listed twice is moved twice.
    for (const RowKey key : keys)
        store.execute(shift, {by.x(), by.y(), key});
    write.commit();
}

QPointF centringShift(const Format& format, QSizeF page) {
    Reach across(page.width());
    Reach down(page.height());
    for (const Element& element : format.page) {
        const QSizeF extent = extentOf(element);
        across.include(element.ColumnaInicial, extent.width());
        down.include(element.LiniaInicial, extent.height());
    }
    if (format.descriptor) {
        // The body counts only as the point where it begins; the extent of its rows does not
        // affect the shift.
        across.include(format.descriptor->ColumnaInicial, 0);
        down.include(format.descriptor->LiniaInicial, 0);
    }
    return {across.centringShift(), down.centringShift()};
}

} // namespace brivol::formats

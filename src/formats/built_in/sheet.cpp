/*
 * Turns drawing calls in millimetres into the elements of one built-in format. Each call ends in
 * `add`, which appends a piece to the page or the body, rounds its corner and gives it a label;
 * the caller then fills in the measures that its kind uses. Rows and sub-rows share the body's
 * list and are told apart by `EsAgrupat`. `body` works out how many rows fit, so it is called once
 * the table's top and row height are known.
 */
#include "formats/built_in/sheet.h"

#include "common/text.h"

#include <cmath>

namespace brivol::formats::built_in {
namespace {

constexpr Palette plainPalette{black, white, white, Colour::fromRgb(0xC4C4C4), Colour::fromRgb(0x555555)};
constexpr Palette colouredPalette{Colour::fromRgb(0x1F3F77), Colour::fromRgb(0xD9E4F5),
                                  Colour::fromRgb(0xEFF4FB), Colour::fromRgb(0xC3CFE2),
                                  Colour::fromRgb(0x4A5A75)};

/// The designer shows and stores measures with one decimal.
double tenths(double measure) {
    return std::round(measure * 10) / 10;
}

} // namespace

// A font of 9 points gives 9 * 0.41 + 0.3 = 3.99, kept as 4.0 mm; one of 7 gives 3.17, kept as
// 3.2.
double lineHeight(double size) {
    return tenths(size * 0.41 + 0.3);
}

// Members are initialised in the order of their declaration, so `m_format` must stay before the
// two field lists: `contextOf` reads its kind and audience. The lists are fetched once, as
// `labelOf` searches one of them for each element added.
Sheet::Sheet(const Identity& identity, Orientation orientation)
    : m_format{.kind = identity.kind,
               .Id = identity.Id,
               .audience = identity.audience,
               .orientation = orientation},
      m_look(identity.look), m_pageFields(offeredFields(contextOf(Layer::Page))),
      m_bodyFields(offeredFields(contextOf(Layer::Row))) {
    m_format.name =
        joined({isColoured() ? Text::ColourFormatPrefix : Text::BuiltInFormatPrefix, identity.name});
}

const Palette& Sheet::palette() const {
    return isColoured() ? colouredPalette : plainPalette;
}

// With the margin of 8 the right edge falls at 194 mm of 210 in portrait, and at 281 of 297 in
// landscape.
double Sheet::width() const {
    return m_format.orientation == Orientation::Portrait ? 186 : 273;
}

double Sheet::bottom() const {
    return m_format.orientation == Orientation::Portrait ? 275 : 188;
}

Element& Sheet::text(Layer layer, const Cell& cell, double top, const Font& font) {
    Element& element = add(layer, cell.column.code, {cell.left + padding, top}, cell.column.wording);
    // For a text `LiniaFinal` is a width, not a height: a cell of 20 mm leaves 18.8 between its
    // paddings.
    element.LiniaFinal = tenths(cell.width - 2 * padding);
    element.Aliniacio = cell.column.alignment;
    element.Negreta = cell.column.isBold;
    element.Cursiva = cell.column.isItalic;
    element.TipusLletre = m_format.descriptor.TipusLletre;
    element.Temany = font.size;
    element.CFont1 = font.colour;
    return element;
}

Element& Sheet::picture(Layer layer, const QString& codeOrFile, const QRectF& frame) {
    const ElementKind kind = kindOfCode(codeOrFile);
    // A string that is not the code of a picture is taken for the name of a picture file.
    const bool isFile = !isPicture(kind);
    // On the page, an apparatus is drawn centred on its column, with a group's counts to either side.
    const bool isCentred =
        layer == Layer::Page && (kind == ElementKind::SlotPicture || kind == ElementKind::ApparatusPicture);
    const QPointF corner(isCentred ? frame.center().x() : frame.left(), frame.top());

    Element& element = isFile ? add(layer, codeOf(ElementKind::PictureFile), corner, codeOrFile)
                              : add(layer, codeOrFile, corner);
    element.Imatge = isFile ? codeOrFile : QString();
    element.LiniaFinal = tenths(frame.height());
    element.ColumnaFinal = tenths(frame.width());
    return element;
}

Element& Sheet::rule(Layer layer, QPointF start, double length, Colour colour) {
    Element& element = add(layer, codeOf(ElementKind::Line), start);
    element.ColumnaFinal = tenths(length);
    element.CFont1 = colour;
    return element;
}

void Sheet::verticalRule(Layer layer, QPointF start, double length) {
    Element& element = rule(layer, start, 0, palette().hairline);
    // `Sombrejat` makes the line vertical, and its length then stands in `LiniaFinal`; `rule` has
    // already set `ColumnaFinal` to 0.
    element.Sombrejat = true;
    element.LiniaFinal = tenths(length);
}

void Sheet::fill(const QRectF& frame, Colour colour) {
    Element& element = add(Layer::Page, codeOf(ElementKind::Box), frame.topLeft());
    element.LiniaFinal = tenths(frame.height());
    element.ColumnaFinal = tenths(frame.width());
    element.CFont1 = element.CFons1 = colour;
}

void Sheet::pageLine(const Line& line, double top, double width, const Font& font) {
    // A column without a code takes up its room in the line but adds no element.
    for (const Cell& cell : cellsOf(line, margin, width)) {
        if (!cell.column.code.isEmpty())
            text(Layer::Page, cell, top, font);
    }
}

BodyDescriptor& Sheet::body(double top, double rowHeight, double fontSize) {
    BodyDescriptor& descriptor = m_format.descriptor;
    descriptor.LiniaInicial = tenths(top);
    // Counts whole rows, by the rounded measures that are stored. In portrait, from 48.5 with rows
    // of 5.6, (275 - 1 - 48.5) / 5.6 = 40.3 gives 40.
    descriptor.TotalLinies = int((bottom() - 1 - descriptor.LiniaInicial) / tenths(rowHeight));
    descriptor.Temany = fontSize;
    descriptor.Multilinia = isColoured();
    descriptor.CFons2 = palette().stripe;
    return descriptor;
}

Element& Sheet::add(Layer layer, const QString& code, QPointF corner, const Phrase& Titol) {
    // The reference points into a growing vector, so it holds only until the next piece goes into
    // the same list.
    BuiltInFormat::Piece& piece = (layer == Layer::Page ? m_format.page : m_format.body).emplace_back();
    piece.Tipus = labelOf(layer, code);
    piece.Titol = Titol.isEmpty() ? piece.Tipus : Titol;
    piece.element.NomCamp = code;
    piece.element.ColumnaInicial = tenths(corner.x());
    piece.element.LiniaInicial = tenths(corner.y());
    piece.element.EsAgrupat = layer == Layer::SubRow;
    return piece.element;
}

Phrase Sheet::labelOf(Layer layer, const QString& code) const {
    const auto hasCode = std::views::filter([&](const FieldEntry& entry) { return entry.code == code; });
    // A code that is offered twice is offered for the sub-row last.
    if (auto offered = (layer == Layer::Page ? m_pageFields : m_bodyFields) | hasCode)
        return layer == Layer::SubRow ? offered.back().label : offered.front().label;
    // A code that is not offered can still get its label from the full catalogue; one unknown
    // there too gets an empty phrase.
    const FieldEntries all = ValorsVariables(contextOf(layer));
    auto known = all | hasCode;
    return known ? known.front().label : Phrase();
}

FieldContext Sheet::contextOf(Layer layer) const {
    return {m_format.kind, layer == Layer::Page ? Section::Page : Section::Body,
            m_format.audience == Audience::Consultation};
}

} // namespace brivol::formats::built_in

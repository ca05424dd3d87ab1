#pragma once

#include "formats/built_in/column.h"
#include "formats/built_in_formats.h"
#include "formats/field_catalogue.h"

#include <QRectF>

namespace brivol::formats::built_in {

enum class Look { Plain, Coloured };

/// Which format a sheet becomes.
struct Identity {
    DocumentKind kind;
    int Id;
    Phrase name; ///< Without the prefix of its look.
    Look look = Look::Plain;
    Audience audience = Audience::Competition;
};

struct Palette {
    Colour accent; ///< Titles, headings and the strong rules.
    Colour band;   ///< Behind the headings.
    Colour stripe; ///< Behind every other row.
    Colour hairline;
    Colour quiet; ///< Texts that matter least.
};

/// Where in a format an element goes.
enum class Layer { Page, Row, SubRow };

struct Font {
    double size; ///< Points. In the body that of the descriptor holds.
    Colour colour = black;
};

/// The height of a line of text in a font of `size` points, and a little more.
double lineHeight(double size);

/// An A4 page being laid out. Everything stays within 197 x 284 mm, which every printer reaches.
class Sheet {
public:
    /// Centres the page as it is on a printer that leaves 4 mm around it, as the PDF does.
    static constexpr double margin = 8;
    /// Left free on each side of a cell's text.
    static constexpr double padding = 0.6;

    Sheet(const Identity& identity, Orientation orientation);

    DocumentKind kind() const { return m_format.kind; }
    bool isColoured() const { return m_look == Look::Coloured; }
    const Palette& palette() const;

    /// Between the margins.
    double width() const;
    double right() const { return margin + width(); }
    /// Where the foot begins.
    double bottom() const;

    /// Each returns the element, which may be adjusted until the next one is added.
    Element& text(Layer layer, const Cell& cell, double top, const Font& font);
    Element& picture(Layer layer, const QString& codeOrFile, const QRectF& frame);
    Element& rule(Layer layer, QPointF start, double length, Colour colour);
    void verticalRule(Layer layer, QPointF start, double length);
    void fill(const QRectF& frame, Colour colour);

    /// The texts of a line of the page that begins at the left margin.
    void pageLine(const Line& line, double top, double width, const Font& font);

    /// Places the body, with rows that are `rowHeight` high and, in a coloured look, striped.
    BodyDescriptor& body(double top, double rowHeight, double fontSize);

    const BuiltInFormat& format() const { return m_format; }

private:
    Element& add(Layer layer, const QString& code, QPointF corner, const Phrase& Titol = {});
    Phrase labelOf(Layer layer, const QString& code) const;
    FieldContext contextOf(Layer layer) const;

    BuiltInFormat m_format;
    Look m_look;
    FieldEntries m_pageFields;
    FieldEntries m_bodyFields;
};

} // namespace brivol::formats::built_in

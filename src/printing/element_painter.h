#pragma once

#include "formats/pictures.h"
#include "printing/printer.h"

namespace brivol::printing {

/// How a value stands out, whatever its element says.
enum class Emphasis { Plain, Bold, BoldUnderlined };

/// What a document gives for a field code: a text, or the picture of a picture code. Empty draws nothing.
struct FieldValue {
    FieldValue() = default;
    FieldValue(QString value) : text(std::move(value)) {}
    FieldValue(QImage value) : picture(std::move(value)) {}

    QString text;
    QImage picture;
    std::optional<Emphasis> emphasis;
    QString mark;         ///< Printed like the text, but further to the left,
    double markShift = 0; ///< by this many millimetres, and at least a blank away from the text.
};

/// The values of one row, or of a page's header, by field code.
using FieldValues = std::function<FieldValue(const QString& code)>;

/// The font and colour of a text. Bold, italic and underline are the element's.
struct TextStyle {
    QString TipusLletre;
    double Temany = 0;
    formats::Colour colour;
};

/// The font in which `element` prints. A missing name or size is that of a new format.
Font fontOf(const formats::Element& element, const TextStyle& style);

/// Draws the elements of a format, those of the page and those of the body alike.
class ElementPainter {
public:
    ElementPainter(Printer& printer, formats::Pictures& pictures)
        : m_printer(printer), m_pictures(pictures) {}

    /// Draws `element`, whose position counts from `origin`. Fields, and pictures that are not files, take
    /// their value from `values`.
    void draw(const formats::Element& element, QPointF origin, const TextStyle& style,
              const FieldValues& values);

    /// The large grey "2", "3" or "5" beside a group's apparatus, at the right of `cell`.
    void DIBUIXATEXT235CONJUNTS(int count, const QRectF& cell);

private:
    void drawValue(const formats::Element& element, QPointF at, const TextStyle& style,
                   const FieldValue& value);
    double markShiftOf(const formats::Element& element, const FieldValue& value, const Font& font);
    void DIBUIXATEXTICAMPS(const formats::Element& element, QPointF at, QString text, const Font& font,
                           formats::Colour colour);
    void DIBUIXALINIA(const formats::Element& line, QPointF at);
    void DIBUIXARECUARDRE(const formats::Element& box, QPointF at);
    void DIBUIXAPICTURECOMPE(const QRectF& area, const QImage& logo);

    /// How many characters at the start of `text` are narrower than `width`.
    qsizetype fittingLength(const QString& text, const Font& font, double width);

    Printer& m_printer;
    formats::Pictures& m_pictures;
};

} // namespace brivol::printing

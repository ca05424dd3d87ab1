/*
 * Draws single format elements on the printer, at positions that count from the caller's origin.
 * draw() chooses by the kind of element and asks `values` only for fields and for pictures that
 * are not files. Texts go through drawValue(), which settles the font and places the mark, and
 * then DIBUIXATEXTICAMPS(), which aligns, cuts or wraps them with widths measured by the printer.
 * Lines and boxes are made of filled rectangles, so their order decides what covers what.
 */
#include "printing/element_painter.h"

namespace brivol::printing {
namespace {

using formats::Element;
using formats::ElementKind;

/// What a thickness of 0 prints as.
constexpr double hairline = 0.1;

double strokeOf(const Element& element) {
    return std::max(element.GrosLinia / 2.0, hairline);
}

double shadowOf(const Element& box) {
    // Other thicknesses get no shadow, which also keeps the index below within its six entries.
    if (box.GrosLinia < 0 || box.GrosLinia > 5)
        return 0;
    return std::array{1, 1, 2, 2, 2, 3}[box.GrosLinia];
}

double indentOf(formats::Alignment alignment, double spare) {
    switch (alignment) {
    case formats::Alignment::Right: return spare;
    case formats::Alignment::Centre: return spare / 2;
    default: return 0;
    }
}

/// Takes the next line from a wrapped `text` of which `fitting` characters fit. The blank at which it is
/// broken is dropped.
QString takeLine(QString& text, qsizetype fitting) {
    // The search starts at the character just past those that fit, so a word ending at the edge
    // stays whole: "abc def" with 3 fitting gives "abc" and leaves "def". Without a blank the word
    // is cut. A blank at 0 gives an empty line but still shortens the text.
    const qsizetype blank = fitting < text.size() ? text.lastIndexOf(u' ', fitting) : -1;
    QString line = text.left(blank >= 0 ? blank : fitting);
    text.remove(0, blank >= 0 ? blank + 1 : fitting);
    return line;
}

} // namespace

Font fontOf(const Element& element, const TextStyle& style) {
    static const formats::BodyDescriptor usual;
    constexpr double largest = 1000;
    // A size of 0 or less takes the usual one, 0.5 becomes 1 and 5000 becomes 1000.
    return {style.TipusLletre.isEmpty() ? usual.TipusLletre : style.TipusLletre,
            style.Temany > 0 ? std::clamp(style.Temany, 1.0, largest) : usual.Temany, element.Negreta,
            element.Cursiva, element.Subrellat};
}

void ElementPainter::draw(const Element& element, QPointF origin, const TextStyle& style,
                          const FieldValues& values) {
    const QPointF at = origin + QPointF(element.ColumnaInicial, element.LiniaInicial);
    // ColumnaFinal and LiniaFinal serve as width and height, not as an end position.
    const QRectF area(at, QSizeF(element.ColumnaFinal, element.LiniaFinal));
    switch (element.kind()) {
    case ElementKind::None: break;
    case ElementKind::FixedText: drawValue(element, at, style, element.Titol); break;
    case ElementKind::Field: drawValue(element, at, style, values(element.NomCamp)); break;
    case ElementKind::Line: DIBUIXALINIA(element, at); break;
    case ElementKind::Box: DIBUIXARECUARDRE(element, at); break;
    case ElementKind::PictureFile: m_printer.drawPicture(area, m_pictures.file(element.Imatge)); break;
    case ElementKind::Logo: DIBUIXAPICTURECOMPE(area, values(element.NomCamp).picture); break;
    default: m_printer.drawPicture(area, values(element.NomCamp).picture);
    }
}

void ElementPainter::DIBUIXATEXT235CONJUNTS(int count, const QRectF& cell) {
    const Font font{"Arial", 28};
    const QString text = QString::number(count);
    m_printer.drawText({cell.right() - m_printer.textWidth(text, font) - 1,
                        cell.center().y() - m_printer.textHeight(font) / 2},
                       text, font, formats::Colour::fromRgb(0xC0C0C0));
}

void ElementPainter::drawValue(const Element& element, QPointF at, const TextStyle& style,
                               const FieldValue& value) {
    Font font = fontOf(element, style);
    // Plain is a set emphasis too, and removes the element's bold. Without an emphasis the
    // element's own settings stay.
    if (value.emphasis) {
        font.bold = value.emphasis != Emphasis::Plain;
        font.italic = false;
        font.underline = value.emphasis == Emphasis::BoldUnderlined;
    }
    DIBUIXATEXTICAMPS(element, at, value.text, font, style.colour);
    DIBUIXATEXTICAMPS(element, at - QPointF(markShiftOf(element, value, font), 0), value.mark, font,
                      style.colour);
}

/// The mark stays where the format puts it, unless that is closer to the text than a blank, as a centred or
/// right-aligned place of three digits would be: it then moves left until it is a blank away.
double ElementPainter::markShiftOf(const Element& element, const FieldValue& value, const Font& font) {
    if (value.mark.isEmpty() || value.text.isEmpty())
        return value.markShift;
    const double width = element.width();
    const QString line = value.text.left(fittingLength(value.text, font, width));
    const double textLeft = indentOf(element.Aliniacio, width - m_printer.textWidth(line, font));
    const double markWidth = m_printer.textWidth(value.mark, font);
    // Centred in a width of 10, a text 6 wide starts at 2, and a mark 2 wide with a shift of 3.5
    // ends at 2.5. With a blank of 1 the shift grows by 1.5 to 5, so the mark ends at 1, one blank
    // before the text.
    const double markRight = indentOf(element.Aliniacio, width - markWidth) + markWidth - value.markShift;
    return value.markShift + std::max(0.0, markRight + m_printer.textWidth(" ", font) - textLeft);
}

void ElementPainter::DIBUIXATEXTICAMPS(const Element& element, QPointF at, QString text, const Font& font,
                                       formats::Colour colour) {
    const double width = element.width();
    // Mostly the whole text fits, and is measured once.
    if (const double whole = text.isEmpty() ? 0 : m_printer.textWidth(text, font);
        whole > 0 && whole < width) {
        m_printer.drawText(at + QPointF(indentOf(element.Aliniacio, width - whole), 0), text, font, colour);
        return;
    }
    while (!text.isEmpty()) {
        const qsizetype fitting = fittingLength(text, font, width);
        // Not even one character fits. Going on would never shorten a wrapped text, and the loop
        // would not end.
        if (fitting == 0)
            return;
        // A text that does not wrap is emptied here, so the loop ends after one line and the rest
        // is dropped.
        const QString line =
            element.Multilinia ? takeLine(text, fitting) : std::exchange(text, {}).left(fitting);
        const double indent = indentOf(element.Aliniacio, width - m_printer.textWidth(line, font));
        m_printer.drawText(at + QPointF(indent, 0), line, font, colour);
        at.ry() += m_printer.textHeight(font);
    }
}

void ElementPainter::DIBUIXALINIA(const Element& line, QPointF at) {
    // For a line, Sombrejat means vertical.
    const QSizeF size =
        line.Sombrejat ? QSizeF(strokeOf(line), line.LiniaFinal) : QSizeF(line.ColumnaFinal, strokeOf(line));
    m_printer.fill({at, size}, line.CFont1);
}

void ElementPainter::DIBUIXARECUARDRE(const Element& box, QPointF at) {
    const double width = box.ColumnaFinal;
    const double height = box.LiniaFinal;
    const double stroke = strokeOf(box);
    const auto fill = [&](const QRectF& part, formats::Colour colour) {
        m_printer.fill(part.translated(at), colour);
    };
    // The shadow comes first, so that the box covers it. A box of 40 by 20 with GrosLinia 2 has a
    // stroke of 1 and a shadow of 2: the strips start at (3, 21) and (41, 3), and both end at (43,
    // 23).
    if (box.Sombrejat) {
        const double shadow = shadowOf(box);
        fill({shadow + stroke, height + stroke, width, shadow}, box.CFont2);
        fill({width + stroke, shadow + stroke, shadow, height}, box.CFont2);
    }
    fill({0, 0, width, height}, box.CFons1);
    for (const double top : {0.0, height})
        fill({0, top, width, stroke}, box.CFont1);
    // The extra stroke in height fills the lower right corner, which the horizontal edges leave
    // open because they end at `width`.
    for (const double left : {0.0, width})
        fill({left, 0, stroke, height + stroke}, box.CFont1);
}

// A format serves every competition and cannot know the shape of its logo, so the logo keeps its own.
void ElementPainter::DIBUIXAPICTURECOMPE(const QRectF& area, const QImage& logo) {
    if (logo.isNull())
        return;
    // A logo of 200 by 100 in an area of 40 by 40 becomes 40 by 20, and is then centred.
    QRectF fitted({}, QSizeF(logo.size()).scaled(area.size(), Qt::KeepAspectRatio));
    fitted.moveCenter(area.center());
    m_printer.drawPicture(fitted, logo);
}

qsizetype ElementPainter::fittingLength(const QString& text, const Font& font, double width) {
    if (m_printer.textWidth(text, font) < width)
        return text.size();
    qsizetype fits = 0;
    qsizetype tooLong = text.size();
    // Halves the range between a length that fits and one that does not, assuming that a longer
    // start is never narrower. Of 8 characters with 5 fitting it tries 4, 6 and 5.
    while (tooLong - fits > 1) {
        const qsizetype length = (fits + tooLong) / 2;
        (m_printer.textWidth(text.left(length), font) < width ? fits : tooLong) = length;
    }
    // A surrogate pair is not split: its first half is left out too, which can bring the result
    // down to 0. `fits` is below the text's size whenever it indexes the text.
    return fits > 0 && text[fits].isLowSurrogate() ? fits - 1 : fits;
}

} // namespace brivol::printing

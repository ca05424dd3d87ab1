/*
 * Holds the built-in print formats to the rules of their layout without printing them. Text is
 * measured in millimetres, elements become rectangles on the page or in a body row, and these are
 * compared with the widths granted, with one another, with the printable page and with the band
 * that the rows fill. Fixed texts are measured in each language, since their length changes with
 * it; the tests of position build the English formats. Two further tests look at the list itself:
 * its numbering and defaults, and whether the designer recognises each element's label.
 */
#include "formats/built_in_formats.h"

#include "formats/field_catalogue.h"
#include "formats/format_editing.h"
#include "support/printers.h"

#include <QFontMetricsF>

#include <gmock/gmock.h>

namespace brivol::formats {
namespace {

// An inch is 25.4 mm or 72 points, so a point is about 0.353 mm.
constexpr double millimetresPerPoint = 25.4 / 72;

/// Measured large and scaled down, so that the screen's pixels play no part.
QSizeF printedSize(const QString& text, double points, const Element& style) {
    QFont font("Liberation Sans");
    // At 1000 pixels the metrics are thousandths of the font size. An advance of 5000 at 12 points
    // is 5 x 12 x 0.353, about 21.2 mm.
    font.setPixelSize(1000);
    font.setBold(style.Negreta);
    font.setItalic(style.Cursiva);
    const QFontMetricsF metrics(font);
    return QSizeF(metrics.horizontalAdvance(text), metrics.height()) * points * millimetresPerPoint / 1000;
}

// Page elements carry their own font size, while those of the body share the one in the
// descriptor, which must therefore be present.
double fontSizeOf(const Format& format, Section section, const Element& element) {
    return section == Section::Page ? element.Temany : format.descriptor->Temany;
}

/// All the room that an element may take, on the page or in its row.
QRectF frameOf(const Format& format, Section section, const Element& element) {
    const ElementKind kind = element.kind();
    // LiniaFinal is taken as a height here, not as the position of the lower edge.
    QRectF frame(element.ColumnaInicial, element.LiniaInicial, element.width(), element.LiniaFinal);
    // For a text that height is replaced by one line of its font. The word measured does not
    // matter, as the height comes from the font's metrics alone.
    if (isText(kind))
        frame.setHeight(printedSize("Hola", fontSizeOf(format, section, element), element).height());
    // On the page these pictures are placed by the middle of their upper edge, so the frame moves
    // left by half its width: a picture 20 mm wide at column 50 covers 40 to 60.
    if (section == Section::Page &&
        (kind == ElementKind::SlotPicture || kind == ElementKind::ApparatusPicture))
        frame.translate(-frame.width() / 2, 0);
    return frame;
}

/// What an A4 printer with margins of a quarter of an inch reaches.
QSizeF printableSize(const Format& format) {
    // A4 is 210 x 297 mm; taking 6.35 mm from every side leaves 197.3 x 284.3, rounded down here.
    return format.header.orientation() == Orientation::Portrait ? QSizeF(197, 284) : QSizeF(284, 197);
}

// The Format passed to `check` lives for that one call, so a reference to it must not be kept. The
// trace adds the format's name to failures reported inside the callback.
void forEachFormat(const std::function<void(const BuiltInFormat&, const Format&, Language)>& check) {
    for (const BuiltInFormat& builtIn : builtInFormats()) {
        for (const Language language : allLanguages) {
            const Format format = builtIn.in(language);
            SCOPED_TRACE(format.header.Nom.toStdString());
            check(builtIn, format, language);
        }
    }
}

/// The longest value that a field must show whole; empty when none is promised.
QString demandingValue(const QString& code) {
    // The patterns are anchored at both ends, so near codes stay apart: "$2/TOTALD" is a score and
    // gets 18.888, while "$2/TOTALD1" is a mark and gets 18.8. A code that nothing here knows
    // gives an empty text, which has no width.
    static const QRegularExpression name("^(Cognoms|Nom|Gimnasta|Jutges|Entrenador|\\$\\d[DAE]-\\dNom)$");
    static const QRegularExpression total("^(Total|Clasmillor|EquipTot)$");
    static const QRegularExpression score(
        "^(Corda|Salt|@.*|NOTES APARELLS|\\[\\dApa(Agr|[DAET])?|\\[Nota.|\\$\\d/TOTAL[DAE]?)$");
    static const QRegularExpression mark("^\\$\\d/([DAE]\\d|TOTALD\\d|Panal.|PANAL)$");
    if (name.match(code).hasMatch())
        return "Fernández Rodríguez, María del Carmen";
    if (total.match(code).hasMatch())
        return "188.888";
    if (score.match(code).hasMatch())
        return "18.888";
    if (mark.match(code).hasMatch())
        return "18.8";
    if (code.startsWith("$Diferencial"))
        return "-88.888";
    if (code == "ConsultaLloc")
        return "Pavelló Municipal, Girona";
    if (code == "ConsultaDate")
        return "14-15/03/2026";
    return code == "DATA ACTUAL" || code.toLower() == "dataneix" ? "28/08/2028" : "";
}

TEST(BuiltInFormats, EveryKindHasItsFormatsAndOneDefaultForEachAudience) {
    using enum DocumentKind;
    std::map<DocumentKind, int> counts;
    std::map<DocumentKind, std::vector<std::pair<int, Audience>>> defaults;
    for (const BuiltInFormat& format : builtInFormats()) {
        // Numbers must run 1, 2, 3 and so on within each kind, in the order of the list; the
        // counter is raised before it is compared.
        EXPECT_EQ(format.Id, ++counts[format.kind]);
        if (format.isDefault)
            defaults[format.kind].emplace_back(format.Id, format.audience);
    }
    EXPECT_EQ(builtInFormats().size(), 66);
    EXPECT_EQ(counts.size(), 21);
    EXPECT_EQ(counts[Individual], 9);
    for (const auto& [kind, count] : counts) {
        // Whole lists are compared, so a second default for an audience fails just as a missing
        // one does. Format 1 serves competitions in every kind, 2 serves consultations in
        // classifications, and 6 serves groups for individuals.
        std::vector expected{std::pair(1, Audience::Competition)};
        if (tablesOf(kind).family == DocumentFamily::Classification)
            expected.emplace_back(2, Audience::Consultation);
        if (kind == Individual)
            expected.emplace_back(6, Audience::Groups);
        EXPECT_EQ(defaults[kind], expected) << int(kind);
    }
}

TEST(BuiltInFormats, TheDesignerKnowsEveryElementByItsLabel) {
    for (const BuiltInFormat& format : builtInFormats()) {
        for (const Section section : {Section::Page, Section::Body}) {
            // The labels on offer depend on the kind, the section and whether the format is for
            // consultation, so the lookup is made with the same three.
            const FieldEntries entries =
                ValorsVariables({format.kind, section, format.audience == Audience::Consultation});
            for (const BuiltInFormat::Piece& piece : section == Section::Page ? format.page : format.body) {
                const auto entry = std::ranges::find(entries, piece.Tipus, &FieldEntry::label);
                // An unknown label gives an empty code, and so fails against any element that has
                // one.
                EXPECT_EQ(entry == entries.end() ? "" : entry->code, piece.element.NomCamp);
            }
        }
    }
}

TEST(BuiltInFormats, HeadingsLongNamesAndHighScoresFitTheirWidths) {
    // Qt quietly substitutes another font when one is missing, and all widths below would then be
    // those of the substitute.
    ASSERT_EQ(QFontInfo(QFont("Liberation Sans")).family(), "Liberation Sans");
    forEachFormat([](const BuiltInFormat&, const Format& format, Language) {
        for (const Section section : {Section::Page, Section::Body}) {
            for (const Element& element : format.elements(section)) {
                if (!isText(element.kind()))
                    continue;
                const QString text = element.kind() == ElementKind::FixedText
                                         ? element.Titol
                                         : demandingValue(element.NomCamp);
                // A tenth of a millimetre must remain free beside the text.
                EXPECT_LT(printedSize(text, fontSizeOf(format, section, element), element).width() + 0.1,
                          element.width())
                    << element.NomCamp.toStdString() << ": " << text.toStdString();
            }
        }
    });
}

TEST(BuiltInFormats, NoTextOrPictureCoversAnother) {
    for (const BuiltInFormat& builtIn : builtInFormats()) {
        const Format format = builtIn.in(Language::English);
        for (const Section section : {Section::Page, Section::Body}) {
            std::vector<std::pair<Element, QRectF>> placed;
            for (const Element& element : format.elements(section)) {
                if (!isText(element.kind()) && !isPicture(element.kind()))
                    continue;
                const QRectF frame = frameOf(format, section, element);
                // Pictures side by side keep apart, or they read as one.
                const QRectF room = isPicture(element.kind()) ? frame.adjusted(-0.5, 0, 0.5, 0) : frame;
                // Grouped elements are compared with grouped ones, and the others among
                // themselves. The extra half millimetre counts only between two pictures; a text
                // may touch its neighbour, since rectangles that merely share an edge do not
                // intersect.
                for (const auto& [other, taken] : placed)
                    EXPECT_FALSE(other.EsAgrupat == element.EsAgrupat &&
                                 (isPicture(other.kind()) ? room : frame).intersects(taken))
                        << (format.header.Nom + ": " + element.Titol + " / " + other.Titol).toStdString();
                placed.emplace_back(element, frame);
            }
        }
    }
}

TEST(BuiltInFormats, EverythingLiesOnThePageAndTheRowsBetweenHeadAndFoot) {
    for (const BuiltInFormat& builtIn : builtInFormats()) {
        const Format format = builtIn.in(Language::English);
        SCOPED_TRACE(format.header.Nom.toStdString());
        const BodyDescriptor& body = format.descriptor.value();
        const QSizeF page = printableSize(format);

        // The lowest rule of a row gives its height, provided that no text reaches it.
        double rowHeight = 0;
        // Vertical positions in the body are counted from the top of the row, so the greatest one
        // among its lines is the row's height.
        for (const Element& element : format.body) {
            if (element.kind() == ElementKind::Line)
                rowHeight = std::max(rowHeight, element.LiniaInicial);
        }
        for (const Element& element : format.body) {
            const QRectF frame = frameOf(format, Section::Body, element);
            EXPECT_LT(frame.right(), page.width());
            EXPECT_TRUE(frame.bottom() < rowHeight + 0.01 ||
                        (element.EsAgrupat && builtIn.kind == DocumentKind::Equips));
        }

        // Rows starting at 60 mm, 25 of them and 8 mm high, would end at 260 mm.
        const double bodyEnd = body.LiniaInicial + body.TotalLinies * rowHeight;
        const bool isOneGrid = body.TotalLinies == 1;
        EXPECT_TRUE(body.TotalLinies > 8 || (isOneGrid && builtIn.kind == DocumentKind::LlistatJut));
        for (const Element& element : format.page) {
            const QRectF frame = frameOf(format, Section::Page, element);
            EXPECT_TRUE(frame.left() > 0 && frame.right() < page.width() &&
                        frame.bottom() < page.height() - 1);
            // What stands on the page must end above the rows or begin below them. Elements
            // without width and height are excused, and so is a body of one single grid, whose
            // headings may lie inside it.
            EXPECT_TRUE(isOneGrid || frame.isNull() || frame.bottom() < body.LiniaInicial ||
                        frame.top() > bodyEnd)
                << element.Titol.toStdString();
        }
    }
}

TEST(BuiltInFormats, CentringACopyLeavesEqualSideMarginsAndTheHeadAtTheTop) {
    for (const BuiltInFormat& builtIn : builtInFormats()) {
        const Format format = builtIn.in(Language::English);
        QRectF covered;
        // Uniting with a null rectangle changes nothing, so the empty start does not stretch the
        // area to the page's corner.
        for (const Element& element : format.page)
            covered |= frameOf(format, Section::Page, element);
        const QSizeF page = printableSize(format);
        const QPointF shift = centringShift(format, page);
        SCOPED_TRACE(format.header.Nom.toStdString());
        // If the elements cover 10 to 180 across a page of 197 mm, their centre is 95 and the
        // shift has to be 3.5 to reach 98.5.
        EXPECT_NEAR(covered.center().x() + shift.x(), page.width() / 2, 0.3);
        EXPECT_NEAR(shift.y(), 0, 2);
    }
}

} // namespace
} // namespace brivol::formats

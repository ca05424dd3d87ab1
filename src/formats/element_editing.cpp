/*
 * Holds the element editor's rules on colours, labels, measures and logos. A proposed element
 * takes up the colours that `remember` kept last. `firstMeasure` and `setMeasures` read and write
 * the same two fields, whose meaning depends on the element's kind and, for a line, on
 * `Sombrejat`.
 */
#include "formats/element_editing.h"

#include "common/text.h"
#include "data/schema.h"

namespace brivol::formats {

void DefaultColours::remember(const Element& element, Section section) {
    const ElementKind kind = element.kind();
    // A text's colour counts on the page only, a line's or a box's in both sections; other kinds
    // change nothing.
    if (isText(kind) ? section == Section::Page : kind == ElementKind::Line || kind == ElementKind::Box)
        ColorFontPerDefecte = element.CFont1;
    if (kind == ElementKind::Box)
        ColorFonsPerDefecte = element.CFons1;
}

Element proposedElement(const DefaultColours& colours) {
    Element element;
    element.TipusLletre = BodyDescriptor().TipusLletre;
    element.Temany = 8;
    // A remembered black comes back as the window text colour, which `Colour::rgb` also reads as
    // black.
    element.CFont1 = element.CFont2 =
        colours.ColorFontPerDefecte == black ? windowText : colours.ColorFontPerDefecte;
    element.CFons1 = colours.ColorFonsPerDefecte == black ? white : colours.ColorFonsPerDefecte;
    return element;
}

// The stored label must be in `language`, or the comparison fails and the label is returned
// unchanged.
QString editedLabel(const Element& element, Language language) {
    // Under that label the contest would turn into the competition's title.
    if (element.NomCamp == u"Concurs" && element.Tipus == text(language, Text::Competition))
        return text(language, Text::CompetitionContest);
    return element.Tipus;
}

bool hasOneMeasure(ElementKind kind) {
    return isText(kind) || kind == ElementKind::Line;
}

double firstMeasure(const Element& element) {
    const bool horizontalLine = element.kind() == ElementKind::Line && !element.Sombrejat;
    return horizontalLine ? element.ColumnaFinal : element.LiniaFinal;
}

void setMeasures(Element& element, double first, double width) {
    if (element.kind() == ElementKind::Line) {
        element.LiniaFinal = element.Sombrejat ? first : 0;
        element.ColumnaFinal = element.Sombrejat ? 0 : first;
        return;
    }
    element.LiniaFinal = first;
    // A text keeps its `ColumnaFinal`, which the page frame sets on the owner's name for centring.
    if (!hasOneMeasure(element.kind()))
        element.ColumnaFinal = width;
}

bool isGroupedByChoice(ElementKind kind) {
    using enum ElementKind;
    return kind == FixedText || kind == Line || kind == PictureFile || kind == SlotPicture;
}

QByteArray documentLogo(Workstation& station, DocumentKind kind) {
    if (tablesOf(kind).family == DocumentFamily::GeneralListing)
        return station.general().queryValue("SELECT Fotos FROM " + quoted(ownClubTable)).toBytes();
    return station.competition().onlyRow("Dades").valueOrNull("1LogoNom").toBytes();
}

} // namespace brivol::formats

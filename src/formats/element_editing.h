#pragma once

// The rules of the element editor.

#include "data/workstation.h"
#include "formats/format.h"

namespace brivol::formats {

/// The colours last given to an element, which are proposed for the next. Black stands for none.
struct DefaultColours {
    Colour ColorFontPerDefecte = black;
    Colour ColorFonsPerDefecte = black;

    void remember(const Element& element, Section section);
};

/// What the editor shows for a new element, whichever kind it becomes.
Element proposedElement(const DefaultColours& colours);

/// The label under which a stored element is edited.
QString editedLabel(const Element& element, Language language);

/// Texts and lines have one measure besides their position; every other kind has a height and a width.
bool hasOneMeasure(ElementKind kind);
/// That one measure, or else the height.
double firstMeasure(const Element& element);
/// Sets them as the kind of `element`, and the direction of a line, need.
void setMeasures(Element& element, double first, double width);

/// Whether the user decides if such an element is `EsAgrupat`. For the others their label does.
bool isGroupedByChoice(ElementKind kind);

/// The picture that a Logo element of `kind` prints, as it is stored; empty for none. Throws DatabaseError.
QByteArray documentLogo(Workstation& station, DocumentKind kind);

} // namespace brivol::formats

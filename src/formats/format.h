#pragma once

// A print format as plain values. The members have the names of the store's columns; measures are
// millimetres.

#include "common/language.h"
#include "data/document_kind.h"
#include "data/row.h"
#include "formats/colour.h"

#include <optional>
#include <vector>

namespace brivol::formats {

/// Which data a classification format serves: `EsConsulta`. Listings are always `Competition`.
enum class Audience { Competition = 0, Consultation = 1, Groups = 2 };

/// The formats that `kind` is printed with. Only the individual classification has its own for groups.
Audience audienceOf(DocumentKind kind, bool consultation, bool groups);

enum class Orientation { Portrait, Landscape };

/// The caption stored in `PosicioPaper`.
QString captionOf(Orientation orientation, Language language);

/// The two tables of a kind: what is drawn on every page, and what is drawn for every record.
enum class Section { Page, Body };

const QString& tableOf(DocumentKind kind, Section section);

/// Whether a table's elements can be `EsAgrupat`: the bodies of the teams and of the judges' scores.
bool hasGroupedElements(DocumentKind kind, Section section);

enum class Alignment { Left = 0, Right = 1, Centre = 2 };

/// How an element is drawn, told by its code.
enum class ElementKind {
    None,             ///< No code: draws nothing.
    FixedText,        ///< "TEXT": prints its `Titol`.
    Field,            ///< Any code not named here: prints a value of the document.
    Line,             ///< "LINIA"
    Box,              ///< "REQUADRE"
    PictureFile,      ///< "IMATGE"
    Logo,             ///< "IMATGE COMPE"
    Photograph,       ///< "$FOTOGRAFIA"
    Flag,             ///< "$Flags"
    TerritorialFlag,  ///< "$FlagsTer"
    ApparatusPicture, ///< "IMATGES APARELLS": the apparatus being printed.
    SlotPicture,      ///< "[1ApaCat" to "[4ApaCat": one of the four apparatus of the category.
};

ElementKind kindOfCode(const QString& NomCamp);

/// The code of a kind that has just one; empty for `None`, `Field` and `SlotPicture`.
QString codeOf(ElementKind kind);

/// Fixed texts and fields.
bool isText(ElementKind kind);
/// Every kind that is drawn as a picture scaled into a rectangle.
bool isPicture(ElementKind kind);

/// One thing drawn on the page or in a body row.
struct Element {
    RowKey IdAuto = 0; ///< 0 until it is stored.
    QString NomCamp;   ///< Its code, the same in every language.
    QString Tipus;     ///< The designer's label for that code.
    QString Titol;     ///< A fixed text's wording, a picture file's name, else the label again.

    double LiniaInicial = 0;   ///< Top, from the top of the page or of the body row.
    double ColumnaInicial = 0; ///< Left edge.
    double LiniaFinal = 0;     ///< Height of a picture, box or vertical line; but the *width* of a text.
    double ColumnaFinal = 0;   ///< Width of a picture, box or horizontal line; unused by a text.

    QString TipusLletre; ///< Font of a page text. Body texts have that of the BodyDescriptor.
    double Temany = 0;   ///< Its size in points.
    bool Negreta = false;
    bool Cursiva = false;
    bool Subrellat = false;
    bool Multilinia = false; ///< The text wraps inside its width.
    Alignment Aliniacio = Alignment::Left;

    int GrosLinia = 0;      ///< 0 to 5: a line or border is half as many millimetres thick.
    bool Sombrejat = false; ///< A box has a shadow; a line is vertical.
    QString Imatge;         ///< The picture file: a full path, or one relative to the program folder.
    bool EsAgrupat = false; ///< Belongs to the sub-row that a team's or judges' body repeats.

    Colour CFont1 = black; ///< Page text, line or border.
    Colour CFons1 = white; ///< A box's fill.
    Colour CFont2 = black; ///< A box's shadow.

    ElementKind kind() const { return kindOfCode(NomCamp); }
    /// How far it reaches to the right of `ColumnaInicial`, whatever its kind.
    double width() const { return isText(kind()) ? LiniaFinal : ColumnaFinal; }

    bool operator==(const Element&) const = default;
};

/// Where the body lies and how its rows look. The defaults are those of a new format.
struct BodyDescriptor {
    RowKey IdAuto = 0;
    double LiniaInicial = 0;   ///< Where the first row of a page begins.
    double ColumnaInicial = 0; ///< Added to the left edge of every body element but the boxes.
    int TotalLinies = 100;     ///< At most this many rows on a page.
    QString TipusLletre = "Arial";
    double Temany = 10;
    bool Multilinia = false; ///< Rows alternate between the two sets of colours.
    Colour CFont1 = black;   ///< Text of rows 1, 3, 5...; of every row when they do not alternate.
    Colour CFons1 = white;
    Colour CFont2 = black; ///< Text of rows 2, 4, 6...
    Colour CFons2 = white;

    bool operator==(const BodyDescriptor&) const = default;
};

/// The `Tipus` that marks the descriptor among the rows of a page table.
inline constexpr auto descriptorMark = "999999";

/// What every page row of a format repeats, and the lists of formats show.
struct FormatHeader {
    int Id = 0;
    QString Nom;
    QString PosicioPaper;
    bool Predeterminat = false;
    Audience EsConsulta = Audience::Competition;

    bool isBuiltIn() const { return Id < firstUserFormat; }
    Orientation orientation() const;

    bool operator==(const FormatHeader&) const = default;
};

struct Format {
    FormatHeader header;
    /// A format that has lost it prints nothing.
    std::optional<BodyDescriptor> descriptor;
    std::vector<Element> page;
    std::vector<Element> body;

    const std::vector<Element>& elements(Section section) const {
        return section == Section::Page ? page : body;
    }
};

} // namespace brivol::formats

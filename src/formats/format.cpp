/*
 * Turns the store's codes and captions into enums and back, and sorts element kinds into texts and
 * pictures. One table pairs codes with kinds and is searched in both directions; codes outside it
 * are told apart by their shape. Nothing here keeps state or reads the store.
 */
#include "formats/format.h"

#include "common/text.h"

namespace brivol::formats {
namespace {

struct KindCode {
    ElementKind kind;
    QLatin1StringView code;
};

constexpr std::array kindCodes{
    KindCode{ElementKind::FixedText, QLatin1StringView("TEXT")},
    KindCode{ElementKind::Line, QLatin1StringView("LINIA")},
    KindCode{ElementKind::Box, QLatin1StringView("REQUADRE")},
    KindCode{ElementKind::PictureFile, QLatin1StringView("IMATGE")},
    KindCode{ElementKind::Logo, QLatin1StringView("IMATGE COMPE")},
    KindCode{ElementKind::Photograph, QLatin1StringView("$FOTOGRAFIA")},
    KindCode{ElementKind::Flag, QLatin1StringView("$Flags")},
    KindCode{ElementKind::TerritorialFlag, QLatin1StringView("$FlagsTer")},
    KindCode{ElementKind::ApparatusPicture, QLatin1StringView("IMATGES APARELLS")},
};

// The length is tested first, so both indexed characters exist. Eight characters are the bracket,
// the digit and the six of the ending, so "[3ApaCat" passes and "[5ApaCat" does not.
bool isSlotPicture(const QString& code) {
    return code.size() == 8 && code[0] == '[' && code[1] >= '1' && code[1] <= '4' && code.endsWith(u"ApaCat");
}

} // namespace

Audience audienceOf(DocumentKind kind, bool consultation, bool groups) {
    if (tablesOf(kind).family != DocumentFamily::Classification)
        return Audience::Competition;
    // Groups win over consultation, but for the individual classification alone; for another
    // classification `groups` has no effect.
    if (groups && kind == DocumentKind::Individual)
        return Audience::Groups;
    return consultation ? Audience::Consultation : Audience::Competition;
}

QString captionOf(Orientation orientation, Language language) {
    return text(language, orientation == Orientation::Portrait ? Text::Vertical : Text::Horizontal);
}

const QString& tableOf(DocumentKind kind, Section section) {
    const DocumentTables& tables = tablesOf(kind);
    return section == Section::Page ? tables.page : tables.body;
}

bool hasGroupedElements(DocumentKind kind, Section section) {
    return section == Section::Body && (kind == DocumentKind::Equips || kind == DocumentKind::Jutgesses);
}

ElementKind kindOfCode(const QString& NomCamp) {
    if (NomCamp.isEmpty())
        return ElementKind::None;
    // Whole codes are compared, case included: "Text" is not "TEXT" and ends up as a Field.
    for (const auto& [kind, code] : kindCodes) {
        if (NomCamp == code)
            return kind;
    }
    return isSlotPicture(NomCamp) ? ElementKind::SlotPicture : ElementKind::Field;
}

QString codeOf(ElementKind kind) {
    const auto found = std::ranges::find(kindCodes, kind, &KindCode::kind);
    return found == kindCodes.end() ? QString() : QString(found->code);
}

bool isText(ElementKind kind) {
    return kind == ElementKind::FixedText || kind == ElementKind::Field;
}

bool isPicture(ElementKind kind) {
    // Works by exclusion, so a kind added to the enum counts as a picture until it is named here.
    return !isText(kind) && kind != ElementKind::None && kind != ElementKind::Line &&
           kind != ElementKind::Box;
}

Orientation FormatHeader::orientation() const {
    // Only the first letter counts, and an empty caption means landscape. A portrait caption must
    // begin with a capital V in each language to be read back as portrait.
    return PosicioPaper.startsWith('V') ? Orientation::Portrait : Orientation::Landscape;
}

} // namespace brivol::formats

#include "formats/built_in/page_frame.h"

#include "common/text.h"
#include "formats/headings.h"

namespace brivol::formats::built_in {
namespace {

constexpr double top = 8;
constexpr double logoSize = 19;
constexpr double secondLine = 14.5;
constexpr double thirdLine = 19;
constexpr double fourthLine = 23.5;
constexpr double headRule = 28.5;
constexpr double titleLine = 31;
constexpr double notesLine = 37.3;
constexpr Font details{9};

/// Centring takes the width of a field for its height, so a wider one would push a landscape page upwards.
constexpr double widestField = 180;

double besideLogo(const Sheet& sheet) {
    return std::min(sheet.width() - logoSize - 2, widestField);
}

void ownerAndLogo(Sheet& sheet, const QString& code, double width) {
    Element& owner = sheet.text(Layer::Page, {words(code, width).bold(), Sheet::margin, width}, top,
                                {13, sheet.palette().accent});
    // Centring counts the body's offset, which is 0, as the left margin. This measure, which a text does not
    // otherwise use, makes it count as much room to the right as there is to the left.
    owner.ColumnaFinal = sheet.right() + Sheet::margin - owner.ColumnaInicial;
    sheet.picture(Layer::Page, codeOf(ElementKind::Logo),
                  {sheet.right() - logoSize, top, logoSize, logoSize});
}

void titleBlock(Sheet& sheet, const Column& title, const Line& notes, double width) {
    sheet.rule(Layer::Page, {Sheet::margin, headRule}, width, sheet.palette().accent).GrosLinia = 1;
    if (sheet.kind() == DocumentKind::Aparells || sheet.kind() == DocumentKind::LlistatPaper) {
        // A group's apparatus takes four times the picture's width.
        constexpr double size = 10;
        width -= 4 * size;
        sheet.picture(Layer::Page, codeOf(ElementKind::ApparatusPicture),
                      {Sheet::margin + width + 1.5 * size, titleLine, size, size});
    }
    sheet.pageLine(title.bold(), titleLine, std::min(width, widestField), {12, sheet.palette().accent});
    sheet.pageLine(notes, notesLine, width, details);
}

/// The translation of the general listings does not know the two captions.
Line printedWhen(const Sheet& sheet) {
    const Column date = words("DATA ACTUAL", 18);
    const Column time = words("HORA ACTUAL", 18);
    if (tablesOf(sheet.kind()).family == DocumentFamily::GeneralListing)
        return {date, time};
    return {fixedText(headings().day, 8), date, fixedText(headings().hour, 10.5), time};
}

/// A team's block has no fixed height, so its table runs to the end of the page and leaves no room for a
/// foot.
void foot(Sheet& sheet, const Phrase& origin, double headWidth) {
    const Font font{7, sheet.palette().quiet};
    const QPointF end(Sheet::margin, sheet.bottom() + 3.6);
    if (sheet.kind() == DocumentKind::Equips) {
        sheet.pageLine({blank(rest), printedWhen(sheet)}, fourthLine + 0.7, headWidth, font);
        // Centring ignores the rows. Without this unseen mark it would push the head far down the page.
        sheet.rule(Layer::Page, end, 0, white);
        return;
    }
    // Centring finds the true end of the page only when its last text is a wide, fixed one with a rule below.
    sheet.pageLine({printedWhen(sheet), blank(rest), fixedText(origin, 80, Alignment::Right)}, sheet.bottom(),
                   sheet.width(), font);
    sheet.rule(Layer::Page, end, sheet.width(), sheet.palette().accent);
}

} // namespace

void competitionFrame(Sheet& sheet, const Phrase& title, const Line& notes) {
    const double width = besideLogo(sheet);
    // The date comes first: the first start recognises the store's language from its label.
    sheet.pageLine(words("Data", rest), thirdLine, width - 20, details);
    sheet.pageLine(words("Lloc", rest), secondLine, width - 20, details);
    ownerAndLogo(sheet, "Titol", width);
    if (tablesOf(sheet.kind()).family == DocumentFamily::Classification)
        sheet.pageLine(words("Concurs", rest), fourthLine, 70, details);
    titleBlock(sheet, fixedText(title, rest), notes, sheet.width());
    foot(sheet, Text::CompetitionPrintTitle, sheet.width() - logoSize);
}

void consultationFrame(Sheet& sheet, const Phrase& title) {
    constexpr double width = 140;
    ownerAndLogo(sheet, "Titol", width);
    sheet.pageLine(words("Concurs", rest), secondLine, width, details);

    // The results of the competitions have neither caption, nor a list: their rows name the competitions.
    const bool namesCompetitions = sheet.kind() == DocumentKind::Jutgesses;
    if (namesCompetitions) {
        sheet.pageLine(words("ORDRE", rest), thirdLine, width, details);
    } else {
        sheet.pageLine({fixedText(Text::ListingOrderedBy, 33), words("ORDRE", rest)}, thirdLine, width,
                       details);
        const Font small{6.5, sheet.palette().quiet};
        const double listRight = sheet.width() - logoSize - 1;
        sheet.pageLine({blank(width + 3), fixedText(headings().consultedCompetitions, rest).bold()}, top,
                       listRight, small);
        // A hall's name with its town takes some 25 letters; a date of two days, 13.
        sheet.pageLine({blank(width + 3), words("ConsultaCompeticio", rest), words("ConsultaLloc", 40),
                        words("ConsultaDate", 20)},
                       top + 3, listRight, small);
    }
    titleBlock(sheet, fixedText(title, rest), words("1", 90).bold(),
               namesCompetitions ? sheet.width() : width);
    foot(sheet, namesCompetitions ? Phrase("Brivol RG") : Text::QueryPrintTitle, width);
}

void clubFrame(Sheet& sheet, const Line& notes) {
    const double width = besideLogo(sheet);
    ownerAndLogo(sheet, "Club", width);
    sheet.pageLine(words("Direccio", rest), secondLine, width, details);
    sheet.pageLine({words("CodiPostal", 18), words("Ciutat", rest)}, thirdLine, width, details);
    sheet.pageLine({words("1Telefon", 34), words("Email", rest)}, fourthLine, width, details);
    titleBlock(sheet, words("$LlistatGeneralTitol", rest), notes, sheet.width());
    foot(sheet, "Brivol RG", width);
}

} // namespace brivol::formats::built_in

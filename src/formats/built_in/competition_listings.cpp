/*
 * Builds the formats of a competition's listings: participants, teams, officials, groups,
 * penalties, order of passage and the score sheet. Simple listings are rows of data that one
 * function turns into a sheet, a frame and a one-line table. The order of passage and the score
 * sheet choose their columns in code but end in the same withTable call. The judges' grid is
 * instead placed element by element, with its fixed parts on the page layer and its data on the
 * row layer. competitionListings gathers them all and hands out the numbers that tell apart the
 * formats of one kind.
 */
#include "common/text.h"
#include "formats/built_in/layouts.h"
#include "formats/built_in/page_frame.h"
#include "formats/built_in/table.h"
#include "formats/headings.h"

namespace brivol::formats::built_in {
namespace {

using enum DocumentKind;
using enum Orientation;

/// A listing with one line to a record.
struct Listing {
    DocumentKind kind;
    // Goes into the format's identity, while `title` is printed in capitals at the head of the
    // page. They differ for the participants.
    Phrase name;
    Phrase title;
    Line columns;
    // Passed to the competition frame, not to the table. Listings that give none leave it empty.
    Line notes;
};

Column federation() {
    return words("Fed", 12, headings().federation);
}

std::vector<Listing> simpleListings() {
    // Shared by the participants and the withdrawn, so a change of width here alters both. The
    // fixed widths add up to 126, and the team takes what is left.
    const Line entry{centred("Dorsal", 12, Text::NumberShort).bold(), words("Cognoms", 66, Text::GymnastName),
                     words("Club", rest, Text::Team), federation(), words("Categoria", 36, Text::Category)};
    const Line count{fixedText(Text::GymnastCountPrefix, 26), words("$nBaixes", 20).bold()};
    return {
        {LlistatGim, spaced({Text::Listing, Text::Of, lower(Text::Gymnasts)}), Text::ParticipantsListing,
         entry, count},
        {LlistatBaixes, Text::WithdrawnGymnasts, Text::WithdrawnGymnasts, entry, count},
        {LlistatEquip,
         Text::TeamsListing,
         Text::TeamsListing,
         {words("Club", rest, Text::Team), words("Fed", 24, Text::Federation), centred("$Flags", 16)}},
        {LlistatEntrena,
         Text::CoachesListing,
         Text::CoachesListing,
         {words("Licencia", 22, Text::Code), words("Entrenador", 64, Text::Coach),
          words("Equip", rest, Text::Team), words("Federacio", 45, Text::Federation)}},
        {LlistatJut,
         Text::JudgesListing,
         Text::JudgesListing,
         {words("Nom", 66, Text::Judge), words("Club", rest, Text::Team), federation(),
          words("Aparell", 28, Text::Apparatus), centred("NumJut", 14, "D/A/E").bold()}},
        {LlistatGrup, Text::GroupsListing, Text::GroupsListing, words("Grup", rest, Text::Groups)},
        {LlistatPenal,
         Text::TeamPenaltiesListing,
         Text::TeamPenaltiesListing,
         {words("NumPen", 16, Text::CodePrefix), words("Club", 56, Text::Team),
          words("Descripcio", rest, Text::Description), figure("VarPen", 20, Text::Penalty).bold()}},
    };
}

BuiltInFormat listing(const Listing& listing, int Id, Look look) {
    Sheet sheet({listing.kind, Id, listing.name, look}, Portrait);
    competitionFrame(sheet, upper(listing.title), listing.notes);
    return withTable(sheet, {{listing.columns}});
}

constexpr double juryWidth = 57;
constexpr double seatHeight = 8.2;
constexpr double seatFontSize = 7.5;

/// The seats of one jury, each with its judge's name and club. `corner` is measured from the body's top.
void layOutSeats(Sheet& sheet, Apparatus apparatus, Jury jury, QPointF corner, double bodyTop) {
    // Seats count from 1, so the first lies at the corner itself and the third 16.4 below it.
    for (int seat = 1; seat <= seatsPerJury; ++seat) {
        const double top = corner.y() + (seat - 1) * seatHeight;
        // The seat's name takes 6.5 of the 57, which leaves 50.5 for the judge. The cells are
        // resolved once, and both the name and the club use the second.
        std::vector<Cell> cells = cellsOf({fixedText(seatName(jury, seat), 6.5).bold(),
                                           words(seatCode(apparatus, jury, seat, "Nom"), rest)},
                                          corner.x(), juryWidth);
        // `top` is relative to the body. Page elements need `bodyTop` added, while row elements
        // are given without it; mixing the two would shift the labels away from their judges.
        sheet.text(Layer::Page, cells[0], bodyTop + top, {seatFontSize, sheet.palette().accent});
        sheet.text(Layer::Row, cells[1], top, {seatFontSize});
        // Only the column is replaced. The cell keeps the left edge and the 50.5 already worked
        // out, so the `rest` given here is not resolved again, and the club falls exactly under
        // the name.
        cells[1].column = words(seatCode(apparatus, jury, seat, "Club"), rest).italic();
        sheet.text(Layer::Row, cells[1], top + lineHeight(seatFontSize), {seatFontSize});
    }
}

/// One grid for the whole page: an apparatus to a band, a jury to a column. Every judge is printed in the
/// same body row, into the cell of her seat, so all that is fixed belongs to the page.
BuiltInFormat judgesBySeat(int Id, Look look) {
    Sheet sheet({LlistatJut, Id, spaced({Text::JudgesListing, bracketed(Text::Apparatuses)}), look},
                Portrait);
    competitionFrame(sheet, upper(Text::JudgesListing));

    constexpr double pictureWidth = 15;
    // The extra 2 holds the 1.8 by which the seats start below the top of the band, so the last
    // seat still ends 0.2 above the next band.
    constexpr double bandHeight = seatsPerJury * seatHeight + 2;
    // The heading widths are the same constants that place the bands below, which keeps each jury
    // under its heading. The result is where the body starts, so this must come before anything in
    // the grid.
    const double top = layOutHeadings(
        sheet, {{blank(pictureWidth, Text::Apparatus),
                 forEach(allJuries, [](Jury jury) { return blank(juryWidth, headings().jury[jury]); })}});

    double band = 0;
    for (const Apparatus apparatus : allApparatus) {
        // The first band has the headings above it and needs no rule of its own.
        if (band > 0)
            sheet.rule(Layer::Page, {Sheet::margin, top + band}, sheet.width(), sheet.palette().quiet);
        // Stripes every other apparatus, on coloured sheets only. The fill is inset by 0.2 at top
        // and bottom, which keeps it off the rules between bands.
        if (sheet.isColoured() && int(apparatus) % 2 == 0)
            sheet.fill({Sheet::margin, top + band + 0.2, sheet.width(), bandHeight - 0.4},
                       sheet.palette().stripe);
        sheet.picture(Layer::Page, pictureOf(apparatus), {Sheet::margin + 1, top + band + 11, 13, 13});
        for (const Jury jury : allJuries) {
            // Juries are numbered from 1: the first stands right after the picture column, at 15
            // from the margin, and the second at 72.
            const double left = Sheet::margin + pictureWidth + (int(jury) - 1) * juryWidth;
            sheet.verticalRule(Layer::Page, {left, top + band + 0.3}, bandHeight - 0.3);
            layOutSeats(sheet, apparatus, jury, {left, band + 1.8}, top);
        }
        band += bandHeight;
    }
    // The last rule is the body's, to fix its height.
    sheet.rule(Layer::Row, {Sheet::margin, band}, sheet.width(), sheet.palette().quiet);
    sheet.body(top, band, seatFontSize).Multilinia = false;
    return sheet.format();
}

// The blank column absorbs the spare width and pushes the caption and the hour to the right edge.
// The caption is aligned right so that it ends next to the hour.
Line subdivisionAndStart(const Phrase& caption) {
    return {words("$Subdivisio", 80).bold(), blank(rest), fixedText(caption, 48, Alignment::Right),
            figure("$HCompeticio", 12).bold()};
}

/// A cross marks the apparatus of each passage. With two, there is room for a group's combined apparatus.
BuiltInFormat orderOfPassage(int Id, Look look, int count) {
    const Phrase name =
        spaced({Text::OrderOfPassage, bracketed(spaced({QString::number(count), Text::Apparatuses}))});
    Sheet sheet({LlistatPas, Id, name, look}, count == 6 ? Landscape : Portrait);
    competitionFrame(sheet, headings().orderOfPassage, subdivisionAndStart(headings().hour));

    const Line start{centred("OrdrePas", 10, headings().order), figure("$Timing", 9.5, "h:mm"),
                     centred("Num", 9, Text::NumberShort).bold()};
    // Takes the first `count` slots, so `count` must not exceed the size of allSlots. The heading
    // picture is a slot code, not a fixed file, because the apparatus of a slot can vary from
    // group to group.
    const auto slotCrosses = [&](double width) {
        return forEach(std::span(allSlots).first(count), [&](int slot) {
            return centred(slotPassageCode(slot), width).bold().ruled().under(slotCode(slot, "Cat"));
        });
    };
    const auto category = [](double width) { return words("Categoria", width, Text::Category); };
    if (count == 2)
        return withTable(sheet,
                         {{{start, words("Nom", rest, Text::Name).bold(), category(26), slotCrosses(33)},
                           {blank(28.5), words("Club", 88, Text::Team)}}});
    if (count == 4)
        return withTable(sheet, {{{start, words("Nom", 54.5, Text::Name), words("Club", rest, Text::Team),
                                   category(23.5), slotCrosses(8)}},
                                 8});
    // With all six, each column belongs to one apparatus, so its picture is a fixed file and the
    // cross is looked up by apparatus instead of by slot. Any count other than 2 or 4 ends up
    // here.
    const Line crosses = forEach(allApparatus, [](Apparatus apparatus) {
        return centred(passageCode(apparatus), 11).bold().ruled().under(apparatus);
    });
    return withTable(sheet, {{{start, words("Nom", 68, Text::Name), words("Club", rest, Text::Team),
                               category(40), crosses}}});
}

/// The judges write on this one: tall rows, and empty cells.
BuiltInFormat scoringSheet() {
    Sheet sheet({LlistatPaper, 1, Text::ScoresCertificate}, Landscape);
    competitionFrame(sheet, upper(Text::ScoreSheetTitle), subdivisionAndStart(headings().schedule));
    const std::array<Phrase, 7> cells{
        "D", "A", "E", Text::Total, headings().penalty, Text::Timer, headings().finalValue};
    // The seven empty cells take 154 of the width, and the name gets what the number and the
    // category leave. The second line starts with a blank of 12, as wide as the number, to set the
    // club under the name.
    return withTable(
        sheet, {.lines = {{centred("Dorsal", 12, Text::NumberShort).bold(),
                           words("Cognoms", rest, Text::Name).bold(), words("Categoria", 34, Text::Category),
                           forEach(cells, [](const Phrase& heading) { return blank(22, heading).ruled(); })},
                          {blank(12), words("Club", 100, Text::Team)}},
                .leading = 1.4});
}

} // namespace

std::vector<BuiltInFormat> competitionListings() {
    // These take 3 and 4 because the plain judges' listing below, of the same kind, already has 1
    // and 2.
    std::vector<BuiltInFormat> formats{judgesBySeat(3, Look::Plain), judgesBySeat(4, Look::Coloured),
                                       scoringSheet()};
    for (const Listing& each : simpleListings()) {
        formats.push_back(listing(each, 1, Look::Plain));
        formats.push_back(listing(each, 2, Look::Coloured));
    }
    int Id = 0;
    // The order of the counts fixes the numbers: four apparatus get 1 and 2, six get 3 and 4, two
    // get 5 and 6, the plain look first in each pair. Reordering the list would renumber the
    // formats.
    for (const int count : {4, 6, 2}) {
        for (const Look look : {Look::Plain, Look::Coloured})
            formats.push_back(orderOfPassage(++Id, look, count));
    }
    return formats;
}

} // namespace brivol::formats::built_in

/*
 * Describes the built-in print formats of the individual, apparatus and team classifications and
 * of the judges' scores. Each format starts as a Sheet with a kind, an Id, a name and a look,
 * receives a competition or consultation frame, and is finished by withTable() with lines of
 * columns. Small helpers make the columns that recur, each tying a data code to a width and a
 * heading. Columns line up between the lines of a table only because their widths add up alike, so
 * a width changed in one line has to be changed in the others too. classifications() gathers the
 * formats of the four kinds.
 */
#include "common/text.h"
#include "formats/built_in/layouts.h"
#include "formats/built_in/page_frame.h"
#include "formats/built_in/table.h"
#include "formats/headings.h"

namespace brivol::formats::built_in {
namespace {

using enum DocumentKind;
using enum Look;
using enum Orientation;

// Widths in millimetres, shared so that a blank on one line can match the column it stands under
// on another.
constexpr double nameWidth = 64;
constexpr double numberWidth = 9;
constexpr double totalWidth = 16;
constexpr double differenceWidth = 14.3;

/// Centred in a column wide enough for the qualification mark, which is printed up to 6 mm to its left.
Column place(double width) {
    return centred("$Classificacio", width, Text::RankHeading).bold();
}

Column number() {
    return centred("Dorsal", numberWidth, Text::NumberShort);
}

// The data code is the same for everyone; only the heading differs for groups.
Column name(double width, Audience audience = Audience::Competition) {
    return words("Cognoms", width, audience == Audience::Groups ? Text::Name : Text::GymnastName);
}

Column team(double width) {
    return words("Club", width, Text::Team);
}

// The team formats pass a code of their own and keep the width and heading.
Column difference(const QString& code = "$Diferencial") {
    return figure(code, differenceWidth, Text::DifferenceHeading);
}

// Two columns, 16 + 14.3 = 30.3 mm together.
Line total(const QString& code) {
    return {figure(code, totalWidth, headings().total).bold(), difference()};
}

Line categoryAndSubdivision() {
    return {words("1", 90).bold(), blank(rest), figure("SUBDIVISIO", 45)};
}

// A view into allSlots, not a copy. `count` must not be larger than the number of slots; the
// callers pass 2 or 4.
std::span<const int> firstSlots(int count) {
    return std::span(allSlots).first(count);
}

// For 6, the number and the word for apparatuses, in brackets.
Phrase apparatusCount(int count) {
    return bracketed(spaced({QString::number(count), Text::Apparatuses}));
}

Phrase apparatusPerCategory(int count) {
    return bracketed(spaced({QString::number(count), Text::Apparatuses, Text::For, Text::Category}));
}

Phrase difficultyVariant() {
    return bracketed(joined({Text::DScores, " - %"}));
}

// The individual classification.

Sheet allAroundSheet(int Id, Look look, Audience audience, const Phrase& variant, Orientation orientation) {
    // For groups both the format's name and the printed title speak of ensembles.
    const bool groups = audience == Audience::Groups;
    Sheet sheet(
        {Individual, Id, spaced({groups ? Text::Ensembles : Text::Individual, variant}), look, audience},
        orientation);
    competitionFrame(sheet, upper(groups ? Text::EnsembleCompetition : Text::IndividualCompetition),
                     categoryAndSubdivision());
    return sheet;
}

/// For each apparatus of the category its rank and score, and under them the juries' values.
BuiltInFormat allAroundInDetail(int Id, Look look, Audience audience) {
    const bool groups = audience == Audience::Groups;
    // Groups get two apparatuses and others four. The same count goes into the format's name, and
    // the narrower table of two fits an upright page.
    const auto shown = firstSlots(groups ? 2 : 4);
    Sheet sheet = allAroundSheet(Id, look, audience, apparatusPerCategory(int(shown.size())),
                                 groups ? Portrait : Landscape);

    constexpr double juryWidth = 10.8;
    constexpr double penaltyWidth = 9;
    constexpr double slotWidth = 3 * juryWidth + penaltyWidth;
    // Upper line of a slot: the score as wide as the three juries, 32.4 mm, then the rank in the 9
    // mm that the penalty has below. The apparatus heading spans both, 41.4 mm.
    const Line scores = forEach(shown, [](int slot) {
        const Column score = figure(slotCode(slot, "T"), 3 * juryWidth).bold().ruled();
        return Line{score.under(slotCode(slot, "Cat")).spanning(slotWidth),
                    figure(slotCode(slot, "R"), penaltyWidth)};
    });
    // Lower line of a slot: one value of 10.8 mm for each jury, then the penalty, which again
    // comes to 41.4 mm.
    const Line values = forEach(shown, [](int slot) {
        return Line{forEach(allJuries,
                            [&](Jury jury) {
                                return figure(slotCode(slot, letterOf(jury)), juryWidth,
                                              headings().value[jury]);
                            }),
                    figure(slotCode(slot, "P"), penaltyWidth, headings().penalty)};
    });
    const Column sum = figure("Total", 12.5, headings().total).bold().ruled();
    // The second line starts with a blank of 12 + 9 = 21 mm under place and number, so the team
    // stands under the name. It ends with one of 12.5 + 14.3 = 26.8 mm under total and difference.
    return withTable(sheet,
                     {{{place(12), number(), name(rest, audience).bold(), scores, sum, difference()},
                       {blank(12 + numberWidth), team(rest), values, blank(sum.width + differenceWidth)}},
                      8});
}

// Here the columns belong to the apparatuses themselves and not to the slots of a category, so
// they are the same six for every category. Each has its score and, in italics, its rank.
BuiltInFormat allAroundOfSix(int Id, Audience audience) {
    Sheet sheet = allAroundSheet(Id, Plain, audience, apparatusCount(6), Landscape);
    const Line scores = forEach(allApparatus, [](Apparatus apparatus) {
        return Line{figure(scoreCode(apparatus), 12).under(apparatus).spanning(18).ruled(),
                    figure(rankCode(apparatus), 6.5).italic()};
    });
    return withTable(sheet, {{{place(12), number(), name(60, audience), team(rest), scores,
                               figure("Total", totalWidth, headings().total).bold().ruled(), difference()}},
                             8.5});
}

// Consultations share the plain look, the landscape page and a frame of their own, which takes a
// title but no category line.
Sheet consultationSheet(DocumentKind kind, int Id, const Phrase& name, const Phrase& title) {
    Sheet sheet({kind, Id, name, Plain, Audience::Consultation}, Landscape);
    consultationFrame(sheet, title);
    return sheet;
}

// The apparatus consultation passes another code for the count; heading and width stay the same.
Column competitionCount(const QString& code = "NumCom") {
    return centred(code, 16, headings().competitionCount);
}

/// Two figures for each apparatus, one above the other, and the two totals.
BuiltInFormat consultationOfTwoLines(int Id, const Phrase& variant, const Phrase& title, const Line& above,
                                     const Line& below) {
    // `above` and `below` have to be equally wide for their figures to stand in the same columns;
    // both callers give 6 * 16 + 20 = 116 mm on each line. The team has the room under name,
    // category and count.
    Sheet sheet = consultationSheet(Individual, Id, spaced({Text::IndividualQuery, variant}), title);
    return withTable(sheet, {{{place(12), name(rest).bold(), words("Categoria", 36, Text::Category),
                               competitionCount(), above, difference()},
                              {blank(12), team(rest), below, blank(differenceWidth)}}});
}

// The Ids run from 1 to 9 in the order of the list. Formats 6, 7 and 8 are 1, 3 and 4 again, for
// groups.
std::vector<BuiltInFormat> individualFormats() {
    const Phrase title = upper(Text::FinalIndividualCompetition);
    Sheet withoutPoints =
        consultationSheet(Individual, 5, spaced({Text::IndividualQuery, Text::WithoutPointsSuffix}), title);
    return {
        allAroundInDetail(1, Plain, Audience::Competition),
        consultationOfTwoLines(2, Text::WithPointsSuffix, title,
                               {sixHeadedFigures(scoreCode, 16), figure("Total", 20, Text::Results).bold()},
                               {sixFigures(pointsCode, 16), figure("PuntTot", 20, Text::Points).bold()}),
        allAroundInDetail(3, Coloured, Audience::Competition),
        allAroundOfSix(4, Audience::Competition),
        withTable(withoutPoints, {{{place(12), name(60), team(rest), words("Categoria", 26, Text::Category),
                                    competitionCount(), sixHeadedFigures(combinedCode, 12.5),
                                    figure("Total", 17, Text::Results).bold(), difference()}},
                                  8.5}),
        allAroundInDetail(6, Plain, Audience::Groups),
        allAroundInDetail(7, Coloured, Audience::Groups),
        allAroundOfSix(8, Audience::Groups),
        consultationOfTwoLines(
            9, difficultyVariant(), headings().difficultyPercentages,
            {sixHeadedFigures(difficultyCode, 16), figure("DTotal", 20, headings().total).bold()},
            {sixFigures(percentageCode, 16), figure("PerTotal", 20, "%")}),
    };
}

// The classification per apparatus.

BuiltInFormat perApparatus(int Id, Look look, Text variant, const Table& table) {
    // The caller supplies the whole table; this adds the name, the upright page and the
    // competition frame.
    Sheet sheet({Aparells, Id, spaced({Text::ClassificationByApparatus, bracketed(variant)}), look},
                Portrait);
    competitionFrame(sheet, upper(Text::CompetitionByApparatus), categoryAndSubdivision());
    return withTable(sheet, table);
}

BuiltInFormat perApparatusConsultation(int Id, const Phrase& subject, const Phrase& title,
                                       const Line& values) {
    // `values` goes between the count and the total, and may be one column or several: format 2
    // passes one of 16 mm, format 5 two of 14 and 17 mm.
    Sheet sheet = consultationSheet(Aparells, Id, spaced({Text::Query, subject}), title);
    return withTable(sheet, {{{place(12), name(nameWidth), team(rest), centred("$Any", 12, Text::Year),
                               words("Categoria", 36, Text::Category), competitionCount("NUM NOTES"), values,
                               total("NOTES APARELLS")}}});
}

std::vector<BuiltInFormat> apparatusFormats() {
    // One column for each jury, its code ending in the jury's letter.
    const Line values = forEach(allJuries, [](Jury jury) {
        return figure(QString("[Nota") + letterOf(jury), 13, headings().value[jury]);
    });
    // The second line leaves 14 + 9 = 23 mm blank under place and number, so the team is printed
    // under the gymnast's name.
    const Table complete{{{place(14), number(), name(rest).bold(), values,
                           figure("[Penal", 11, headings().penalty), total("NOTES APARELLS")},
                          {blank(14 + numberWidth), team(81)}}};
    const Table abbreviated{{{place(14), number(), name(nameWidth), team(rest),
                              centred("$Any", 11, Text::Year), total("NOTES APARELLS")}}};
    // Formats 1 and 3 share the complete table and differ in look alone.
    return {
        perApparatus(1, Plain, Text::Complete, complete),
        perApparatusConsultation(2, Text::ClassificationByApparatus, upper(Text::FinalCompetitionByApparatus),
                                 figure("PUNTS APARELLS", 16, Text::Points)),
        perApparatus(3, Coloured, Text::Complete, complete),
        perApparatus(4, Plain, Text::Abbreviated, abbreviated),
        perApparatusConsultation(
            5, spaced({Text::Apparatuses, difficultyVariant()}), headings().difficultyPercentages,
            {figure("NOTES D APARELLS", 14, "D"), figure("% NOTES D APARELLS", 17, "%")}),
    };
}

// The team classification.

Line teamStart() {
    // Place, team and federation open the team's line in all the team formats. The gymnasts' line
    // below has to leave the same 16 mm before the name.
    return {place(16), team(rest).bold(), words("Fed", 11, headings().federation)};
}

BuiltInFormat teams(int Id, Look look, const Phrase& variant, Orientation orientation, const Line& sums,
                    const Line& scores) {
    Sheet sheet({Equips, Id, spaced({Text::Teams, variant}), look}, orientation);
    competitionFrame(sheet, headings().teamCompetition,
                     {words("1", 70).bold(), words("6", 65), blank(rest), figure("SUBDIVISIO", 45)});
    // Used for the team's penalty and for the blank under it on the gymnasts' line.
    constexpr double penaltyWidth = 10;
    // On the gymnasts' line a blank of 16 - 9 = 7 mm and the 9 mm number fill the width of the
    // place, so names begin under the team. `sums` and `scores` must be equally wide: 4 * 13 = 52
    // mm or 6 * 17 = 102 mm.
    return withTable(sheet, {{{teamStart(), sums, figure("PenEquip", penaltyWidth, headings().penalty),
                               figure("Clasmillor", totalWidth, headings().total).bold(),
                               difference("$Diferencial Equip")}},
                             9,
                             {blank(16 - numberWidth), centred("Dorsal", numberWidth), name(rest), scores,
                              blank(penaltyWidth), figure("EquipTot", totalWidth), blank(differenceWidth)}});
}

BuiltInFormat teamsOfFour(int Id, Look look) {
    // The team's sums carry the apparatus headings; the gymnasts' scores below them have the same
    // 13 mm and need none.
    const Line sums = forEach(
        allSlots, [](int slot) { return figure(slotCode(slot), 13).bold().under(slotCode(slot, "Cat")); });
    const Line scores = forEach(allSlots, [](int slot) { return figure(slotCode(slot, "Agr"), 13); });
    return teams(Id, look, apparatusPerCategory(4), Portrait, sums, scores);
}

std::vector<BuiltInFormat> teamFormats() {
    // Makes every one of the six headed columns bold, keeping codes, widths and headings.
    const Line sums = forEach(sixHeadedFigures(teamSumCode, 17), std::mem_fn(&Column::bold));
    const Line scores = sixFigures(combinedCode, 17);
    Sheet consultation = consultationSheet(
        Equips, 2, spaced({Text::Query, Text::For, Text::Teams, bracketed(Text::Breakdown)}),
        headings().finalTeamCompetition);
    // Formats 2 and 4 use the same sums and scores. In format 2 the team's last figures, 18 and 15
    // mm wide, have the gymnasts' totals of the same widths under them.
    return {
        teamsOfFour(1, Plain),
        withTable(consultation,
                  {{{teamStart(), competitionCount({}), sums, figure("Clasmillor", 18, Text::Results).bold(),
                     figure("PuntEquipTotal", 15, Text::Points).bold(), difference("$Diferencial Equip")}},
                   9,
                   {blank(16), name(rest), competitionCount(), scores, figure("EquipTot", 18),
                    figure("PuntEquipTot", 15), blank(differenceWidth)}}),
        teamsOfFour(3, Coloured),
        teams(4, Plain, apparatusCount(6), Landscape, sums, scores),
    };
}

// The judges' scores, and in a consultation the results of each competition.

constexpr double markWidth = 6.5;
// marksOf() and the jury titles of judgesScores() both build on these two widths. Jury D has six
// marks and a result, 6 * 6.5 + 9.6 = 48.6 mm; A and E have four and a result, 35.6 mm.
constexpr double juryResultWidth = 9.6;

/// The marks of one apparatus. Only the first slot's line has headings, and the rules between the juries.
Line marksOf(int slot) {
    // Later slots get an empty phrase for a heading, so the headings are printed once, above the
    // first apparatus.
    const auto column = [&](const QString& field, double width, const Phrase& heading) {
        return figure(markCode(slot, field), width, slot == 1 ? heading : Phrase());
    };
    const auto mark = [&](const QString& field, const QString& heading) {
        return column(field, markWidth, heading);
    };
    const auto result = [&](Jury jury) {
        return column(QString("TOTAL") + letterOf(jury), juryResultWidth, QString(letterOf(jury))).bold();
    };
    const auto ruled = [&](const Column& first) { return slot == 1 ? first.ruled() : first; };
    // Four seats and the jury's result. The field name of a seat, from markField(), is its heading
    // as well.
    const auto panel = [&](Jury jury) {
        const auto seat = [&](int number) { return mark(markField(jury, number), markField(jury, number)); };
        return Line{ruled(seat(1)), seat(2), seat(3), seat(4), result(jury)};
    };
    // The apparatus takes the free width, then come juries D, A and E, the penalties, the time,
    // the value and the rank. The last three measure 9 + 11 + 9.5 = 29.5 mm, which is the final
    // blank on the line of jury titles.
    return {
        centred(slotCode(slot, "Cat"), rest),
        {ruled(mark("D1", "J1")), mark("D2", "J2"), mark("TOTALD1", "D1").italic()},
        {mark("D3", "J1"), mark("D4", "J2"), mark("TOTALD2", "D2").italic(), result(Jury::D)},
        panel(Jury::A),
        panel(Jury::E),
        {ruled(mark("PanalL", "PL")), mark("PanalT", "PT"), mark("PanalO", "PO"), mark("PANAL", "P").bold()},
        ruled(column("TEMPS", 9, "m:ss")),
        column("TOTAL", 11, Text::Value).bold(),
        column("Ran", 9.5, Text::RankHeading)};
}

BuiltInFormat judgesScores(int Id, Look look, int count) {
    Sheet sheet({Jutgesses, Id, spaced({Text::JudgesScores, apparatusCount(count)}), look}, Portrait);
    competitionFrame(sheet, upper(Text::JudgesScores), words("1", 90).bold());

    // A title as wide as the jury's marks and result in marksOf(); the number of marks passed must
    // agree with the columns there.
    const auto jury = [](Jury which, int marks) {
        return blank(marks * markWidth + juryResultWidth, headings().juryTitle[which]);
    };
    // Club and category have no heading, which would seem to head the jury below it.
    Table table{
        {{centred("RanTot", 11, Text::RankHeading).bold(), number(), name(58).bold(), words("Club", rest),
          words("Categoria", 30), fixedText(headings().totalCaption, 12, Alignment::Right).bold(),
          figure("Total", 12).bold(), blank(9.5)},
         {blank(rest), jury(Jury::D, 6), jury(Jury::A, 4), jury(Jury::E, 4),
          blank(4 * markWidth, Text::Penalty), blank(29.5)}},
        7.5};
    // Adds one line for each apparatus under the gymnast's two lines, so the table has six lines
    // for four apparatuses and four lines for two.
    for (const int slot : firstSlots(count))
        table.lines.push_back(marksOf(slot));
    return withTable(sheet, table);
}

/// A gymnast's own figures, and under them those of each of her competitions.
BuiltInFormat competitionResults(int Id, const Phrase& name, const Phrase& title, const Line& details,
                                 const Line& figures) {
    Sheet sheet = consultationSheet(Jutgesses, Id, name, title);
    // The same figures serve twice, in bold for the gymnast and as given for each competition,
    // which keeps both sets in the same columns.
    const Line own = forEach(figures, std::mem_fn(&Column::bold));
    // The name() helper is written with its namespace because the parameter `name` hides it here.
    // The competitions start at 16 mm, 4 mm further in than the gymnast's name.
    return withTable(sheet, {{{place(12), built_in::name(58).bold(), team(rest), details, own}},
                             8,
                             {blank(16), words("Competicio", rest), figures},
                             0.6});
}

std::vector<BuiltInFormat> judgesScoresFormats() {
    const Phrase results = spaced({Text::Competitions, Text::Query});
    // For each apparatus the difficulty and its percentage side by side, under one heading that
    // spans the two.
    const Line difficulties = forEach(allApparatus, [](Apparatus apparatus) {
        return Line{figure(difficultyCode(apparatus), 10.5).under(apparatus).spanning(23),
                    figure(percentageCode(apparatus), 11)};
    });
    // Formats 1 and 3 differ in look, while format 4 has two apparatuses instead of four. Format 5
    // passes no details, so its figures follow the team directly.
    return {
        judgesScores(1, Plain, 4),
        competitionResults(
            2, results, headings().gymnastsResults,
            {words("categoria", 32, Text::Category), words("Dataneix", 20, Text::BirthDateHeading)},
            {sixHeadedFigures(resultCode, 14), figure("Total", totalWidth, headings().total)}),
        judgesScores(3, Coloured, 4),
        judgesScores(4, Plain, 2),
        competitionResults(
            5, spaced({results, difficultyVariant()}), headings().difficultyPercentages, {},
            {difficulties, figure("DTotal", 12, headings().total), figure("PerTotal", 12.5, "%")}),
    };
}

} // namespace

// The result is ordered by kind, then as each kind lists its formats, which is by Id.
std::vector<BuiltInFormat> classifications() {
    std::vector<BuiltInFormat> formats;
    // The loop runs over functions, not lists: each call returns a temporary vector, whose formats
    // can be moved out instead of copied.
    for (const auto kind : {individualFormats, apparatusFormats, teamFormats, judgesScoresFormats})
        std::ranges::move(kind(), std::back_inserter(formats));
    return formats;
}

} // namespace brivol::formats::built_in

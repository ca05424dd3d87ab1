// The entries of the rows of the classifications.

#include "common/text.h"
#include "formats/field_codes.h"
#include "formats/field_groups.h"
#include "formats/headings.h"

namespace brivol::formats {

Phrase difficultyLabel(Apparatus apparatus) {
    return spaced({Text::DScores, namesOf(apparatus).name});
}

Phrase slotLabel(int slot, const Phrase& value) {
    return joined({QString(" %1 - ").arg(slot), Text::Apparatus, " - ", value});
}

Phrase groupPrefix() {
    return bracketed(Text::Grouped) + " ";
}

namespace groups {
namespace {

struct ResultTexts {
    Text result;
    Text teamResult;
    Text teamPoints;
    Text pointsForTeam;
};

constexpr PerApparatus<ResultTexts> resultTexts{{{
    {Text::RopeResult, Text::TeamRopeResult, Text::TeamRopePoints, Text::RopePointsForTeam},
    {Text::HoopResult, Text::TeamHoopResult, Text::TeamHoopPoints, Text::HoopPointsForTeam},
    {Text::BallResult, Text::TeamBallResult, Text::TeamBallPoints, Text::BallPointsForTeam},
    {Text::ClubsResult, Text::TeamClubsResult, Text::TeamClubsPoints, Text::ClubsPointsForTeam},
    {Text::RibbonResult, Text::TeamRibbonResult, Text::TeamRibbonPoints, Text::RibbonPointsForTeam},
    {Text::FreeHandsResult, Text::TeamFreeHandsResult, Text::TeamFreeHandsPoints,
     Text::FreeHandsPointsForTeam},
}}};

/// The entries as values of the repeated sub-row: of a team's member, or of one of a gymnast's competitions.
FieldEntries grouped(FieldEntries entries) {
    const Phrase prefix = groupPrefix();
    for (FieldEntry& entry : entries)
        entry.label = prefix + entry.label;
    return entries;
}

FieldEntries groupedIn(const FieldContext& context, const FieldEntries& entries) {
    const bool hasSubRow = (context.kind == DocumentKind::Equips && context.section == Section::Body) ||
                           (context.kind == DocumentKind::Jutgesses && context.consultation);
    return hasSubRow ? grouped(entries) : entries;
}

FieldEntries perApparatus(ApparatusCode code, const std::function<Phrase(Apparatus)>& label) {
    FieldEntries entries;
    for (const Apparatus apparatus : allApparatus)
        entries.push_back({code(apparatus), label(apparatus)});
    return entries;
}

Phrase positionLabel(Apparatus apparatus) {
    return spaced({Text::Position, namesOf(apparatus).name});
}

Phrase pointsLabel(Apparatus apparatus) {
    return spaced({Text::Points, namesOf(apparatus).name});
}

Phrase combined(const Phrase& label) {
    return spaced({Text::CombinedFieldPrefix, label});
}

FieldEntry place(const FieldContext& context) {
    return {"$Classificacio",
            spaced({Text::Classification, lower(context.consultation ? Text::Query : Text::Competition)})};
}

FieldEntries person() {
    return {{"Cognoms", Text::GymnastName},
            {"Dataneix", Text::BirthDate},
            {"$Any", Text::BirthYear},
            {"Licencia", Text::Code}};
}

FieldEntries scoresAndRanks(ApparatusCode score) {
    FieldEntries entries =
        perApparatus(score, [](Apparatus apparatus) { return resultTexts[apparatus].result; });
    entries += {{"Total", Text::IndividualTotalResult}};
    entries += perApparatus(rankCode, positionLabel);
    return entries += {{"RanTot", spaced({Text::Position, Text::Final, Text::Competition})}};
}

FieldEntries points() {
    FieldEntries entries = perApparatus(pointsCode, pointsLabel);
    return entries += {{"PuntTot", spaced({Text::Total, Text::Points, Text::Individual})}};
}

FieldEntries combinedResults(const FieldContext& context) {
    return perApparatus(combinedCode, [&](Apparatus apparatus) {
        Phrase label = combined(resultTexts[apparatus].result);
        if (context.kind == DocumentKind::Equips)
            label = spaced({label, Text::ForTheTeamSuffix});
        label += "; " + positionLabel(apparatus);
        return context.consultation ? label + "; " + pointsLabel(apparatus) : label;
    });
}

} // namespace

FieldEntries marksOfSlot(int slot) {
    FieldEntries columns{{"D1", "J1-D1"}, {"D2", "J2-D1"},         {"TOTALD1", "Total-D1"}, {"D3", "J1-D2"},
                         {"D4", "J2-D2"}, {"TOTALD2", "Total-D2"}, {"TOTALD", "TOTAL-D"}};
    for (const Jury jury : {Jury::A, Jury::E}) {
        for (int seat = 1; seat <= seatsPerJury; ++seat)
            columns.push_back({markField(jury, seat), markField(jury, seat)});
        columns.push_back({QString("TOTAL") + letterOf(jury), QString("TOTAL-") + letterOf(jury)});
    }
    columns += {{"PanalL", "PL"},   {"PanalT", "PT"},        {"PanalO", "PO"},      {"PANAL", "TOTAL-P"},
                {"TOTAL", "TOTAL"}, {"Ran", Text::Position}, {"TEMPS", Text::Timer}};
    for (FieldEntry& column : columns)
        column = {markCode(slot, column.code), slotLabel(slot, column.label)};
    return columns;
}

FieldEntries teams(const FieldContext& context) {
    FieldEntries entries = perApparatus(teamSumCode, [&](Apparatus apparatus) -> Phrase {
        const ResultTexts& texts = resultTexts[apparatus];
        return context.consultation ? combined(texts.teamResult) + "; " + texts.teamPoints : texts.teamResult;
    });
    entries += {{"Clasmillor", Text::TotalTeamResult},
                {"PenEquip", Text::TeamPenalties},
                {"$Diferencial Equip", spaced({Text::DifferenceBetweenResults, Text::OfTheTeamsSuffix})}};

    FieldEntries member = perApparatus(countedCode, [](Apparatus apparatus) {
        return spaced({resultTexts[apparatus].result, Text::ForTheTeamSuffix});
    });
    member += {{"EquipTot", spaced({Text::IndividualTotalResult, Text::ForTheTeamSuffix})}};
    if (context.consultation) {
        entries += {{"PuntEquipTotal", Text::TotalTeamPoints}};
        member += perApparatus(teamPointsCode,
                               [](Apparatus apparatus) { return resultTexts[apparatus].pointsForTeam; });
        member += {{"PuntEquipTot", Text::IndividualPointsForTeam}};
    }
    return entries += groupedIn(context, member);
}

FieldEntries apparatusClassification(const FieldContext& context) {
    FieldEntries entries{{codeOf(ElementKind::ApparatusPicture), upper(Text::CombinedApparatusImages)},
                         {"NOTES APARELLS", Text::CombinedApparatusResults}};
    for (const Jury jury : allJuries)
        entries.push_back({QString("[Nota") + letterOf(jury), combined(headings().value[jury])});
    entries += {{"[Penal", combined(Text::Penalty)}};
    if (context.consultation)
        entries += {{"NUM NOTES", combined(Text::ResultCountPerApparatus)},
                    {"PUNTS APARELLS", Text::CombinedApparatusPoints}};
    return entries;
}

FieldEntries consultationResults() {
    FieldEntries results = scoresAndRanks(resultCode);
    results += points();

    FieldEntries entries = person();
    entries += {{"categoria", Text::Category},
                {"Club", Text::Team},
                {"Fed", Text::Federation},
                {"NumCom", Text::NumberOfCompetitions},
                place({DocumentKind::Jutgesses, Section::Body, true})};
    entries += results;
    entries += {{"$Diferencial", Text::DifferenceBetweenResults}};
    entries += grouped({{"Competicio", Text::Competition}, {"Concurs", Text::Contest}});
    return entries += grouped(results);
}

FieldEntries difficulties() {
    const Phrase total = spaced({Text::DScores, Text::Total});
    FieldEntries entries = categoryDifficulties();
    entries += {{"DTotal", total}};
    entries +=
        perApparatus(percentageCode, [](Apparatus apparatus) { return "% " + difficultyLabel(apparatus); });
    return entries += {{"PerTotal", "% " + total}};
}

FieldEntries groupedDifficulties(const FieldContext& context) {
    return groupedIn(context, difficulties());
}

FieldEntries apparatusDifficulties() {
    return {{"NOTES D APARELLS", Text::CombinedDScores},
            {"% NOTES D APARELLS", Text::CombinedDScorePercentages}};
}

FieldEntries slotResults() {
    FieldEntries values;
    for (const Jury jury : allJuries)
        values.push_back({letterOf(jury), headings().value[jury]});
    values += {{"P", Text::Penalty}, {"R", Text::Ranking}, {"T", Text::Total}};

    FieldEntries entries;
    for (const int slot : allSlots) {
        for (const auto& [ending, label] : values)
            entries.push_back({slotCode(slot, ending), slotLabel(slot, label)});
    }
    return entries;
}

FieldEntries entry(const FieldContext& context) {
    FieldEntries entries{
        {"Club", Text::Team},
        {"Fed", Text::Federation},
        {"$NoEquip", spaced({Text::GymnastsExcludedFromTeam, bracketed(joined({Text::NoTeam, "/..."}))})},
        place(context)};
    FieldEntries own = person();
    own += {{"Categoria", Text::Category},
            {"Dorsal", Text::StartNumber},
            {"Grup", spaced({Text::Group, lower(Text::Competition)})},
            {"$Diferencial", Text::DifferenceBetweenResults}};
    for (const int slot : allSlots) {
        entries.push_back({slotCode(slot), slotLabel(slot, spaced({Text::Value, Text::Team}))});
        own.push_back({slotCode(slot, "Agr"), spaced({Text::Value, QString::number(slot), Text::Apparatus})});
    }
    own += scoresAndRanks(scoreCode);
    own += combinedResults(context);
    if (context.consultation) {
        own += {{"NumCom", Text::NumberOfCompetitions}};
        own += points();
    }
    entries += slotResults();
    return entries += groupedIn(context, own);
}

} // namespace groups
} // namespace brivol::formats

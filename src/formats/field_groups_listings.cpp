// The entries of the pages, and of the rows of the listings.

#include "common/text.h"
#include "formats/field_codes.h"
#include "formats/field_groups.h"
#include "formats/headings.h"

namespace brivol::formats::groups {
namespace {

Phrase federationInitials() {
    return spaced({Text::Initials, Text::Federation});
}

Phrase territorialInitials() {
    return spaced({Text::Initials, Text::Territorial});
}

enum class Telephones { One, TwoAndFax };

/// A record of a master list: its picture, its name and licences, what is its own, and where to reach it.
FieldEntries record(Text picture, const FieldEntry& name, const FieldEntries& own, Telephones telephones) {
    FieldEntries entries{
        {"$FOTOGRAFIA", picture}, name, {"Licencia", Text::Code}, {"LicenciaFed", Text::Licence}};
    entries += own;
    entries += {{"Direccio", Text::Address},
                {"Ciutat", Text::Town},
                {"CodiPostal", Text::PostalCode},
                {"Provincia", Text::County}};
    if (telephones == Telephones::One)
        entries += {{"Telefon", Text::Telephone}};
    else
        entries += {{"Telefon1", headings().firstTelephone},
                    {"Telefon2", headings().secondTelephone},
                    {"Fax", Text::Fax}};
    return entries += {{"Email", Text::Email}, {"Web", Text::WebPage}};
}

FieldEntries clubMember(Text picture, const FieldEntry& name, const FieldEntries& categories) {
    FieldEntries own{{"DNI", Text::IdentityNumber}, {"DataNeix", Text::BirthDate}};
    own += categories;
    own += {{"Club", Text::Team}, {"Fed", Text::Federation}};
    return record(picture, name, own, Telephones::One);
}

} // namespace

FieldEntries elementKinds(const FieldContext& context) {
    Text owner = context.consultation ? Text::Query : Text::Competition;
    if (tablesOf(context.kind).family == DocumentFamily::GeneralListing)
        owner = Text::MyTeam;
    return {{codeOf(ElementKind::FixedText), Text::UserDefinedText},
            {codeOf(ElementKind::Logo), upper(spaced({Text::Picture, owner}))},
            {codeOf(ElementKind::Line), upper(Text::DrawLines)},
            {codeOf(ElementKind::Box), upper(Text::DrawBox)},
            {codeOf(ElementKind::PictureFile), upper(Text::Picture)}};
}

FieldEntries flags() {
    return {{"$Flags", Text::Flags}, {"$FlagsTer", spaced({Text::Flags, Text::Territorial})}};
}

FieldEntries generalRecord(DocumentKind kind) {
    switch (kind) {
    case DocumentKind::GeneralCateJut: return {{"Categoriajut", spaced({Text::Category, Text::Judges})}};
    case DocumentKind::GeneralCateEnt: return {{"Categoriaentrena", spaced({Text::Category, Text::Coaches})}};
    case DocumentKind::GeneralCateGim: return {{"Categoria", spaced({Text::Category, Text::Gymnast})}};
    case DocumentKind::GeneralFed: return {{"Federacio", Text::Federation}, {"abre", federationInitials()}};
    case DocumentKind::GeneralEntrena:
        return clubMember(Text::CoachPhotograph, {"Entrenador", Text::CoachName},
                          {{"Categoria", Text::Category}});
    case DocumentKind::GeneralGim:
        return clubMember(Text::GymnastPhotograph, {"Gimnasta", Text::GymnastNameHeading},
                          {{"Categoria", spaced({Text::First, Text::Category})},
                           {"Categoria2", spaced({Text::Second, Text::Category})}});
    case DocumentKind::GeneralJutges:
        return record(Text::JudgePhotograph, {"Jutges", Text::JudgeName},
                      {{"Nif", Text::IdentityNumber},
                       {"DataNeix", Text::BirthDate},
                       {"Categoria", Text::Category},
                       {"Federacio", Text::Federation},
                       {"Fed", territorialInitials()}},
                      Telephones::TwoAndFax);
    case DocumentKind::GeneralEquip:
        return record(Text::TeamLogo, {"Club", headings().teamName},
                      {{"Nif", Text::TaxNumber},
                       {"Federacio", Text::Federation},
                       {"Fed", federationInitials()},
                       {"Territorial", Text::Territorial},
                       {"Ter", territorialInitials()}},
                      Telephones::TwoAndFax);
    default: return {};
    }
}

FieldEntries categoryDifficulties() {
    FieldEntries entries;
    for (const Apparatus apparatus : allApparatus)
        entries.push_back({difficultyCode(apparatus), difficultyLabel(apparatus)});
    return entries;
}

FieldEntries generalPage() {
    FieldEntries entries{{"$LlistatGeneralTitol", upper(Text::ListingOf) + " ..."},
                         {"$LlistatGeneralOrdre", Text::ListOrder},
                         {"$LlistatGeneralSelec", Text::ListSelection},
                         {"$LlistatGeneralSelecNum", Text::TotalSelectedRecords}};
    const FieldEntries ownClub{{"Club", Text::Name},
                               {"Licencia", Text::Code},
                               {"Fed", Text::Federation},
                               {"Nif", Text::TaxNumber},
                               {"Direccio", Text::Address},
                               {"Ciutat", Text::Town},
                               {"CodiPostal", Text::PostalCode},
                               {"1Telefon", headings().firstTelephone},
                               {"2Telefon", headings().secondTelephone},
                               {"Fax", Text::Fax},
                               {"Email", Text::Email},
                               {"Web", Text::WebPage}};
    for (const auto& [code, label] : ownClub)
        entries.push_back({code, joined({"[", Text::MyTeam, "] : ", label})});
    return entries;
}

FieldEntries clock() {
    return {{"DATA ACTUAL", Text::CurrentDate}, {"HORA ACTUAL", Text::CurrentTime}};
}

FieldEntries slotPictures() {
    FieldEntries entries;
    for (const int slot : allSlots)
        entries.push_back({slotCode(slot, "Cat"),
                           upper(joined({Text::Picture, QString("  %1  ").arg(slot), Text::Apparatus}))});
    return entries;
}

FieldEntries competitionPage(const FieldContext& context) {
    const Phrase gymnastCount = upper(Text::GymnastCountPrefix).changed([](const QString& wording, Language) {
        return wording.chopped(3); // " : "
    });
    FieldEntries entries{
        {"SUBDIVISIO", Text::SubdivisionNumber},
        {"Lloc", Text::CompetitionPlace},
        {"Data", Text::CompetitionDate},
        {"Concurs", context.consultation ? Text::QueryCompetition : Text::CompetitionContest},
        {"Titol", context.consultation ? spaced({Text::Name, Text::Query}) : Text::Competition},
        {"$nBaixes", gymnastCount},
        {"1", Text::CompetitionOptionsCategory},
        {"2", Text::CompetitionOptionsTeams},
        {"3", Text::CompetitionOptionsTotalGymnasts},
        {"4", Text::CompetitionOptionsGymnastsPerTeam},
        {"5", Text::CompetitionOptionsGymnastsCompeting},
        {"6", Text::CompetitionOptionsScoresCounted},
        {"ORDRE", Text::OrderOfListing},
        {"VALOR", Text::ApparatusPresentation},
        {"$Subdivisio", spaced({Text::Subdivision, "-", Text::Apparatus})},
        {"$HCompeticio", spaced({Text::CompetitionSchedule, Text::Subdivision})}};
    if (context.consultation)
        entries += {{"ConsultaCompeticio", Text::QueryCompetitionsListing},
                    {"ConsultaLloc", Text::QueryPlacesListing},
                    {"ConsultaDate", Text::QueryDatesListing}};
    return entries;
}

FieldEntries passage() {
    FieldEntries entries{{"OrdrePas", Text::OrderOfPassage}, {"$Timing", "Timing"},
                         {"Num", Text::StartNumber},         {"Nom", Text::GymnastName},
                         {"Categoria", Text::Category},      {"Club", Text::Team}};
    for (const Apparatus apparatus : allApparatus)
        entries.push_back({passageCode(apparatus), spaced({Text::Apparatus, namesOf(apparatus).name})});
    for (const int slot : allSlots)
        entries.push_back({slotPassageCode(slot), slotLabel(slot, Text::Category)});
    return entries;
}

FieldEntries penalties() {
    return {{"NumPen", Text::PenaltyCode},
            {"Club", Text::PenalizedTeam},
            {"VarPen", Text::PenaltyValue},
            {"Descripcio", Text::PenaltyDescription}};
}

FieldEntries entryGroups() {
    return {{"Grup", Text::Group}};
}

FieldEntries judges() {
    return {{"Nom", Text::Judge},
            {"Aparell", Text::Apparatus},
            {"NumJut", Text::JudgeInitialAndPosition},
            {"Club", Text::Team},
            {"Fed", Text::Federation}};
}

FieldEntries judgeSeats() {
    const FieldEntries columns{{"Nom", Text::Name}, {"Club", Text::Team}, {"Fed", Text::Federation}};
    FieldEntries entries;
    for (const Apparatus apparatus : allApparatus) {
        const Phrase start = joined({"[", upper(namesOf(apparatus).name), "] :  "});
        for (const Jury jury : allJuries) {
            for (int seat = 1; seat <= seatsPerJury; ++seat) {
                // The difficulty jury is two panels of two.
                const QString shown = jury == Jury::D
                                          ? QString("D-%1-%2").arg((seat + 1) / 2).arg(2 - seat % 2)
                                          : seatName(jury, seat);
                for (const auto& [column, label] : columns)
                    entries.push_back(
                        {seatCode(apparatus, jury, seat, column), joined({start, shown, " ", label, " "})});
            }
        }
    }
    return entries;
}

FieldEntries coaches() {
    // The two blanks tell these labels from those of "Club" and "Fed" in the other listings.
    return {{"Entrenador", Text::Coach},
            {"Licencia", Text::Code},
            {"Equip", joined({Text::Team, "  "})},
            {"Federacio", joined({Text::Federation, "  "})},
            {"Fed", federationInitials()}};
}

} // namespace brivol::formats::groups

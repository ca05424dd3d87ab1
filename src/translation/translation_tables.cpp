/*
 * Builds, for one document kind and one section of its formats, the list of phrases that follow
 * the interface language. translationTable() is the entry point and appends rows in a fixed order:
 * format names and paper orientations for the page section, then headings, then labels. The
 * headings come from a function for each family of documents, which joins shared blocks with the
 * phrases of the single kind. The labels come from the fields that the catalogue offers, plus a
 * few borrowed ones. No state is held here between calls.
 */
#include "translation/translation_tables.h"

#include "common/text.h"
#include "formats/built_in_formats.h"
#include "formats/field_catalogue.h"
#include "formats/field_groups.h"
#include "formats/headings.h"

namespace brivol::translation {
namespace {

using namespace formats;
using enum DocumentKind;
using Phrases = std::vector<Phrase>;

// Joins the blocks in the order given and keeps repeats, so a phrase that stands in two blocks
// comes out twice. Equips below, for example, gets 5 + 8 + 4 = 17 phrases.
Phrases all(std::initializer_list<Phrases> blocks) {
    Phrases phrases;
    for (const Phrases& block : blocks)
        phrases.insert(phrases.end(), block.begin(), block.end());
    return phrases;
}

// Flattens the values per jury into a plain list, so that they can stand as one block in all().
Phrases each(const PerJury<Phrase>& phrases) {
    return {phrases.values.begin(), phrases.values.end()};
}

// Equips takes `common` and `ranked` but no values per jury, unlike the other two ranked kinds. A
// classification kind without a case of its own falls to the default, which has the jury titles
// and judges' scores and leaves `ranked` out.
Phrases classificationHeadings(DocumentKind kind) {
    const Headings& fixed = headings();
    const Phrases common{Text::NumberShort, Text::Name, Text::Team, Text::RankHeading, Text::GymnastName};
    const Phrases ranked{fixed.total,
                         fixed.penalty,
                         Text::DifferenceHeading,
                         Text::QueryPrintTitle,
                         fixed.competitionCount,
                         Text::Points,
                         fixed.consultedCompetitions,
                         Text::ListingOrderedBy};
    switch (kind) {
    case Individual:
        return all({common,
                    ranked,
                    each(fixed.value),
                    {upper(Text::IndividualCompetition), upper(Text::EnsembleCompetition),
                     upper(Text::FinalIndividualCompetition), fixed.difficultyPercentages, Text::Results,
                     Text::Category}});
    case Aparells:
        return all({common,
                    ranked,
                    each(fixed.value),
                    {upper(Text::CompetitionByApparatus), upper(Text::FinalCompetitionByApparatus),
                     fixed.difficultyPercentages, Text::Year, Text::Category}});
    case Equips:
        return all({common,
                    ranked,
                    {fixed.teamCompetition, fixed.finalTeamCompetition, fixed.federation, Text::Results}});
    default:
        return all({common,
                    each(fixed.juryTitle),
                    {upper(Text::JudgesScores), fixed.difficultyPercentages, fixed.gymnastsResults,
                     Text::Value, Text::Penalty, Text::Apparatus, Text::Category, Text::BirthDateHeading}});
    }
}

// LlistatGim and LlistatBaixes start from `entry`, which has the gymnast's name and a count;
// LlistatPas and the default start from `passage`, with the plain name and no count. A kind of
// this family without a case gets the score sheet's headings from the default.
Phrases competitionListingHeadings(DocumentKind kind) {
    const Headings& fixed = headings();
    const Phrases entry{Text::NumberShort, Text::GymnastName, Text::Team, Text::Category,
                        Text::GymnastCountPrefix};
    const Phrases passage{Text::NumberShort, Text::Name, Text::Team, Text::Category};
    switch (kind) {
    case LlistatGim: return all({entry, {upper(Text::ParticipantsListing)}});
    case LlistatBaixes: return all({entry, {upper(Text::WithdrawnGymnasts)}});
    case LlistatEquip: return {upper(Text::TeamsListing), Text::Team, Text::Federation};
    case LlistatEntrena:
        return {upper(Text::CoachesListing), Text::Code, Text::Coach, Text::Team, Text::Federation};
    case LlistatJut:
        // Besides the jury names from each(), the D jury has two more headings: its name with "-1"
        // and with "-2" appended.
        return all(
            {each(fixed.jury),
             {upper(Text::JudgesListing), Text::Judge, Text::Team, Text::Apparatus,
              fixed.jury[Jury::D] + "-1", fixed.jury[Jury::D] + "-2", Text::TimeHeading, Text::LineJury}});
    case LlistatGrup: return {upper(Text::GroupsListing), Text::Groups};
    case LlistatPenal:
        return {upper(Text::TeamPenaltiesListing), Text::CodePrefix, Text::Team, Text::Penalty,
                Text::Description};
    case LlistatPas: return all({passage, {fixed.orderOfPassage, fixed.order}});
    default:
        return all(
            {passage,
             {upper(Text::ScoreSheetTitle), fixed.schedule, Text::Total, fixed.finalValue, Text::Timer}});
    }
}

// The blocks build on each other: `person` is `record` plus identity number and birth date, and
// serves gymnasts, judges and coaches, while GeneralEquip takes `record` alone. Judges and teams
// have the block of two telephones and a fax; gymnasts and coaches have a single telephone phrase.
Phrases generalListingHeadings(DocumentKind kind) {
    const Headings& fixed = headings();
    const Phrases record{fixed.conditions,        fixed.orderedBy,  fixed.selectedBy, Text::Code,
                         Text::Licence,           Text::Federation, Text::Address,    Text::Town,
                         Text::PostalCodeHeading, Text::County,     Text::Email,      Text::WebPage};
    const Phrases person = all({record, {Text::IdentityNumber, Text::BirthDateHeading}});
    const Phrases telephones{fixed.firstTelephone, fixed.secondTelephone, Text::Fax};
    switch (kind) {
    case GeneralGim:
        return all({person,
                    {Text::GymnastNameHeading, Text::Team, fixed.firstCategory, fixed.secondCategory,
                     Text::Telephone}});
    case GeneralJutges:
        return all({person, telephones, {Text::JudgeName, fixed.firstCategory, Text::Category}});
    case GeneralEntrena: return all({person, {Text::CoachName, Text::Team, Text::Category, Text::Telephone}});
    case GeneralEquip: return all({record, telephones, {fixed.teamName, Text::TaxNumber, Text::Territorial}});
    // One phrase per apparatus, in the order of allApparatus, and none of the shared record
    // headings.
    case GeneralCateGim: {
        Phrases difficulties;
        std::ranges::transform(allApparatus, std::back_inserter(difficulties), difficultyLabel);
        return difficulties;
    }
    // Even for these kinds the result is not empty in the end: builtInHeadings() still adds the
    // total of records.
    default: return {};
    }
}

// Past the test for Body the section no longer matters, so the page and the remaining sections of
// a kind share one set of headings.
Phrases builtInHeadings(DocumentKind kind, Section section) {
    if (section == Section::Body)
        return kind == Jutgesses ? Phrases{headings().totalCaption} : Phrases();
    const DocumentFamily family = tablesOf(kind).family;
    if (family == DocumentFamily::GeneralListing)
        return all({generalListingHeadings(kind), {headings().totalRecords}});
    // A family that is neither a general listing nor a classification is treated as a competition
    // listing. Title, day and hour go to both of the families handled here.
    return all({family == DocumentFamily::Classification ? classificationHeadings(kind)
                                                         : competitionListingHeadings(kind),
                {Text::CompetitionPrintTitle, headings().day, headings().hour}});
}

/// Labels that a table does not offer, but that its elements carry when copied from a kindred list.
Phrases borrowedLabels(DocumentKind kind, Section section) {
    // The page is settled before the kinds, so the two kinds below borrow their labels just for
    // the other sections.
    if (section == Section::Page)
        return tablesOf(kind).family == DocumentFamily::GeneralListing
                   ? Phrases{Text::ListOrder, Text::ListSelection}
                   : Phrases();
    if (kind == LlistatEntrena)
        return {Text::Team, Text::Federation};
    // One phrase made of two texts, unlike the two separate phrases above.
    return kind == GeneralJutges ? Phrases{spaced({Text::Initials, Text::Federation})} : Phrases();
}

// A field whose code is not of fixed text gives a Tipus row and a Titol row with the same phrase;
// a fixed text gives the Tipus row alone. Three labels of which one is fixed text thus make 2 + 2
// + 1 = 5 rows.
void addLabels(std::vector<FilaTraduccio>& table, DocumentKind kind, Section section) {
    // Both values of the last flag are asked for, so that a label offered under either is covered.
    FieldEntries labels = offeredFields({kind, section, false});
    labels += offeredFields({kind, section, true});
    // Borrowed labels carry an empty code, and the code is what decides below on the Titol row.
    for (const Phrase& label : borrowedLabels(kind, section))
        labels.push_back({{}, label});

    for (const auto& [code, label] : labels) {
        table.push_back({TextField::Tipus, label});
        if (kindOfCode(code) != ElementKind::FixedText)
            table.push_back({TextField::Titol, label});
    }
}

} // namespace

std::vector<FilaTraduccio> translationTable(DocumentKind kind, Section section) {
    std::vector<FilaTraduccio> table;
    // Timing leaves before any lookup by family, so the helpers above need not provide for it.
    if (kind == Timing)
        return table;
    if (section == Section::Page) {
        for (const BuiltInFormat& format : builtInFormats()) {
            if (format.kind == kind)
                table.push_back({TextField::Nom, format.name});
        }
        table.push_back({TextField::PosicioPaper, Text::Vertical});
        table.push_back({TextField::PosicioPaper, Text::Horizontal});
    }
    // The flag limits these rows to built-in formats. The label rows added next leave it false, so
    // one phrase may stand under Titol twice, once for each rule.
    for (const Phrase& heading : builtInHeadings(kind, section))
        table.push_back({TextField::Titol, heading, true});
    addLabels(table, kind, section);
    return table;
}

} // namespace brivol::translation

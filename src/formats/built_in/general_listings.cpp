/*
 * Builds the formats of the general lists of gymnasts, judges, coaches, clubs, categories and
 * federations. Two tables of data describe them: recordLists for those with full details,
 * nameLists for those with little more than a name. recordFormat and nameFormat turn an entry into
 * a sheet, adding the club frame with the record count before the table. generalListings runs
 * through both tables and numbers the variants of each kind from 1. The widths of a record's two
 * lines are chosen together, so that the columns of one stand under those of the other.
 */
#include "common/text.h"
#include "formats/built_in/layouts.h"
#include "formats/built_in/page_frame.h"
#include "formats/built_in/table.h"
#include "formats/field_groups.h"
#include "formats/headings.h"

namespace brivol::formats::built_in {
namespace {

using enum DocumentKind;
using enum Orientation;

/// A list of people or clubs: complete on two lines, or abbreviated on one.
struct RecordList {
    DocumentKind kind;
    Phrase name;
    Line firstLine;
    Line telephones; ///< They stand in the second line, after the address.
    Line abbreviated;
};

/// A list of names, with little else.
struct NameList {
    DocumentKind kind;
    Phrase name;
    Orientation orientation;
    Line columns;
};

// Used for the code on the first line and for the blank below it, so the address starts under the
// name.
constexpr double codeWidth = 19;

Phrase listingOf(const Phrase& what) {
    return spaced({Text::Listing, Text::Of, what});
}

// Coaches take their own form of "of", joined straight to the noun, which is why their titles
// cannot go through listingOf.
Phrase ofCoaches() {
    return ofBeforeVowel() + lower(Text::Coaches);
}

Line recordCount() {
    return {fixedText(headings().totalRecords, 19, Alignment::Right),
            figure("$LlistatGeneralSelecNum", 11).bold()};
}

std::vector<RecordList> recordLists() {
    const Column code = words("Licencia", codeWidth, Text::Code);
    // Opens a record's line with its code and its name in bold. The 62 matches the address in
    // recordFormat's second line.
    const auto named = [&](const QString& field, const Phrase& heading) {
        return Line{code, words(field, 62, heading).bold()};
    };
    // These three widths pair with the second line: the postal code has the 21 of the licence, and
    // the town's 40 spans the identity number and the birth date (21 + 19). The field for the
    // identity number differs between lists, so it is passed in.
    const auto documents = [](const QString& identity) {
        return Line{words("LicenciaFed", 21, Text::Licence), words(identity, 21, Text::IdentityNumber),
                    words("DataNeix", 19, Text::BirthDateHeading)};
    };
    const Column team = words("Club", rest, Text::Team);
    const Column initials = words("Fed", 17, Text::Federation);
    const Column federation = words("Federacio", rest, Text::Federation);
    const Column category = words("Categoria", 28, Text::Category);
    const Column firstCategory = words("Categoria", 28, headings().firstCategory);
    const Column telephone = words("Telefon", 28, Text::Telephone);
    const Column firstTelephone = words("Telefon1", 28, headings().firstTelephone);
    // The two telephones make 56 and, like any line nested in another, join the second line as
    // separate columns. Neither may use `rest`, which the e-mail already takes there.
    const Line telephones{firstTelephone, words("Telefon2", 28, headings().secondTelephone)};
    const Column fax = words("Fax", 24, Text::Fax);

    const Line gymnast = named("Gimnasta", Text::GymnastNameHeading);
    const Line judge = named("Jutges", Text::JudgeName);
    const Line coach = named("Entrenador", Text::CoachName);
    const Line club = named("Club", headings().teamName);
    return {
        {GeneralGim,
         listingOf(lower(Text::Gymnasts)),
         {gymnast, documents("DNI"), firstCategory, words("Categoria2", 28, headings().secondCategory), team,
          initials},
         telephone,
         {gymnast, words("DataNeix", 19, Text::BirthDateHeading), firstCategory, team}},
        {GeneralJutges,
         listingOf(lower(Text::Judges)),
         {judge, documents("Nif"), category, federation, fax},
         telephones,
         {judge, category, federation, firstTelephone}},
        {GeneralEntrena,
         spaced({Text::Listing, ofCoaches()}),
         {coach, documents("DNI"), category, team, initials},
         telephone,
         {coach, category, team, telephone}},
        {GeneralEquip,
         Text::TeamsListing,
         {club, words("LicenciaFed", 21, Text::Licence), words("Nif", 40, Text::TaxNumber),
          words("Federacio", 56, Text::Federation), words("Territorial", rest, Text::Territorial), fax},
         telephones,
         // A club's name is shorter than a person's, and leaves room for the town and the federation.
         {code, words("Club", 56, headings().teamName).bold(), words("Ciutat", 40, Text::Town), federation,
          words("Telefon1", 24, headings().firstTelephone)}},
    };
}

BuiltInFormat recordFormat(const RecordList& list, int Id, Look look, Text variant) {
    // Decides both the orientation and the number of lines. Any variant other than Complete gives
    // the abbreviated list, and its wording also goes in brackets into the format's name.
    const bool complete = variant == Text::Complete;
    Sheet sheet({list.kind, Id, spaced({list.name, bracketed(variant)}), look},
                complete ? Landscape : Portrait);
    // The `rest` goes to the selection, so the record count, 30 wide in all, ends at the right
    // edge.
    clubFrame(sheet, {fixedText(headings().orderedBy, 24), words("$LlistatGeneralOrdre", 42).bold(),
                      fixedText(headings().selectedBy, 29), words("$LlistatGeneralSelec", rest).bold(),
                      recordCount()});
    if (!complete)
        return withTable(sheet, {{list.abbreviated}, 8});

    // Common to all four complete lists. Its widths follow those of their first lines, so changing
    // one here breaks the alignment in each list.
    const Line contact{blank(codeWidth),
                       words("Direccio", 62, Text::Address),
                       words("CodiPostal", 21, Text::PostalCodeHeading),
                       words("Ciutat", 40, Text::Town),
                       words("Provincia", 28, Text::County),
                       list.telephones,
                       words("Email", rest, Text::Email)};
    return withTable(sheet, {{list.firstLine, contact}, 8});
}

std::vector<NameList> nameLists() {
    const Phrase categories = listingOf(lower(Text::Categories));
    // Six columns of 30 come to 180 before the category's name gets any room, hence the landscape
    // page for this list alone.
    const Line difficulties = forEach(allApparatus, [](Apparatus apparatus) {
        return figure(difficultyCode(apparatus), 30, difficultyLabel(apparatus));
    });
    return {
        {GeneralCateGim,
         spaced({categories, Text::Of, lower(Text::Gymnasts)}),
         Landscape,
         {words("Categoria", rest), difficulties}},
        {GeneralFed,
         listingOf(lower(Text::Federations)),
         Portrait,
         {centred("$Flags", 12), words("abre", 16).bold(), words("Federacio", rest)}},
        {GeneralCateJut, spaced({categories, Text::Of, lower(Text::Judges)}), Portrait,
         words("Categoriajut", rest)},
        {GeneralCateEnt, spaced({categories, ofCoaches()}), Portrait, words("Categoriaentrena", rest)},
    };
}

BuiltInFormat nameFormat(const NameList& list, int Id, Look look) {
    Sheet sheet({list.kind, Id, list.name, look}, list.orientation);
    // The blank takes all the spare width and sets the count against the right edge.
    clubFrame(sheet, {blank(rest), recordCount()});
    return withTable(sheet, {{list.columns}});
}

} // namespace

std::vector<BuiltInFormat> generalListings() {
    std::vector<BuiltInFormat> formats;
    // Each kind gets numbers 1 to 3: complete in both looks, then abbreviated in plain only. Name
    // lists have no variants and stop at 2.
    for (const RecordList& list : recordLists()) {
        formats.push_back(recordFormat(list, 1, Look::Plain, Text::Complete));
        formats.push_back(recordFormat(list, 2, Look::Coloured, Text::Complete));
        formats.push_back(recordFormat(list, 3, Look::Plain, Text::Abbreviated));
    }
    for (const NameList& list : nameLists()) {
        formats.push_back(nameFormat(list, 1, Look::Plain));
        formats.push_back(nameFormat(list, 2, Look::Coloured));
    }
    return formats;
}

} // namespace brivol::formats::built_in

/*
 * Checks the field catalogue from two directions: what a document context offers, and what code
 * and title a picked label turns into. A context is a document kind, a section and a consultation
 * flag, and the same label may stand for different codes in different contexts. The first two
 * tests pin chosen labels, lists and sizes, the third walks the whole catalogue in all languages,
 * and the last looks at how the title is settled. Nothing is stored and no window opens, so the
 * tests share no state.
 */
#include "formats/field_catalogue.h"

#include <gmock/gmock.h>

#include "support/printers.h"

namespace brivol::formats {
namespace {

using enum DocumentKind;
using enum Section;
using testing::ElementsAre;

// Leaves out the leading entries, five on a page and four elsewhere, so that the expectations
// below cover just what is particular to a table. `mid` beyond the end gives an empty list, which
// is how Timing comes to a count of 0.
QStringList offeredCodes(const FieldContext& context) {
    QStringList codes;
    for (const FieldEntry& entry : offeredFields(context))
        codes << entry.code;
    return codes.mid(context.section == Page ? 5 : 4);
}

// Fixes English and the user text "Final", so a result titled "Final" shows that the typed text
// was used and not the label.
std::optional<ChosenField> chosen(const FieldContext& context, const QString& label,
                                  const QString& pictureName = {}) {
    return AssignarCampsALesVariables(context, Language::English, label, "Final", pictureName);
}

TEST(FieldCatalogue, LabelsDependOnTheContext) {
    // Labels must match to the character, including the leading, doubled and trailing spaces, as
    // in "Team  ". The code depends on the context: "Number" gives "Num" in LlistatPas but
    // "Dorsal" in LlistatGim, and "Name Query" gives "Titol" when the consultation flag is set.
    const std::vector<std::tuple<FieldContext, QString, QString>> cases{
        {{LlistatGim, Page}, "IMATGE COMPETITION", "IMATGE COMPE"},
        {{Individual, Page, true}, "IMATGE QUERY", "IMATGE COMPE"},
        {{GeneralFed, Page, true}, "IMATGE MY TEAM", "IMATGE COMPE"},
        {{Individual, Page, true}, "Name Query", "Titol"},
        {{Individual, Page}, "Nº GYMNASTS", "$nBaixes"},
        {{Individual, Page}, "IMATGE  2  APPARATUS", "[2ApaCat"},
        {{LlistatPaper, Page}, "Competition Schedule  Subdivision", "$HCompeticio"},
        {{GeneralGim, Page}, "[My Team] : Second Telephone", "2Telefon"},
        {{Individual, Body}, " 3 - Apparatus - Ranking", "[3ApaR"},
        {{Individual, Body, true}, "% Score D Hoop", "PerAro"},
        {{Aparells, Body}, "Combined Field: Value E", "[NotaE"},
        {{Equips, Body}, "(Contained) Clubs Result", "Masses"},
        {{Equips, Body}, "(Contained) Value 1 Apparatus", "[1ApaAgr"},
        {{Equips, Body}, "(Contained) Combined Field: Clubs Result for the Team; Position Clubs", "@Sal"},
        {{Equips, Body, true},
         "(Contained) Combined Field: Rope Result for the Team; Position Rope; Points Rope",
         "@Ter"},
        {{Equips, Body, true},
         "Combined Field: Team Ball Result; Team Ball Points",
         "@EquipPil@PuntEquipPil"},
        {{Jutgesses, Body}, " 4 - Apparatus - J1-D2", "$4/D3"},
        {{Jutgesses, Body, true}, "(Contained) Clubs Result", "Salt"},
        {{LlistatJut, Body}, "[ROPE] :  D-2-1 Name ", "$1D-3Nom"},
        {{LlistatJut, Body}, "[HANDSFREE] :  E-4 Federation ", "$6E-4Fed"},
        {{LlistatEntrena, Body}, "Team  ", "Equip"},
        {{LlistatPas, Body}, "Number", "Num"},
        {{LlistatGim, Body}, "Number", "Dorsal"},
        {{GeneralJutges, Body}, "Initials Territorial", "Fed"},
    };
    for (const auto& [context, label, code] : cases) {
        // The label has to be on offer as well as resolvable; otherwise a case could pass for a
        // label that the user has no way to pick.
        EXPECT_THAT(OmplirCbTipus(context, Language::English), testing::Contains(label));
        EXPECT_EQ(chosen(context, label), (ChosenField{code, label})) << label.toStdString();
    }
}

TEST(FieldCatalogue, OffersWhatEachTablePrints) {
    EXPECT_THAT(OmplirCbTipus({LlistatGim, Body}, Language::English),
                ElementsAre("TEXT DEFINED BY USER", "DRAW LINES", "DRAW SQUARE", "IMATGE", "Flags",
                            "Name of gymnast", "Date of birth", "Year birth", "Code", "Category", "Team",
                            "Federation", "Number", "Group competition",
                            "Excluded gymnasts of the team (No team/...)"));
    EXPECT_EQ(
        offeredCodes({Aparells, Page}).join('|'),
        "IMATGES APARELLS|Titol|SUBDIVISIO|Concurs|DATA ACTUAL|Data|HORA ACTUAL|Lloc|$nBaixes|1|2|3|4|5|6");
    // `first(5)` requires a list of at least five entries, counted after the leading page entries
    // have been dropped.
    EXPECT_THAT(
        offeredCodes({GeneralFed, Page}).first(5),
        ElementsAre("$LlistatGeneralTitol", "DATA ACTUAL", "HORA ACTUAL", "$LlistatGeneralSelecNum", "Club"));

    // The counts exclude the four leading body entries. The consultation flag moves them either
    // way: Equips grows from 56 to 61, while Aparells shrinks from 18 to 15.
    const std::vector<std::pair<FieldContext, int>> counts{
        {{Individual, Body}, 50},     {{Individual, Body, true}, 51}, {{Aparells, Body}, 18},
        {{Aparells, Body, true}, 15}, {{Equips, Body}, 56},           {{Equips, Body, true}, 61},
        {{Jutgesses, Body}, 112},     {{Jutgesses, Body, true}, 83},  {{LlistatJut, Body}, 222},
        {{GeneralEquip, Body}, 20},   {{GeneralCateGim, Body}, 7},    {{LlistatPenal, Body}, 4},
        {{Timing, Body}, 0}};
    for (const auto& [context, count] : counts)
        EXPECT_EQ(offeredCodes(context).size(), count) << int(context.kind) << " " << context.consultation;
}

TEST(FieldCatalogue, EveryOfferedLabelLeadsBackToItsCodeInEveryLanguage) {
    for (const DocumentTables& tables : allDocumentTables()) {
        for (const FieldContext context : {FieldContext{tables.kind, Page, false},
                                           {tables.kind, Page, true},
                                           {tables.kind, Body, false},
                                           {tables.kind, Body, true}}) {
            const FieldEntries entries = ValorsVariables(context);
            for (const FieldEntry& offer : offeredFields(context)) {
                for (const Language language : allLanguages) {
                    const QString& label = offer.label.in(language);
                    // A label is looked up from the front and the first hit wins. If two entries
                    // shared a label in some language, the later one could be offered and yet
                    // store the code of the earlier one; comparing codes catches that.
                    const auto first = std::ranges::find(
                        entries, label, [&](const FieldEntry& entry) { return entry.label.in(language); });
                    // A label that is not found counts as an empty code, so it fails against an
                    // offer that has a code.
                    EXPECT_EQ(first == entries.end() ? "" : first->code, offer.code)
                        << tables.page.toStdString() << ": " << label.toStdString();
                }
            }
        }
    }
}

// The title follows from the code found: TEXT takes the typed text, IMATGE takes the picture name,
// and an unknown label keeps itself as title with an empty code. Of these, just the picture
// without a name gives no field at all.
TEST(FieldCatalogue, TheCodeDecidesTheTitle) {
    const FieldContext context{Individual, Body};
    EXPECT_EQ(chosen(context, "TEXT DEFINED BY USER"), (ChosenField{"TEXT", "Final"}));
    EXPECT_EQ(chosen(context, "IMATGE", "crest.png"), (ChosenField{"IMATGE", "crest.png"}));
    EXPECT_EQ(chosen(context, "IMATGE"), std::nullopt);
    for (const QString label : {"Nota Maces", "clubs result", ""})
        EXPECT_EQ(chosen(context, label), (ChosenField{"", label}));
}

} // namespace
} // namespace brivol::formats

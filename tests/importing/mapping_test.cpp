/*
 * Checks the rules behind the import choices on values built by hand, with no window or file
 * involved. A source first yields its listed tables, of which one is preselected; fieldChoices
 * then turns the chosen table, whether it has rows, and the remembered names into one choice per
 * field. mappingOf reduces those choices to the column names an import reads, with an empty name
 * for an unmapped field. The last test covers the labels in each language.
 */
#include "importing/mapping.h"

#include <gtest/gtest.h>

namespace brivol::importing {
namespace {

using enum ColumnKind;

const QString none = "(None)";
// Ten empty strings mean that nothing was remembered. That differs from a remembered None, which
// is itself a choice and keeps a field unmapped.
const std::array<QString, fieldCount> nothingRemembered{};

// Holds at least one column of each kind, with two whole numbers and two texts so that the order
// matters: the first of a kind is the default. Foto must not turn up in a list.
SourceTable handMade() {
    return {"Gimnastes",
            {{"Id", LongInteger},
             {"Nom", Text},
             {"Cognoms", Text},
             {"Neix", DateTime},
             {"Foto", NotOffered},
             {"Codi", LongInteger},
             {"Grup", YesNo}}};
}

QStringList shown(const FieldChoices& choices) {
    QStringList texts;
    for (const FieldChoice& choice : choices)
        texts += choice.shown();
    return texts;
}

TEST(ImportTables, ListsUserTablesAndOnlyGimFromOurFiles) {
    const Source access{"a.mdb",
                        SourceKind::Access,
                        true,
                        {{"MSysObjects", {}}, {"Clubs", {}}, {"msysACEs", {}}, {"gim", {}}}};
    // Names beginning with MSys are left out whatever their case, so both MSysObjects and msysACEs
    // disappear while the order of the others is kept.
    EXPECT_EQ(listedTables(access), QStringList({"Clubs", "gim"}));
    EXPECT_TRUE(mayChooseTable(access, "gim"));

    const Source onlySystem{"s.mdb", SourceKind::Access, true, {{"MSysObjects", {}}, {"MSysQueries", {}}}};
    EXPECT_TRUE(listedTables(onlySystem).isEmpty());
    // With no table listed there is no position to preselect, and even a remembered name gives no
    // value instead of 0.
    EXPECT_EQ(preselectedTable(listedTables(onlySystem), "Clubs"), std::nullopt);

    const Source ours{"c.mdb", SourceKind::Ours, false, {{"gim", {}}}};
    EXPECT_EQ(listedTables(ours), QStringList({"gim"}));
    EXPECT_FALSE(mayChooseTable(ours, "gim"));

    // Only the exact name locks the list; another spelling is still read as the exchange table.
    EXPECT_FALSE(mayChooseTable(access, "Import"));
    EXPECT_TRUE(mayChooseTable(access, "IMPORT"));
}

// The cases agree with one pass in list order that starts at 0: the remembered name sets the
// position wherever it is met, while gim sets it only if it is still 0. In Clubs, gim, Altes the
// position goes from 0 to 1 to 2.
TEST(ImportTables, PreselectsGimOrTheRememberedTable) {
    const struct {
        QStringList tables;
        QString remembered;
        int chosen;
    } cases[] = {
        {{"Clubs", "Altes", "Notes"}, "", 0},
        {{"Clubs", "Altes", "Notes"}, "ALTES", 1},
        {{"Clubs", "GIM", "Notes"}, "", 1},
        {{"gim", "Altes"}, "Altes", 1},
        {{"Clubs", "gim", "Altes"}, "Altes", 2},
        // The remembered table is the first, so "gim" after it still finds the position at 0.
        {{"Altes", "gim"}, "Altes", 1},
        {{"Clubs", "Altes", "gim"}, "Altes", 1},
    };
    for (const auto& each : cases)
        EXPECT_EQ(preselectedTable(each.tables, each.remembered), each.chosen)
            << each.tables.join(',').toStdString() << " / " << each.remembered.toStdString();
}

TEST(ImportFields, FixedColumnsOfGimAndOfTheExchangeTable) {
    // The name is matched without regard to case and the column list is empty, so these names
    // cannot have been taken from the table.
    const FieldChoices gim = fieldChoices({"GIM", {}}, true, nothingRemembered, none);
    EXPECT_EQ(shown(gim).join('|'),
              "Licencia|cognoms||club|institucio|fed|categoria|dataneix|noequip|Conjunt");
    EXPECT_TRUE(std::ranges::none_of(gim, &FieldChoice::enabled));
    EXPECT_EQ(mappingOf(gim).column(Field::Surnames), "");
    EXPECT_EQ(mappingOf(gim).column(Field::Name), "cognoms");

    // Whatever columns the table has.
    const SourceTable exchange{"IMPORT", {{"Extra", Text}}};
    const FieldChoices fixed = fieldChoices(exchange, true, nothingRemembered, none);
    EXPECT_EQ(shown(fixed).join('|'),
              "Code Brivol|Name|Surnames|Team|Institution|Federation|Category|Date|No Team|Group");
    // Surnames alone can be changed in an exchange table, because its names may come whole in one
    // column or split over two.
    for (size_t n = 0; n < fieldCount; ++n)
        EXPECT_EQ(fixed[n].enabled, Field(n) == Field::Surnames) << n;
    EXPECT_EQ(fixed[size_t(Field::Surnames)].entries, QStringList({none, "Surnames"}));

    std::array<QString, fieldCount> noSurnames{};
    // A remembered None is recognised in other capitals and shown in the current spelling. Without
    // it the field defaults to its Surnames column, as the last check of this test confirms.
    noSurnames[size_t(Field::Surnames)] = "(NONE)";
    const FieldChoices wholeName = fieldChoices(exchange, true, noSurnames, none);
    EXPECT_EQ(wholeName[size_t(Field::Surnames)].shown(), none);
    EXPECT_FALSE(mappingOf(wholeName).mapped(Field::Surnames));
    EXPECT_EQ(mappingOf(fixed).column(Field::Surnames), "Surnames");
}

TEST(ImportFields, ATableWithoutRowsOffersNothing) {
    // Having no rows outweighs the fixed names: even gim and Import offer just a disabled None,
    // and the resulting mapping equals an empty one.
    for (const QString& name : {QString("gim"), QString("Import"), QString("Gimnastes")}) {
        SourceTable table = handMade();
        table.name = name;
        const FieldChoices choices = fieldChoices(table, false, nothingRemembered, none);
        for (const FieldChoice& choice : choices)
            EXPECT_EQ(choice, (FieldChoice{{none}, true, 0, false})) << name.toStdString();
        EXPECT_EQ(mappingOf(choices), Mapping{});
    }
}

TEST(ImportFields, ByColumnsOfTheFieldsKind) {
    const FieldChoices choices = fieldChoices(handMade(), true, nothingRemembered, none);
    EXPECT_EQ(choices[size_t(Field::Code)].entries, QStringList({none, "Id", "Codi"}));
    // Name is the field that must have a column, so its list starts with the first text column and
    // has no None entry.
    EXPECT_EQ(choices[size_t(Field::Name)].entries, QStringList({"Nom", "Cognoms"}));
    EXPECT_EQ(choices[size_t(Field::Team)].entries, QStringList({none, "Nom", "Cognoms"}));
    EXPECT_EQ(choices[size_t(Field::Born)].entries, QStringList({none, "Neix"}));
    EXPECT_EQ(choices[size_t(Field::Group)].entries, QStringList({none, "Grup"}));
    // Without a remembered choice, the first column of the kind.
    EXPECT_EQ(shown(choices).join('|'), "Id|Nom|Nom|Nom|Nom|Nom|Nom|Neix|Grup|Grup");
    EXPECT_TRUE(std::ranges::all_of(choices, &FieldChoice::enabled));

    // Only a remembered name that the list still offers is taken. Code moves from Id to Codi,
    // Surnames to Cognoms and Institution to None; Name, Team and Born fall back to Nom, Nom and
    // Neix because their remembered entries are not there.
    std::array<QString, fieldCount> remembered{};
    remembered[size_t(Field::Code)] = "codi"; // in another case
    remembered[size_t(Field::Name)] = none;   // the name offers no "(None)"
    remembered[size_t(Field::Surnames)] = "cognoms";
    remembered[size_t(Field::Team)] = "Club"; // gone from the table
    remembered[size_t(Field::Institution)] = none;
    remembered[size_t(Field::Born)] = "Data";
    const FieldChoices again = fieldChoices(handMade(), true, remembered, none);
    EXPECT_EQ(shown(again).join('|'), "Codi|Nom|Cognoms|Nom|(None)|Nom|Nom|Neix|Grup|Grup");
    const Mapping mapping = mappingOf(again);
    // The mapping carries the spelling of the table, Codi, not the remembered codi.
    EXPECT_EQ(mapping.column(Field::Code), "Codi");
    EXPECT_FALSE(mapping.mapped(Field::Institution));
}

TEST(ImportFields, ANoneRememberedInAnotherLanguageStaysNone) {
    std::array<QString, fieldCount> remembered{};
    remembered[size_t(Field::Institution)] = "(None)";
    remembered[size_t(Field::Surnames)] = "(NONE)";
    // The current word for None is (Cap), which matches neither remembered text, yet both fields
    // stay unmapped. Team has nothing remembered and so still gets the first text column.
    const FieldChoices choices = fieldChoices(handMade(), true, remembered, "(Cap)");
    EXPECT_EQ(choices[size_t(Field::Institution)].shown(), "(Cap)");
    EXPECT_EQ(choices[size_t(Field::Surnames)].shown(), "(Cap)");
    EXPECT_EQ(choices[size_t(Field::Team)].shown(), "Nom");

    const SourceTable exchange{"Import", {}};
    EXPECT_EQ(fieldChoices(exchange, true, remembered, "(Cap)")[size_t(Field::Surnames)].shown(), "(Cap)");
}

TEST(ImportFields, AKindThatTheTableLacks) {
    const SourceTable texts{"Llista", {{"Nom", Text}, {"Foto", NotOffered}}};
    const FieldChoices choices = fieldChoices(texts, true, nothingRemembered, none);
    EXPECT_EQ(choices[size_t(Field::Code)], (FieldChoice{{none}, true, 0, false}));
    EXPECT_EQ(choices[size_t(Field::NoTeam)], (FieldChoice{{none}, true, 0, false}));
    EXPECT_EQ(choices[size_t(Field::Name)].shown(), "Nom");

    const SourceTable numbers{"Codis", {{"Codi", LongInteger}, {"Grup", YesNo}}};
    const FieldChoices withoutText = fieldChoices(numbers, true, nothingRemembered, none);
    // Without a text column Name and Surnames get an empty choice, with no entries at all, while
    // Team keeps a single disabled None. Code still finds Codi, so one missing kind does not
    // affect the others.
    EXPECT_EQ(withoutText[size_t(Field::Name)], FieldChoice{});
    EXPECT_EQ(withoutText[size_t(Field::Surnames)], FieldChoice{});
    EXPECT_EQ(withoutText[size_t(Field::Team)], (FieldChoice{{none}, true, 0, false}));
    EXPECT_EQ(withoutText[size_t(Field::Code)].shown(), "Codi");
    EXPECT_FALSE(mappingOf(withoutText).mapped(Field::Name));
}

// The ampersand stands before the letter that works as access key: M in TEA&M, none in GROUP.
// Spanish uses F for the birth date and G for the federation, so the two do not collide.
TEST(ImportFields, LabelsWithTheirAccessKeys) {
    const struct {
        Language language;
        Field field;
        const char* label;
    } cases[] = {
        {Language::English, Field::Code, "[&CODE]"},
        {Language::English, Field::Team, "[TEA&M]"},
        {Language::English, Field::Federation, "[INITIALS &FEDERATION]"},
        {Language::Catalan, Field::Federation, "[SIGLES &FEDERACIÓ]"},
        {Language::Spanish, Field::Federation, "[SI&GLAS FEDERACIÓN]"},
        {Language::Portuguese, Field::Federation, "[SI&GLA FEDERAÇÃO]"},
        {Language::Spanish, Field::Category, "[CATEGORÍ&A]"},
        {Language::English, Field::NoTeam, "[E&XCLUDE FROM TEAM]"},
        {Language::English, Field::Group, "[GROUP]"},
        {Language::Spanish, Field::Born, "[&FECHA NACIMIENTO]"},
    };
    for (const auto& each : cases)
        EXPECT_EQ(fieldLabel(each.language, each.field), QString::fromUtf8(each.label)) << each.label;
}

} // namespace
} // namespace brivol::importing

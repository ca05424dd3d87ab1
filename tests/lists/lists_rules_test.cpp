/*
 * Exercises the rules behind the lists and record cards by calling them directly on the test
 * station's general database, with no window open. The GeneralLists tests share one fixture: they
 * add rows by field name, call the rule under test, and mostly read the tables back as text, with
 * columns joined by a bar and rows by a space. Renames and deletions follow one path, in which the
 * users of a value are counted, a question is worded from that count, and a separate apply step
 * changes the tables. Counting comes first because the apply step removes the references that it
 * counts. The last two tests need no database rows.
 */
#include "common/text.h"
#include "lists/cards.h"
#include "lists/cascades.h"
#include "lists/general_list.h"
#include "masterdata/substitution.h"
#include "support/shown_rows.h"
#include "support/test_computer.h"

namespace brivol::lists {
namespace {

using namespace test;
using Outcome = SaveCheck::Outcome;

class GeneralLists : public testing::Test {
protected:
    // Keeps only the row named by the placeholder, so that the federations a test finds are the
    // ones it added. The body can already use both members, because member initialisers run before
    // it.
    GeneralLists() { general.execute("DELETE FROM Federacio WHERE Federacio <> ?", {none}); }

    RowKey add(const QString& table, Fields fields) { return general.insert(table, fields); }
    // Takes the extra fields by value and appends to them, so the caller's list is untouched. The
    // full name is built with fullName from the two parts, which keeps the three name fields in
    // step: "Vidal" and "Anna" are stored with "Vidal, Anna".
    RowKey gymnast(const QString& Cognom1, const QString& Nom, qint64 code, Fields more = {}) {
        more.push_back({"licencia", code});
        more.push_back({"Nom", Nom});
        more.push_back({"Cognom1", Cognom1});
        more.push_back({"Gimnasta", fullName(Cognom1, Nom)});
        // Rit is true unless the caller says otherwise. Looking for it first lets a test pass a
        // false Rit without the field appearing twice in the insert.
        if (std::ranges::none_of(more, [](const Field& field) { return field.name == "Rit"; }))
            more.push_back({"Rit", true});
        return add("Gimnasta", more);
    }
    QString shown(const QString& sql) { return shownRows(general, sql); }
    // Joins one field of the rows with a bare comma. Full names hold a comma and a space of their
    // own, so "alba, Marta,Vidal, Anna" is two names and not four.
    QString names(const Rows& rows, const QString& field) {
        QStringList texts;
        for (const Row& row : rows)
            texts << row[field].toText();
        return texts.join(',');
    }

    // Must stay above the next two members: members are initialised in the order they are
    // declared, and both of those read from its station.
    TestComputer pc;
    const QString none = pc.station.text(Text::NonePlaceholder);
    Database& general = pc.station.general();
};

TEST_F(GeneralLists, ListTheirOwnRowsInTheirOrderWithoutPictures) {
    // The apostrophe in the club name would break a statement that pasted the value between
    // quotes, so the selection below also tests how values reach the SQL.
    gymnast("Vidal", "Anna", 12, {{"Club", "O'Neill"}, {"Fotos", QByteArray("photo")}});
    gymnast("alba", "Marta", 120, {{"Club", "Girona"}});
    // Without Rit this row belongs to other disciplines, and the list, the selection values and
    // the counts below must all pass over it.
    gymnast("Roca", "Laia", 7, {{"Rit", false}, {"Fem", true}});
    add("Federacio", {{"Federacio", "Catalana"}, {"abre", "FCG"}});
    // Ter holds the abbreviation of the federation above, which makes this row a territory of it.
    // It is therefore left out of the list of federations and returned by readTerritorials for
    // "FCG".
    add("Federacio", {{"Federacio", "Girona"}, {"abre", "GI"}, {"Ter", "FCG"}});
    add("Categoria", {{"Categoria", "Junior"}, {"Rit", true}, {"Grup", false}});
    add("Categoria", {{"Categoria", "Base"}, {"Rit", true}, {"Grup", true}});
    add("Categoria", {{"Categoria", "Alevin"}, {"Mas", true}, {"Grup", false}});

    GeneralList list = startList(ListKind::Gimnastes, Language::English);
    Rows rows = readList(general, list, none);
    // The order ignores case, since a plain comparison of characters would put the capital V
    // before the small a.
    EXPECT_EQ(names(rows, "Gimnasta"), "alba, Marta,Vidal, Anna");
    EXPECT_FALSE(rows.front().has("Fotos"));
    // Order 1 sorts by code. The name order would give 120,12, so the expected 12,120 can only
    // come from the change of order.
    list.order = 1;
    EXPECT_EQ(names(readList(general, list, none), "licencia"), "12,120");
    list.selection = "O'Neill";
    EXPECT_EQ(names(readList(general, list, none), "Gimnasta"), "Vidal, Anna");
    // Each club in use comes once, in order, and a gymnast without a club adds no empty entry.
    EXPECT_EQ(selectionValues(general, ListKind::Gimnastes), QStringList({"Girona", "O'Neill"}));
    // Two rows and not three, because Roca is in another discipline. The last code is the highest
    // of the listed rows, 120.
    EXPECT_EQ(countList(general, ListKind::Gimnastes, none).rows, 2);
    EXPECT_EQ(countList(general, ListKind::Gimnastes, none).lastCode, 120);

    EXPECT_EQ(
        names(readList(general, startList(ListKind::Federacions, Language::English), none), "Federacio"),
        "Catalana");
    EXPECT_EQ(names(readTerritorials(general, "FCG"), "Federacio"), "Girona");
    EXPECT_EQ(
        names(readList(general, startList(ListKind::CategoriesGim, Language::English), none), "Categoria"),
        "Base,Junior");
    // The gymnasts name two clubs, but no club row was added. The list reads its own table and not
    // the names used elsewhere.
    EXPECT_EQ(readList(general, startList(ListKind::Clubs, Language::English), none).size(), 0);
}

TEST_F(GeneralLists, PrintOnlyTheChosenRowsInTheListsOrder) {
    const RowKey vidal = gymnast("Vidal", "Anna", 1);
    gymnast("Bosch", "Pia", 2);
    const RowKey alba = gymnast("Alba", "Marta", 3);
    GeneralList list = startList(ListKind::Gimnastes, Language::English);
    // The keys are given as Vidal then Alba, against the list's order, so that the result shows
    // which of the two orders wins.
    list.selectedKeys = {vidal, alba};
    // The last argument picks between the chosen rows and the whole list. With true the codes come
    // as 3,1, Alba before Vidal; with false the selection is ignored and all three rows return.
    EXPECT_EQ(names(readChosenRows(general, list, none, true), "licencia"), "3,1");
    EXPECT_EQ(readChosenRows(general, list, none, false).size(), 3);
}

TEST_F(GeneralLists, FindTheFirstNameOrCodeTyped) {
    const RowKey twelve = gymnast("Garcia", "Ana", 12);
    const RowKey hundred = gymnast("gàrriga", "Eva", 120);
    const RowKey first = gymnast("Abad", "Rosa", 1200);
    const Finder finder(readList(general, startList(ListKind::Gimnastes, Language::English), none),
                        ListKind::Gimnastes);
    // Typed digits look for a code and "12" must reach 12, although Abad's 1200 also begins with
    // it and heads the list. Typed letters match the start of a name without regard to case but
    // with regard to accents, so "GAR" finds Garcia and "gàr" finds gàrriga. Empty text gives the
    // first row, and text that matches nothing gives no row instead of a near one.
    const std::pair<const char*, std::optional<RowKey>> cases[] = {
        {"12", twelve},   {"120", hundred}, {"GAR", twelve},
        {"gàr", hundred}, {"", first},      {"zz", std::nullopt},
    };
    for (const auto& [typed, found] : cases)
        EXPECT_EQ(finder.find(typed), found) << typed;
}

TEST_F(GeneralLists, LayOutOnlyFieldsThatTheirTablesHave) {
    // Compares the layout tables with the fields that the database really has. A field misspelt in
    // a layout, an order or a selection fails here with its name, before a query is built from it.
    for (const ListKind kind : allListKinds) {
        const QStringList fields = general.fieldsOf(tableOf(kind));
        // Case is ignored, so a layout may write a field with other capitals than its table does.
        const auto has = [&](const QString& field) { return fields.contains(field, Qt::CaseInsensitive); };
        EXPECT_TRUE(has(nameFieldOf(kind))) << int(kind);
        for (const ColumnLayout& column : columnsOf(kind))
            EXPECT_TRUE(has(column.field)) << column.field.toStdString();
        for (const OrderChoice& order : ordersOf(kind))
            EXPECT_TRUE(has(order.field)) << order.field.toStdString();
        // A kind may have no selection field at all, and it is then passed over.
        if (const auto field = selectionFieldOf(kind)) {
            EXPECT_TRUE(has(*field));
        }
    }
    // These counts are fixed on purpose: adding or removing an order of either list means changing
    // the number here too.
    EXPECT_EQ(ordersOf(ListKind::Gimnastes).size(), 15);
    EXPECT_EQ(ordersOf(ListKind::Jutges).size(), 16);
    EXPECT_EQ(windowCaption(ListKind::Entrenadors, Language::Catalan), "Llistat d'entrenadors");
    EXPECT_EQ(windowCaption(ListKind::Entrenadors, Language::English), "Listing of trainers");
}

TEST_F(GeneralLists, CarryACategoryRenameIntoEveryReference) {
    // The second category is written in small letters to show that references are matched without
    // regard to case.
    gymnast("Vidal", "Anna", 1, {{"Categoria", "Junior"}, {"Categoria2", "junior"}});
    gymnast("Roca", "Laia", 2, {{"Categoria", "Junior"}, {"Rit", false}, {"Fem", true}});
    // The category stands in the first column of this row and in the second column of the next,
    // and a rename has to reach both.
    add("CategoriaAuto", {{"Categoria1", "Junior"}, {"Categoria2", "Senior"}, {"Rit", true}});
    add("CategoriaAuto", {{"Categoria1", "Infantil"}, {"Categoria2", "Junior"}, {"Rit", true}});
    add("CategoriaGrup", {{"Grup", "Young"}, {"Categoria", "Junior"}, {"Rit", true}});

    // Only the capitals differ, and that still counts as a rename. If isRename ignored case, the
    // references would keep the old spelling.
    const Rename capitals{ListKind::CategoriesGim, LookupField::Name, "Junior", "JUNIOR"};
    ASSERT_TRUE(capitals.isRename());
    const Users users = usersOfRename(general, capitals);
    // Vidal counts once although the category stands in two of her fields, and Roca does not count
    // because Rit is false.
    EXPECT_EQ(users.people, 1);
    EXPECT_EQ(renameQuestion(Language::English, capitals, users),
              "There are 1 gymnasts with the category JUNIOR.\r\n" +
                  pc.station.text(Text::GymnastCategoryWillChange));
    applyRename(general, capitals);
    // Both of Vidal's fields change, while Roca keeps "Junior" because her row is outside this
    // discipline.
    EXPECT_EQ(shown("SELECT Categoria, Categoria2 FROM Gimnasta"), "JUNIOR|JUNIOR Junior|-");
    EXPECT_EQ(shown("SELECT Categoria1, Categoria2 FROM CategoriaAuto"), "JUNIOR|Senior Infantil|JUNIOR");
    EXPECT_EQ(shown("SELECT Grup, Categoria FROM CategoriaGrup"), "Young|JUNIOR");

    // An empty new name empties the references. The stored value is "JUNIOR" by now, so the old
    // name again has to match without regard to case.
    applyRename(general, {ListKind::CategoriesGim, LookupField::Name, "Junior", ""});
    EXPECT_EQ(shown("SELECT Categoria FROM Gimnasta WHERE Rit <> 0"), "-");
    // With no old name there is nothing that could refer to it, so naming a new row is not a
    // rename.
    EXPECT_FALSE(Rename({ListKind::CategoriesGim, LookupField::Name, "", "New"}).isRename());
}

TEST_F(GeneralLists, CarryAnAbbreviationToTerritoriesGymnastsAndCoaches) {
    add("Federacio", {{"Federacio", "Catalana"}, {"abre", "FCG"}});
    add("Federacio", {{"Federacio", "Girona"}, {"abre", "GI"}, {"Ter", "FCG"}});
    gymnast("Vidal", "Anna", 1, {{"Fed", "FCG"}});
    add("Entrenador", {{"licencia", 1}, {"Entrenador", "Puig, Pau"}, {"Fed", "fcg"}});
    // Renaming the abbreviation follows the fields that hold abbreviations, Ter and Fed. The
    // rename by name further down follows the Federacio field of clubs and judges instead.
    const Rename rename{ListKind::Federacions, LookupField::Abreviatura, "FCG", "FCGR"};
    EXPECT_FALSE(usersOfRename(general, rename).any()); // Nothing asked, all the same carried.
    applyRename(general, rename);
    EXPECT_EQ(shown("SELECT Ter FROM Federacio WHERE Federacio = 'Girona'"), "FCGR");
    EXPECT_EQ(shown("SELECT Fed FROM Gimnasta"), "FCGR");
    EXPECT_EQ(shown("SELECT Fed FROM Entrenador"), "FCGR");

    add("Club", {{"licencia", 1}, {"Club", "Sant Cugat"}, {"Federacio", "Catalana"}, {"Rit", true}});
    add("Jutges", {{"licencia", 1}, {"Jutges", "Puig, Pia"}, {"Federacio", "Catalana"}});
    const Rename name{ListKind::Federacions, LookupField::Name, "Catalana", "Catalunya"};
    const Users users = usersOfRename(general, name);
    EXPECT_EQ(renameQuestion(Language::English, name, users),
              "There are 1 teams and 1 judges with the federation CATALANA.\r\n" +
                  pc.station.text(Text::FederationWillChange));
    applyRename(general, name);
    // UNION ALL keeps equal rows, so the name appears once for the club and once for the judge. A
    // plain UNION would merge them and hide a table that was missed.
    EXPECT_EQ(shown("SELECT Federacio FROM Club WHERE licencia > 0 UNION ALL SELECT Federacio FROM Jutges"),
              "Catalunya Catalunya");
}

TEST_F(GeneralLists, DeleteAValueWithWhatDependsOnItForThisDisciplineOnly) {
    // The key is kept because applyDeletion needs both: the value, to find what refers to it, and
    // the key, to remove the row itself.
    const RowKey junior = add("Categoria", {{"Categoria", "Junior"}, {"Rit", true}});
    gymnast("Vidal", "Anna", 1, {{"Categoria", "Junior"}});
    gymnast("Roca", "Laia", 2, {{"Categoria", "Junior"}, {"Rit", false}, {"Mas", true}});
    add("CategoriaAuto", {{"Categoria1", "Junior"}, {"Rit", true}});
    const Deletion category{ListKind::CategoriesGim, "Junior"};
    EXPECT_EQ(usersOfDeletion(general, category).people, 1);
    EXPECT_EQ(deleteConfirmation(Language::English, {category}),
              "Are you sure you want to delete the category JUNIOR ?.");
    applyDeletion(general, category, junior);
    // Only the gymnast of this discipline loses her category. The text left in Roca's row is
    // expected, even though this discipline's category row is gone.
    EXPECT_EQ(shown("SELECT Categoria FROM Gimnasta"), "- Junior");
    // A CategoriaAuto row that names the category is removed whole, where a gymnast only has the
    // field emptied.
    EXPECT_EQ(shown("SELECT COUNT(*) FROM CategoriaAuto"), "0");
    EXPECT_EQ(shown("SELECT COUNT(*) FROM Categoria WHERE Categoria = 'Junior'"), "0");

    const RowKey fcg = add("Federacio", {{"Federacio", "Catalana"}, {"abre", "FCG"}});
    add("Federacio", {{"Federacio", "Girona"}, {"abre", "GI"}, {"Ter", "FCG"}});
    add("Club",
        {{"licencia", 1}, {"Club", "Mine"}, {"Federacio", "Catalana"}, {"Fed", "FCG"}, {"Rit", true}});
    add("Club", {{"licencia", 2}, {"Club", "Theirs"}, {"Federacio", "Catalana"}, {"Fem", true}});
    // The third value is the abbreviation. Territories and the Fed fields refer to a federation by
    // it and not by its name, so the name alone would not find them.
    const Deletion federation{ListKind::Federacions, "Catalana", "FCG"};
    const Users users = usersOfDeletion(general, federation);
    EXPECT_EQ(users.teams, 1);
    EXPECT_TRUE(
        deleteQuestion(Language::English, federation, users).startsWith("There are 1 teams with this"));
    applyDeletion(general, federation, fcg);
    // "Mine" loses both name and abbreviation. "Theirs" has no Rit, so it is neither counted above
    // nor changed here, and its dash is an abbreviation it never had.
    EXPECT_EQ(shown("SELECT Federacio, Fed FROM Club WHERE licencia > 0"), "-|- Catalana|-");
    // The territory goes with its federation, found through its Ter.
    EXPECT_EQ(shown("SELECT COUNT(*) FROM Federacio WHERE Federacio IN ('Catalana', 'Girona')"), "0");
    // One deletion is confirmed by the name of the value, as with JUNIOR above, and several by
    // their number only.
    EXPECT_EQ(deleteConfirmation(Language::English, {federation, federation}),
              "Are you sure you want to delete 2 records ?.");
}

TEST_F(GeneralLists, RefuseATakenAbbreviationOrCategoryName) {
    const RowKey catalana = add("Federacio", {{"Federacio", "Catalana"}, {"abre", "FCG"}});
    add("Federacio", {{"Federacio", "Girona"}, {"abre", "GI"}, {"Ter", "FCG"}});
    // Girona holds "GI", so the small letters typed here are still a clash.
    EXPECT_TRUE(abbreviationTaken(general, "gi", "Catalana", catalana));
    // The key names the row being edited, and its own abbreviation is no clash. Girona's mention
    // of "FCG" in Ter does not make it taken either.
    EXPECT_FALSE(abbreviationTaken(general, "FCG", "Catalana", catalana));
    EXPECT_EQ(abbreviationTakenMessage(Language::English, "gi"),
              "There are 1 Federation with the federative initials GI.");
    const RowKey junior = add("Categoria", {{"Categoria", "Junior"}, {"Rit", true}});
    add("Categoria", {{"Categoria", "Senior"}, {"Mas", true}});
    // A key of 0 excludes no row, as for a category not stored yet. With Junior's own key, on the
    // next line, the same name is free.
    EXPECT_TRUE(categoryNameTaken(general, "JUNIOR", 0));
    EXPECT_FALSE(categoryNameTaken(general, "JUNIOR", junior));
    // Senior exists only for another discipline, so its name is still free in this one.
    EXPECT_FALSE(categoryNameTaken(general, "Senior", 0));
}

// A card as filled in for a new record: it has no key and no loaded name, and its loaded code
// equals the code typed.
CardRecord person(const QString& Cognom1, const QString& Nom, qint64 code) {
    return {.licencia = code, .Nom = Nom, .Cognom1 = Cognom1, .loadedCode = code};
}

// A card opened on a stored row. The key ties it to that row, and the loaded name and code record
// what it held before any edit, so a test changes a field afterwards to imitate typing.
CardRecord loaded(RowKey key, const QString& Cognom1, const QString& Nom, qint64 code) {
    CardRecord record = person(Cognom1, Nom, code);
    record.key = key;
    record.loadedName = fullName(Cognom1, Nom);
    return record;
}

TEST_F(GeneralLists, CheckASaveAsEachCardDoes) {
    const RowKey vidal = gymnast("Vidal", "Anna", 1, {{"LicenciaFed", "L1"}});
    gymnast("Roca", "Laia", 2, {{"Rit", false}, {"Fem", true}, {"Tra", true}});
    add("Jutges", {{"licencia", 5}, {"Jutges", "Puig, Pia"}, {"Rit", true}});

    // The only row with this name is the card's own, so a change of capitals is written and not
    // taken for a clash.
    CardRecord recapitalised = loaded(vidal, "VIDAL", "Anna", 1);
    CardRecord takenCode = loaded(vidal, "Vidal", "Anna", 1);
    // Only the typed code moves from 1 to 2, while the loaded code stays 1. Code 2 is Roca's, and
    // it is taken even though she is in another discipline.
    takenCode.licencia = 2;
    CardRecord sharedLicence = person("Nou", "Pep", 3);
    sharedLicence.LicenciaFed = "L1";
    // The same clash of names has three results. A gymnast with the name of one in this discipline
    // gives NameShared, with the name of one only in others OtherDiscipline, and a judge with the
    // name of a judge here gives NameTaken.
    const std::tuple<CardKind, CardRecord, Outcome> cases[] = {
        {CardKind::Gymnast, person("Nou", "Pep", 0), Outcome::CodeMissing},
        {CardKind::Gymnast, person("Nou", "", 3), Outcome::FirstNameMissing},
        {CardKind::Coach, person("", "Pep", 3), Outcome::LastNamesMissing},
        {CardKind::Gymnast, person(QString(260, 'a'), "Pep", 3), Outcome::NameTooLong},
        {CardKind::Gymnast, person("Nou", "Pep", 2), Outcome::CodeTaken},
        {CardKind::Gymnast, takenCode, Outcome::CodeTaken},
        {CardKind::Gymnast, recapitalised, Outcome::Write},
        {CardKind::Gymnast, person("vidal", "anna", 3), Outcome::NameShared},
        {CardKind::Gymnast, person("Roca", "Laia", 3), Outcome::OtherDiscipline},
        {CardKind::Judge, person("Puig", "Pia", 6), Outcome::NameTaken},
        {CardKind::Gymnast, sharedLicence, Outcome::Write},
    };
    for (const auto& [card, record, outcome] : cases)
        EXPECT_EQ(checkSave(general, card, record).outcome, outcome)
            << fullName(record.Cognom1, record.Nom).toStdString();
    // A federation licence already in use does not stop the save. It is reported beside the
    // outcome, which is still Write.
    EXPECT_TRUE(checkSave(general, CardKind::Gymnast, sharedLicence).licenceTaken);

    // The check is kept because the message needs it: the disciplines it lists come from the row
    // that was found, here Fem and Tra.
    const SaveCheck other = checkSave(general, CardKind::Gymnast, person("Roca", "Laia", 3));
    EXPECT_EQ(
        saveMessage(Language::English, CardKind::Gymnast, person("Roca", "Laia", 3), other).text,
        "La fitxa ROCA, LAIA està associada a altres disciplines (FEMENINA, TRAMPOLIN). Voleu incloure-la "
        "també en aquesta disciplina?");
    EXPECT_EQ(
        saveMessage(Language::English, CardKind::Gymnast, person("Nou", "Pep", 2), {Outcome::CodeTaken}).text,
        "NUMBERS OF CODE 2  IT ALREADY EXISTS.");
}

TEST_F(GeneralLists, WriteAndRemoveRecordsKeepingOtherDisciplines) {
    CardRecord club{.licencia = 10, .Nom = "O'Neill", .others = {{"Federacio", "Catalana"}, {"NIF", ""}}};
    // With no key in the record a row is inserted and its key returned. Selec and Rit read back as
    // set although the record names neither, and the empty NIF shows as a dash.
    const RowKey key = writeRecord(general, CardKind::Club, club);
    EXPECT_EQ(shown("SELECT Club, licencia, Federacio, NIF, Selec, Rit FROM Club WHERE RowKey = " +
                    QString::number(key)),
              "O'Neill|10|Catalana|-|-1|-1");
    // Id holds the code of the club, so changing the club's code from 10 to 11 must carry its
    // teams along or they would belong to no club.
    add("Equips", {{"Id", 10}, {"Equip", "O'Neill A"}});
    // From here on the record has a key, so writing it updates that row instead of inserting
    // another.
    club.key = key;
    club.licencia = 11;
    writeRecord(general, CardKind::Club, club);
    EXPECT_EQ(shown("SELECT Id FROM Equips"), "11");

    // A renamed club keeps its gymnasts and coaches, of every discipline.
    gymnast("Vidal", "Anna", 1, {{"Club", "O'Neill"}, {"Rit", false}, {"Mas", true}});
    add("Entrenador", {{"licencia", 1}, {"Entrenador", "Puig, Rosa"}, {"Club", "O'Neill"}});
    club.Nom = "O'Neill Ritme";
    writeRecord(general, CardKind::Club, club);
    EXPECT_EQ(shown("SELECT Club FROM Gimnasta UNION ALL SELECT Club FROM Entrenador"),
              "O'Neill Ritme O'Neill Ritme");
    club.Nom = "O'Neill";
    writeRecord(general, CardKind::Club, club);
    // The gymnast counts although her Rit is false, and the small letters match.
    EXPECT_EQ(gymnastsOfClub(general, "o'neill"), 1);
    // The last argument is the club that the gymnasts are moved to. The teams of the removed club
    // are deleted with it and not moved.
    removeRecord(general, CardKind::Club, key, "Independent");
    EXPECT_EQ(shown("SELECT Club FROM Gimnasta"), "Independent");
    EXPECT_EQ(shown("SELECT COUNT(*) FROM Equips"), "0");
    EXPECT_EQ(shown("SELECT COUNT(*) FROM Club WHERE RowKey = " + QString::number(key)), "0");

    const RowKey shared = gymnast("Roca", "Laia", 2, {{"Rit", true}, {"Mas", true}});
    // The row still serves another discipline, so only its Rit is cleared. A row that no other
    // discipline uses is deleted instead.
    removeRecord(general, CardKind::Gymnast, shared);
    EXPECT_EQ(shown("SELECT Rit FROM Gimnasta WHERE licencia = 2"), "0");
    const RowKey mine = gymnast("Puig", "Pia", 3);
    // Takes the shared row into this discipline and drops the row that was being edited. Of codes
    // 2 and 3 only 2 is left, with Rit set again.
    adopt(general, CardKind::Gymnast, shared, mine);
    EXPECT_EQ(shown("SELECT licencia, Rit FROM Gimnasta WHERE licencia > 1"), "2|-1");
    // The row went with the adoption, and removing a missing row throws instead of passing
    // silently.
    EXPECT_THROW(removeRecord(general, CardKind::Gymnast, mine), DatabaseError);

    // A club being edited that takes another discipline's club leaves its teams where they are.
    const RowKey theirs = add("Club", {{"licencia", 20}, {"Club", "Ritme"}, {"Rit", false}, {"Mas", true}});
    const RowKey edited = add("Club", {{"licencia", 21}, {"Club", "Ritmo"}, {"Rit", true}});
    add("Equips", {{"Id", 21}, {"Equip", "Ritmo A"}});
    adopt(general, CardKind::Club, theirs, edited);
    // Only the adopted club is left of codes 20 and 21. The team below keeps Id 21, so adopting
    // neither moves teams nor deletes them as removeRecord does.
    EXPECT_EQ(shown("SELECT Club, Rit FROM Club WHERE licencia >= 20"), "Ritme|-1");
    EXPECT_EQ(shown("SELECT Equip FROM Equips WHERE Id = 21"), "Ritmo A");
}

TEST(CardNames, RefuseEveryLanguagesPlaceholder) {
    // The names are tried in mixed capitals because the comparison ignores case. The brackets do
    // count, so a plain "Cap" remains a usable name.
    for (const char* name : {"(None)", "(ninguno)", "(CAP)", "(Nenhum)"})
        EXPECT_TRUE(isPlaceholderName(name)) << name;
    EXPECT_FALSE(isPlaceholderName("Cap"));
}

TEST(Substitution, OffersTheFieldsUnderTheCaptionsOfTheirOrders) {
    const std::pair<ListKind, masterdata::SubstitutedList> kinds[] = {
        {ListKind::Gimnastes, masterdata::SubstitutedList::Gymnasts},
        {ListKind::Clubs, masterdata::SubstitutedList::Clubs},
        {ListKind::Jutges, masterdata::SubstitutedList::Judges},
        {ListKind::Entrenadors, masterdata::SubstitutedList::Coaches}};
    for (const auto& [kind, list] : kinds) {
        const std::vector<masterdata::SubstitutedField> fields = masterdata::substitutedFields(list);
        const auto orders = substitutionOrders(kind);
        // Orders and fields are paired by position, so both lists must have the same length and
        // sequence. The assertion also keeps the loop below from reading past the end of the
        // shorter one.
        ASSERT_EQ(orders.size(), fields.size());
        for (std::size_t index = 0; index < fields.size(); ++index)
            EXPECT_EQ(orders[index].field.toLower(), fields[index].field.toLower()) << index;
    }
}

} // namespace
} // namespace brivol::lists

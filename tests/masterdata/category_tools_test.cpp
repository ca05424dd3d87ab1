/*
 * Checks the tools that work on the categories of the general database: the age rules, the control
 * that moves gymnasts by age, the substitution of values and the typing of D scores. The functions
 * are tested directly first, then through their windows. A window test queues its prompt answers
 * and registers its modal handlers before the click that needs them, since exec and the nested
 * sheet block until closed. The rows are then read back as text, where "-" is a null and nothing
 * at all is an empty text.
 */
#include "common/text.h"
#include "masterdata/category_control.h"
#include "masterdata/category_values.h"
#include "masterdata/substitution.h"
#include "masterdata/windows/category_control_window.h"
#include "masterdata/windows/category_values_window.h"
#include "masterdata/windows/completion_sheet.h"
#include "masterdata/windows/substitution_window.h"
#include "support/shown_rows.h"
#include "support/windows/window_test.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>

namespace brivol::masterdata {
namespace {

using namespace test;

/// A general database with this discipline's categories Junior and Senior, a group, another discipline's
/// category and the placeholder, and the rules Junior 13-15 to Senior and Senior 16-99.
class CategoryTools : public WindowTest {
protected:
    // The three tables are emptied first so that counts and row orders depend only on what a test
    // inserts. Juniors is the group category and Vault the other discipline's; neither may turn up
    // among the individual categories of this one.
    CategoryTools() {
        general.execute("DELETE FROM Categoria");
        general.execute("DELETE FROM CategoriaAuto");
        general.execute("DELETE FROM Gimnasta");
        for (const char* name : {"Junior", "Senior"})
            general.insert("Categoria", {{"Categoria", name}, {"Rit", true}, {"Grup", false}});
        general.insert("Categoria", {{"Categoria", "Juniors"}, {"Rit", true}, {"Grup", true}});
        general.insert("Categoria", {{"Categoria", "Vault"}, {"Rit", false}, {"Grup", false}});
        general.insert("Categoria", {{"Categoria", none()}, {"Rit", true}, {"Grup", false}});
    }

    QString none() const { return pc.station.text(Text::NonePlaceholder); }

    void addRules() {
        // Both ages belong to the range. With the control year 2026, Junior covers births from
        // 2011 to 2013, and a birth in 2010 gives 16, the first age of Senior.
        general.insert(
            "CategoriaAuto",
            {{"Categoria1", "Junior"}, {"De", 13}, {"A", 15}, {"Categoria2", "Senior"}, {"Rit", true}});
        // The last rule has an empty text as its follower, not a null, so it reads back as a
        // trailing empty field rather than "-".
        general.insert("CategoriaAuto",
                       {{"Categoria1", "Senior"}, {"De", 16}, {"A", 99}, {"Categoria2", ""}, {"Rit", true}});
    }

    // A missing birth year becomes a null date, which makes the gymnast incomplete for the
    // control. Passing false for ours puts her in another discipline, whose rows these tools must
    // leave alone.
    RowKey gymnast(const QString& name, const QString& category, std::optional<int> born, bool ours = true) {
        return general.insert("Gimnasta", {{"Gimnasta", name},
                                           {"Categoria", category},
                                           {"Dataneix", born ? QDate(*born, 6, 1) : QDate()},
                                           {"Club", "Alfa"},
                                           {"Rit", ours}});
    }

    QString shown(const QString& sql) { return shownRows(general, sql); }

    Database& general = pc.station.general();
};

TEST(DScores, KeepOneCharacterOrADigitPointAndDigit) {
    // A comma is taken as a point, so both keys serve as the decimal separator.
    EXPECT_EQ(dScoreKey(',', "9").taken, '.');
    // A full cell drops a digit quietly; any other character beeps.
    for (const QChar full : {u'5', u',', u'.'}) {
        EXPECT_TRUE(dScoreKey(full, "9.5").taken.isNull());
        EXPECT_FALSE(dScoreKey(full, "9.5").beeps);
    }
    for (const QChar refused : {u'a', u'-', u' '}) {
        EXPECT_TRUE(dScoreKey(refused, "").taken.isNull()) << int(refused.unicode());
        EXPECT_TRUE(dScoreKey(refused, "").beeps) << int(refused.unicode());
    }
    // An edit is kept whole or emptied, never shortened to something that fits: "95" does not
    // become "9", and "9." is dropped because a digit has to follow the point.
    const std::pair<const char*, const char*> cases[] = {{"5", "5"},  {"", ""},    {"9.5", "9.5"},
                                                         {"10", ""},  {"95", ""},  {"9.", ""},
                                                         {"95.", ""}, {".95", ""}, {"..5", ""}};
    for (const auto& [typed, kept] : cases)
        EXPECT_EQ(dScoreAfterEdit(typed), kept) << typed;
}

TEST_F(CategoryTools, OpeningGivesEachListedCategoryOneRuleAndLeavesOtherDisciplinesAlone) {
    // Cadet is no listed category, so its rule in this discipline goes, while the one with Rit
    // false stays. The rule "junior" matches Junior whatever the case and keeps its ages and
    // spelling. Senior had no rule and gets an empty one.
    general.insert("CategoriaAuto", {{"Categoria1", "Cadet"}, {"De", 10}, {"A", 12}, {"Rit", true}});
    general.insert("CategoriaAuto", {{"Categoria1", "junior"}, {"De", 13}, {"A", 15}, {"Rit", true}});
    general.insert("CategoriaAuto", {{"Categoria1", "Cadet"}, {"Rit", false}});
    synchroniseRules(general, none());
    // The second call must change nothing: opening the window again may not add a second rule for
    // a category.
    synchroniseRules(general, none());
    // True is stored as -1, so ordering by Rit puts this discipline's rows before those with 0.
    EXPECT_EQ(shown("SELECT Categoria1, De, A, Rit FROM CategoriaAuto ORDER BY Rit, Categoria1"),
              "junior|13|15|-1 Senior|-|-|-1 Cadet|-|-|0");
}

TEST_F(CategoryTools, ARuleIsWholeOrEmpty) {
    EXPECT_TRUE(isWholeRule({}, {}, ""));
    EXPECT_TRUE(isWholeRule(13, 15, "Senior"));
    // Ages without a follower are half a rule, and so is a follower without ages. Equal ages are
    // no obstacle in themselves, as the range may hold a single year.
    EXPECT_FALSE(isWholeRule(13, 13, {}));
    EXPECT_FALSE(isWholeRule({}, {}, "Senior"));
}

TEST_F(CategoryTools, TheAgeIsTheYearMinusTheBirthYear) {
    // Only the years count: a birthday on 31 December 1999 already gives 2017 - 1999 = 18.
    EXPECT_EQ(ageIn(2017, QDate(1999, 12, 31)), 18);
    EXPECT_EQ(ageIn(2017, QDate(2005, 1, 1)), 12);
    EXPECT_EQ(ageIn(2017, QDate(2017, 5, 5)), 0);
    EXPECT_EQ(ageIn(2017, QDate(1917, 5, 5)), 100);
    // A birth year after the control year gives a negative age, which lies below any range that
    // starts at 0 or more. It is not turned into 0.
    EXPECT_LT(ageIn(2017, QDate(2020, 5, 5)), 0);
}

TEST_F(CategoryTools, TheControlMovesThoseWhoFitTheFollowingCategoryAndKeepsTheMisfitsInMemory) {
    addRules();
    // Another discipline's rule, found first, would send every Junior elsewhere.
    general.execute("UPDATE CategoriaAuto SET RowKey = RowKey + 10");
    // Moving the other keys up by 10 leaves key 1 free, so this rule comes first in key order. A
    // search by name alone would pick it, and with a range of 0 to 1 no Junior here would fit.
    general.insert("CategoriaAuto", {{"RowKey", 1},
                                     {"Categoria1", "Junior"},
                                     {"De", 0},
                                     {"A", 1},
                                     {"Categoria2", "Vault"},
                                     {"Rit", false}});
    // 2026 - 2010 = 16 is above Junior's 15 and inside Senior's 16 to 99, so she is moved.
    const RowKey sixteen = gymnast("O'Neill, Anna", "Junior", 2010);
    // 2026 - 2017 = 9 is below both ranges, so she has no place to go and becomes a misfit. Her
    // category in capitals still finds the rule for Junior.
    const RowKey nine = gymnast("%Puig, Laia", "JUNIOR", 2017);
    // 2026 - 2030 = -4, a misfit as well.
    const RowKey future = gymnast("Vila, Eva", "Junior", 2030);
    gymnast("Mas, Pia", "Junior", 2013);   // 13: the lowest age fits.
    gymnast("Roca, Nil", "Junior", 2011);  // 15: so does the highest.
    gymnast("Soler, Pau", "Senior", 1990); // A rule without follower.
    gymnast("Font, Júlia", "Cadet", 2000); // No rule: counted nowhere.
    gymnast("Bosch, Marta", "Junior", {}); // No birth date: for the completion sheet.
    gymnast("Camps, Clara", "Junior", 2000, false);
    gymnast("Ferrer, Nil", "", {}); // Lacking both, and listed once.
    // The two are Bosch, without a birth date, and Ferrer, without either value. Counting each
    // missing value would give three.
    EXPECT_EQ(countIncomplete(general, ControlledField::Categoria), 2);
    EXPECT_EQ(readSheet(general, ControlledField::Categoria, {}).size(), 2);

    const ControlResult result = controlCategories(general, ControlledField::Categoria, 2026);
    EXPECT_EQ(result.modified, 1);
    // Mas, Roca and Soler fit where they are. Font has no rule, Bosch and Ferrer are incomplete
    // and Camps is of another discipline, so none of these four enters a count.
    EXPECT_EQ(result.unchanged, 3);
    // The misfits come back as row keys, in the order of insertion here, for the caller to open
    // the correction sheet with.
    EXPECT_EQ(result.misfits, (std::vector<RowKey>{nine, future}));
    EXPECT_EQ(general.queryValue("SELECT Categoria FROM Gimnasta WHERE RowKey = ?", {sixteen}).toText(),
              "Senior");
    // Names are never marked, and a name that begins with the old mark keeps it.
    EXPECT_EQ(shown("SELECT Gimnasta FROM Gimnasta WHERE Gimnasta LIKE '\\%%' ESCAPE '\\'"), "%Puig, Laia");
    // Clara would be 26 and so due for Senior, but her row is of another discipline and stays
    // Junior.
    EXPECT_EQ(shown("SELECT Categoria FROM Gimnasta WHERE Rit = 0"), "Junior");
    // Given keys, readSheet returns those rows instead of searching for incomplete ones; an empty
    // list, as above, asks for the incomplete.
    EXPECT_EQ(readSheet(general, ControlledField::Categoria, result.misfits).front()["Gimnasta"].toText(),
              "%Puig, Laia");
}

TEST_F(CategoryTools, TheSecondCategoryIsControlledOnItsOwn) {
    addRules();
    const RowKey anna = gymnast("Garcia, Anna", "Senior", 2010);
    // Both categories are set so that a control of the wrong field would show: at 16 only her
    // second category, Junior, has to change.
    general.update("Gimnasta", anna, {{"Categoria2", "Junior"}});
    gymnast("Serra, Eva", "Junior", 2010);
    // Eva has no second category and counts as incomplete here, although her first one is filled.
    EXPECT_EQ(countIncomplete(general, ControlledField::Categoria2), 1);
    const ControlResult result = controlCategories(general, ControlledField::Categoria2, 2026);
    EXPECT_EQ(result.modified, 1);
    // Eva is 16 too, yet her first category stays Junior, since this run controls only the second.
    EXPECT_EQ(shown("SELECT Categoria, Categoria2 FROM Gimnasta ORDER BY RowKey"), "Senior|Senior Junior|-");
}

TEST_F(CategoryTools, AControlOrASubstitutionThatFailsWritesNothing) {
    addRules();
    for (int gymnastNumber = 0; gymnastNumber < 3; ++gymnastNumber)
        gymnast(QString("Costa, Anna %1").arg(gymnastNumber), "Junior", 2009);
    // The file is read before writes are made to fail and again after they are allowed, so the
    // comparison sees only what the two operations left behind. Each gymnast is 17 in 2026, so
    // there are three rows to move.
    const QByteArray before = contentsOf(general.path());
    failWrites(general, "Gimnasta");
    EXPECT_TRUE(failureOf([&] { controlCategories(general, ControlledField::Categoria, 2026); }));
    EXPECT_TRUE(
        failureOf([&] { substitute(general, SubstitutedList::Gymnasts, "Categoria", "Junior", "Senior"); }));
    allowWrites(general, "Gimnasta");
    EXPECT_EQ(contentsOf(general.path()), before);
}

TEST_F(CategoryTools, CleaningEmptiesAListedCategorysRuleAndDeletesAnother) {
    addRules();
    general.insert("CategoriaAuto", {{"Categoria1", "Cadet"}, {"De", 10}, {"A", 12}, {"Rit", true}});
    // Junior is a listed category, so its row stays with null fields. Cadet is not listed and
    // loses its row. Senior was not asked for and keeps its rule.
    clearRules(general, {"Junior", "Cadet"}, none());
    EXPECT_EQ(shown("SELECT Categoria1, De, A, Categoria2 FROM CategoriaAuto ORDER BY Categoria1"),
              "Junior|-|-|- Senior|16|99|");
}

TEST_F(CategoryTools, TheControlWindowMovesOffersTheMisfitsAndLeavesNoNameMarked) {
    addRules();
    gymnast("Vila de Mar, Anna", "Junior", 2010);
    const RowKey nine = gymnast("Puig, Laia", "Junior", 2017);
    CateAuto window(desktop);
    modals.expect("CateAuto", [&](QWidget& shown) {
        EXPECT_EQ(shown.windowTitle(), "Automatic control of categories");
        // The answer has to be waiting before BtControl is clicked, since the question comes up
        // during that click. The handler of the sheet is registered beforehand for the same
        // reason.
        pc.prompts.answer(Answer::Yes);
        modals.expect("CateControl", [&](QWidget& sheet) {
            EXPECT_EQ(sheet.windowTitle(), "Correct Data");
            ui::Grid& grid = find<ui::Grid>(sheet, "SgAuto");
            ASSERT_EQ(grid.recordCount(), 1);
            EXPECT_EQ(grid.key(0), nine);
            // When the first category is controlled, column 2 is shown and column 3 hidden, and
            // the cursor starts on the field to correct.
            EXPECT_FALSE(grid.isColumnHidden(2));
            EXPECT_TRUE(grid.isColumnHidden(3));
            EXPECT_EQ(grid.currentColumn(), 2);
            // The sheet takes the category as entered and does not check it against the age: Laia
            // is stored as Senior though she is younger than 16.
            grid.enterCell(2, "Senior");
            // Any other key after a digit is the separator, which cannot follow itself.
            grid.moveToColumn(4);
            // The first slash follows no digit and beeps, 0 and 6 are taken, x turns into the
            // separator, and the last slash beeps because a separator is already there. That
            // leaves "06/" and two beeps.
            type(sheet, "/06x/");
            EXPECT_EQ(grid.currentText(), "06/");
            EXPECT_EQ(pc.prompts.beeps, 2);
            // The half-typed date is dropped before leaving, so that the sheet closes without
            // having to judge it.
            grid.cancelCell();
            click(sheet, "BtSortir");
        });
        click(shown, "BtControl");
        EXPECT_EQ(
            pc.prompts.takeText(),
            "Modified : 1 categories.\t\nUnmodified : 0.\t\nI have found 1 gymnasts that don't correspond to "
            "the category due to age. Do you want to correct the possible error ?.");
        click(shown, "BtSortir");
    });
    window.exec();
    EXPECT_TRUE(window.hasControlled());
    EXPECT_EQ(shown("SELECT Gimnasta, Categoria FROM Gimnasta ORDER BY RowKey"),
              "Vila de Mar, Anna|Senior Puig, Laia|Senior");
}

TEST_F(CategoryTools, TheMissingDataAreCompletedBeforeTheControl) {
    addRules();
    const RowKey anna = gymnast("Vila de Mar, Anna", "Junior", {});
    CateAuto window(desktop);
    modals.expect("CateAuto", [&](QWidget& shown) {
        pc.prompts.answer(Answer::Yes);
        modals.expect("CateControl", [&](QWidget& sheet) {
            EXPECT_EQ(sheet.windowTitle(), "Complete Data");
            ui::Grid& grid = find<ui::Grid>(sheet, "SgAuto");
            ASSERT_EQ(grid.recordCount(), 1);
            // The date entered here is what lets the control that follows find her: the sheet's
            // rows are saved first and the rules applied afterwards, in the same click on
            // BtControl.
            ASSERT_TRUE(grid.enterCell(4, QDate(2010, 3, 2)));
            click(sheet, "BtSortir");
        });
        click(shown, "BtControl");
        // The question about missing data comes before the count of changes, and the count already
        // includes the gymnast just completed.
        EXPECT_EQ(pc.prompts.takeText(),
                  "There are 1 gymnasts without category or date of birth. Do you want to "
                  "enter now the data ?.\nModified : 1 categories.\t\nUnmodified : 0.");
        click(shown, "BtSortir");
    });
    window.exec();
    EXPECT_EQ(shown("SELECT Dataneix, Categoria FROM Gimnasta WHERE RowKey = " + QString::number(anna)),
              "2010-03-02|Senior");
}

TEST_F(CategoryTools, DataCompletedBeforeAControlThatFailsStillHaveTheListReadAgain) {
    addRules();
    gymnast("Vila de Mar, Anna", "Junior", {});
    CateAuto window(desktop);
    modals.expect("CateAuto", [&](QWidget& shown) {
        pc.prompts.answer(Answer::Yes);
        modals.expect("CateControl", [&](QWidget& sheet) {
            ASSERT_TRUE(find<ui::Grid>(sheet, "SgAuto").enterCell(4, QDate(2010, 3, 2)));
            click(sheet, "BtSortir");
            // Writes start to fail only once the sheet has stored the date and closed, so the
            // completion succeeds and the control after it does not.
            failWrites(general, "Gimnasta");
        });
        click(shown, "BtControl");
        pc.prompts.take();
        allowWrites(general, "Gimnasta");
        click(shown, "BtSortir");
    });
    window.exec();
    // The flag is set although the control failed, because the completed date has already changed
    // the list and whoever shows it must read it again.
    EXPECT_TRUE(window.hasControlled());
    EXPECT_EQ(shown("SELECT Dataneix, Categoria FROM Gimnasta"), "2010-03-02|Junior");
}

TEST_F(CategoryTools, TheCaptionsOfTheSheetAndOfTheDScoresFitTheirColumnsInEveryLanguage) {
    gymnast("Vila de Mar, Anna", "Junior", {});
    // The header's size hint is the width it needs for the caption in its current font, so a
    // narrower column would cut the text.
    const auto expectFitting = [](const ui::Grid& grid) {
        for (int column = 0; column < grid.columnCount(); ++column)
            EXPECT_GE(grid.column(column).width, grid.horizontalHeader()->sectionSizeHint(column))
                << grid.column(column).caption.toStdString();
    };
    for (const Language language :
         {Language::Catalan, Language::Spanish, Language::English, Language::Portuguese}) {
        // The language is set before the windows are built, and each round builds new ones, so the
        // captions measured are those of that language.
        pc.state().Idioma = language;
        expectFitting(CateControl(desktop, ControlledField::Categoria, {}).grid());
        expectFitting(OpConCate(desktop, "D").grid());
    }
}

TEST_F(CategoryTools, TheToolsOfferNoFrameButtonButTheirCloseBoxWhereTheyHaveOne) {
    CateAuto control(desktop);
    CateControl sheet(desktop, ControlledField::Categoria, {});
    CateSubs substitution(desktop, SubstitutedList::Gymnasts, "S", {"Club"});
    OpConCate values(desktop, "D");
    const std::pair<QWidget*, bool> windows[] = {
        {&control, true}, {&sheet, true}, {&substitution, false}, {&values, false}};
    for (const auto& [window, closes] : windows) {
        const Qt::WindowFlags flags = window->windowFlags();
        // CustomizeWindowHint makes Qt drop its default title bar buttons, so a window has only
        // those whose flags are set. Without it, the absence of the other flags would not be
        // enough.
        EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint)) << window->objectName().toStdString();
        EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint))
            << window->objectName().toStdString();
        EXPECT_EQ(flags.testFlag(Qt::WindowCloseButtonHint), closes) << window->objectName().toStdString();
    }
}

TEST_F(CategoryTools, CleaningTheChosenRulesAsksOnceAndShowsThemEmpty) {
    addRules();
    CateAuto window(desktop);
    modals.expect("CateAuto", [&](QWidget& shown) {
        ui::Grid& grid = find<ui::Grid>(shown, "SgAuto");
        // Both rules are chosen, but the question comes once for the pair and gives their number.
        // Answering No must leave the grid as it was, which the 13 in the first row shows.
        grid.setSelectedRows({0, 1});
        pc.prompts.answer(Answer::No);
        click(shown, "BtBorrar");
        EXPECT_EQ(grid.value(0, 1).toInt(), 13);
        pc.prompts.answer(Answer::Yes);
        click(shown, "BtBorrar");
        EXPECT_EQ(pc.prompts.takeText(), "Are you sure you want to clean 2 categories ?.\n"
                                         "Are you sure you want to clean 2 categories ?.");
        // The cells are null at once in the open grid, without reopening the window, and the
        // cursor goes back to the first age column.
        EXPECT_TRUE(grid.value(1, 1).isNull());
        EXPECT_EQ(grid.currentColumn(), 1);
        click(shown, "BtSortir");
    });
    window.exec();
    EXPECT_EQ(shown("SELECT Categoria1, De, A, Categoria2 FROM CategoriaAuto ORDER BY Categoria1"),
              "Junior|-|-|- Senior|-|-|-");
}

TEST_F(CategoryTools, AHalfRuleIsCompletedOrWrittenEmpty) {
    CateAuto window(desktop);
    modals.expect("CateAuto", [&](QWidget& shown) {
        ui::Grid& grid = find<ui::Grid>(shown, "SgAuto");
        // No rules were added, so these two empty ones come from the synchronisation on opening.
        // Juniors and Vault get none.
        ASSERT_EQ(grid.recordCount(), 2);
        EXPECT_EQ(grid.currentColumn(), 1);
        ASSERT_TRUE(grid.enterCell(1, 13));
        // Entering the lower age fills the upper one with the same value, so the rule reads 13 to
        // 13 and still lacks its follower.
        EXPECT_EQ(grid.cell(2).toInt(), 13);
        pc.prompts.answer(Answer::Yes);
        // Yes means completing the rule, so the cursor may not leave the row. No empties the rule,
        // and the move then goes through.
        EXPECT_FALSE(grid.moveToRow(1));
        pc.prompts.answer(Answer::No);
        EXPECT_TRUE(grid.moveToRow(1));
        EXPECT_EQ(pc.prompts.take().size(), 2);
        EXPECT_TRUE(grid.value(0, 1).isNull());
        EXPECT_TRUE(grid.value(0, 2).isNull());
        click(shown, "BtSortir");
    });
    window.exec();
    // The 13 must not have reached the table either; a half rule is stored as an empty one.
    EXPECT_EQ(shown("SELECT Categoria1, De, A FROM CategoriaAuto ORDER BY Categoria1"),
              "Junior|-|- Senior|-|-");
}

TEST_F(CategoryTools, ASubstitutedClubBringsItsFederationAndOnlyThisDisciplinesRowsChange) {
    general.insert("Club", {{"Club", "Beta"}, {"Fed", "FCG"}, {"Selec", true}, {"Rit", true}});
    gymnast("Garcia, Anna", "Junior", 2010);
    gymnast("Serra, Eva", "Junior", 2010, false);
    EXPECT_EQ(valuesInUse(general, SubstitutedList::Gymnasts, "Club"), QStringList{"Alfa"});
    // The value is matched without regard to case, and only Anna is counted because Eva belongs to
    // another discipline.
    EXPECT_EQ(countHolding(general, SubstitutedList::Gymnasts, "Club", "alfa"), 1);
    // Beta's own row gives FCG, which is written to the gymnast's Fed along with the new club.
    EXPECT_EQ(substitute(general, SubstitutedList::Gymnasts, "Club", "Alfa", "Beta"), 1);
    // A club without a row of its own leaves the federation as it is.
    EXPECT_EQ(substitute(general, SubstitutedList::Gymnasts, "Club", "Beta", "Gamma d'Or"), 1);
    EXPECT_EQ(shown("SELECT Club, Fed, Rit FROM Gimnasta ORDER BY RowKey"), "Gamma d'Or|FCG|-1 Alfa|-|0");
    // Juniors, being a group category, and Vault, of another discipline, are not offered for an
    // individual gymnast.
    EXPECT_EQ(valuesOffered(general, SubstitutedList::Gymnasts, "Categoria", none()),
              (QStringList{"Junior", "Senior"}));
    // The gymnast's name is not a field open to substitution, and naming it is an error rather
    // than a count of 0.
    EXPECT_TRUE(failureOf([&] { countHolding(general, SubstitutedList::Gymnasts, "Gimnasta", "x"); }));
}

TEST_F(CategoryTools, NoSubstitutionOffersThePlaceholderRow) {
    // The placeholder rows are offered in the pick lists' sense: they carry the mark.
    for (const char* table : {"Club", "Federacio", "CategoriaJut", "CategoriaEntrena"})
        ASSERT_TRUE(
            general.queryRow(QString("SELECT 1 FROM %1 WHERE %1 = ? AND Selec <> 0").arg(table), {none()}))
            << table;
    const std::pair<SubstitutedList, const char*> fields[] = {
        {SubstitutedList::Gymnasts, "Club"},     {SubstitutedList::Clubs, "Federacio"},
        {SubstitutedList::Clubs, "Territorial"}, {SubstitutedList::Judges, "Categoria"},
        {SubstitutedList::Judges, "Federacio"},  {SubstitutedList::Coaches, "Categoria"},
        {SubstitutedList::Coaches, "Club"}};
    for (const auto& [list, field] : fields) {
        EXPECT_FALSE(valuesOffered(general, list, field, none()).contains(none())) << field;
    }
}

TEST_F(CategoryTools, ClubsOfEveryDisciplineTakeANewFederationWithItsAbbreviation) {
    general.execute("DELETE FROM Club");
    general.insert("Federacio", {{"Federacio", "Federació Balear"}, {"abre", "FBG"}, {"Selec", true}});
    general.insert("Club", {{"Club", "Alfa"}, {"Federacio", "Catalana"}, {"Rit", true}});
    general.insert("Club", {{"Club", "Beta"}, {"Federacio", "Catalana"}, {"Rit", false}, {"Mas", true}});
    // Neither club has a Territorial, and the empty text searched for matches that null, so both
    // rows are counted. The abbreviation goes to Ter for this field and to Fed for Federacio
    // below.
    EXPECT_EQ(substitute(general, SubstitutedList::Clubs, "Territorial", "", "Federació Balear"), 2);
    EXPECT_EQ(substitute(general, SubstitutedList::Clubs, "Federacio", "Catalana", "Federació Balear"), 2);
    // Beta has Rit false and is changed all the same: clubs, unlike gymnasts, are not limited to
    // one discipline.
    EXPECT_EQ(shown("SELECT Federacio, Fed, Ter FROM Club WHERE Club IN ('Alfa', 'Beta')"),
              "Federació Balear|FBG|FBG Federació Balear|FBG|FBG");
}

TEST_F(CategoryTools, TheSubstitutionWindowAsksTwiceBeforeItEmptiesATypedField) {
    const RowKey anna = gymnast("Garcia, Anna", "Junior", 2010);
    general.update("Gimnasta", anna, {{"ciutat", "Girona"}});
    const QStringList entries{"First Category", "Second Category", "Team",  "Address",
                              "Town",           "Postal code",     "County"};
    CateSubs window(desktop, SubstitutedList::Gymnasts, "Substitute values of the Listing Gymnasts", entries);
    modals.expect("CateSubs", [&](QWidget& shown) {
        choose(shown, "CbCamp", "Town");
        // Nobody lives in Figueres, so the window only reports that and asks nothing, which is why
        // no answer is queued.
        fill(shown, "TxOriginal", "Figueres");
        click(shown, "BtControl");
        EXPECT_EQ(pc.prompts.takeText(), "There are none Town with the name FIGUERES.");
        fill(shown, "TxOriginal", "girona");
        // With the replacement left blank there are two questions, one giving the count and one
        // warning that the new value is null. Yes followed by No must write nothing; only two Yes
        // answers empty the field.
        pc.prompts.answer(Answer::Yes);
        pc.prompts.answer(Answer::No);
        click(shown, "BtControl");
        EXPECT_EQ(pc.prompts.takeText(),
                  "There are 1 Town with the name GIRONA\r\nAre you sure you want to "
                  "substitute this Town.\nThe Town to substitute is NULL\r\nAre you sure "
                  "you want to modify ?.");
        EXPECT_FALSE(window.hasSubstituted());
        pc.prompts.answer(Answer::Yes);
        pc.prompts.answer(Answer::Yes);
        click(shown, "BtControl");
        pc.prompts.take();
        click(shown, "BtSortir");
    });
    window.exec();
    EXPECT_TRUE(window.hasSubstituted());
    // The emptied field holds a null, not an empty text.
    EXPECT_EQ(shown("SELECT ciutat FROM Gimnasta"), "-");
}

TEST_F(CategoryTools, TheDScoresAreTypedForThisDisciplinesCategories) {
    OpConCate window(desktop, "Score D");
    modals.expect("OpConCate", [&](QWidget& shown) {
        ui::Grid& grid = find<ui::Grid>(shown, "SgAuto");
        ASSERT_EQ(grid.recordCount(), 2);
        EXPECT_EQ(grid.value(0, 0).toText(), "Junior");
        EXPECT_EQ(grid.currentColumn(), 1);
        // The comma becomes a point and the second 5 is dropped without a beep, since 9.5 already
        // fills the cell. The tab goes on to the next apparatus.
        type(shown, "9,55\t");
        // A D score has one digit before the point, so 10 is not kept and DAro ends up null, again
        // without a beep.
        type(shown, "10\t");
        EXPECT_EQ(pc.prompts.beeps, 0);
        click(shown, "BtSortir");
    });
    window.exec();
    EXPECT_EQ(shown("SELECT Categoria, DCorda, DAro FROM Categoria WHERE Categoria = 'Junior'"),
              "Junior|9.5|-");
}

} // namespace
} // namespace brivol::masterdata

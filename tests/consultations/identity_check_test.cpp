/*
 * Tests the correction of gymnasts' identities before a consultation is ranked. `Search` feeds the
 * stepwise search with rows from memory; `IdentityCheck` has a work file with rows of Notes, two
 * source competitions and the window over them. A correction typed in the grid goes into Notes,
 * and into the source as well once "ChDades" is ticked, the warning accepted and the gymnast found
 * there by the code that the source holds. The last test runs the check inside a real build, to
 * see that corrections reach both the ranking and the source.
 */
#include "consultations/build.h"
#include "consultations/identity_check.h"
#include "consultations/windows/identity_check_window.h"

#include "samples/sample_entries.h"
#include "support/shown_rows.h"
#include "support/windows/window_test.h"

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QPushButton>

namespace brivol::consultations {
namespace {

using namespace test;
using enum CheckColumn;

// The grid takes its columns as numbers, so the order of the enumeration is the order of the
// columns.
int at(CheckColumn column) {
    return int(column);
}

// The search, over rows given in the order that the window shows.

struct SearchRow {
    QString Cognoms;
    Value Licencia;
    // Equal defaults, so that rows differ in category or team just where a test says so.
    QString Categoria = "Junior";
    QString Club = "Girona";
};

class Search : public testing::Test {
protected:
    // One press of the search over these rows. The search asks for cells through the function and
    // keeps its progress in `search`, so a test hands over the rows again at each press. A column
    // not held here reads as empty in every row and cannot count as a difference.
    IdentitySearch::Stop press(const std::vector<SearchRow>& rows) {
        return search.press(int(rows.size()), [&](int row, CheckColumn column) -> Value {
            const SearchRow& shown = rows.at(row);
            switch (column) {
            case Cognoms: return shown.Cognoms;
            case Licencia: return shown.Licencia;
            case Categoria: return shown.Categoria;
            case Club: return shown.Club;
            default: return {};
            }
        });
    }

    IdentitySearch search;
};

TEST_F(Search, ReportsOneCodeUnderTwoNamesAtTheSecondUntilCorrected) {
    // Row 1 differs from row 0 in case alone, which is no conflict. Marta Puig in row 4 is the
    // first other name under 100.
    std::vector<SearchRow> rows{{"Alba Puig", 100},
                                {"ALBA PUIG", 100},
                                {"Berta Roca", 200},
                                {"Carla Vidal", 300},
                                {"Marta Puig", 100}};
    // Nothing is corrected between the two presses, so the second has to report the same stop and
    // not pass on.
    for (int time = 0; time < 2; ++time) {
        const IdentitySearch::Stop stop = press(rows);
        EXPECT_EQ(stop.row, 4);
        EXPECT_EQ(stop.column, Licencia);
        EXPECT_EQ(stop.otherNames, QStringList{"Alba Puig"});
        EXPECT_EQ(stop.code, Value(100));
    }
    // The user gives the first row the right name: the group that the search has seen follows.
    search.renamed(100, "ALBA PUIG", "Marta Puig");
    // The rows are unchanged: it is the remembered name of the code 100 that now fits row 4. The
    // old name was given in capitals, unlike the one first seen, and is matched all the same.
    EXPECT_TRUE(press(rows).finished);
    // Once finished, the search is back at the top for another round.
    EXPECT_EQ(search.position(), 0);
}

TEST_F(Search, StopsWithoutMessageAtOneNameUnderTwoCodes) {
    // Berta Roca has the code 6 in row 1 and 7 in row 2. The stop gives the place to correct, but
    // no other names, which are what a message would be made of.
    const IdentitySearch::Stop stop = press({{"Ana Gil", 5}, {"Berta Roca", 6}, {"Berta Roca", 7}});
    EXPECT_EQ(stop.row, 2);
    EXPECT_EQ(stop.column, Licencia);
    EXPECT_TRUE(stop.otherNames.isEmpty());
    EXPECT_TRUE(press({{"Ana Gil", 5}, {"Berta Roca", 6}, {"Berta Roca", 7}}).finished)
        << "the next press starts a group at that row";
}

TEST_F(Search, ShowsEachDifferingColumnOfACodeAtAPressOfItsOwn) {
    // Row 1 has the code of row 0 but another category and another team; rows 2 and 3 share a name
    // under the codes 7 and 8. That makes three stops, one for each press.
    const std::vector<SearchRow> rows{{"Ana Gil", 5, "Junior", "Girona"},
                                      {"ana gil", 5, "Senior", "Reus"},
                                      {"Berta Roca", 7},
                                      {"Berta Roca", 8}};
    IdentitySearch::Stop stop = press(rows);
    EXPECT_EQ(stop.row, 1);
    EXPECT_EQ(stop.column, Categoria) << "names compare ignoring case";
    stop = press(rows);
    EXPECT_EQ(stop.row, std::nullopt) << "stays on the row";
    EXPECT_EQ(stop.column, Club);
    stop = press(rows);
    EXPECT_EQ(stop.row, 3) << "goes on searching";
    EXPECT_EQ(stop.column, Licencia);
}

// The window, over a work file and its sources.

class IdentityCheck : public WindowTest {
protected:
    IdentityCheck() {
        pc.state().Idioma = Language::English;
        // Spring is listed first and Autumn second, which fixes their `Id_Compe` in `note()` as 1
        // and 2.
        spring = source("Spring.mdb", [](Database& file) {
            samples::addEntry(file, {"Ana Puig",
                                     "Junior",
                                     "Girona",
                                     {{Apparatus::Aro, "12.5"}},
                                     false,
                                     {{"Licencia", 100}, {"Fed", "CAT"}}});
            // Entry 1 is Ana Puig; her score sheet lets a test see whether a correction reaches
            // the Rot table too.
            samples::addSheet(file, 1, Apparatus::Aro);
            // Not scored, so not in the consultation, but holding numbers that the check may think free.
            samples::addEntry(file, {"Berta Roca", "Junior", "Reus", {}, false, {{"Licencia", 200}}});
            samples::addEntry(file, {"Dora Vila", "Junior", "Reus", {}, false, {{"Licencia", 211}}});
            // Scored but without a licence, so she needs a provisional code.
            samples::addEntry(file, {"Clara Font", "Junior", "Reus", {{Apparatus::Aro, "11"}}});
        });
        // The code of Ana Puig in Spring under another spelling of the name: a conflict for the
        // check to settle.
        autumn = source("Autumn.mdb", [](Database& file) {
            samples::addEntry(
                file,
                {"Anna Puig", "Junior", "Girona", {{Apparatus::Aro, "13"}}, false, {{"Licencia", 100}}});
        });
    }

    // Lists the file as well as creating it, under a title in capitals: "Spring.mdb" becomes
    // "SPRING".
    QString source(const QString& name, const std::function<void(Database&)>& fill) {
        const QString path = pc.path(name);
        samples::createCompetition(path, pc.station.access(), fill);
        listing.push_back({QFileInfo(name).completeBaseName().toUpper(), path});
        return path;
    }

    /// A result of the listed competition `Id_Compe` in the work file.
    RowKey note(int Id_Compe, const QString& Cognoms, const Value& Licencia,
                const QString& Categoria = "Junior", const QString& Club = "Girona") {
        // `Id_Compe` counts from 1 and the vector from 0; `at()` throws for a place that is not
        // listed. The row is written without regard to the source, so a test may let the two
        // disagree.
        return work.insert("Notes", {{"Competicio", listing.at(Id_Compe - 1).title},
                                     {"Id_Compe", Id_Compe},
                                     {"Cognoms", Cognoms},
                                     {"Licencia", Licencia},
                                     {"Categoria", Categoria},
                                     {"Club", Club},
                                     {"Total", " 12.500"}});
    }

    ConsulControl& open() {
        // Opening gives codes to the notes without one, so those have to be there before. The
        // window sees later changes to `options`: one test switches `subTeams` while it is open.
        window.emplace(desktop, work, listing, options);
        window->show();
        return *window;
    }
    ui::Grid& grid() { return window->grid(); }
    /// Types over a cell, as the user does, which stores it.
    void correct(int row, CheckColumn column, const QString& typed) {
        // A failed assertion leaves this function alone; the test that called it goes on.
        ASSERT_TRUE(grid().moveTo(row, at(column)));
        type(*window, typed + "\n");
    }
    // The Ok is queued after the click because ticking asks nothing yet: the warning comes with
    // the first correction that follows.
    void tickModify(bool confirm = true) {
        click(*window, "ChDades");
        if (confirm)
            pc.prompts.answer(Answer::Ok);
    }
    // Opens the file anew, so that it reads what was stored and not what the window holds.
    QString inSource(const QString& path, const QString& sql) {
        Database file = pc.station.open(path);
        return shownRows(file, sql);
    }
    QString notes(const QString& fields) {
        // The rows come in the order they were inserted, which need not be the order of names that
        // the grid shows.
        return shownRows(work, "SELECT " + fields + " FROM Notes ORDER BY RowKey");
    }

    // This runs before the constructor's body and before `listing` and `options` exist, so it may
    // use `pc`, from the base class, but nothing declared below.
    Database work = [this] {
        const QString path = pc.path("temp.mdb");
        pc.station.open(pc.station.folder().consultationTemplate()).copyTo(path);
        return pc.station.open(path);
    }();
    Listing listing;
    QString spring;
    QString autumn;
    ConsultationOptions options;
    std::optional<ConsulControl> window;
};

TEST_F(IdentityCheck, GivesEachNameWithoutCodeAProvisionalOneAboveTheHighest) {
    struct Case {
        std::vector<std::pair<QString, Value>> rows;
        QString codes;
    };
    // In the first case the highest code is 57 and the new ones start at 68, in the order of
    // names: Alba gets 68, Berta 69, and "alba" shares Alba's. Without any code they start at 10,
    // so Alba gets 10 and both Bertas 11. A 0 counts as no code.
    const Case cases[] = {
        {{{"Alba", 0}, {"Zoe", 57}, {"Berta", {}}, {"alba", {}}, {"Carla", 12}}, "68 57 69 68 12"},
        {{{"Berta", {}}, {"Alba", 0}, {"BERTA", {}}}, "11 10 11"},
        {{{"Alba", 3}}, "3"},
        // An empty text is no code, and must not hide the highest one.
        {{{"Alba", QString("")}, {"Zoe", 57}}, "68 57"},
    };
    for (const Case& test : cases) {
        // The cases share one table, and a code left from the last case would raise the highest
        // one.
        work.execute("DELETE FROM Notes");
        for (const auto& [name, code] : test.rows)
            note(1, name, code);
        const ProvisionalCodes given = giveProvisionalCodes(work);
        EXPECT_EQ(notes("Licencia"), test.codes);
        // A provisional code is recognised in two ways: by the row that got it, even if that row
        // is empty by then, and by the code itself, here with a row 0 that is none of them.
        for (const auto& [row, code] : given.codes()) {
            EXPECT_TRUE(given.involves(row, Value())) << "whatever the row holds later";
            EXPECT_TRUE(given.involves(0, code));
        }
        EXPECT_FALSE(given.involves(0, 57));
    }
}

TEST_F(IdentityCheck, PlansACorrectionOnlyWhereTheSourceHoldsHerByHerOwnCode) {
    const QString season = pc.path("Season.mdb");
    // The two become the places 3 and 4: a consultation, and a file that does not exist.
    pc.station.open(pc.station.folder().consultationTemplate()).copyTo(season);
    listing.push_back({"SEASON", season});
    listing.push_back({"GONE", pc.path("Gone.mdb")});
    struct Case {
        const char* what;
        int Id_Compe;
        CheckColumn column;
        // `key` is the code to find her by in the source and `now` the value typed. `notWritten`
        // is the reason why nothing goes into the source; `field` is the first column to be
        // written, empty where there is no write.
        Value key;
        Value now;
        std::optional<NotWritten> notWritten;
        QString field;
        bool provisional = false;
        bool institutions = false;
        bool taken = false;
    };
    // Besides the reasons, two cases write nothing: a code that another gymnast holds, and an
    // exclusion, which has neither write nor reason. 211 is Dora Vila's code in Spring, so finding
    // a gymnast by a provisional 211 would change Dora instead.
    const Case cases[] = {
        {"a name", 1, Cognoms, 100, "Anna Puig", {}, "Cognoms"},
        {"a team as an institution", 1, Club, 100, "Reus", {}, "Institucio", false, true},
        {"a code", 1, Licencia, 100, 150, {}, "Licencia"},
        {"a code held by another", 1, Licencia, 100, 200, {}, "", false, false, true},
        {"an emptied code", 1, Licencia, 100, {}, NotWritten::EmptyCode, ""},
        {"a provisional code", 1, Cognoms, 211, "Clara Font", NotWritten::ProvisionalCode, "", true},
        {"no code", 1, Cognoms, {}, "Clara Font", NotWritten::ProvisionalCode, ""},
        {"a code that it lacks", 1, Cognoms, 999, "Anna Puig", NotWritten::NoEntry, ""},
        {"an exclusion", 1, Exclou, 100, true, {}, ""},
        {"no such place", 9, Cognoms, 100, "Anna Puig", NotWritten::NoFile, ""},
        {"a missing file", 4, Cognoms, 100, "Anna Puig", NotWritten::NoFile, ""},
        {"a consultation", 3, Cognoms, 1, "Anna Puig", NotWritten::Consultation, ""},
    };
    for (const Case& test : cases) {
        options.subTeams = !test.institutions;
        // Planning changes no file: the case that turns 100 into 150 leaves 100 in place for those
        // after it.
        const WriteBackPlan plan = planWriteBack(listing, pc.station.access(), options, test.Id_Compe,
                                                 test.column, test.key, test.provisional, test.now);
        EXPECT_EQ(plan.notWritten, test.notWritten) << test.what;
        EXPECT_EQ(plan.codeTaken, test.taken) << test.what;
        EXPECT_EQ(plan.write ? plan.write->changes.at(0).name : "", test.field) << test.what;
        if (plan.write) {
            EXPECT_EQ(plan.write->entry, 1) << test.what;
        }
    }
}

TEST_F(IdentityCheck, ListsByNameInGroupsOfACodeWithTheCursorNeverOnTheCompetition) {
    // Noted in another order than that of the names, so the grid has to sort: Ana, Anna, Clara.
    // Clara Font gets 111, counted on from 100, the highest code.
    note(2, "Anna Puig", 100);
    note(1, "Ana Puig", 100);
    note(1, "Clara Font", {});
    open();
    EXPECT_EQ(grid().text(0, at(Cognoms)), "Ana Puig");
    EXPECT_EQ(grid().text(1, at(Competicio)), "AUTUMN");
    EXPECT_EQ(grid().text(2, at(Licencia)), "111");
    EXPECT_EQ(grid().currentColumn(), at(Cognoms));
    EXPECT_TRUE(grid().isColumnHidden(at(Id_Compe)));
    EXPECT_EQ(grid().model()->headerData(at(Dataneix), Qt::Horizontal).toString(), "Date of birth");

    // Groups of one code take turns with this background: row 1, with the code 100, has it and row
    // 2, with 111, does not.
    const QColor marked(255, 224, 192);
    EXPECT_EQ(grid().hooks.style(0, at(Competicio)).foreground, QColor(0, 0, 128));
    EXPECT_EQ(grid().hooks.style(1, at(Competicio)).background, marked);
    EXPECT_EQ(grid().hooks.style(1, at(Fed)).background, marked);
    EXPECT_EQ(grid().hooks.style(2, at(Competicio)).foreground, QColor(0, 0, 128));
    EXPECT_FALSE(grid().hooks.style(2, at(Cognoms)).background.isValid());

    grid().moveTo(1, at(Competicio));
    EXPECT_EQ(grid().currentColumn(), at(Cognoms));
    // The codes are now 100, 300 and 111, three groups in place of two, so the turns shift: row 1
    // loses the background and row 2 gets it.
    correct(1, Licencia, "300");
    EXPECT_FALSE(grid().hooks.style(1, at(Cognoms)).background.isValid()) << "the groups follow the codes";
    EXPECT_EQ(grid().hooks.style(2, at(Cognoms)).background, marked);
}

TEST_F(IdentityCheck, AbbreviatesTheBirthDateOutsideEnglish) {
    pc.state().Idioma = Language::Spanish;
    open();
    EXPECT_EQ(grid().model()->headerData(at(Dataneix), Qt::Horizontal).toString(), "Fecha naci.");
    EXPECT_EQ(window->windowTitle(), "Corregir Consulta");
}

TEST_F(IdentityCheck, WritesIntoTheSourceOnlyWithModifyCompetitions) {
    note(1, "Ana Puig", 100);
    open();
    // Nothing is ticked yet, so the correction stays in the work file and the source keeps the old
    // name.
    correct(0, Cognoms, "Ana Puig Soler");
    EXPECT_EQ(notes("Cognoms"), "Ana Puig Soler");
    EXPECT_EQ(inSource(spring, "SELECT Cognoms FROM gim WHERE Licencia = 100"), "Ana Puig");

    tickModify();
    correct(0, Cognoms, "Anna Puig");
    EXPECT_EQ(pc.prompts.takeText(),
              "ATTENTION: DURING THE PROCESS OF CORRECTION YOU MODIFIED THE COMPETITIONS.\t\n\n"
              "THIS MESSAGE WON'T APPEAR AGAIN DURING THIS CORRECTION.");
    EXPECT_EQ(inSource(spring, "SELECT Cognoms FROM gim WHERE Licencia = 100"), "Anna Puig");
    EXPECT_EQ(inSource(spring, "SELECT Nom FROM Rot"), "Anna Puig") << "her score sheets follow";

    // Moving the gymnast to another team is warned of apart, and Cancel keeps the change to the query.
    pc.prompts.answer(Answer::Cancel);
    correct(0, Club, "Reus");
    EXPECT_THAT(pc.prompts.takeText().toStdString(), testing::StartsWith("ATTENTION: CHANGING THE CATEGORY"));
    // Cancel also unticks the box, so that later corrections stay out of the source until it is
    // ticked again.
    EXPECT_FALSE(find<QCheckBox>(*window, "ChDades").isChecked());
    EXPECT_EQ(notes("Club"), "Reus");
    EXPECT_EQ(inSource(spring, "SELECT Club FROM gim WHERE Licencia = 100"), "Girona");

    // Ticking it again asks both again; the team goes into the institution when teams are institutions.
    options.subTeams = false;
    tickModify();
    // The second of two answers: `tickModify()` queued one for the general warning, and this one
    // is for the change of team.
    pc.prompts.answer(Answer::Ok);
    correct(0, Club, "Reus Club");
    EXPECT_EQ(pc.prompts.take().size(), 2);
    // With `subTeams` off the new team goes into Institucio, while Club keeps "Girona".
    EXPECT_EQ(inSource(spring, "SELECT Club, Institucio FROM gim WHERE Licencia = 100"), "Girona|Reus Club");
    correct(0, Categoria, "Senior");
    EXPECT_EQ(inSource(spring, "SELECT Categoria FROM gim WHERE Licencia = 100"), "Senior");
    EXPECT_EQ(inSource(spring, "SELECT Categoria FROM Rot"), "Senior");
}

TEST_F(IdentityCheck, RefusesACodeThatTheSourceHoldsAlready) {
    note(1, "Ana Puig", 100);
    open();
    tickModify();
    // 200 is Berta Roca's in Spring. She has no row in the query, so the conflict can be found in
    // the source alone.
    correct(0, Licencia, "200");
    EXPECT_THAT(pc.prompts.takeText().toStdString(),
                testing::EndsWith("\nGymnast with code number   200 already in the competition. SPRING"));
    // The refusal takes the code back in the grid and in the work file too, so that the query does
    // not part from its source.
    EXPECT_EQ(grid().text(0, at(Licencia)), "100");
    EXPECT_EQ(notes("Licencia"), "100");
    EXPECT_EQ(inSource(spring, "SELECT Cognoms FROM gim WHERE Licencia IN (100, 200) ORDER BY Licencia"),
              "Ana Puig Berta Roca");

    // The box is still ticked after the refusal, so a free code goes into both.
    correct(0, Licencia, "150");
    EXPECT_EQ(notes("Licencia"), "150");
    EXPECT_EQ(inSource(spring, "SELECT Cognoms FROM gim WHERE Licencia = 150"), "Ana Puig");
}

TEST_F(IdentityCheck, FindsHerInTheSourceByTheCodeItHoldsAfterACodeCorrectedInTheQueryAlone) {
    note(1, "Ana Puig", 100);
    open();
    // 200 is Berta Roca's in the source: a later correction keyed by it would change her.
    correct(0, Licencia, "200");
    tickModify();
    // The grid shows 200 by now, but Spring still holds her under 100, and that is the code the
    // correction has to be keyed by.
    correct(0, Cognoms, "Anna Puig");
    EXPECT_EQ(
        inSource(spring, "SELECT Cognoms, Licencia FROM gim WHERE Licencia IN (100, 200) ORDER BY RowKey"),
        "Anna Puig|100 Berta Roca|200");
    // Once the code goes into the source too, she is found by it there.
    correct(0, Licencia, "150");
    correct(0, Cognoms, "Anna Puig Soler");
    EXPECT_EQ(inSource(spring, "SELECT Cognoms FROM gim WHERE Licencia = 150"), "Anna Puig Soler");
    EXPECT_EQ(notes("Cognoms, Licencia"), "Anna Puig Soler|150");
}

TEST_F(IdentityCheck, NeverWritesBackOnAProvisionalCodeAndSaysSoOncePerSource) {
    // 200 is the highest code of the query, so that Clara Font, without one, gets 211: Dora Vila's in the
    // source.
    note(1, "Ana Puig", 100);
    note(1, "Clara Font", {});
    note(2, "Anna Puig", 200);
    open();
    // Clara Font stands third, after Ana and Anna, though she was noted second.
    EXPECT_EQ(grid().text(2, at(Licencia)), "211");
    tickModify();
    correct(2, Cognoms, "Clara Font Ribas");
    EXPECT_EQ(pc.prompts.takeText(),
              "ATTENTION: DURING THE PROCESS OF CORRECTION YOU MODIFIED THE COMPETITIONS.\t\n\n"
              "THIS MESSAGE WON'T APPEAR AGAIN DURING THIS CORRECTION.\n"
              "The gymnast has no code of her own in the competition SPRING. This correction "
              "stays in the query alone, as will the others that cannot be written into this "
              "competition, without a further warning.");
    // A code typed by the user does not help: Spring has none for her, so there is still nothing
    // to find her by.
    correct(2, Licencia, "300");
    correct(2, Cognoms, "Clara Font");
    EXPECT_EQ(pc.prompts.takeText(), "") << "once for each source";
    // Dora Vila keeps her name: nothing was written under 211.
    EXPECT_EQ(inSource(spring, "SELECT Cognoms, Licencia FROM gim ORDER BY RowKey"),
              "Ana Puig|100 Berta Roca|200 Dora Vila|211 Clara Font|-");
    EXPECT_EQ(notes("Cognoms, Licencia"), "Ana Puig|100 Clara Font|300 Anna Puig|200");

    // Autumn has no gymnast 200.
    correct(1, Cognoms, "Anna Puig Soler");
    // The note says 200, while Autumn's one gymnast has 100. Being another source, Autumn gets a
    // warning of its own.
    EXPECT_THAT(pc.prompts.takeText().toStdString(),
                testing::StartsWith("The competition AUTUMN has no gymnast with the code 200."));
}

TEST_F(IdentityCheck, SaysOnceThatAMovedSourceIsNotWritten) {
    note(1, "Ana Puig", 100);
    note(1, "Berta Roca", 200);
    // A consultation may be listed among the competitions too, but its gymnasts are made by its build.
    const QString season = pc.path("Season.mdb");
    pc.station.open(pc.station.folder().consultationTemplate()).copyTo(season, [](Database& file) {
        samples::addEntry(file, {"Carla Vidal", "Junior", "Reus", {{Apparatus::Aro, "12"}}});
    });
    // Takes place 3, behind the fixture's two, which is the number that the note below gives.
    listing.push_back({"SEASON", season});
    note(3, "Carla Vidal", 1);
    // Renamed after it was listed, so the listing still holds the former path.
    QFile::rename(spring, pc.path("Moved.mdb"));
    open();
    tickModify();
    correct(0, Cognoms, "Anna Puig");
    EXPECT_THAT(
        pc.prompts.takeText().toStdString(),
        testing::EndsWith(
            ("\nThe competition SPRING is not found at " + spring + ". This correction stays").toStdString() +
            " in the query alone, as will the others that cannot be written into this "
            "competition, without a further warning."));
    // Another gymnast of the same source: the warning goes by source and not by gymnast.
    correct(1, Cognoms, "Berta Roca Vila");
    EXPECT_EQ(pc.prompts.takeText(), "");
    EXPECT_EQ(notes("Cognoms"), "Anna Puig Berta Roca Vila Carla Vidal");

    correct(2, Cognoms, "Carla Vidal Mas");
    EXPECT_THAT(pc.prompts.takeText().toStdString(),
                testing::StartsWith("The file of SEASON holds a query, not a competition. This correction"));
    EXPECT_EQ(inSource(season, "SELECT Cognoms FROM Gim"), "Carla Vidal");
}

TEST_F(IdentityCheck, ContinuesAndClosesOnlyOnceEveryRowHasACode) {
    note(1, "Ana Puig", 100);
    note(2, "Anna Puig", 100);
    // Run through `exec()` and not `open()`, because the dialog's result is checked at the end.
    modals.expect("ConsulControl", [&](QWidget& shown) {
        auto& sheet = find<ui::Grid>(shown, "SgGim");
        sheet.moveTo(0, at(Licencia));
        // The emptied code stays empty: provisional ones are given at opening and do not come back
        // here.
        press(shown, Qt::Key_Delete);
        click(shown, "BtSortir");
        const QString refusal = "There are gymnasts without Code Number. Assign Number to continue.";
        EXPECT_EQ(pc.prompts.takeText(), refusal);
        EXPECT_FALSE(shown.close()) << "the close box checks too";
        EXPECT_EQ(pc.prompts.takeText(), refusal);
        sheet.moveTo(1, at(Licencia));
        // A 0 is stored as typed, but counts as no code, just like an empty cell.
        type(shown, "0\n");
        click(shown, "BtSortir");
        EXPECT_EQ(pc.prompts.takeText(), refusal);
        EXPECT_EQ(notes("Licencia"), "- 0");
        sheet.moveTo(0, at(Licencia));
        type(shown, "100\n");
        sheet.moveTo(1, at(Licencia));
        type(shown, "100\n");
        click(shown, "BtSortir");
    });
    EXPECT_EQ(ConsulControl(desktop, work, listing, options).exec(), QDialog::Accepted);
    EXPECT_EQ(notes("Licencia"), "100 100");
}

TEST_F(IdentityCheck, ExcludesAllThenNone) {
    note(1, "Ana Puig", 100);
    note(2, "Anna Puig", 100);
    open();
    grid().moveTo(0, at(Exclou));
    press(*window, Qt::Key_Space);
    // A mark that is set reads as -1 from the database, one that is not as 0.
    EXPECT_EQ(notes("Exclou"), "-1 0");
    // A result whose mark is empty is excluded and let in again like the others.
    work.execute("UPDATE Notes SET Exclou = NULL WHERE RowKey = ?", {note(2, "Clara Font", 300)});
    auto& BtExclou = find<QPushButton>(*window, "BtExclou");
    // Measured before the caption changes, since another width of text could push the neighbouring
    // button aside.
    const QRect refresh = find(*window, "BtRefreah").geometry();
    click(*window, "BtExclou");
    // One row was excluded beforehand. With the marks mixed, the first click excludes the rest as
    // well; the next one lets all of them in.
    EXPECT_EQ(notes("Exclou"), "-1 -1 -1");
    EXPECT_EQ(grid().value(1, at(Exclou)).toBool(), true);
    EXPECT_EQ(BtExclou.text(), "Exclude none");
    // Qt lays out widgets again on a posted event, so the places can be compared only after the
    // events have run.
    QApplication::processEvents();
    EXPECT_EQ(find(*window, "BtRefreah").geometry(), refresh) << "the buttons stay where they were";
    click(*window, "BtExclou");
    EXPECT_EQ(notes("Exclou"), "0 0 0");
    EXPECT_EQ(BtExclou.text(), "Exclude All");
    EXPECT_EQ(grid().currentColumn(), at(Cognoms));
}

TEST_F(IdentityCheck, SearchesFromTheWindowAndEndsWithAMessage) {
    note(1, "Alba Puig", 100);
    note(1, "Berta Roca", 200);
    note(2, "Marta Puig", 100);
    open();
    auto& BtControl = find<QPushButton>(*window, "BtControl");
    // Alba and Marta share the code 100 in rows 0 and 2, with Berta between them. The stop is at
    // the later one, the third row of three.
    click(*window, "BtControl");
    EXPECT_EQ(pc.prompts.takeText(), "NUMBERS OF CODE 100 CORRESPONDS THE GYMNAST ALBA PUIG.");
    EXPECT_EQ(BtControl.text(), "Correct 3/3");
    EXPECT_EQ(grid().currentRow(), 2);
    EXPECT_EQ(grid().currentColumn(), at(Licencia));

    // Refresh forgets what the search has seen, so that the next press starts from the top.
    click(*window, "BtRefreah");
    EXPECT_EQ(BtControl.text(), "Correct");
    EXPECT_EQ(grid().currentColumn(), at(Cognoms));
    click(*window, "BtControl");
    EXPECT_EQ(pc.prompts.takeText(), "NUMBERS OF CODE 100 CORRESPONDS THE GYMNAST ALBA PUIG.");

    // Correcting the first name is remembered by the search.
    correct(0, Cognoms, "Marta Puig");
    // The search now remembers Marta Puig under 100, so the last row agrees with it and the end is
    // reached; the caption loses its count.
    click(*window, "BtControl");
    EXPECT_EQ(pc.prompts.takeText(), "COMPETITIONS HAVE BEEN CORRECTED .");
    EXPECT_EQ(BtControl.text(), "Correct");
    EXPECT_EQ(grid().currentColumn(), at(Cognoms));
}

TEST_F(IdentityCheck, CorrectionsCountInTheBuildThatShowsIt) {
    // Ranks written by hand, so that the last check can tell whether writing a correction into the
    // source touches them.
    pc.station.open(autumn).execute("UPDATE gim SET RanAro = ' 1', RanTot = ' 1'");
    modals.expect("ConsulControl", [&](QWidget& shown) {
        auto& sheet = find<ui::Grid>(shown, "SgGim");
        // Ana Puig and Clara Font come from Spring and Anna Puig from Autumn; the two without a
        // score are left out.
        ASSERT_EQ(sheet.recordCount(), 3);
        // Ana and Anna stand next to each other, and the stop is at the name. In the test before,
        // with another gymnast between the two, it was at the code.
        click(shown, "BtControl");
        ASSERT_EQ(sheet.currentRow(), 1);
        EXPECT_EQ(sheet.currentColumn(), at(Cognoms)) << "Anna and Ana share the code 100";
        click(shown, "ChDades");
        pc.prompts.answer(Answer::Ok);
        // Typed without moving first, as the search has left the cursor on the name in row 1.
        type(shown, "Ana Puig\n");
        pc.prompts.take();
        click(shown, "BtSortir");
    });
    // The build hands over its own work file and ranks after the check has closed, so a name
    // corrected there still counts.
    const BuildOutcome outcome = buildConsultation(
        pc.station, {listing, {}, {}, options},
        {.identityCheck = [&](Database& built) { ConsulControl(desktop, built, listing, options).exec(); }});
    EXPECT_TRUE(outcome.ranked);
    Database built = pc.station.open(workFile(pc.station));
    // Under one name and one code the two results make a single gymnast with 2 competitions. Clara
    // Font keeps her provisional 111.
    EXPECT_EQ(shownRows(built, "SELECT Cognoms, Licencia, NumCom FROM Gim ORDER BY Licencia"),
              "Ana Puig|100|2 Clara Font|111|1");
    EXPECT_EQ(inSource(autumn, "SELECT Cognoms FROM gim"), "Ana Puig");
    EXPECT_EQ(inSource(autumn, "SELECT RanAro, RanTot FROM gim"), " 1| 1") << "its ranks are its own";
}

} // namespace
} // namespace brivol::consultations

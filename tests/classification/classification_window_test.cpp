/*
 * Checks the live classification windows for single apparatus, the all-around and teams, in
 * competitions and in consultations. Tests fill a file, open a window for a Subject and compare
 * the grid's texts with expected lines. They then click cells, trigger toolbar actions or fire the
 * refresh timer by hand. A second TestComputer on the same file plays the part of another user,
 * and one test compares a long-lived LiveClassification with a freshly read one after each change.
 */
#include "classification/windows/classification_window.h"

#include "classification/live_classification.h"

#include "classification_fixture.h"

namespace brivol::classification {
namespace {

using namespace test;
using enum Apparatus;
using testing::ElementsAre;

// Foreground of a leading place or best score; grey marks figures that do not count.
const QColor yellow(255, 255, 0);
const QColor grey(128, 128, 128);

class LiveWindows : public ClassificationTest {
protected:
    ClassificationWindow& open(const Subject& subject) {
        // The qualified name is needed, because this open hides the template of the base class and
        // would otherwise be found instead.
        return ClassificationTest::open<ClassificationWindow>(subject);
    }

    static ui::Grid& gridOf(ClassificationWindow& window) {
        const Subject& subject = window.subject();
        // The three layouts use different grids. The apparatus is tested first, and the rest are
        // either teams or the all-around.
        return find<ui::Grid>(window, subject.apparatus ? "GdApa" : subject.isTeams() ? "GdClub" : "GdRan");
    }

    static QString shown(const ui::Grid& grid, int row, int column) {
        return grid.model()->index(row, column).data().toString();
    }

    static QStringList lines(const ui::Grid& grid) {
        QStringList lines;
        for (int row = 0; row < grid.recordCount(); ++row) {
            QStringList cells;
            // Trimming makes padded scores comparable, and an empty cell shows as two adjacent
            // bars, so a column that shifts still breaks the comparison.
            for (int column = 0; column < grid.columnCount(); ++column)
                cells << shown(grid, row, column).trimmed();
            lines << cells.join('|');
        }
        return lines;
    }
    static QStringList lines(ClassificationWindow& window) { return lines(gridOf(window)); }

    static void clickCell(ClassificationWindow& window, int row, int column) {
        ui::Grid& grid = gridOf(window);
        // An item view receives its mouse events on the viewport, whose coordinates visualRect
        // uses. The cell therefore has to lie in the visible part.
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {},
                          grid.visualRect(grid.model()->index(row, column)).center());
        processEvents();
    }

    static ui::CellStyle styleOf(const ui::Grid& grid, int row, int column) {
        // Asks the hook for the style directly, so colours are tested without painting.
        return grid.hooks.style(row, column);
    }
    static QAction& button(QWidget& window, int position) {
        return find<QAction>(window, QString("StFormat(%1)").arg(position));
    }

    /// Fires the refresh timer, if it runs.
    static void tick(QWidget& window) {
        auto& timer = find<QTimer>(window, "Timer");
        // The event carries the timer's own id, as QTimer ignores others. Sending it avoids a wait
        // of five seconds, and a stopped timer gets nothing, so tick then has no effect.
        QTimerEvent due(timer.timerId());
        if (timer.isActive())
            QCoreApplication::sendEvent(&timer, &due);
    }

    /// Another computer gives Cris a new hoop score, and ranks.
    void scoreElsewhere(const QString& hoop, const QString& total) {
        TestComputer other;
        // The total is not worked out here, so callers pass one that fits Cris's ball score of 13:
        // 9.5 gives 22.5, and 40 gives 53.
        other.open(pc.station.competition().path())
            .execute("UPDATE gim SET Aro = ?, Total = ? WHERE Cognoms = 'Cris'", {hoop, total});
        ranking::rankOpenFile(other.station);
    }

    /// By results Ana is ahead, by points Berta.
    Database& fillConsultation(bool byPoints) {
        Database& file = pc.newConsultation();
        file.updateOnlyRow("Dades", {{"SiNoPunts", int(byPoints)}, {"NumGm", 3}, {"NumNt", 2}});
        // The same figure serves the apparatus and the total, so points lead to the same order in
        // all lists.
        const auto figures = [](double points) {
            return Fields{{"NumCom", 2}, {"NumMas", 2}, {"PuntMas", points}, {"PuntTot", points}};
        };
        samples::addEntry(file, {"Ana", "Junior", "Girona", {{Masses, "12"}}, false, figures(8.5)});
        samples::addEntry(file, {"Berta", "Junior", "Roses", {{Masses, "9"}}, false, figures(10)});
        // The history belongs to entry 1, Ana. Winter has a rank and no points, Spring has points
        // that do not count, and the excluded competition must not be listed.
        file.insert("Notes",
                    {{"Licencia", 1}, {"Competicio", "Winter"}, {"Salt", "12.000"}, {"RanMas", "1"}});
        file.insert("Notes", {{"Licencia", 1},
                              {"Competicio", "Spring"},
                              {"Concurs", "C- I"},
                              {"Salt", " 7.000"},
                              {"PuntMas", 3},
                              {"SiNoPuntsMas", false}});
        file.insert("Notes", {{"Licencia", 1}, {"Competicio", "Excluded"}, {"Exclou", true}});
        pc.reload();
        // Set after the reload, so that the reload cannot replace it.
        pc.state().NumClassificats = 2;
        return pc.station.competition();
    }
};

TEST_F(LiveWindows, AnApparatusListShowsPlacesAndDifferencesFromItsReference) {
    fillCompetition();
    pc.state().NumClassificats = 4;
    ClassificationWindow& hoop = open(Subject::on(Aro));
    // Ana and Berta tie at 12.5, so Berta's place is blank and Cris follows as third. The last
    // column is the score less that of the reference: 9.5 - 12.5 = -3.000 for Cris and 8 - 12.5 =
    // -4.500 for Eva. Places stop at four.
    EXPECT_THAT(lines(hoop),
                ElementsAre("1.-|Ana|1|Junior|Girona|12.500|0", "|Berta|2|Junior|Girona|12.500|0",
                            "3.-|Cris|3|Junior|L'Escala|9.500|-3.000",
                            "4.-|Eva|5|Junior|Girona|8.000|-4.500"));
    EXPECT_EQ(caption(hoop, "LbClas"), "Individual Classification");
    EXPECT_EQ(styleOf(gridOf(hoop), 0, 0).foreground, yellow);
    EXPECT_FALSE(styleOf(gridOf(hoop), 1, 0).foreground.isValid());

    // A click on the difference column makes Cris the reference, so Ana now stands at 12.5 - 9.5 =
    // +3.000. The choice survives a new presentation.
    clickCell(hoop, 2, 6);
    hoop.present();
    EXPECT_EQ(shown(gridOf(hoop), 0, 6), "+3.000");

    // Cris is not among the Girona entries, so the reference is lost and does not return when the
    // filter is lifted.
    pc.state().FiltreGimnastes.club = "Girona";
    hoop.present();
    pc.state().FiltreGimnastes = {};
    hoop.present();
    EXPECT_EQ(shown(gridOf(hoop), 0, 6), "0");
}

TEST_F(LiveWindows, AnApparatusListShowsALongClubWhole) {
    fillCompetition().execute("UPDATE gim SET Club = ? WHERE Cognoms = 'Ana'", {"Ginásio Clube Português"});
    ui::Grid& grid = gridOf(open(Subject::on(Aro)));
    ASSERT_EQ(shown(grid, 0, 4), "Ginásio Clube Português");
    // The column has to hold the text plus a margin of 8 pixels.
    EXPECT_GT(grid.columnWidth(4), grid.fontMetrics().horizontalAdvance(shown(grid, 0, 4)) + 8);
}

TEST_F(LiveWindows, TheHeaderOfAGroupListShowsWhatTheGroupsHold) {
    Database& file = fillCompetition();
    file.insert("AparellsConjunts", {{"Categoria", "Junior"}, {"DesPil", "1"}});
    ClassificationWindow& ball = open(Subject::on(Pilota));
    // The second apparatus belongs to the groups, so its label stays hidden while individuals are
    // listed.
    EXPECT_FALSE(find(ball, "LbApa2").isVisible());

    trigger(ball, "StFormat(1)");
    EXPECT_THAT(lines(ball), ElementsAre("1.-|Girona A|6|Junior|Girona|15.000|0"));
    EXPECT_TRUE(find(ball, "ImApa2").isVisible());
    EXPECT_EQ(caption(ball, "LbApa2"), "2");
    EXPECT_EQ(button(ball, 1).toolTip(), "Classification Individual");

    // L'Escala has no group, so the list falls back to individuals, and the button that switches
    // the kind has nothing to switch to.
    pc.state().FiltreGimnastes.club = "L'Escala";
    ball.present();
    EXPECT_EQ(shown(gridOf(ball), 0, 1), "Cris");
    EXPECT_FALSE(button(ball, 1).isEnabled());
    EXPECT_FALSE(find(ball, "ImApa2").isVisible());

    // With neither kind to show, the kind stays from one presentation to the next.
    pc.state().FiltreGimnastes.club = "Nowhere";
    for (int time = 0; time < 2; ++time) {
        ball.present();
        EXPECT_EQ(caption(ball, "LbClas"), "Individual Classification");
        EXPECT_TRUE(button(ball, 1).isEnabled());
    }
}

TEST_F(LiveWindows, TheAllAroundPrintsWhatItShowsAndForgetsItWhenPresented) {
    fillCompetition();
    ClassificationWindow& window = open(Subject::individual());
    // Cris has 9.5 + 13 = 22.5, which is 1 less than Ana's 12.5 + 11 = 23.5. Her 13 is the best
    // ball score, hence the yellow in column 6.
    EXPECT_EQ(lines(window)[1], "2.-|Cris|3|Junior||9.500|13.000||||22.500|-1.000");
    EXPECT_EQ(styleOf(gridOf(window), 1, 6).foreground, yellow);
    EXPECT_FALSE(button(window, 7).isEnabled());

    PrintPreset asked;
    QObject::connect(&window, &ClassificationWindow::printRequested,
                     [&](const PrintPreset& preset) { asked = preset; });
    clickCell(window, 1, 5);
    trigger(window, "StFormat(2)");
    // The second button replaces scores by ranks, third with the hoop and first with the ball. The
    // difference is 0 because Cris herself was clicked as the reference.
    EXPECT_EQ(lines(window)[1], "2.-|Cris|3|Junior||3|1||||22.500|0");
    EXPECT_EQ(caption(window, "LbClas"), "Individual Classification - Ranking");
    trigger(window, "StFormat(7)");
    EXPECT_EQ(asked, (PrintPreset{.value = ShownValue::Ranks, .reference = "Cris"}));

    // Unlike the apparatus list, the all-around drops the reference and the shown value when
    // presented, so the next print request carries the defaults.
    window.present();
    trigger(window, "StFormat(7)");
    EXPECT_EQ(asked, PrintPreset());
}

TEST_F(LiveWindows, TeamsAreTotalledAndListedWithTheirMembersAndPenalties) {
    Database& file = fillCompetition();
    // This field supplies the deduction in the totals, while the row in PenEquip supplies the line
    // of the popup. Both are needed for the checks below.
    file.execute("UPDATE gim SET PenEquip = '00,500' WHERE Club = 'L''Escala'");
    file.insert("PenEquip", {{"Club", "L'Escala"}, {"VarPen", "00.500"}, {"Descripcio", "Late"}});
    ClassificationWindow& teams = open(Subject::teams());
    // Two scores count per apparatus. Girona has 12.5 + 12.5 = 25 and 11 + 9.25 = 20.25, together
    // 45.25; Eva's 8 is left out and shown in grey. L'Escala has 9.5 + 0 + 13 = 22.5, less 0.5 =
    // 22, which is 23.25 behind. Members are compared with the first of their own team.
    EXPECT_THAT(lines(teams),
                ElementsAre("1.-|Girona||25.000|20.250||||45.250||0", "|Ana||12.500|11.000||||23.500||0",
                            "|Berta||12.500|9.250||||21.750||-1.750", "|Eva||8.000|||||0||",
                            "2.-|L'Escala||9.500|13.000||||22.000|0.500|-23.250",
                            "|Cris||9.500|13.000||||22.500||0", "|Dana||0|||||0||"));
    EXPECT_EQ(styleOf(gridOf(teams), 3, 3).foreground, grey);
    EXPECT_FALSE(button(teams, 3).isEnabled());

    clickCell(teams, 4, 9);
    auto& popup = find<ui::Grid>(teams, "SgPen");
    EXPECT_TRUE(popup.isVisible());
    EXPECT_THAT(lines(popup), ElementsAre("00.500|Late"));
    // Escape closes the popup and has to hand the focus back to the team grid.
    press(teams, Qt::Key_Escape);
    EXPECT_FALSE(popup.isVisible());
    EXPECT_EQ(focusedName(teams), "GdClub");

    // Row 5 is Cris, a member. A click on her difference does not make her the reference, so the
    // first team still shows 0.
    clickCell(teams, 5, 10);
    EXPECT_FALSE(button(teams, 1).isEnabled());
    EXPECT_EQ(shown(gridOf(teams), 0, 10), "0");

    pc.state().GimnastesEquip = 1;
    teams.present();
    // Two teams with one member each make four lines, against seven before.
    EXPECT_EQ(lines(teams).size(), 4);
}

TEST_F(LiveWindows, ATeamListStartsAfreshAtEachTickThoughTheFileIsUnchanged) {
    Database& file = fillCompetition();
    file.execute("UPDATE gim SET PenEquip = '00,500' WHERE Club = 'L''Escala'");
    file.insert("PenEquip", {{"Club", "L'Escala"}, {"VarPen", "00.500"}, {"Descripcio", "Late"}});
    pc.settings.set("LlistatCompe/Actualitzar", 1);
    ClassificationWindow& teams = open(Subject::teams());
    clickCell(teams, 4, 10);
    // L'Escala is now the reference: 45.25 - 22 = +23.250.
    ASSERT_EQ(shown(gridOf(teams), 0, 10), "+23.250");
    clickCell(teams, 4, 9);
    ASSERT_TRUE(find<ui::Grid>(teams, "SgPen").isVisible());
    // Taken once the window is open and clicked, so any later difference could come from the tick
    // alone.
    const QByteArray stored = contentsOf(file.path());

    tick(teams);
    EXPECT_EQ(shown(gridOf(teams), 0, 10), "0");
    EXPECT_FALSE(find<ui::Grid>(teams, "SgPen").isVisible());
    EXPECT_EQ(contentsOf(file.path()), stored);

    // It reads the refresh setting again too.
    pc.settings.set("LlistatCompe/Actualitzar", 0);
    tick(teams);
    EXPECT_FALSE(find<QTimer>(teams, "Timer").isActive());
}

TEST_F(LiveWindows, EachKindFollowsAnotherComputerOnlyWhileItIsActive) {
    fillCompetition();
    pc.settings.set("LlistatCompe/Actualitzar", 1);
    const std::pair<Subject, QString> cases[] = {
        {Subject::on(Aro), "Cris"}, {Subject::individual(), "Cris"}, {Subject::teams(), "L'Escala"}};
    for (const auto& [subject, newLeader] : cases) {
        // Restores Cris's original score, since the previous round left her at 40 and in the lead.
        scoreElsewhere("09.500", " 22.500");
        ClassificationWindow& window = open(subject);
        EXPECT_EQ(find<QTimer>(window, "Timer").interval(), 5000);
        // The second window takes the activation away, so the tick below must leave the first one
        // as it was.
        ClassificationWindow& cover = open(Subject::on(Pilota));
        scoreElsewhere("40.000", " 53.000");
        tick(window);
        EXPECT_NE(shown(gridOf(window), 0, 1), newLeader);
        // The area activates by history, so closing the cover makes the tested window active
        // again. With 40 + 13 = 53 Cris passes Ana, and her team passes Girona.
        cover.close();
        tick(window);
        EXPECT_EQ(shown(gridOf(window), 0, 1), newLeader);
    }

    pc.settings.set("LlistatCompe/Actualitzar", 0);
    EXPECT_FALSE(find<QTimer>(open(Subject::on(Aro)), "Timer").isActive());
}

TEST_F(LiveWindows, ATickFollowsThisComputersOwnWritesAndSelection) {
    fillCompetition();
    pc.settings.set("LlistatCompe/Actualitzar", 1);
    ClassificationWindow& window = open(Subject::individual());
    const qsizetype listed = lines(window).size();
    ASSERT_NE(shown(gridOf(window), 0, 1), "Cris");
    // Written through the computer's own handle, so looking for changes made by others would not
    // be enough to notice it.
    pc.station.competition().execute(
        "UPDATE gim SET Aro = '40.000', Total = ' 53.000' WHERE Cognoms = 'Cris'");
    ranking::rankOpenFile(pc.station);
    tick(window);
    EXPECT_EQ(shown(gridOf(window), 0, 1), "Cris");

    // Nothing is written to the file here, so a tick must also compare the selection in the state.
    pc.state().NumClassificats = 1;
    tick(window);
    EXPECT_LT(lines(window).size(), listed);
}

TEST_F(LiveWindows, AListReadAgainAfterEachChangeShowsWhatAFreshOneWould) {
    Database& file = fillCompetition();
    TestComputer other;
    Database& elsewhere = other.open(file.path());
    const auto rankElsewhere = [&] { ranking::rankOpenFile(other.station); };
    // The changes build on one another and run again for each of the four subjects, the later
    // rounds starting from the file as the earlier ones left it. Their order matters: the gymnast
    // deleted is the one added just before.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a club, which is shown but not sorted by",
         [&] { elsewhere.execute("UPDATE gim SET Club = 'Roses' WHERE Cognoms = 'Eva'"); }},
        {"the ranks of a tie swapped",
         [&] {
             elsewhere.execute("UPDATE gim SET RanAro = CASE Cognoms WHEN 'Ana' THEN '2' ELSE '1' END, "
                               "RanTot = CASE Cognoms WHEN 'Ana' THEN '2' ELSE '1' END "
                               "WHERE Cognoms IN ('Ana', 'Berta')");
         }},
        {"a name, which breaks the last ties",
         [&] { elsewhere.execute("UPDATE gim SET Cognoms = 'Aina' WHERE Cognoms = 'Berta'"); }},
        {"a score, ranked",
         [&] {
             elsewhere.execute("UPDATE gim SET Aro = '13', Pilota = '16', Total = ' 29.000' "
                               "WHERE Cognoms = 'Cris'");
             rankElsewhere();
         }},
        {"the group deleted", [&] { elsewhere.execute("DELETE FROM gim WHERE Conjunt <> 0"); }},
        {"a group added under the same key",
         [&] {
             samples::addEntry(elsewhere, {"Roses A", "Junior", "Roses", {{Pilota, "14"}}, true});
             rankElsewhere();
         }},
        {"a gymnast added to a club",
         [&] {
             samples::addEntry(elsewhere, {"Fina", "Junior", "L'Escala", {{Aro, "11"}, {Pilota, "10"}}});
             rankElsewhere();
         }},
        {"that gymnast deleted",
         [&] {
             elsewhere.execute("DELETE FROM gim WHERE Cognoms = 'Fina'");
             rankElsewhere();
         }},
        {"a score of this computer, ranked",
         [&] {
             file.execute("UPDATE gim SET Aro = '14', Total = ' 14.000' WHERE Cognoms = 'Eva'");
             ranking::rankOpenFile(pc.station);
         }},
        {"a write of this computer undone",
         [&] {
             // The transaction ends with the block without being committed, so Dana's 20 is rolled
             // back and must not remain in the kept list.
             Transaction write(file);
             file.execute("UPDATE gim SET Aro = '20', RanAro = '1' WHERE Cognoms = 'Dana'");
         }},
        {"tie-breaks",
         [&] {
             // Stays on for the subjects that follow, because the end of each round resets just
             // the filter, the category and the number of places.
             pc.state().AmbDesempat = true;
             ranking::rankOpenFile(pc.station);
         }},
        {"a category chosen",
         [&] {
             pc.state().FiltreGimnastes = EntryFilter::ofCategory("Junior");
             pc.state().CategoriaSeleccio = "Junior";
         }},
        {"fewer places", [&] { pc.state().NumClassificats = 2; }},
    };
    // Includes the ink of each cell, the kind and the composition, so lists with equal texts can
    // still differ.
    const auto shown = [](const LiveClassification& list) {
        QStringList rows;
        for (int row = 0; row < list.rowCount(); ++row) {
            QStringList cells;
            for (const Cell& cell : list.cells(row))
                cells << cell.text + '/' + QString::number(int(cell.ink));
            rows << cells.join('|');
        }
        return rows.join('\n') + QString("\nkind %1, composition %2")
                                     .arg(list.view().VeureConjunts)
                                     .arg(list.composition().value_or(-1));
    };
    // The fresh list is read by a computer of its own on a handle just opened, which keeps nothing of earlier
    // readings: a team totalling kept beside a handle would otherwise give both lists the same stale row.
    TestComputer third;
    for (const Subject& subject :
         {Subject::individual(), Subject::on(Aro), Subject::on(Pilota), Subject::teams()}) {
        SCOPED_TRACE(subject.apparatus   ? namesOf(*subject.apparatus).scoreField.toStdString()
                     : subject.isTeams() ? "teams"
                                         : "all-around");
        LiveClassification kept(pc.station, subject);
        kept.present();
        if (subject.apparatus == Pilota)
            kept.switchKind(); // the groups, until there are none
        for (const auto& [change, apply] : changes) {
            apply();
            kept.SeleccionarRecordsetCrearRanquin();
            third.open(file.path());
            // The state is copied after opening the file, so both lists are read with the same
            // filter, number of places and tie-break setting.
            third.state() = pc.state();
            LiveClassification fresh(third.station, subject);
            fresh.present();
            // A fresh list starts with its default kind, so it is switched to match the kept one
            // before they are compared.
            if (kept.view().VeureConjunts != fresh.view().VeureConjunts)
                fresh.switchKind();
            EXPECT_EQ(shown(kept), shown(fresh)) << change;
        }
        pc.state().FiltreGimnastes = {};
        pc.state().CategoriaSeleccio.reset();
        pc.state().NumClassificats = 6;
    }
}

TEST_F(LiveWindows, ATickWritesNothingWhenNothingChangedAndSurvivesALock) {
    Database& file = fillCompetition();
    pc.settings.set("LlistatCompe/Actualitzar", 1);
    pc.state().AmbDesempat = pc.state().AmbQualificacio = true;
    ClassificationWindow& teams = open(Subject::teams());
    const QStringList listed = lines(teams);
    // Taken after opening the window, because the point is that a tick on an unchanged file writes
    // nothing further.
    const QByteArray stored = contentsOf(file.path());
    tick(teams);
    EXPECT_EQ(contentsOf(file.path()), stored);

    // While the file is locked, a tick keeps the old lines and stays silent, since nobody asked
    // for it. An explicit presentation empties the list and reports the failure once.
    const FileLock lock(file);
    tick(teams);
    EXPECT_EQ(lines(teams), listed);
    EXPECT_THAT(pc.prompts.take(), testing::IsEmpty());

    teams.present();
    EXPECT_THAT(lines(teams), ElementsAre());
    EXPECT_EQ(pc.prompts.take().size(), 1u);
}

TEST_F(LiveWindows, AConsultationByPointsSwitchesItsOrderAndShowsAHistory) {
    fillConsultation(true);
    ClassificationWindow& clubs = open(Subject::on(Masses));
    // Berta leads with 10 points although her 9.000 is below Ana's 12.000. The difference is in
    // points: 8.5 - 10 = -1.5.
    EXPECT_THAT(lines(clubs), ElementsAre("1.-|Berta|2|Junior|Roses|9.000|0|10",
                                          "2.-|Ana|2|Junior|Girona|12.000|-1.5|8.5"));

    clickCell(clubs, 1, 2);
    auto& popup = find<ui::Grid>(clubs, "SgPen");
    EXPECT_THAT(lines(popup), ElementsAre("Spring|C- I||7.000|3", "Winter||1|12.000|"));
    // Column 4 of Spring holds the 3 points that were stored as not counting.
    EXPECT_EQ(styleOf(popup, 0, 4).foreground, grey);
    EXPECT_TRUE(styleOf(popup, 0, 4).bold);
    trigger(clubs, "StFormat(4)");
    EXPECT_FALSE(popup.isVisible());

    // The fourth button has ordered the list by results, so row 0 is now Ana. With her as the
    // reference, the difference is in scores: 9 - 12 = -3.000.
    clickCell(clubs, 0, 5);
    EXPECT_EQ(lines(clubs)[1], "2.-|Berta|2|Junior|Roses|9.000|-3.000|10");
    EXPECT_EQ(button(clubs, 3).toolTip(), "Order points");
}

TEST_F(LiveWindows, ConsultationTeamsGoByPointsOnlyWhenTheyHaveSome) {
    Database& file = fillConsultation(true);
    ClassificationWindow& teams = open(Subject::teams());
    // Pressed twice, the button gets to the view that shows points in the apparatus column, 10 and
    // 8.5.
    trigger(teams, "StFormat(2)");
    trigger(teams, "StFormat(2)");
    EXPECT_THAT(lines(teams),
                ElementsAre("1.-|Roses|||||10|||9.000|0|10", "|Berta|2||||10|||09.000|0|10",
                            "2.-|Girona|||||8.5|||12.000|-1.5|8.5", "|Ana|2||||8.5|||12.000|0|8.5"));
    EXPECT_FALSE(button(teams, 5).isEnabled());
    clickCell(teams, 3, 2);
    EXPECT_EQ(find<ui::Grid>(teams, "SgPen").recordCount(), 2);

    // A printout of one category leaves its own totals in the file.
    file.execute("UPDATE gim SET ClasMillor = '099.000' WHERE Club = 'Roses'");
    trigger(teams, "StFormat(4)");
    EXPECT_EQ(shown(gridOf(teams), 0, 1), "Girona");
    teams.close();

    // Without any points the list goes by results, though the file is still set to points.
    file.execute("UPDATE gim SET PuntMas = NULL, PuntTot = NULL");
    ClassificationWindow& again = open(Subject::teams());
    EXPECT_EQ(shown(gridOf(again), 0, 1), "Girona");
    EXPECT_FALSE(button(again, 4).isEnabled());
}

TEST_F(LiveWindows, APointsColumnWidensTheWindowAndLeavesTheNamesTheirRoom) {
    Database& file = fillConsultation(true);
    const auto rankBy = [&](bool points) {
        file.updateOnlyRow("Dades", {{"SiNoPunts", int(points)}});
        pc.reload();
        pc.state().NumClassificats = 2;
    };
    for (const Subject& subject : {Subject::individual(), Subject::teams(), Subject::on(Masses)}) {
        SCOPED_TRACE(int(subject.kind));
        rankBy(false);
        ClassificationWindow& byResults = open(subject);
        // Both widths are read before the window closes, to be compared with a new window on the
        // same subject.
        const int width = byResults.width();
        const int name = gridOf(byResults).columnWidth(1);
        byResults.close();

        rankBy(true);
        ClassificationWindow& byPoints = open(subject);
        // The points column must not take its space from the names, so the window has to grow
        // instead.
        EXPECT_EQ(gridOf(byPoints).columnWidth(1), name);
        EXPECT_GT(byPoints.width(), width);
        byPoints.close();
    }
}

TEST_F(LiveWindows, AWindowFitsItselfToAnotherKindOfFile) {
    fillCompetition();
    ClassificationWindow& teams = open(Subject::teams());
    // Replaces the open competition while the window stays, so presenting it has to refit columns,
    // caption and buttons.
    fillConsultation(false);
    teams.present();
    EXPECT_EQ(lines(teams)[0], "1.-|Girona|||||12.000|||12.000|0");
    EXPECT_EQ(caption(teams, "LbClas"), "Teams  Query - Results");
    EXPECT_FALSE(find(teams, "LbMGim").isVisible());
    EXPECT_FALSE(button(teams, 3).isVisible());
}

TEST_F(LiveWindows, EachWindowReopensWhereItWasDragged) {
    fillCompetition();
    // One value is no number and the other lies far outside the area. The hoop window must then
    // open at its designed height and within the area's width.
    pc.settings.set("ClasCompe/AroTop", "far");
    pc.settings.set("ClasCompe/AroLeft", 900000);
    ClassificationWindow& ball = open(Subject::on(Pilota));
    const QPoint designed = ball.pos();
    QWidget& label = find(ball, "LbCate");
    QTest::mousePress(&label, Qt::LeftButton, {}, {5, 5});
    QTest::mouseMove(&label, {105, 25});
    // The window has moved along with the mouse by 100 and 20, so the pointer is back at the
    // label's own point (5, 5).
    QTest::mouseRelease(&label, Qt::LeftButton, {}, {5, 5});
    click(ball, "Image1");

    EXPECT_EQ(pc.settings.text("ClasCompe/PilotaLeft"), "2145");
    EXPECT_EQ(open(Subject::on(Pilota)).pos(), designed + QPoint(100, 20));
    const QPoint hoop = open(Subject::on(Aro)).pos();
    EXPECT_EQ(hoop.y(), designed.y());
    EXPECT_LT(hoop.x(), area->width());
}

} // namespace
} // namespace brivol::classification

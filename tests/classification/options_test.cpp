/*
 * Works the options window through its named controls and checks what reaches the competition
 * file, the shared state and the stored preferences. The OptionsWindow tests start from the filled
 * competition, open Form10 on a tab, change controls and then press BtAplica, which leaves the
 * window open, or BtAcord, which closes it once the apply succeeds. Form100 runs one task of the
 * same options as a modal dialog, and ContestsPerCategory runs the Concurso dialog and reads back
 * the Concurs table. Answers to prompts and scripts for modal dialogs have to be queued before the
 * click or exec that needs them.
 */
#include "classification/windows/options_windows.h"

#include "classification/contests.h"
#include "classification/windows/contest_dialog.h"
#include "classification_fixture.h"

#include <QTabWidget>

namespace brivol::classification {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::HasSubstr;

// These are the tab positions in TbOpcions: turnTo passes them as an index and shownTabs gives the
// same numbers back, so the order here has to follow the window's.
enum Tab { General, Contest, Team, Apparatuses, Rules };

class OptionsWindow : public ClassificationTest {
protected:
    // This open hides the base's template of the same name, so the base has to be named in the
    // call.
    Form10& open(Tab tab = General) {
        Form10& options = ClassificationTest::open<Form10>();
        turnTo(options, tab);
        return options;
    }

    static void turnTo(QWidget& options, Tab tab) {
        find<QTabWidget>(options, "TbOpcions").setCurrentIndex(tab);
    }
    static bool canApply(QWidget& options) { return find(options, "BtAplica").isEnabled(); }
    static QString typed(QWidget& options, const QString& box) {
        return find<QLineEdit>(options, box).text();
    }
    static QString chosen(QWidget& options, const QString& list) {
        return find<QComboBox>(options, list).currentText();
    }

    // Gives the positions of the visible tabs in ascending order, and fails the test when the
    // current tab is a hidden one.
    static std::vector<int> shownTabs(QWidget& options) {
        const auto& tabs = find<QTabWidget>(options, "TbOpcions");
        EXPECT_TRUE(tabs.isTabVisible(tabs.currentIndex()));
        std::vector<int> shown;
        for (int tab = 0; tab < tabs.count(); ++tab) {
            if (tabs.isTabVisible(tab))
                shown.push_back(tab);
        }
        return shown;
    }

    // The field name goes into the SQL as it stands, so pass column names only. Ordering by RowKey
    // keeps an entry at the same position in the expected lists however its rank changes.
    QStringList column(const QString& field) {
        return file().queryTexts("SELECT " + field + " FROM gim ORDER BY RowKey");
    }
    // Reads the row anew at each call, so it tells what was written and not what the window shows.
    Value stored(const QString& field) { return file().onlyRow("Dades")[field]; }
    Database& file() { return pc.station.competition(); }

    void SetUp() override { fillCompetition(); }
};

TEST_F(OptionsWindow, ACategoryGroupAndAClubBecomeTheSharedSelectionWithoutAWrite) {
    for (const char* category : {"Senior", "Absent"})
        pc.station.general().insert("CategoriaGrup",
                                    {{"Grup", "Elite"}, {"Categoria", category}, {"Rit", true}});
    pc.station.general().insert("CategoriaGrup",
                                {{"Grup", "Other"}, {"Categoria", "Junior"}, {"Rit", false}});
    Form10& options = open();
    const QByteArray before = contentsOf(file().path());
    // The four are (All), Junior, Senior and the group ELITE. The group Other, whose Rit is false,
    // is not offered.
    EXPECT_EQ(find<QComboBox>(options, "CbCateg").count(), 4);
    EXPECT_FALSE(canApply(options));

    // Choosing a club proposes 2 for TxNum. Going back to (All) has to undo that as well, or the
    // window would still find something to apply.
    choose(options, "CbClub", "L'Escala");
    EXPECT_EQ(typed(options, "TxNum"), "2");
    choose(options, "CbClub", "(All)");
    EXPECT_FALSE(canApply(options));

    choose(options, "CbClub", "L'Escala");
    choose(options, "CbCateg", "ELITE");
    // The 9 does not survive: the state ends with 1 for this group and club, where the club
    // without the group was given 2.
    fill(options, "TxNum", "9");
    click(options, "BtAplica");
    // The filter holds the group's categories, even Absent, while CategoriaSeleccio holds the
    // group's name as the list shows it.
    EXPECT_EQ(pc.state().FiltreGimnastes, (EntryFilter{{"Senior", "Absent"}, "L'Escala"}));
    EXPECT_EQ(pc.state().CategoriaSeleccio, "ELITE");
    EXPECT_EQ(pc.state().NumClassificats, 1);
    EXPECT_FALSE(canApply(options));
    EXPECT_EQ(contentsOf(file().path()), before);
}

TEST_F(OptionsWindow, AnEmptySelectionGivesUpItsCategoryAndThenStopsWarning) {
    pc.state().CategoriaSeleccio = "Junior";
    Form10& options = open();
    choose(options, "CbClub", "Girona");
    // Girona has no entry in Senior, so the choice is refused with a warning and the list goes
    // back to Junior, the category that the state held at the start.
    choose(options, "CbCateg", "Senior");
    EXPECT_EQ(pc.prompts.takeText(), "The team Girona doesn't participate in the category Senior");
    EXPECT_EQ(chosen(options, "CbCateg"), "Junior");

    // With Girona's entries gone, Junior is as empty as Senior. The fallback therefore goes on to
    // (All) and rests there after two prompts, although the club still has no entries, so an empty
    // selection cannot prompt without end.
    file().execute("DELETE FROM gim WHERE Club = 'Girona'");
    choose(options, "CbCateg", "Senior");
    EXPECT_EQ(pc.prompts.take().size(), 2u);
    EXPECT_EQ(chosen(options, "CbCateg"), "(All)");
    EXPECT_EQ(chosen(options, "CbClub"), "Girona");
}

TEST_F(OptionsWindow, AVanishedClubLeavesTheSharedSelection) {
    // The club is set both as the selection and in the filter. Opening the window has to clear the
    // two together and count neither as a change to apply.
    pc.state().ClubSeleccio = pc.state().FiltreGimnastes.club = "Gone";
    EXPECT_FALSE(canApply(open()));
    EXPECT_EQ(pc.state().ClubSeleccio, std::nullopt);
    EXPECT_EQ(pc.state().FiltreGimnastes, EntryFilter());
}

TEST_F(OptionsWindow, RulesRankAgainAndQuotasOnlyMarkAgain) {
    Form10& options = open(Rules);
    // CbQInd stays disabled until ChQ is on, which is why ChQ is clicked before the quotas are
    // chosen.
    EXPECT_FALSE(find(options, "CbQInd").isEnabled());
    // The 9 is a marker that no ranking of these six entries would give. It is still there after
    // the quotas are applied, so QTot was marked from the stored ranks; it turns into 1 once
    // ChCate makes the window rank again.
    file().execute("UPDATE gim SET RanTot = '9' WHERE Cognoms = 'Dana'");
    click(options, "ChQ");
    choose(options, "CbQInd", "1");
    choose(options, "CbQIndRes", "0");
    click(options, "OpFed(1)");
    click(options, "BtAplica");
    EXPECT_THAT(column("RanTot"), ElementsAre("1", "3", "2", "9", "4", "1"));
    EXPECT_THAT(column("QTot"), ElementsAre("1", "0", "0", "0", "0", "0"));
    EXPECT_EQ(pc.settings.text("Preferencies/CbQInd"), "1");
    EXPECT_EQ(pc.settings.text("Preferencies/OpFed"), "0");

    click(options, "ChCate");
    click(options, "BtAcord");
    EXPECT_THAT(column("RanTot"), ElementsAre("1", "3", "2", "1", "4", "1"));
    EXPECT_THAT(column("QTot"), ElementsAre("1", "0", "0", "1", "0", "0"));
    // Reloading shows that both options were stored and were not merely held in the state.
    pc.reload();
    EXPECT_TRUE(pc.state().RanquinPerCategoria && pc.state().AmbQualificacio);
    EXPECT_THAT(area->subWindowList(), ElementsAre());
}

TEST_F(OptionsWindow, RankingAgainNamesTheEntriesWhoseStoredScoresCannotBeRead) {
    // Dana is the fourth row by RowKey. Her unreadable score counts as none, so her RanAro is left
    // empty while the other entries are ranked without her.
    file().execute("UPDATE gim SET Aro = '100', Total = '100.000' WHERE Cognoms = 'Dana'");
    Form10& options = open(Rules);
    click(options, "ChCate");
    click(options, "BtAplica");
    EXPECT_EQ(pc.prompts.takeText(), "The stored scores of these entries cannot be read, and count as none: "
                                     "Dana.");
    EXPECT_THAT(column("RanAro"), ElementsAre("1", "1", "3", "", "4", ""));

    // Turning on the quotas marks again without ranking, so the stored scores are not read and the
    // warning does not come back.
    click(options, "ChQ");
    click(options, "BtAplica");
    EXPECT_EQ(pc.prompts.takeText(), "");
}

TEST_F(OptionsWindow, TeamSizesAreCorrectedBeforeTheyAreStored) {
    struct Case {
        const char* box;
        const char* typed;
        TeamSizes stored;
    };
    // The sizes stand in the order TxEquip, TxEquipParti, TxEquipNota and start as {3, 3, 2}. A
    // TxEquipNota of 9 is cut to 3, the value of the other two; 0, an empty box and a TxEquip of 1
    // end at the old sizes; a TxEquip of 5 is taken as typed.
    for (const Case& each : {Case{"TxEquipNota", "9", {3, 3, 3}}, Case{"TxEquipNota", "0", {3, 3, 2}},
                             Case{"TxEquip", "1", {3, 3, 2}}, Case{"TxEquipParti", "", {3, 3, 2}},
                             Case{"TxEquip", "5", {5, 3, 2}}}) {
        // Puts the sizes back for each case, so that one case does not start from what the case
        // before it stored.
        file().updateOnlyRow("Dades", TeamSizes{3, 3, 2}.fields());
        pc.reload();
        Form10& options = open(Rules);
        // Gives the window a change to apply even in the cases where the sizes end as they began.
        click(options, "ChDesempat");
        turnTo(options, Team);
        fill(options, each.box, each.typed);
        press(options, Qt::Key_Return);
        EXPECT_EQ(TeamSizes::fromRow(file().onlyRow("Dades")), each.stored) << each.box << each.typed;
        EXPECT_EQ(pc.state().NotesEquip, each.stored.NotesEquip);
        EXPECT_THAT(area->subWindowList(), ElementsAre());
    }
}

TEST_F(OptionsWindow, AFailedApplyChangesNothingAndCanBeRepeated) {
    Form10& options = open();
    choose(options, "CbCateg", "Senior");
    turnTo(options, Rules);
    click(options, "ChCate");
    click(options, "ChQ");
    // Writes fail in gim alone, yet RanquinCat in Dades, the state and the preferences must stay
    // as they were too: an apply takes effect as a whole or not at all. The window also stays open
    // after BtAcord, with its choices kept, so that BtAplica can repeat them.
    failWrites(file(), "gim");
    click(options, "BtAcord");
    EXPECT_EQ(pc.prompts.take().size(), 1u);
    EXPECT_FALSE(stored("RanquinCat").toBool() || pc.state().RanquinPerCategoria ||
                 pc.state().CategoriaSeleccio);
    EXPECT_EQ(pc.settings.text("Preferencies/CbQInd"), "");

    allowWrites(file(), "gim");
    click(options, "BtAplica");
    EXPECT_TRUE(stored("RanquinCat").toBool() && pc.state().CategoriaSeleccio);
}

TEST_F(OptionsWindow, TheContestPerCategoryIsKeptUnlessTheUserConfirmsAnother) {
    file().updateOnlyRow("Dades", {{"Concurs", 6}});
    Form10& options = open(Contest);
    // A refused change puts the button back and leaves nothing to apply. The later apply of
    // ChDesempat must then write 6 again, and not the contest that was clicked.
    pc.prompts.answer(Answer::No);
    click(options, "Concurs(1)");
    EXPECT_FALSE(canApply(options) || find<QAbstractButton>(options, "Concurs(1)").isChecked());
    turnTo(options, Rules);
    click(options, "ChDesempat");
    click(options, "BtAplica");
    EXPECT_EQ(stored("Concurs"), 6);

    turnTo(options, Contest);
    pc.prompts.answer(Answer::Yes);
    // Leaving the contest per category asks once; the step from Concurs(1) to Concurs(2) has no
    // answer queued. The number stored is the button's index plus one, so Concurs(2) gives 3.
    click(options, "Concurs(1)");
    click(options, "Concurs(2)");
    click(options, "BtAplica");
    EXPECT_EQ(stored("Concurs"), 3);
}

TEST_F(OptionsWindow, ApparatusStartFromTheGeneralListAndAreStoredAtOnce) {
    // The general list spells the category SENIOR and the competition Senior, so the defaults are
    // found whatever the case.
    pc.station.general().insert("Categoria", {{"Categoria", "SENIOR"}, {"DesAroI", "1"}, {"DesCin", "4"}});
    Form10& options = open(Apparatuses);
    choose(options, "CbCatCon", "Senior");
    EXPECT_TRUE(find<QCheckBox>(options, "ChApaI(1)").isChecked());
    EXPECT_EQ(chosen(options, "CbDesApa(4)"), "CLUBS");

    // Changes a field behind the open window. The clicks that follow must store their own field
    // and leave this one, which the expected individuals check.
    file().execute("UPDATE AparellsConjunts SET DesManI = '1'");
    click(options, "ChApaI(1)");
    find<QTabWidget>(options, "TbApa").setCurrentIndex(1);
    click(options, "ChApa(2)");
    EXPECT_EQ(caption(options, "LbApaCon(2)"), "5");
    choose(options, "CbDesApa(2)", "HOOP");
    EXPECT_EQ(caption(options, "LbApaCon(2)") + caption(options, "LbDesApaCon(2)"), "32");
    {
        // While the file is locked, the click cannot be stored: it gives one prompt and the box
        // goes back to checked. The lock ends with this block, before the file is read again.
        const FileLock lock(file());
        click(options, "ChApa(4)");
        EXPECT_EQ(pc.prompts.take().size(), 1u);
        EXPECT_TRUE(find<QCheckBox>(options, "ChApa(4)").isChecked());
    }
    // Cancelling takes nothing back, because each accepted click was stored when it was made.
    click(options, "BtCancelar");

    CategoryApparatus senior;
    senior.individuals[Apparatus::Mans] = true;
    senior.groups[Apparatus::Pilota] = 2;
    senior.groups[Apparatus::Cinta] = 4;
    EXPECT_EQ(readCategoryApparatus(file()).at("Senior"), senior);
}

TEST_F(OptionsWindow, ChangedExclusionsCanBeApplied) {
    Form10& options = open(Team);
    // The script is queued first because the click on BtExcloure opens the dialog modally.
    modals.expect("NoEquip", [](QWidget& dialog) {
        click(dialog, "BtSelec");
        click(dialog, "BtImSortir");
    });
    click(options, "BtExcloure");
    click(options, "BtAplica");
    EXPECT_FALSE(canApply(options));
}

TEST_F(OptionsWindow, AConsultationHasOnlyItsSelectionAndItsTeams) {
    Form10& options = open(Rules);
    samples::addEntry(pc.newConsultation(), {"Ana"});
    // From here file() is the consultation. Its Concurs is emptied to show that the window loads
    // without a contest number.
    file().updateOnlyRow("Dades", {{"Concurs", Value()}});
    // The window stood on Rules, which a consultation hides, so LoadOpcions also has to move to a
    // visible tab; shownTabs checks that.
    options.LoadOpcions();
    EXPECT_THAT(shownTabs(options), ElementsAre(General, Team));
    turnTo(options, Team);
    EXPECT_FALSE(canApply(options) || find(options, "BtExcloure").isVisible());
    fill(options, "TxEquip", "12");
    click(options, "BtAplica");
    EXPECT_EQ(stored("NumGm"), 12);

    pc.open(pc.path("Trophy.mdb"));
    options.LoadOpcions();
    EXPECT_EQ(shownTabs(options).size(), 5u);
}

TEST_F(OptionsWindow, ATaskShowsItsOwnTabAndAppliesIt) {
    for (const auto& [task, tab] : {std::pair(OptionsTask::Teams, Team),
                                    {OptionsTask::Apparatus, Apparatuses},
                                    {OptionsTask::Contest, Contest}}) {
        Form100 dialog(desktop, task);
        int applied = 0;
        QObject::connect(&dialog, &Form100::applied, [&] { ++applied; });
        // Ctrl+Tab must not lead out of the task's tab. Only the contest task changes something,
        // so BtAcord emits applied there and stays silent for the other two.
        modals.expect("Form100", [tab = tab](QWidget& options) {
            EXPECT_THAT(shownTabs(options), ElementsAre(tab));
            auto& tabs = find<QTabWidget>(options, "TbOpcions");
            QTest::keyClick(&tabs, Qt::Key_Tab, Qt::ControlModifier);
            EXPECT_EQ(tabs.currentIndex(), tab);
            if (tab == Contest)
                click(options, "Concurs(3)");
            click(options, "BtAcord");
        });
        dialog.exec();
        EXPECT_EQ(applied, int(tab == Contest));
    }
    EXPECT_EQ(stored("Concurs"), 4);
}

class ContestsPerCategory : public OptionsWindow {
protected:
    Concurso::Outcome run(ModalScript::Script script) {
        modals.expect("Concurso", std::move(script));
        Concurso dialog(desktop, contestNames(pc.station.general()));
        dialog.exec();
        return dialog.outcome();
    }

    // SQLite's printf gives an empty text for NULL, so an empty part can mean either.
    QStringList rows() {
        return file().queryTexts(
            "SELECT printf('%s|%s|%s|%s|%s', Categoria, NomConcurs, Concurs, Opti, Control)"
            " FROM Concurs ORDER BY Categoria");
    }
};

TEST_F(ContestsPerCategory, TheTableFollowsTheCategoriesAndTheLanguage) {
    // Gone is no category of the competition and its row is dropped. Junior's Concurs II becomes
    // Concourse II, because the name follows the contest number and the language.
    file().insert("Concurs", {{"Categoria", "Gone"}, {"Concurs", 1}, {"Control", 1}});
    file().insert("Concurs",
                  {{"Categoria", "Junior"}, {"NomConcurs", "Concurs II"}, {"Concurs", 2}, {"Opti", 2}});
    const auto outcome = run([&](QWidget& dialog) {
        // Senior has no contest yet, so the dialog refuses to close. BtSortir asks about it, and
        // Yes means staying to complete the table.
        EXPECT_FALSE(dialog.close());
        pc.prompts.answer(Answer::Yes);
        click(dialog, "BtSortir");
        EXPECT_THAT(pc.prompts.takeText().toStdString(), HasSubstr("SENIOR"));
        // Goes to Senior's row and picks the last contest in the drop-down list, which is stored
        // as 5.
        find<ui::Grid>(dialog, "SgAuto").moveTo(1, 0);
        for (const Qt::Key key : {Qt::Key_F4, Qt::Key_End, Qt::Key_Return})
            press(dialog, key);
        click(dialog, "BtSortir");
    });
    EXPECT_EQ(outcome, Concurso::Outcome::Complete);
    EXPECT_THAT(rows(), ElementsAre("Junior|Concourse II|2|2|0", "Senior|Modified Concourse|5|1|0"));
}

TEST_F(ContestsPerCategory, DecliningToCompleteDropsEveryName) {
    for (const char* category : {"Junior", "Senior"})
        file().insert("Concurs", {{"Categoria", category}, {"Concurs", 1}, {"Opti", 2}});
    const auto outcome = run([&](QWidget& dialog) {
        // Yes confirms clearing Junior's contest. The No that follows declines to complete the
        // table: the dialog ends as Declined, and Senior keeps its 1 and 2 but gets no name.
        pc.prompts.answer(Answer::Yes);
        click(dialog, "BtBorrar");
        pc.prompts.answer(Answer::No);
        click(dialog, "BtSortir");
    });
    EXPECT_EQ(outcome, Concurso::Outcome::Declined);
    EXPECT_THAT(rows(), ElementsAre("Junior||||0", "Senior||1|2|0"));
}

} // namespace
} // namespace brivol::classification

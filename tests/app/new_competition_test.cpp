/*
 * Tests the making of a new competition, first by calling `DESARCOMPETICIO` with prepared answers
 * and then through the wizard that collects them. A file comes either from the template or from a
 * model that is copied, upgraded and trimmed to the chosen options. `CreationTest` keeps its
 * answers in `wanted` from one creation to the next, so a test changes just what differs.
 * `WizardTest` scripts the pages and records whether the Organizer was asked for.
 */
#include "app/new_competition.h"
#include "common/text.h"

#include "main_window_fixture.h"
#include "samples/generated_competition.h"

namespace brivol::app {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::HasSubstr;
using enum Apparatus;

class CreationTest : public testing::Test {
protected:
    /// Makes `wanted` under a new name.
    Database& create() {
        // A fresh name for each call, New1.mdb, New2.mdb and so on, because a path that already
        // exists is refused. The returned reference is to the station's open competition, which
        // the next call replaces.
        wanted.path = pc.path(QString("New%1.mdb").arg(++m_count));
        EXPECT_TRUE(DESARCOMPETICIO(pc.station, wanted));
        return pc.station.competition();
    }

    // Once the model path is set, later creations copy this file instead of starting from the
    // template. `fill` adds the contents that the copy is to keep or lose.
    void useModel(const std::function<void(Database&)>& fill) {
        wanted.DireTxRelacio = pc.path("Model.mdb");
        samples::createCompetition(wanted.DireTxRelacio, pc.station.access(), fill);
    }

    static QString joined(Database& file, const QString& sql) { return file.queryTexts(sql).join(u' '); }

    TestComputer pc;
    // Stays as the last creation left it, so options set for one call still hold for the following
    // ones.
    NewCompetition wanted{.Titol = "Copa Girona"};

private:
    int m_count = 0;
};

TEST_F(CreationTest, TheTemplateGetsTheAnswersTheLogoAndTheRememberedQuotas) {
    saveOwnClub(pc.station.general(), {{"Fotos", samplePicture()}});
    pc.settings.set("Preferencies/CbQFed", 5);
    // Not a number, so the quota falls back to its default, 24, whereas the valid 5 above is taken
    // over as QEquip.
    pc.settings.set("Preferencies/CbQInd", "many");
    pc.settings.set("Preferencies/OpFed", 0);
    wanted.teams = {6, 5, 2};
    wanted.RanquinCat = false;
    wanted.Desempat = true;

    Database& file = create();
    const Row Dades = file.onlyRow("Dades");
    // The title is stored in capitals, and a place that was not given stays null rather than
    // becoming an empty text.
    const Fields expected{{"Titol", "COPA GIRONA"},
                          {"Lloc", {}},
                          {"Versio", 6},
                          {"NumPar", 5},
                          {"QEquip", 5},
                          {"QInd", 24},
                          {"QAgrupar", false},
                          {"1LogoNom", samplePicture()}};
    for (const Field& field : expected)
        EXPECT_EQ(Dades[field.name], field.value) << field.name.toStdString();
    EXPECT_EQ(joined(file, "SELECT Grup FROM Grups"), "(None)");
    EXPECT_EQ(pc.state().TitolCompeticio, "COPA GIRONA");
    // The options must reach the shared state as well as the file; the 2 is the last of the three
    // team numbers.
    EXPECT_TRUE(pc.state().AmbDesempat && !pc.state().RanquinPerCategoria && pc.state().NotesEquip == 2);
}

TEST_F(CreationTest, PlaceholderJudgesSitOnEachTickedApparatusOrOnAll) {
    const auto judges = [&](const JuryPlan& plan) {
        // Sets the plan and makes a new file each time, so the judges of one plan never mix with
        // those of another. Each judge reads as apparatus, seat, a slash and the type number.
        wanted.jury = plan;
        return joined(create(), "SELECT NumAparell || NumJut || '/' || TipusCom FROM Jutges ORDER BY RowKey");
    };
    const PerApparatus<bool> ropeAndRibbon{{true, false, false, false, true, false}};
    // With no judge in the first seat there are no placeholders at all, even though the other two
    // seats ask for two each.
    EXPECT_EQ(judges({{{0, 2, 2}}, ropeAndRibbon}), "");
    // Without ticked apparatus the judges get apparatus 0, which stands for all of them: 2 + 1 + 3
    // gives six judges, numbered afresh within each seat. The line below confirms that hoop then
    // counts three E judges.
    EXPECT_EQ(judges({{{2, 1, 3}}}), "0D-1/1 0D-2/1 0A-1/2 0E-1/3 0E-2/3 0E-3/3");
    EXPECT_EQ(pc.state().NumJutges[Aro][Jury::E], 3);
    // One judge for each seat on the first and fifth apparatus, so three for 1 followed by three
    // for 5. The sixth row is therefore the last judge on ribbon.
    EXPECT_EQ(judges({{{1, 1, 1}}, ropeAndRibbon}), "1D-1/1 1A-1/2 1E-1/3 5D-1/1 5A-1/2 5E-1/3");
    EXPECT_EQ(joined(pc.station.competition(), "SELECT Nom || Aparell FROM Jutges WHERE RowKey = 6"),
              "Judge 6Ribbon");
}

TEST_F(CreationTest, ACopyKeepsOnlyWhatIsTicked) {
    useModel([](Database& file) {
        samples::addEntry(file, {"Ana", "Junior", "Girona", {{Aro, "12"}}, false, {{"Grup", "Blue"}}});
        samples::addSheet(file, 1, Aro, {{"E4", "8"}, {"NumCon", 1}, {"Control", 1}});
        samples::addJudges(file, 1, 0, 0);
        for (const char* table : {"Entrenador", "Horari", "PenEquip", "Grups"})
            file.execute(QString("INSERT INTO %1 DEFAULT VALUES").arg(table));
    });
    // Read before any copy is made. The comparison at the end shows that trimming is done on the
    // new file and leaves the model as it was.
    const QByteArray model = contentsOf(wanted.DireTxRelacio);
    const auto kept = [&](const CopyOptions& options) {
        wanted.copy = options;
        Database& file = create();
        QStringList found;
        // Each query gives one digit, in this order. The groups are counted by their missing name,
        // so the row inserted with default values is told apart from the "(None)" group.
        for (const QString rows :
             {"Jutges", "Entrenador", "Horari", "PenEquip", "Grups WHERE Grup IS NULL",
              "gim WHERE Grup NOTNULL", "gim WHERE coalesce(Aro, Total) NOTNULL", "Rot",
              "Rot WHERE Control OR coalesce(E4, NumCon) NOTNULL", "Dades WHERE TipusRot = 1"})
            found << joined(file, "SELECT count(*) FROM " + rows);
        return found.join("");
    };
    EXPECT_EQ(kept({{}, false, true, true, true, true, true}), "1111111110");
    // With nothing ticked the last digit alone is 1: the order of passage is not kept, and
    // TipusRot is set to 1.
    EXPECT_EQ(kept({{}, false, false, false, false, false, false}), "0000000001");
    // The order of passage is kept without the results. The eighth digit shows that the sheet
    // stays, the seventh and ninth that its scores and control marks are cleared.
    EXPECT_EQ(kept({{}, false, false, true, false, true, false}), "1010000100");
    EXPECT_EQ(contentsOf(wanted.DireTxRelacio), model);
}

TEST_F(CreationTest, ACopyThatKeepsAStoredScoreThatCannotBeReadNamesItsEntry) {
    useModel([](Database& file) {
        samples::addEntry(file, {"Ana", "Junior", "Girona", {{Aro, "12"}}, false, {{"Corda", "500"}}});
        samples::addEntry(file, {"Bea", "Junior", "Girona", {{Aro, "11"}}});
    });
    // The unreadable 500 is copied along with the other results and so is reported. When the
    // results are left out it is cleared, and there is nothing to report.
    wanted.copy.results = true;
    create();
    EXPECT_EQ(pc.prompts.takeText(), "The stored scores of these entries cannot be read, and count as none: "
                                     "Ana.");
    wanted.copy.results = false;
    create();
    EXPECT_EQ(pc.prompts.takeText(), "");
}

TEST_F(CreationTest, AModelOfTheOldestVersionIsUpgradedBeforeItIsTrimmed) {
    wanted.DireTxRelacio = pc.path("Old.mdb");
    // The station's own template serves as the old model. The entry is added to the copy, which
    // leaves the template itself unchanged.
    pc.station.open(pc.station.folder().competitionTemplate())
        .copyTo(wanted.DireTxRelacio, [](Database& file) {
            samples::addEntry(file, {"Ana", "Junior", "Girona", {{Aro, "12"}}});
        });
    EXPECT_EQ(joined(create(), "SELECT Cognoms FROM gim WHERE Aro IS NULL AND QTot IS NULL"), "Ana");
}

TEST_F(CreationTest, AFinalKeepsTheChosenFinalistsWithTheirApparatus) {
    useModel([](Database& file) {
        // One team qualifies. Each entry below has a club of her own, so the team final comes down
        // to the single best club, which is that of "Team" with 15.
        file.updateOnlyRow("Dades", {{"Qualificacio", true}, {"QEquip", 1}});
        // Every entry gets scores and sheets on hoop and ribbon, apparatus 2 and 5. `marks`
        // carries the qualification: in the cases below 1 is a finalist, 2 a reserve and 0
        // neither.
        const auto add = [&](const char* name, const char* score, const Fields& marks, bool group = false) {
            const int number =
                samples::addEntry(file, {name, "Junior", name, {{Aro, score}, {Cinta, score}}, group, marks});
            samples::addSheet(file, number, Aro);
            samples::addSheet(file, number, Cinta);
        };
        // A finalist all-around and on hoop but a reserve on ribbon. The apparatus final thus
        // keeps "All2" without reserves and "All25" with them.
        add("All", "9", {{"QTot", 1}, {"QAro", 1}, {"QCin", 2}});
        add("Spare", "8", {{"QTot", 2}});
        // A reserve on hoop alone, so she appears in the apparatus final as "Hoop2", and there
        // only when reserves are taken.
        add("Hoop", "7", {{"QAro", 2}, {"QCin", 0}});
        add("Team", "15", {{"QTot", 0}});
        add("Out", "1", {{"QTot", 0}});
        add("Five", "9", {{"QConjun", 1}}, true);
    });
    const struct {
        Finalists finalists;
        bool reserves;
        int contest;
        const char* sheets; ///< Each entry that stays, and the apparatus of her sheets.
    } cases[] = {
        {Finalists::All, true, 1, "All25 Spare25 Hoop2 Team25 Five25"},
        {Finalists::AllAround, false, 2, "All25"},
        {Finalists::AllAround, true, 2, "All25 Spare25"},
        {Finalists::PerApparatus, false, 3, "All2"},
        {Finalists::PerApparatus, true, 3, "All25 Hoop2"},
        {Finalists::Teams, true, 4, "Team25"},
        {Finalists::Groups, true, 2, "Five25"},
    };
    for (const auto& each : cases) {
        wanted.copy = {
            .finalists = each.finalists, .reserves = each.reserves, .results = true, .orderOfPassage = true};
        // Each final asks a question. No keeps the scores, as the second query below relies on
        // them.
        pc.prompts.answer(Answer::No);
        Database& file = create();
        // Joined from the sheets outwards, so a sheet whose entry was removed would still form a
        // row and spoil the comparison.
        EXPECT_EQ(joined(file,
                         "SELECT Cognoms || group_concat(Aparell, '') FROM Rot LEFT JOIN gim ON Num = Dorsal "
                         "GROUP BY Num"),
                  each.sheets);
        // The scores must be trimmed like the sheets: "Hoop2" has lost her ribbon score together
        // with her ribbon sheet.
        EXPECT_EQ(joined(file, "SELECT Cognoms || CASE WHEN Aro NOTNULL THEN '2' ELSE '' END || "
                               "CASE WHEN Cinta NOTNULL THEN '5' ELSE '' END FROM gim ORDER BY RowKey"),
                  each.sheets);
        EXPECT_EQ(file.onlyRow("Dades")["Concurs"], each.contest);
        // The model is a qualification, but the final made from it is not.
        EXPECT_FALSE(pc.state().AmbQualificacio);
    }
    // Repeats the last case, the group final, with the other answer. Yes clears the totals
    // although `results` is still ticked.
    pc.prompts.answer(Answer::Yes);
    EXPECT_EQ(joined(create(), "SELECT Cognoms FROM gim WHERE Total IS NULL"), "Five");
}

TEST_F(CreationTest, AFailureLeavesNoFileAndThePreviousOneOpen) {
    const QString previous = create().path();
    const QByteArray bytes = contentsOf(previous);
    // A model that lacks a table is refused as not being a competition; the third case depends on
    // it.
    useModel([](Database& file) { file.execute("DROP TABLE Horari"); });
    // Hidden files are listed too, so a half-made file left behind under a hidden name would also
    // be noticed.
    const auto listing = [&] { return QDir(pc.path("")).entryList(QDir::Files | QDir::Hidden); };
    const QStringList files = listing();

    // Three ways to fail: the target exists, its folder does not, and the model is faulty. After
    // all of them the earlier competition must still be open, with the same bytes.
    const std::pair<QString, const char*> cases[] = {{previous, "NEW1.MDB it already exists."},
                                                     {pc.path("Gone/New.mdb"), "Error in file name"},
                                                     {pc.path("Half.mdb"), "not BRIVOL"}};
    for (const auto& [path, reason] : cases) {
        wanted.path = path;
        EXPECT_FALSE(DESARCOMPETICIO(pc.station, wanted));
        EXPECT_THAT(pc.prompts.takeText().toStdString(), HasSubstr(reason));
    }
    EXPECT_EQ(pc.state().NomBaseDades, previous);
    EXPECT_EQ(contentsOf(previous), bytes);
    EXPECT_EQ(listing(), files);
}

TEST_F(CreationTest, ALockedModelIsTriedAgainOrGivenUp) {
    // Held in an optional so that the answer below can release it in the middle of the creation.
    useModel({});
    std::optional<FileLock> lock(std::in_place, pc.station.open(wanted.DireTxRelacio),
                                 FileLock::Blocks::Everyone);
    wanted.path = pc.path("Cancelled.mdb");
    pc.prompts.answer(Answer::Cancel);
    EXPECT_FALSE(DESARCOMPETICIO(pc.station, wanted));
    EXPECT_EQ(pc.prompts.takeText(), "MODEL.MDB\t\t\nThis competiton is open.");

    // The lock goes at the moment Retry is answered, so the second attempt finds the model free.
    // `create()` itself checks that this succeeds.
    pc.prompts.answer(Answer::Retry, [&] { lock.reset(); });
    create();
}

TEST_F(CreationTest, NonsenseInTheSettingsTakesTheDefaults) {
    // "9" is out of range for the judges and "x" is no valid choice. Each setting then takes its
    // own default: one judge for each seat, ranking by category, and the Organizer as the next
    // step.
    for (const QString key : {"JUTD", "JUTA", "JUTE", "AltaInici", "CrearCompeCate"})
        pc.settings.set("Preferencies/" + key, key.startsWith("JUT") ? "9" : "x");
    const NewCompetition answers = rememberedAnswers(pc.settings);
    EXPECT_THAT(answers.jury.seats.values, ElementsAre(1, 1, 1));
    EXPECT_TRUE(answers.RanquinCat && answers.next == NextStep::Organizer);
}

class WizardTest : public MainWindowFixture {
protected:
    WizardTest() {
        // Notes the title of the competition open at that moment instead of showing a window, so
        // an empty list means that the Organizer was not opened.
        mainWindow.serve(Command::Organizer, [this] { organized << pc.state().TitolCompeticio; });
    }

    void runWizard(const ModalScript::Script& script) {
        // The script has to be queued first, because the trigger opens the modal wizard.
        modals.expect("Form5", script);
        trigger(mainWindow, "TbGim(1)");
    }

    void choose(QWidget& wizard, const QString& button, const QString& name) {
        pc.prompts.chooseFile(pc.path(name));
        click(wizard, button);
    }

    static QString heading(QWidget& wizard) { return find<QLabel>(wizard, "LbSig").text(); }

    QStringList organized;
};

TEST_F(WizardTest, LeadsThroughItsFivePagesAndOpensTheOrganizer) {
    runWizard([&](QWidget& wizard) {
        // A title made up of these characters does not get past the first page.
        type(wizard, "?*\n");
        EXPECT_EQ(heading(wizard), "Data of competition");
        type(wizard, "Cup 1.2\tHall\n");
        // The name is refused whatever its case. The dialog still proposes a file name taken from
        // the title, and the wizard cannot go on until a usable path is chosen.
        choose(wizard, "BtUbicacio", "general.MDB");
        EXPECT_THAT(pc.prompts.takeText().toStdString(), HasSubstr("GENERAL.MDB : SYSTEM"));
        EXPECT_EQ(pc.prompts.lastFileRequest.name, "Cup 1.2.mdb");
        EXPECT_FALSE(find(wizard, "BtAceptar").isEnabled());
        // The ".2" is part of the name and not an extension, so ".mdb" is added after it. A final
        // dot is not doubled: "Cup." becomes "Cup.mdb".
        for (const auto& [typed, made] : {std::pair{"Cup 1.2", "Cup 1.2.mdb"}, {"Cup.", "Cup.mdb"}}) {
            choose(wizard, "BtUbicacio", typed);
            EXPECT_EQ(find<QLineEdit>(wizard, "TxUbicacio").text(), pc.path(made));
        }
        choose(wizard, "BtUbicacio", "Cup.mdb");
        type(wizard, "\n");

        // A zero is not accepted as this number; the finished competition has 4.
        fill(wizard, "TxEquipNota", "0\n");
        EXPECT_EQ(heading(wizard), "Options of Classification");
        // Enter turns the page and 0 goes into the first judges' box. Without those judges the
        // other box and the apparatus ticks are disabled.
        type(wizard, "\n0");
        EXPECT_FALSE(find(wizard, "CbJut").isEnabled() || find(wizard, "ChTem(5)").isEnabled());
        // Two steps down from 0 give 2, which is the number of D judges checked after the wizard
        // has closed.
        press(wizard, Qt::Key_Down);
        press(wizard, Qt::Key_Down);
        click(wizard, "ChTem(1)");
        click(wizard, "BtAceptar");
        EXPECT_EQ(find<QPushButton>(wizard, "BtAceptar").text(), "Finish");
        click(wizard, "BtAceptar");
    });
    // Showing the window again must not open the Organizer a second time, so the title is expected
    // just once.
    mainWindow.hide();
    mainWindow.show();
    EXPECT_THAT(organized, ElementsAre("CUP 1.2"));
    EXPECT_EQ(mainWindow.windowTitle(), "Brivol RG - [CUP 1.2]");
    EXPECT_EQ(action("MnuFitxerInsert(0)").text(), "&1 " + pc.path("Cup.mdb"));
    EXPECT_EQ(pc.station.competition().onlyRow("Dades")["Lloc"], "Hall");
    EXPECT_EQ(pc.state().NotesEquip, 4);
    EXPECT_EQ(pc.state().NumJutges[Aro][Jury::D], 2);

    // A new wizard starts with the judges and apparatus chosen in the one before. It is cancelled,
    // so no second file is made.
    runWizard([](QWidget& wizard) {
        EXPECT_EQ(find<QComboBox>(wizard, "CbExp").currentText(), "2");
        EXPECT_TRUE(find<QCheckBox>(wizard, "ChTem(1)").isChecked());
        click(wizard, "BtCancelar");
    });
}

TEST_F(WizardTest, NextTakesAnAccessKeyThatNoBoxOfThePageHas) {
    // Gives the character after the mark in lower case, or a null character when the caption has
    // no mark.
    const auto keyOf = [](const QString& caption) {
        const qsizetype at = caption.indexOf(u'&');
        return at < 0 ? QChar() : caption[at + 1].toLower();
    };
    for (const Language language :
         {Language::Catalan, Language::Spanish, Language::English, Language::Portuguese}) {
        pc.state().Idioma = language;
        runWizard([&](QWidget& wizard) {
            const QString next = find<QPushButton>(wizard, "BtAceptar").text();
            // Only the mark may move: without it, the caption is still the translated word for
            // Next.
            EXPECT_EQ(withoutAccessKey(next), withoutAccessKey(pc.station.text(Text::Next)));
            for (const QLabel* label : find(wizard, "FrSig(0)").findChildren<QLabel*>())
                EXPECT_NE(keyOf(label->text()), keyOf(next))
                    << label->text().toStdString() << " beside " << next.toStdString();
            click(wizard, "BtCancelar");
        });
    }
}

TEST_F(WizardTest, MakesAFinalWithReservesFromAModelThatWasNeverRanked) {
    samples::createCompetition(pc.path("Usual.mdb"), pc.station.access(), [](Database& file) {
        samples::generateCompetition(file, samples::Size::Usual);
        // Six finalists and two reserves give the 8 entries expected below in each of the ten
        // categories. The model holds no ranks, so they have to be worked out while the final is
        // made.
        file.updateOnlyRow("Dades", {{"QInd", 6}, {"QIndRes", 2}});
    });
    runWizard([&](QWidget& wizard) {
        type(wizard, "Final\n");
        choose(wizard, "BtUbicacio", "Final.mdb");
        choose(wizard, "BtBuscar", "Usual.mdb");
        // Queued from inside the wizard's own script, ahead of the clicks that open this second
        // dialog.
        modals.expect("Form20", [](QWidget& options) {
            EXPECT_TRUE(find(options, "ChReser").isEnabled());
            click(options, "BtAceptar");
        });
        click(wizard, "BtRelacio");
        click(wizard, "BtAceptar");
        click(wizard, "BtOpcions");
        EXPECT_TRUE(find(wizard, "TxRelacio").isVisible());
        click(wizard, "BtAceptar");
        // With this choice the Organizer's handler is not called, so `organized` stays empty.
        click(wizard, "OpFi(2)");
        click(wizard, "BtAceptar");
    });
    EXPECT_TRUE(organized.isEmpty());
    EXPECT_THAT(pc.station.competition().queryTexts("SELECT count(*) FROM gim GROUP BY Categoria"),
                testing::AllOf(testing::SizeIs(10), testing::Each("8")));
}

TEST_F(WizardTest, AFailedCreationKeepsTheWizardAndOpensNothing) {
    // A copy of the consultation template: a readable file, but not one that can serve as a model.
    pc.station.open(pc.station.folder().consultationTemplate()).copyTo(pc.path("Season.mdb"));
    runWizard([&](QWidget& wizard) {
        type(wizard, "Cup\n");
        choose(wizard, "BtBuscar", "Season.mdb");
        EXPECT_THAT(pc.prompts.takeText().toStdString(), HasSubstr("QUERY OF RHYTHMIC"));
        pc.prompts.chooseFile("");
        click(wizard, "BtBuscar");
        EXPECT_EQ(pc.prompts.takeText(), "YOU HAVE NOT SELECTED ANY FILE");
        // The folder does not exist, which comes to light when the file is made and not when the
        // path is chosen.
        choose(wizard, "BtUbicacio", "Gone/Cup.mdb");
        // Four clicks lead through the remaining pages to the attempt itself, which must give
        // exactly one message. The wizard is still there afterwards, as the Cancel button can be
        // clicked.
        for (int page = 1; page <= 4; ++page)
            click(wizard, "BtAceptar");
        EXPECT_EQ(pc.prompts.take().size(), 1);
        click(wizard, "BtCancelar");
    });
    EXPECT_TRUE(organized.isEmpty());
    EXPECT_FALSE(pc.station.hasOpenFile());
}

} // namespace
} // namespace brivol::app

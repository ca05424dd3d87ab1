/*
 * Drives the consultations window through its own buttons on a simulated computer, `pc`, whose
 * prompts and dialogs are scripted. The fixture first writes competition files to disk, then
 * `open()` shows the window with a substitute for the save dialog, and the tests list files,
 * build, save and close. An answer has to be queued before the click that asks for it, in the
 * order of the questions; `takeText()` then gives what was asked or told since the last take. The
 * checks look at the list, the title, the enabled buttons, the options and the work file that a
 * build leaves on disk.
 */
#include "consultations/build.h"
#include "consultations/windows/consultation_window.h"
#include "support/windows/window_test.h"

#include <QListWidget>

namespace brivol::consultations {
namespace {

using namespace test;
using enum Apparatus;

/// The consultations window over a few competitions, each with two scored gymnasts who have licences.
class ConsultationWindow : public WindowTest {
protected:
    // The window is not opened here, so that a test can first add files or prepare the work file
    // that opening looks for.
    ConsultationWindow() {
        for (const QString name : {"Spring.mdb", "Summer.mdb", "Autumn.mdb"})
            makeCompetition(name);
    }

    // Ana and Bea have the licences 11 and 12 in whichever file this makes, so the same two
    // gymnasts recur across the competitions. `model` goes over the one row of Dades; with "AMAS"
    // the window refuses the file as a competition of another discipline.
    void makeCompetition(const QString& name, const QString& model = "ARIT") {
        samples::createCompetition(pc.path(name), pc.station.access(), [&](Database& file) {
            file.updateOnlyRow("Dades", {{"Model", model}});
            samples::addEntry(file, {"Ana", "Junior", "Girona", {{Aro, "12"}}, false, {{"Licencia", 11}}});
            samples::addEntry(file, {"Bea", "Junior", "Roses", {{Aro, "11"}}, false, {{"Licencia", 12}}});
        });
    }

    /// A saved consultation listing `competitions`, the last of which holds an excluded result.
    void makeConsultation(const QString& name, const QStringList& competitions, const QString& N = "1") {
        pc.station.open(pc.station.folder().consultationTemplate())
            .copyTo(pc.path(name), [&](Database& file) {
                // The window reads these back when it opens the consultation: `TxNum` becomes its
                // N, a `SiNoPunts` of 0 turns `ChPunts` off, and `Criteri` becomes `NomCriteri`.
                file.updateOnlyRow(
                    "Dades", {{"Titol", "Season"}, {"TxNum", N}, {"SiNoPunts", 0}, {"Criteri", "Mine"}});
                // Identifiers count from 1 in list order, and `chopped(4)` takes ".mdb" off:
                // "Summer.mdb" in second place is stored as "Summer" with the identifier 2. Read
                // from here it is listed as "Summer", while a competition added by its file is
                // listed as "SUMMER".
                for (int at = 0; at < competitions.size(); ++at)
                    file.insert("Competicio", {{"Competicio", competitions[at].chopped(4)},
                                               {"Path", pc.path(competitions[at])},
                                               {"Id_Compe", at + 1}});
                // The identifier equals the length of the list, so the mark falls on the last
                // competition: on 2 for Spring and Summer.
                file.insert("Notes",
                            {{"Licencia", 11}, {"Id_Compe", int(competitions.size())}, {"Exclou", true}});
            });
    }

    // `emplace` destroys the former window before it makes the next, so a test may open twice.
    // `add()` and `build()` use `*window` and need this call before them.
    Consulta& open() {
        window.emplace(desktop);
        window->setSaver(
            [this](const ConsultationOptions& options, Listing& listing) -> std::optional<QString> {
                // Recorded before the outcome is known, so a cancelled save counts in `saved` too.
                saved.push_back(options);
                // The identifier written here shows up in the window only if it passes its own
                // listing and not a copy. `front()` needs at least one listed competition.
                if (saveTitle)
                    listing.front().id = 1;
                return saveTitle;
            });
        window->show();
        return *window;
    }

    // The choice is queued first because the click itself opens the file dialog. The path need not
    // exist: refusals are tested through here as well.
    void add(const QString& path) {
        pc.prompts.chooseFile(path);
        click(*window, "BtAfegir");
    }

    QStringList titles() const {
        QStringList shown;
        for (int line = 0; line < list().count(); ++line)
            shown << list().item(line)->text();
        return shown;
    }
    QListWidget& list() const { return find<QListWidget>(*window, "LsTitol"); }
    QString title() const { return find<QLabel>(*window, "LbTitol").text(); }
    bool enabled(const QString& button) const { return find<QPushButton>(*window, button).isEnabled(); }

    /// Builds, closing the identity check as it comes.
    void build() {
        // The check opens during the click, so what is to close it has to be in place beforehand.
        modals.expect("ConsulControl", [](QWidget& check) { check.close(); });
        click(*window, "BtCrear");
    }

    std::optional<Consulta> window;
    std::vector<ConsultationOptions> saved;
    // The title that the saver returns; without a value it acts like a cancelled save dialog.
    std::optional<QString> saveTitle = "FINAL";
};

TEST_F(ConsultationWindow, AFileIsListedOnceUnderItsTitleWhateverItsPathIsCalled) {
    open();
    EXPECT_EQ(window->windowTitle(), "Queries");
    EXPECT_EQ(title(), "NEW QUERY");
    EXPECT_FALSE(enabled("BtCrear"));
    EXPECT_FALSE(enabled("BtBorrar"));
    EXPECT_EQ(find<QPushButton>(*window, "BtDesar").text(), "Sa&ve");
    EXPECT_EQ(find<QPushButton>(*window, "BtCrear").text(), "Q&uery");

    add(pc.path("Spring.mdb"));
    EXPECT_EQ(titles(), QStringList{"SPRING"});
    EXPECT_TRUE(enabled("BtCrear"));
    EXPECT_EQ(window->options().TxNum, "1");

    QDir(pc.path("")).mkpath("sub");
    QFile::link(pc.path("Spring.mdb"), pc.path("sub/Link.mdb"));
    // One path goes through a parent folder and the other through a link, yet both lead to
    // Spring.mdb; comparing the path texts alone would list it three times. The repeats bring no
    // message either, as the empty prompt text below shows.
    for (const QString& same : {pc.path("sub/../Spring.mdb"), pc.path("sub/Link.mdb")})
        add(same);
    add(pc.path("Summer.mdb"));
    EXPECT_EQ(titles(), (QStringList{"SPRING", "SUMMER"}));
    EXPECT_EQ(list().currentRow(), 1);
    // N follows the number of competitions listed, from 1 to 2; the repeats did not raise it.
    EXPECT_EQ(window->options().TxNum, "2");
    EXPECT_EQ(pc.prompts.takeText(), "");

    // The next dialog opens where the last file was chosen; a cancelled one changes nothing.
    pc.prompts.chooseFile("");
    click(*window, "BtAfegir");
    EXPECT_EQ(pc.prompts.lastFileRequest.folder, pc.path(""));
    EXPECT_EQ(pc.prompts.lastFileRequest.title, "Add File");
    EXPECT_EQ(titles().size(), 2);
}

TEST_F(ConsultationWindow, TheButtonsKeepTheirAccessKeysInEachLanguage) {
    open();
    const std::tuple<Language, QString, QString, QString> cases[] = {
        {Language::Catalan, "Consultes", "&Desar", "C&onsulta"},
        {Language::Spanish, "Consultas", "&Guardar", "C&onsulta"},
        {Language::Portuguese, "Consultas", "&Salvar", "C&onsulta"},
    };
    for (const auto& [language, caption, save, build] : cases) {
        pc.state().Idioma = language;
        // The window is open already, so its texts have to be set again after the language
        // changes.
        window->Strings();
        EXPECT_EQ(window->windowTitle(), caption);
        EXPECT_EQ(find<QPushButton>(*window, "BtDesar").text(), save);
        EXPECT_EQ(find<QPushButton>(*window, "BtCrear").text(), build);
    }
}

TEST_F(ConsultationWindow, ReservedMissingForeignAndUnreadableFilesAreRefused) {
    makeCompetition("Artistic.mdb", "AMAS");
    // Both are copies of a valid competition, so that the name alone can be the reason for
    // refusing them.
    QFile::copy(pc.path("Spring.mdb"), pc.path("TEMP.MDB"));
    QFile::copy(pc.path("Spring.mdb"), pc.path("gim~¬.Mdb"));
    // A database with a Dades table, but behind another password; the window reports it in the
    // same words as a faulty file.
    Database::create(pc.path("Locked.mdb"), {.password = "another"},
                     [](Database& file) { file.execute("CREATE TABLE Dades (Model TEXT)"); });
    open();
    const std::pair<QString, QString> cases[] = {
        {"TEMP.MDB", "TEMP.MDB : SYSTEM KEY WORD WHICH CANNOT BE USED"},
        {"gim~¬.Mdb", "GIM~¬.MDB : SYSTEM KEY WORD WHICH CANNOT BE USED"},
        {"Gone.mdb", "THIS FILE DOESN'T EXIST."},
        {"Artistic.mdb", "THIS FILE  IT IS A COMPETITION OF MEN'S ARTISTIC GYMNASTICS."},
        {"Locked.mdb", "THIS FILE IS NOT BRIVOL OR IS FAULTY."},
    };
    for (const auto& [name, message] : cases) {
        add(pc.path(name));
        EXPECT_EQ(pc.prompts.takeText(), message);
    }
    EXPECT_TRUE(titles().isEmpty());
    EXPECT_FALSE(enabled("BtCrear"));
}

TEST_F(ConsultationWindow, AConsultationIsListedOnCancelAndOpenedOnOk) {
    makeConsultation("Season.mdb", {"Spring.mdb", "Summer.mdb"});
    open();
    add(pc.path("Spring.mdb"));

    // Cancel lists the consultation itself as one more source, under its file name. Ok, further
    // down, opens it instead and reads its list.
    pc.prompts.answer(Answer::Cancel);
    add(pc.path("Season.mdb"));
    EXPECT_EQ(titles(), (QStringList{"SPRING", "SEASON"}));

    // No on merging keeps both lists; Spring, already listed, takes its identifier and mark.
    pc.prompts.answer(Answer::Ok);
    // Two questions follow one another here: Ok opens the consultation, then No keeps what is
    // already listed.
    pc.prompts.answer(Answer::No);
    add(pc.path("Season.mdb"));
    EXPECT_EQ(titles(), (QStringList{"SPRING", "SEASON", "Summer"}));
    // The consultation knows Spring as 1 and Summer as 2. Its exclusion was stored under 2, so
    // Summer gets the mark and Spring does not.
    EXPECT_EQ(window->listing()[0].id, 1);
    EXPECT_FALSE(window->listing()[0].hasExclusions);
    EXPECT_EQ(window->listing()[2].id, 2);
    EXPECT_TRUE(window->listing()[2].hasExclusions);
    EXPECT_EQ(window->FitxerConsulta, pc.path("Season.mdb"));
    EXPECT_EQ(window->NomCriteri, "Mine");
    EXPECT_EQ(title(), "SEASON");
    EXPECT_FALSE(window->options().ChPunts);
    // N comes from the consultation, which stores 1, and is not raised to the three competitions
    // now listed.
    EXPECT_EQ(window->options().TxNum, "1");
    pc.prompts.take();

    // Cancel on the question leaves the list, and the consultation whose exclusions a build carries over.
    makeConsultation("Other.mdb", {"Autumn.mdb"});
    pc.prompts.answer(Answer::Ok);
    pc.prompts.answer(Answer::Cancel);
    add(pc.path("Other.mdb"));
    EXPECT_EQ(titles().size(), 3);
    EXPECT_EQ(window->FitxerConsulta, pc.path("Season.mdb"));

    // Yes replaces the list.
    pc.prompts.answer(Answer::Ok);
    pc.prompts.answer(Answer::Yes);
    add(pc.path("Other.mdb"));
    EXPECT_EQ(titles(), QStringList{"Autumn"});
    EXPECT_EQ(window->FitxerConsulta, pc.path("Other.mdb"));
}

TEST_F(ConsultationWindow, TheOpenConsultationIsLoadedWithoutTheCompetitionsThatHaveMoved) {
    makeConsultation("Season.mdb", {"Spring.mdb", "Moved.mdb", "Summer.mdb"}, "3");
    pc.open(pc.path("Season.mdb"));
    // The work file has to be there before the window opens, since opening is what deletes it.
    QFile::copy(pc.path("Season.mdb"), consultations::workFile(pc.station));
    open();
    EXPECT_FALSE(QFileInfo::exists(consultations::workFile(pc.station)));
    EXPECT_EQ(pc.prompts.takeText(), "I have not found the file " + pc.path("Moved.mdb").toUpper() +
                                         " corresponding to the competition MOVED.");
    EXPECT_EQ(titles(), (QStringList{"Spring", "Summer"}));
    // Summer stands second but keeps 3, its identifier in the consultation. The gap that Moved
    // leaves is not closed, because the stored results refer to their competition by that number.
    EXPECT_EQ(window->listing()[1].id, 3);
    EXPECT_EQ(window->FitxerConsulta, pc.path("Season.mdb"));
    EXPECT_EQ(title(), "SEASON");
    EXPECT_TRUE(enabled("BtCrear"));
    // The stored N of 3 is lowered to 2, the number of competitions that were found.
    EXPECT_EQ(window->options().TxNum, "2");

    // Yes on emptying the list for one whose only competition has moved leaves nothing to build.
    makeConsultation("Gone.mdb", {"Moved.mdb"});
    pc.prompts.answer(Answer::Ok);
    pc.prompts.answer(Answer::Yes);
    add(pc.path("Gone.mdb"));
    EXPECT_THAT(pc.prompts.takeText().toStdString(), testing::HasSubstr("MOVED.MDB"));
    EXPECT_TRUE(titles().isEmpty());
    EXPECT_FALSE(enabled("BtCrear"));
    EXPECT_FALSE(enabled("BtBorrar"));
}

TEST_F(ConsultationWindow, RemovingLowersNAndNewEmptiesTheConsultation) {
    open();
    for (const QString name : {"Spring.mdb", "Summer.mdb", "Autumn.mdb"})
        add(pc.path(name));
    list().setCurrentRow(0);
    click(*window, "BtBorrar");
    EXPECT_EQ(titles(), (QStringList{"SUMMER", "AUTUMN"}));
    // The next competition moves up into the emptied place and is selected.
    EXPECT_EQ(list().currentRow(), 0);
    EXPECT_EQ(window->options().TxNum, "2");
    // With N at 2 the choice 2 is off; with N at 1, below, the choice 1 is.
    EXPECT_TRUE(window->options().resultChoiceEnabled(2) == false);

    list().setCurrentRow(1);
    click(*window, "BtBorrar");
    EXPECT_EQ(window->options().TxNum, "1");
    EXPECT_FALSE(window->options().resultChoiceEnabled(1));
    // No line is chosen anew: the selection has to have passed to Summer, the one left, for this
    // click to remove it. N then becomes an empty text, not "0".
    click(*window, "BtBorrar");
    EXPECT_EQ(window->options().TxNum, "");
    EXPECT_FALSE(enabled("BtCrear"));
    EXPECT_FALSE(enabled("BtBorrar"));

    add(pc.path("Spring.mdb"));
    window->NomCriteri = "Mine";
    click(*window, "BtNova");
    EXPECT_TRUE(titles().isEmpty());
    EXPECT_EQ(window->NomCriteri, "");
    EXPECT_EQ(window->options().TxNum, "");
    EXPECT_EQ(title(), "NEW QUERY");
}

TEST_F(ConsultationWindow, AnUnsavedBuildIsNotLostOnClosing) {
    open();
    add(pc.path("Spring.mdb"));
    add(pc.path("Summer.mdb"));
    build();
    ASSERT_TRUE(enabled("BtDesar"));
    EXPECT_EQ(title(), "NEW QUERY");
    EXPECT_TRUE(QFileInfo::exists(consultations::workFile(pc.station)));

    // Cancel, by the button and by the frame; then Yes with the save dialog cancelled.
    pc.prompts.answer(Answer::Cancel);
    click(*window, "BtAnular");
    pc.prompts.answer(Answer::Cancel);
    window->close();
    // Without a title the saver reports a cancelled save, so Yes has to leave the window open and
    // Save enabled, just as Cancel does.
    saveTitle.reset();
    pc.prompts.answer(Answer::Yes);
    window->close();
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(enabled("BtDesar"));
    // Three closings asked the same question. `takeText()` puts a line break between prompts,
    // hence one after each repetition, with the last chopped off.
    EXPECT_EQ(pc.prompts.takeText(),
              QString("This query has been modified. \r\nDo you want to save ?\n").repeated(3).chopped(1));

    // Yes saves, with the mode it was built in, and closes.
    saveTitle = "FINAL";
    pc.prompts.answer(Answer::Yes);
    window->close();
    EXPECT_FALSE(window->isVisible());
    // Two calls: the one that was cancelled and the one that saved.
    ASSERT_EQ(saved.size(), 2);
    EXPECT_TRUE(saved.back().ChPunts);
    EXPECT_EQ(title(), "FINAL");
    EXPECT_FALSE(enabled("BtDesar"));
}

TEST_F(ConsultationWindow, SavingDisablesSaveAndNoClosesWithoutIt) {
    open();
    add(pc.path("Spring.mdb"));
    add(pc.path("Summer.mdb"));
    build();
    click(*window, "BtDesar");
    EXPECT_FALSE(enabled("BtDesar"));
    EXPECT_EQ(window->listing().front().id, 1);
    // No answer is queued, as a saved build closes without a question.
    window->close();
    EXPECT_FALSE(window->isVisible());

    open();
    add(pc.path("Spring.mdb"));
    build();
    pc.prompts.answer(Answer::No);
    click(*window, "BtAnular");
    EXPECT_FALSE(window->isVisible());
}

TEST_F(ConsultationWindow, ARebuildThatRanksNobodyLeavesNothingToSave) {
    // Ana has a licence but no score, so the build gets as far as its check and still ranks
    // nobody.
    samples::createCompetition(pc.path("Unscored.mdb"), pc.station.access(), [](Database& file) {
        samples::addEntry(file, {.Cognoms = "Ana", .more = {{"Licencia", 11}}});
    });
    open();
    add(pc.path("Spring.mdb"));
    build();
    ASSERT_TRUE(enabled("BtDesar"));

    click(*window, "BtNova");
    add(pc.path("Unscored.mdb"));
    build();
    EXPECT_FALSE(enabled("BtDesar"));
}

TEST_F(ConsultationWindow, ARebuildThatLosesTheWorkFileLeavesNothingToSave) {
    open();
    add(pc.path("Spring.mdb"));
    build();
    ASSERT_TRUE(enabled("BtDesar"));

    // The former work file is deleted before the template is copied; a template that cannot be read then
    // leaves no work file at all.
    {
        // The braces close the file before the click, so that its bytes are written out by the
        // time the build reads it.
        QFile consultationTemplate(pc.station.folder().consultationTemplate());
        ASSERT_TRUE(consultationTemplate.open(QIODevice::WriteOnly));
        consultationTemplate.write(QByteArray(4096, 'x'));
    }
    // Clicked without `build()`, because no identity check is to open: there is no work file for
    // it to show.
    click(*window, "BtCrear");
    EXPECT_EQ(pc.prompts.take().size(), 1u);
    EXPECT_FALSE(QFileInfo::exists(workFile(pc.station)));
    EXPECT_FALSE(enabled("BtDesar"));
}

} // namespace
} // namespace brivol::consultations

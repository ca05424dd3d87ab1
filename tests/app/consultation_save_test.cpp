/*
 * Tests DESARCONSULTA(), which saves the built work file under a chosen name and opens the result.
 * The fixture prepares three competitions, their listing and a work file with results for two of
 * them. Each test changes the work file, the options or the target, calls saveAs() and looks at
 * the saved file, the prompts and the station. A successful save uses up the work file, whereas a
 * refused one must leave both it and the target alone.
 */
#include "main_window_fixture.h"

#include "app/file_choice.h"
#include "consultations/build.h"
#include "support/restricted_file.h"

namespace brivol::app {
namespace {

using namespace test;
using consultations::Listing;

/// A built consultation waiting in the work file, and the save of it through a recent list of its own.
class ConsultationSave : public testing::Test {
protected:
    ConsultationSave() {
        app::saveOwnClub(pc.station.general(), {{"club", "Girona"}, {"Fotos", samplePicture()}});
        for (const QString name : {"Empty.mdb", "Spring.mdb", "Autumn.mdb"}) {
            samples::createCompetition(pc.path(name), pc.station.access());
            // The title is the file name without its last four characters, in capitals: Spring.mdb
            // becomes SPRING.
            listing.push_back({name.chopped(4).toUpper(), pc.path(name)});
        }
        // The first competition had no entries, so the build gave it no row.
        makeWorkFile([this](Database& work) {
            work.insert("Competicio",
                        {{"Competicio", "AUTUMN"}, {"Path", pc.path("Autumn.mdb")}, {"Id_Compe", 3}});
            work.insert("Competicio",
                        {{"Competicio", "SPRING"}, {"Path", pc.path("Spring.mdb")}, {"Id_Compe", 2}});
            // One gymnast, 7, has a result in both competitions, and only the one in Autumn is
            // excluded. After a save, only the Autumn line of the listing may therefore report
            // exclusions.
            work.insert("Notes", {{"Licencia", 7}, {"Id_Compe", 2}, {"Total", " 12.000"}});
            work.insert("Notes", {{"Licencia", 7}, {"Id_Compe", 3}, {"Total", " 11.000"}, {"Exclou", true}});
        });
    }

    void makeWorkFile(const std::function<void(Database&)>& fill) {
        // The work file starts as a copy of the consultation template, so it has the template's
        // tables, and `fill` adds the rows.
        pc.station.open(pc.station.folder().consultationTemplate()).copyTo(work(), fill);
    }
    QString work() const { return consultations::workFile(pc.station); }

    // An empty name plays a cancelled file dialog. The result is the title of the saved
    // consultation, or nullopt when nothing was saved.
    std::optional<QString> saveAs(const QString& name) {
        pc.prompts.chooseFile(name.isEmpty() ? QString() : pc.path(name));
        return DESARCONSULTA(pc.station, recent, options, listing);
    }
    Row savedDades(const QString& name) { return pc.station.open(pc.path(name)).onlyRow("Dades"); }

    TestComputer pc;
    RecentFiles recent{pc.settings};
    consultations::ConsultationOptions options;
    Listing listing;
};

TEST_F(ConsultationSave, TheSavedFileIsTitledByItsNameOpenedFirstInTheRecentListAndMarkedByPath) {
    // With a path already in the list, the check below shows that the new file goes ahead of it
    // rather than merely into it.
    recent.AfegirFitxerRecent(pc.path("Spring.mdb"));
    // Loaded from an earlier consultation, where it had results under the identifier that Autumn now has.
    listing[0].id = 3;
    // Out of date as well: the save has to clear the flag, not only set it where exclusions exist.
    listing[0].hasExclusions = true;
    options.ChPunts = false;
    options.TxNum = "2";
    // Typed with its percent sign, but stored as the number 70.
    options.TxPerMin = "70%";
    EXPECT_EQ(saveAs("Final"), "FINAL");

    const Row Dades = savedDades("Final.mdb");
    EXPECT_EQ(Dades["Titol"].toText(), "FINAL");
    EXPECT_EQ(Dades["SiNoPunts"].toInt(), 0);
    EXPECT_EQ(Dades["TxNum"].toText(), "2");
    EXPECT_EQ(Dades["PerMin"].toDouble(), 70);
    // The picture that the constructor stored with the user's own club becomes the logo of the
    // consultation.
    EXPECT_EQ(Dades["1LogoNom"].toBytes(), samplePicture());
    EXPECT_EQ(recent.paths().first(), pc.path("Final.mdb"));
    EXPECT_FALSE(QFileInfo::exists(work()));

    // Saving also opens the file, so the state must describe the consultation and no longer a
    // competition. ConsultaPerPunts is false because ChPunts was.
    const GIM11& state = pc.state();
    EXPECT_EQ(state.NomBaseDades, pc.path("Final.mdb"));
    EXPECT_EQ(pc.station.competition().path(), pc.path("Final.mdb"));
    EXPECT_EQ(state.TitolCompeticio, "FINAL");
    EXPECT_TRUE(state.ModeConsulta);
    EXPECT_FALSE(state.ConsultaPerPunts);

    // By path: the rows are not in list order, and the first listed has none.
    EXPECT_EQ(listing[0].id, std::nullopt);
    EXPECT_FALSE(listing[0].hasExclusions);
    EXPECT_EQ(listing[1].id, 2);
    EXPECT_FALSE(listing[1].hasExclusions);
    EXPECT_EQ(listing[2].id, 3);
    EXPECT_TRUE(listing[2].hasExclusions);

    // Without a work file there is nothing to save.
    EXPECT_EQ(saveAs("Again.mdb"), std::nullopt);
    EXPECT_EQ(pc.prompts.takeText(), "Error in file name");
    EXPECT_FALSE(QFileInfo::exists(pc.path("Again.mdb")));
}

TEST_F(ConsultationSave, AnEmptyThresholdKeepsTheBuiltValue) {
    QFile::remove(work());
    makeWorkFile([](Database& work) { work.updateOnlyRow("Dades", {{"PerMax", 90.0}}); });
    // An empty text gives no number to store, so the 90 put into the work file has to survive.
    options.TxPerMax = "";
    ASSERT_TRUE(saveAs("Final.mdb"));
    EXPECT_EQ(savedDades("Final.mdb")["PerMax"].toDouble(), 90);
    EXPECT_EQ(savedDades("Final.mdb")["PerMin"].toDouble(), 79);
}

TEST_F(ConsultationSave, AWorkFileWithoutAnOptionsFieldIsReportedAsFaultyAndKept) {
    QFile::remove(work());
    // The row is there, but the fields for the options, such as TxNum and PerMin, are not. The
    // save thus fails while writing the options, and must leave neither a target nor an open file
    // behind.
    Database::create(work(), pc.station.access(), [](Database& file) {
        file.execute("CREATE TABLE Dades (Model TEXT, Titol TEXT)");
        file.execute("INSERT INTO Dades VALUES ('CRIT', '')");
    });
    EXPECT_EQ(saveAs("Final.mdb"), std::nullopt);
    EXPECT_EQ(pc.prompts.takeText(), "This file is not BRIVOL or is faulty.");
    EXPECT_FALSE(QFileInfo::exists(pc.path("Final.mdb")));
    EXPECT_TRUE(QFileInfo::exists(work()));
    EXPECT_FALSE(pc.station.hasOpenFile());
}

TEST_F(ConsultationSave, ReservedNamesAndACancelledDialogSaveNothing) {
    for (const QString name : {"TEMP.mdb", "Gim~¬.MDB", "consulta.mdb"}) {
        EXPECT_EQ(saveAs(name), std::nullopt);
        // The message gives the name in capitals: consulta.mdb appears as CONSULTA.MDB.
        EXPECT_EQ(pc.prompts.takeText(),
                  QFileInfo(name).fileName().toUpper() + " : SYSTEM KEY WORD WHICH CANNOT BE USED");
    }
    EXPECT_EQ(saveAs(""), std::nullopt);
    EXPECT_TRUE(QFileInfo::exists(work()));
    EXPECT_FALSE(pc.station.hasOpenFile());
}

TEST_F(ConsultationSave, WhatIsAtTheTargetDecidesWhetherItIsReplaced) {
    // Besides Spring.mdb, a competition from the constructor, the targets are a plain
    // consultation, one whose Model is of another kind, and a file that the station's password
    // does not open.
    pc.station.open(pc.station.folder().consultationTemplate()).copyTo(pc.path("Season.mdb"));
    pc.station.open(pc.station.folder().consultationTemplate())
        .copyTo(pc.path("Artistic.mdb"), [](Database& file) {
            file.updateOnlyRow("Dades", {{"Model", "CFEM"}});
        });
    Database::create(pc.path("Other.mdb"), {.password = "another"},
                     [](Database& file) { file.execute("CREATE TABLE Dades (Model TEXT)"); });
    // Compared after the refusals: a refused save may not even write the options into the work
    // file.
    const QString workBefore = QString::fromLatin1(contentsOf(work()).toHex());

    struct Case {
        QString name;
        // Set only where the user is asked. The other targets are refused outright, without a
        // question.
        std::optional<Answer> answer;
        QString message;
    };
    const Case cases[] = {
        {"Spring.mdb", {}, "The file SPRING.MDB it is a competition which cannot be substituted."},
        {"Season.mdb", Answer::No,
         "The query SEASON.MDB it already exists.\t\nDo you want to substitute it ?"},
        {"Artistic.mdb",
         {},
         "The file ARTISTIC.MDB it is a Query of Women's artistic gymnastics and you cannot substitute."},
        {"Other.mdb", {}, "The file OTHER.MDB and you cannot substitute."},
    };
    for (const Case& refused : cases) {
        SCOPED_TRACE(refused.name.toStdString());
        const QByteArray before = contentsOf(pc.path(refused.name));
        if (refused.answer)
            pc.prompts.answer(*refused.answer);
        EXPECT_EQ(saveAs(refused.name), std::nullopt);
        EXPECT_EQ(pc.prompts.takeText(), refused.message);
        EXPECT_EQ(contentsOf(pc.path(refused.name)), before);
    }
    EXPECT_EQ(QString::fromLatin1(contentsOf(work()).toHex()), workBefore);

    // The consultation that is open is replaced too, and then read anew.
    pc.open(pc.path("Season.mdb"));
    pc.prompts.answer(Answer::Yes);
    EXPECT_EQ(saveAs("Season.mdb"), "SEASON");
    EXPECT_EQ(savedDades("Season.mdb")["Titol"].toText(), "SEASON");
    // The two rows are those of Autumn and Spring from the work file. Read through the station's
    // open file, they show that it is no longer the earlier content.
    EXPECT_EQ(pc.station.competition().queryValue("SELECT count(*) FROM Competicio").toInt(), 2);
}

TEST_F(ConsultationSave, ATargetThatCannotBeReplacedKeepsTheWorkFileForAnotherTry) {
    pc.station.open(pc.station.folder().consultationTemplate()).copyTo(pc.path("Season.mdb"));
    {
        // The restriction ends with the block, so the second try below meets the same target
        // without it.
        const RestrictedFile locked(pc.path("Season.mdb"), readOnly);
        pc.prompts.answer(Answer::Yes);
        EXPECT_EQ(saveAs("Season.mdb"), std::nullopt);
        // The text begins with the question whether to substitute the file, so only its last line
        // is compared.
        EXPECT_EQ(pc.prompts.takeText().section(u'\n', -1),
                  "SEASON.MDB : This file is open  and cannot be substituted.");
    }
    EXPECT_TRUE(QFileInfo::exists(work()));
    EXPECT_FALSE(pc.station.hasOpenFile());
    // No hidden partial copy may stay next to the target after the failure.
    EXPECT_EQ(QDir(pc.path("")).entryList({".*.part"}, QDir::Hidden | QDir::Files), QStringList());

    pc.prompts.answer(Answer::Yes);
    EXPECT_EQ(saveAs("Season.mdb"), "SEASON");
    EXPECT_FALSE(QFileInfo::exists(work()));
}

} // namespace
} // namespace brivol::app

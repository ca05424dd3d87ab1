/*
 * Takes a consultation through the main window from start to finish: built from three
 * competitions, saved, reopened from the recent list and rebuilt. The steps inside a modal window
 * are handlers given to modals.expect() before the command that opens it, because that command
 * returns only when the window closes. The exclusion made in the first build is followed through
 * the saved file into the second build and its save.
 */
#include "main_window_fixture.h"

#include "consultations/build.h"
#include "consultations/windows/consultation_window.h"

#include <QListWidget>

namespace brivol::app {
namespace {

using namespace test;
using enum Apparatus;

class ConsultationsWiring : public MainWindowFixture {
protected:
    void SetUp() override {
        for (const QString name : {"Spring.mdb", "Summer.mdb", "Autumn.mdb"})
            samples::createCompetition(pc.path(name), pc.station.access(), [](Database& file) {
                // The same two licences, 11 and 12, occur in all three files, so each gymnast has
                // three results in the consultation.
                samples::addEntry(file,
                                  {"Ana", "Junior", "Girona", {{Aro, "12"}}, false, {{"Licencia", 11}}});
                samples::addEntry(file, {"Bea", "Junior", "Roses", {{Aro, "11"}}, false, {{"Licencia", 12}}});
            });
    }

    static QStringList titles(QWidget& window) {
        QStringList shown;
        const auto& list = find<QListWidget>(window, "LsTitol");
        for (int line = 0; line < list.count(); ++line)
            shown << list.item(line)->text();
        return shown;
    }
};

TEST_F(ConsultationsWiring, AConsultationIsBuiltSavedOpenedFromTheRecentListAndRebuiltWithItsExclusions) {
    EXPECT_TRUE(action("TbGim(17)").isEnabled());
    open(pc.path("Spring.mdb"));
    trigger(mainWindow, "MnuClassificacioCaball");
    ASSERT_EQ(mainWindow.workspace().subWindowList().size(), 1);

    modals.expect("Consulta", [this](QWidget& window) {
        // The classification window opened above must be gone by the time the consultation window
        // is up.
        EXPECT_TRUE(mainWindow.workspace().subWindowList().isEmpty());
        for (const QString name : {"Spring.mdb", "Summer.mdb", "Autumn.mdb"}) {
            // The order of adding gives the identifiers: Spring 1, Summer 2, Autumn 3.
            pc.prompts.chooseFile(pc.path(name));
            click(window, "BtAfegir");
        }
        // Ana's result in Summer is left out.
        modals.expect("ConsulControl", [this](QWidget& check) {
            // Writes to the work file directly, in place of excluding the result by hand in the
            // window.
            pc.station.open(consultations::workFile(pc.station))
                .execute("UPDATE Notes SET Exclou = -1 WHERE Licencia = 11 AND Id_Compe = 2");
            check.close();
        });
        click(window, "BtCrear");
        pc.prompts.chooseFile(pc.path("Final.mdb"));
        click(window, "BtDesar");
        EXPECT_EQ(find<QLabel>(window, "LbTitol").text(), "FINAL");
        EXPECT_FALSE(find<QPushButton>(window, "BtDesar").isEnabled());
        EXPECT_EQ(dynamic_cast<consultations::Consulta&>(window).FitxerConsulta, pc.path("Final.mdb"));
        // Nothing is unsaved at this point, so no answer is prepared for a question on closing.
        click(window, "BtAnular");
    });
    trigger(mainWindow, "TbGim(17)");
    EXPECT_EQ(mainWindow.windowTitle(), "Brivol RG - [FINAL]");
    EXPECT_EQ(find<QAction>(mainWindow, "MnuFitxerInsert(0)").text(), "&1 " + pc.path("Final.mdb"));
    EXPECT_TRUE(pc.state().ModeConsulta);
    EXPECT_TRUE(action("MnuClassificacioCaball").isEnabled());

    // Entry 0 is the consultation. Opening entry 1 moves that file to the front and the
    // consultation to 1, so the second call comes back to it.
    trigger(mainWindow, "MnuFitxerInsert(1)");
    trigger(mainWindow, "MnuFitxerInsert(1)");
    ASSERT_EQ(pc.state().NomBaseDades, pc.path("Final.mdb"));
    modals.expect("Consulta", [this](QWidget& window) {
        EXPECT_EQ(find<QLabel>(window, "LbTitol").text(), "FINAL");
        // The listing is restored from the saved file, in the order in which the competitions were
        // added.
        EXPECT_EQ(titles(window), (QStringList{"SPRING", "SUMMER", "AUTUMN"}));
        // The rebuild asks about Summer alone, and keeps its exclusion.
        pc.prompts.answer(Answer::Yes);
        modals.expect("ConsulControl", [this](QWidget& check) {
            EXPECT_EQ(pc.station.open(consultations::workFile(pc.station))
                          .queryTexts("SELECT Id_Compe FROM Notes WHERE Licencia = 11 AND Exclou <> 0"),
                      QStringList{"2"});
            check.close();
        });
        click(window, "BtCrear");
        EXPECT_THAT(
            pc.prompts.takeText().toStdString(),
            testing::StartsWith("In this QUERY there are excluded gymnasts in the Competition SUMMER"));
        // Saved on closing, over itself.
        pc.prompts.answer(Answer::Yes);
        pc.prompts.chooseFile(pc.path("Final.mdb"));
        pc.prompts.answer(Answer::Yes);
        click(window, "BtAnular");
        EXPECT_FALSE(window.isVisible());
        pc.prompts.take();
    });
    trigger(mainWindow, "MnuClassificacioConsul");
    // Gone because the save on closing succeeded.
    EXPECT_FALSE(QFileInfo::exists(consultations::workFile(pc.station)));
    EXPECT_EQ(mainWindow.windowTitle(), "Brivol RG - [FINAL]");
    // Of the 3 x 2 = 6 results, only Ana's in Summer is excluded, after two builds and two saves.
    EXPECT_EQ(pc.station.competition().queryValue("SELECT count(*) FROM Notes WHERE Exclou <> 0").toInt(), 1);
}

} // namespace
} // namespace brivol::app

// A small competition from the wizard to its final, through the real windows and keys.

#include "rehearsal/agreement.h"
#include "rehearsal/rehearsal_fixture.h"
#include "rehearsal/spring_cup.h"
#include "ui/grid/grid.h"

#include <QTabWidget>

namespace brivol::rehearsal {
namespace {

using namespace test;
using spring_cup::Slip;
using testing::ElementsAre;
using testing::ElementsAreArray;

/// The slips in the order that the list of the order of passage gives.
std::vector<Slip> slipsInOrder(const ui::Grid& order) {
    constexpr int nameColumn = 2;
    constexpr int columnBeforeApparatus = 5;
    std::vector<Slip> slips;
    for (int row = 0; row < order.recordCount(); ++row) {
        // The X marks tell which of a gymnast's slips the row stands for: apparatus number 2, say,
        // is read in column 7. A row marked for two apparatus gives two slips, in the order of
        // spring_cup::slips. Slips of gymnasts missing from the list fall away, and so the same
        // table serves the final with its fewer entries.
        std::ranges::copy_if(spring_cup::slips, std::back_inserter(slips), [&](const Slip& slip) {
            return order.text(row, nameColumn) == slip.gymnast &&
                   order.text(row, columnBeforeApparatus + int(slip.apparatus)) == "X";
        });
    }
    return slips;
}

void showLastTab(QWidget& window) {
    auto& tabs = find<QTabWidget>(window, "TbOpcions");
    tabs.setCurrentIndex(tabs.count() - 1);
}

/// The parameter is the computer's decimal separator, which its operator types too.
class CompetitionDay : public RehearsalFixture, public testing::WithParamInterface<char> {
protected:
    // The language stays English with either separator, since the titles and texts compared below
    // are English.
    CompetitionDay() : RehearsalFixture(GetParam(), Language::English) {}

    void createTheCompetition() {
        runWizard("Spring Cup", [](QWidget& wizard) {
            type(wizard, "\n");
            click(wizard, "ChDesempat");
            fill(wizard, "TxEquipNota", "2\n");
            // Two, one and three judges make the six seats that seatTheJudges fills: D-1, D-2, A-1
            // and E-1 to E-3.
            choose(wizard, "CbExp", "2");
            choose(wizard, "CbJutA", "1");
            choose(wizard, "CbJut", "3");
            click(wizard, "BtAceptar");
        });
        EXPECT_EQ(mainWindow.windowTitle(), "Brivol RG - [SPRING CUP]");
    }

    void enterTheGymnasts() {
        // A modal dialog keeps the call that opens it from returning, so its script is queued
        // first and runs inside the key press below.
        modals.expect("Dades", [this](QWidget& dialog) {
            click(dialog, "ChPas");
            focus(dialog, "TxDades(4)");
            // Expected once for six gymnasts: the category is new only when the first of them
            // names it.
            modals.expect("CatConju", giveTheCategoryHoopAndBall);
            for (const auto& [name, club] : spring_cup::gymnasts) {
                type(dialog, '\n' + name + "\n\nJunior\n" + club);
                click(dialog, "BtSortir");
                click(dialog, "BtAfegir");
            }
            // Each turn ends by starting another entry, so after the sixth an empty one is left to
            // be cancelled.
            click(dialog, "BtCancelar");
        });
        press(organizer(), Qt::CTRL | Qt::Key_A);
        EXPECT_THAT(linesOf(organizer(), "SgGim"),
                    ElementsAre("Ana 10", "Berta 11", "Carla 12", "Dana 13", "Eva 14", "Flora 15"));
    }

    /// The wizard has left six seats to put names to, and a fourth execution judge turns up.
    void seatTheJudges() {
        modals.expect("Form14", [](QWidget& judges) {
            for (const char* name : {"Marta", "Neus", "Olga", "Pilar", "Queralt", "Rosa"}) {
                type(judges, name);
                press(judges, Qt::Key_Down);
            }
            // The six seats are used up, so the extra judge needs a row of her own. The number of
            // her seat is not typed as 4; the program arrives at E-4.
            press(judges, Qt::CTRL | Qt::Key_A);
            type(judges, "Sara\t\t0\te");
            EXPECT_THAT(linesOf(judges, "SgJut"),
                        ElementsAre("Marta (All) D-1", "Neus (All) D-2", "Olga (All) A-1", "Pilar (All) E-1",
                                    "Queralt (All) E-2", "Rosa (All) E-3", "Sara (All) E-4"));
            press(judges, Qt::CTRL | Qt::Key_S);
        });
        trigger(organizer(), "MnuFitxerJutges");
    }

    // The order is not known beforehand, so it is read from the grid into m_drawn, replacing an
    // earlier draw, and takeTheMarks has to come later. The two answers are queued before the
    // command that asks for them.
    void drawTheOrderOfPassage() {
        modals.expect("Form25", [](QWidget& draw) { click(draw, "BtSorteig"); });
        modals.expect("Form21", [this](QWidget& order) {
            pc.prompts.answer(Answer::Yes); // Complete the rotations.
            pc.prompts.answer(Answer::Yes); // Keep the order.
            trigger(order, "StFormat(7)");
            m_drawn = slipsInOrder(find<ui::Grid>(order, "GdRot"));
            trigger(order, "StFormat(11)");
        });
        trigger(organizer(), "MnuFitxerRotacio");
    }

    /// From the first gymnast on, the minus key accepts a slip and calls the next in the order that was
    /// drawn.
    void takeTheMarks() {
        trigger(organizer(), "TbAceptar(1)");
        for (const Slip& slip : m_drawn) {
            EXPECT_TRUE(shown("LbNom").contains(slip.gymnast, Qt::CaseInsensitive))
                << qPrintable(slip.gymnast);
            // A field may hold several judges' marks with spaces between them. Each becomes an
            // entry of its own, so that "1 2" is typed as two lines.
            const QStringList boxes{slip.D, slip.A, slip.E, slip.penalty};
            type(organizer(), withSeparator(boxes.join(u' ').replace(u' ', u'\n')) + '\n');
            EXPECT_EQ(shown("TxNota"), slip.score) << qPrintable(slip.gymnast);
            type(organizer(), "-");
        }
        EXPECT_EQ(shown("LbSub"), "CONCLUDED COMPETITION");
    }

    void penalizeGirona() {
        modals.expect("Form31", [this](QWidget& penalties) {
            press(penalties, Qt::Key_F4);
            press(penalties, Qt::Key_Home);
            type(penalties, withSeparator("\n0.6\nLate for the parade\n"));
            trigger(penalties, "TbPenal(4)");
        });
        trigger(organizer(), "MnuFitxerPenal");
    }

    // The ranks come from the program itself as the organizer is left, so the lists are read only
    // after this key, and the penalty has to be entered before it.
    void rankByLeavingTheOrganizer() { press(organizer(), Qt::CTRL | Qt::Key_S); }

    void showTheClassifications() {
        EXPECT_THAT(onScreen(Qt::Key_C, "GdApa"), ElementsAreArray(spring_cup::hoop));
        EXPECT_THAT(onScreen(Qt::Key_A, "GdApa"), ElementsAreArray(spring_cup::ball));
        EXPECT_THAT(onScreen(Qt::Key_I, "GdRan"), ElementsAreArray(spring_cup::allAround));
        EXPECT_THAT(onScreen(Qt::Key_E, "GdClub"), ElementsAreArray(spring_cup::teams));
        // Girona's 92.863 less the penalty of 0.6. The file keeps the total as text, padded to
        // three digits and with the computer's own separator: 092.263 or 092,263.
        EXPECT_EQ(pc.station.competition().queryValue("SELECT ClasMillor FROM gim WHERE Club = 'Girona'"),
                  withSeparator("092.263"));
    }

    void setTheQuotasForTheFinal() {
        press(mainWindow, Qt::Key_F4);
        QWidget& options = find(mainWindow, "Form10");
        showLastTab(options);
        click(options, "ChQ");
        choose(options, "CbQInd", "4");
        choose(options, "CbQIndMax", "2");
        choose(options, "CbQIndRes", "1");
        choose(options, "CbQFed", "2");
        click(options, "OpFed(0)");
        click(options, "BtAcord");
    }

    void printTheResults() {
        EXPECT_THAT(onPaper("OpClas(0)", pc.path("OpClas(0).pdf")),
                    ElementsAreArray(spring_cup::printedAllAround));
        EXPECT_THAT(onPaper("OpClas(2)", pc.path("OpClas(2).pdf")),
                    ElementsAreArray(spring_cup::printedTeams));
    }

    // With a quota of four and one reserve, leaving out the reserve gives four gymnasts. They keep
    // their numbers from the first competition, as Carla's 12 shows, instead of being counted anew
    // from 10.
    void createTheFinalWithoutTheReserve() {
        runWizard("Final", [this](QWidget& wizard) {
            pc.prompts.chooseFile(pc.path("Spring Cup.mdb"));
            click(wizard, "BtBuscar");
            modals.expect("Form20", [](QWidget& options) {
                click(options, "ChReser");
                click(options, "BtAceptar");
            });
            click(wizard, "BtRelacio");
            click(wizard, "BtAceptar");
        });
        EXPECT_THAT(linesOf(organizer(), "SgGim"), ElementsAre("Ana 10", "Carla 12", "Dana 13", "Flora 15"));
    }

    void showTheTeamsInTheFinal() {
        EXPECT_THAT(onScreen(Qt::Key_E, "GdClub"), ElementsAreArray(spring_cup::teamsInTheFinal));
    }

private:
    /// `middlePages` goes from the page of the file, once that is chosen, to the last one.
    void runWizard(const QString& title, const ModalScript::Script& middlePages) {
        // The script holds title and middlePages by reference. That works because it runs while
        // the trigger below is still waiting on the wizard, before this method returns.
        modals.expect("Form5", [&](QWidget& wizard) {
            type(wizard, title + '\n');
            pc.prompts.chooseFile(pc.path(title + ".mdb"));
            click(wizard, "BtUbicacio");
            middlePages(wizard);
            click(wizard, "BtAceptar");
        });
        trigger(mainWindow, "MnuFitxerCrear");
    }

    static void giveTheCategoryHoopAndBall(QWidget& dialog) {
        click(dialog, "ChApaI(1)");
        click(dialog, "ChApaI(2)");
        showLastTab(dialog);
        click(dialog, "ChApa(1)");
        click(dialog, "BtAcord");
    }

    std::vector<Slip> m_drawn;
};

// Later steps rely on what earlier ones left in the file and the windows, such as the drawn order
// for the marks and the penalty for the ranking.
TEST_P(CompetitionDay, GoesFromTheWizardToTheFinal) {
    createTheCompetition();
    enterTheGymnasts();
    seatTheJudges();
    drawTheOrderOfPassage();
    takeTheMarks();
    penalizeGirona();
    rankByLeavingTheOrganizer();
    showTheClassifications();
    setTheQuotasForTheFinal();
    printTheResults();
    EXPECT_EQ(agreement::disagreements({mainWindow, pc.station, pc.prompts, modals, pc.path("agreement")}),
              "");

    // From here the same steps act on the final: a new draw replaces the first, and the slips of
    // the four remaining gymnasts are typed again.
    createTheFinalWithoutTheReserve();
    drawTheOrderOfPassage();
    takeTheMarks();
    rankByLeavingTheOrganizer();
    showTheTeamsInTheFinal();
    EXPECT_EQ(agreement::disagreements({mainWindow, pc.station, pc.prompts, modals, pc.path("final")}), "");
}

INSTANTIATE_TEST_SUITE_P(Separator, CompetitionDay, testing::Values('.', ','),
                         [](const auto& each) { return each.param == '.' ? "Point" : "Comma"; });

} // namespace
} // namespace brivol::rehearsal

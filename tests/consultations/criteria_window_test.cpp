/*
 * Runs the criteria window and its dialog for a new criterion against a general database that
 * holds the built-in "(Brivol)" with 20 places, Spring with 3 and Autumn with 2. A test hands
 * `modals` a function that works the window, then calls `exec()`, during which that function runs;
 * the checks after `exec()` see what was kept. Three things can change there: the rows in the
 * database, the default in the settings, and `NomCriteri`, the consultation's own choice, which
 * the window both reads and writes.
 */
#include "consultations/criteria.h"
#include "consultations/windows/criteria_window.h"
#include "support/shown_rows.h"
#include "support/windows/window_test.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>

namespace brivol::consultations {
namespace {

using namespace test;

class CriteriaWindow : public WindowTest {
protected:
    // Spring is created before Autumn, so that a list in the order of names cannot come from the
    // order of creation.
    CriteriaWindow() {
        createCriterion(general, "Spring", 3);
        createCriterion(general, "Autumn", 2);
    }

    QStringList listed(QWidget& window) const {
        QStringList names;
        auto& list = find<QComboBox>(window, "CbCriteri");
        for (int n = 0; n < list.count(); ++n)
            names << list.itemText(n);
        return names;
    }

    // `name` goes into the SQL as it is, so a name with a quote would break the query. Empty
    // points show as "-".
    QString points(const QString& name) {
        return shownRows(general, "SELECT NumVal FROM Puntuacio WHERE Nom = '" + name + "' ORDER BY NumPunt");
    }

    Database& general = pc.station.general();
    QString NomCriteri;
};

// A cast to a reference throws when the window is of another class, so a wrong window cannot pass
// unnoticed.
Criteri& criteri(QWidget& window) {
    return dynamic_cast<Criteri&>(window);
}

TEST_F(CriteriaWindow, WithoutChoiceOrDefaultTheFirstIsShownAndCannotBeDeleted) {
    modals.expect("Criteri", [&](QWidget& window) {
        EXPECT_EQ(listed(window), QStringList({"(Brivol)", "Autumn", "Spring"}));
        EXPECT_EQ(criteri(window).chosen(), "(Brivol)");
        EXPECT_FALSE(find(window, "BtBorrar").isEnabled());
        EXPECT_EQ(criteri(window).grid().recordCount(), 20);
        EXPECT_EQ(criteri(window).grid().currentColumn(), 1);
        click(window, "BtAnular");
    });
    Criteri(desktop, NomCriteri).exec();
    // Cancel leaves both empty, although "(Brivol)" was shown as chosen.
    EXPECT_EQ(NomCriteri, "");
    EXPECT_EQ(defaultCriterion(pc.settings), "");
}

TEST_F(CriteriaWindow, TheBuiltInTakesNoKeyNorPasteAndOthersStoreTheirPoints) {
    const QString builtIn = points("(Brivol)");
    modals.expect("Criteri", [&](QWidget& window) {
        ui::Grid& grid = criteri(window).grid();
        focus(window, "SgCriteri");
        // Pasted twice: refused on the built-in, then stored as Spring's second value.
        QApplication::clipboard()->setText("7");
        type(window, "5");
        press(window, Qt::Key_Delete);
        press(window, Qt::CTRL | Qt::Key_V);
        // One beep each for the 5, Delete and the paste. Tab, further on, changes no value and
        // adds none.
        EXPECT_EQ(pc.prompts.beeps, 3);
        EXPECT_FALSE(grid.isRowChanged());
        press(window, Qt::Key_Tab);
        EXPECT_EQ(pc.prompts.beeps, 3);

        choose(window, "CbCriteri", "Spring");
        EXPECT_EQ(criteri(window).chosen(), "Spring");
        EXPECT_TRUE(find(window, "BtBorrar").isEnabled());
        focus(window, "SgCriteri");
        // The x is refused with the fourth beep while the digits around it stay, so Enter stores
        // 12 at the first place and goes on to the second.
        type(window, "1x2\n");
        EXPECT_EQ(pc.prompts.beeps, 4);
        // What is being typed when the window is cancelled is stored too.
        press(window, Qt::CTRL | Qt::Key_V);
        click(window, "BtAnular");
    });
    Criteri(desktop, NomCriteri).exec();
    EXPECT_EQ(points("(Brivol)"), builtIn);
    // 12 was stored by Enter and 7 by Cancel; the third place was not touched.
    EXPECT_EQ(points("Spring"), "12 7 -");
}

TEST_F(CriteriaWindow, OkAsksBeforeChangingTheDefault) {
    // Stored in small letters: the window finds Autumn all the same, and confirming it counts as
    // keeping the default, so nothing is asked.
    setDefaultCriterion(pc.settings, "autumn");
    modals.expect("Criteri", [&](QWidget& window) {
        EXPECT_EQ(criteri(window).chosen(), "Autumn");
        EXPECT_TRUE(find(window, "BtBorrar").isEnabled());
        click(window, "BtAcord");
    });
    Criteri(desktop, NomCriteri).exec();
    EXPECT_EQ(NomCriteri, "Autumn");
    EXPECT_TRUE(pc.prompts.take().empty());

    modals.expect("Criteri", [&](QWidget& window) {
        EXPECT_EQ(criteri(window).chosen(), "Autumn");
        choose(window, "CbCriteri", "Spring");
        // No refuses the new default alone: the consultation still takes Spring, and the setting
        // keeps "autumn" as it was spelled.
        pc.prompts.answer(Answer::No);
        click(window, "BtAcord");
    });
    Criteri(desktop, NomCriteri).exec();
    EXPECT_EQ(pc.prompts.takeText(), "Do you want to establish the Criterium SPRING as predetermined ?");
    EXPECT_EQ(NomCriteri, "Spring");
    EXPECT_EQ(defaultCriterion(pc.settings), "autumn");

    // With no default stored, the one chosen becomes it without a question.
    setDefaultCriterion(pc.settings, "");
    // `NomCriteri` still holds Spring from the round before, so OK confirms it without a choice in
    // the list.
    modals.expect("Criteri", [&](QWidget& window) { click(window, "BtAcord"); });
    Criteri(desktop, NomCriteri).exec();
    EXPECT_EQ(defaultCriterion(pc.settings), "Spring");
}

TEST_F(CriteriaWindow, DeletingTheConsultationsCriterionHandsItOn) {
    // The name sorts before "(Brivol)", which gives a first entry that may be deleted.
    createCriterion(general, "(A) League", 1);
    NomCriteri = "spring";
    modals.expect("Criteri", [&](QWidget& window) {
        EXPECT_EQ(criteri(window).chosen(), "Spring");
        pc.prompts.answer(Answer::No);
        click(window, "BtBorrar");
        EXPECT_EQ(listed(window).size(), 4);
        pc.prompts.answer(Answer::Yes);
        click(window, "BtBorrar");
        // Spring was the last of four entries, and the one before it, Autumn, takes over.
        // `NomCriteri` named the deleted criterion and changes at once, while the window is still
        // open; Cancel at the end does not bring the old name back.
        EXPECT_EQ(criteri(window).chosen(), "Autumn");
        EXPECT_EQ(NomCriteri, "Autumn");

        // The first entry goes, and the new first is shown.
        choose(window, "CbCriteri", "(A) League");
        EXPECT_TRUE(find(window, "BtBorrar").isEnabled());
        pc.prompts.answer(Answer::Yes);
        click(window, "BtBorrar");
        EXPECT_EQ(criteri(window).chosen(), "(Brivol)");
        EXPECT_FALSE(find(window, "BtBorrar").isEnabled());
        click(window, "BtAnular");
    });
    Criteri(desktop, NomCriteri).exec();
    EXPECT_EQ(pc.prompts.takeText(), "Are you sure you want to erase the criterium? SPRING ? .\n"
                                     "Are you sure you want to erase the criterium? SPRING ? .\n"
                                     "Are you sure you want to erase the criterium? (A) LEAGUE ? .");
    EXPECT_EQ(criterionNames(general), QStringList({"(Brivol)", "Autumn"}));
    // "(A) League" was not the consultation's criterion, so its deletion left this alone.
    EXPECT_EQ(NomCriteri, "Autumn");
}

TEST_F(CriteriaWindow, NewCriterionRefusesReservedAndUsedNames) {
    modals.expect("Criteri", [&](QWidget& window) {
        // The dialog opens on top of the window, at the click on BtCriteri, so its function is
        // registered while the window is already running.
        modals.expect("NouCriteri", [&](QWidget& dialog) {
            fill(dialog, "TxNom", "(brivol)");
            click(dialog, "BtAcord");
            EXPECT_EQ(pc.prompts.takeText(), "You cannot use the name BRIVOL.");
            // The refused name is emptied and the cursor put back into its field, which the typing
            // below relies on.
            EXPECT_EQ(find<QLineEdit>(dialog, "TxNom").text(), "");
            EXPECT_EQ(focusedName(dialog), "TxNom");
            // This is taken for Spring: the apostrophe does not count, nor does the case.
            type(dialog, "SPR'ING");
            click(dialog, "BtAcord");
            EXPECT_EQ(pc.prompts.takeText(), "This criterium name already this assigned.");
            EXPECT_TRUE(dialog.isVisible());
            click(dialog, "BtAnular");
        });
        click(window, "BtCriteri");
        EXPECT_EQ(listed(window).size(), 3);
        // Without a name it closes, and creates nothing.
        modals.expect("NouCriteri", [&](QWidget& dialog) {
            fill(dialog, "TxSub", "5");
            click(dialog, "BtAcord");
            EXPECT_FALSE(dialog.isVisible());
        });
        click(window, "BtCriteri");
        EXPECT_EQ(listed(window).size(), 3);
        click(window, "BtAnular");
    });
    Criteri(desktop, NomCriteri).exec();
    EXPECT_EQ(criterionNames(general).size(), 3);
}

TEST_F(CriteriaWindow, NewCriterionStandsLastWithItsPlaces) {
    modals.expect("Criteri", [&](QWidget& window) {
        modals.expect("NouCriteri", [&](QWidget& dialog) {
            auto& places = find<QLineEdit>(dialog, "TxSub");
            click(dialog, "SpSubDown");
            EXPECT_EQ(places.text(), "1");
            fill(dialog, "TxSub", "998");
            // From 998 the first click gives 999 and the second changes nothing.
            click(dialog, "SpSubUp");
            click(dialog, "SpSubUp");
            EXPECT_EQ(places.text(), "999");
            fill(dialog, "TxSub", "");
            // An emptied field falls back to 1, and the next digit replaces that 1: typing 5 gives
            // 5, not 15.
            EXPECT_EQ(places.text(), "1");
            type(dialog, "5");
            EXPECT_EQ(places.text(), "5");
            fill(dialog, "TxNom", "Alpha");
            click(dialog, "BtAcord");
        });
        click(window, "BtCriteri");
        // The new criterion is appended to the open list and not sorted in, where Alpha would
        // stand second.
        EXPECT_EQ(listed(window), QStringList({"(Brivol)", "Autumn", "Spring", "Alpha"}));
        EXPECT_EQ(criteri(window).chosen(), "Alpha");
        EXPECT_EQ(criteri(window).grid().recordCount(), 5);
        EXPECT_TRUE(find(window, "BtBorrar").isEnabled());
        EXPECT_EQ(points("Alpha"), "- - - - -");
        // The first place's points are typed at once.
        type(window, "25\n");
        window.close();
    });
    Criteri(desktop, NomCriteri).exec();
    // In the order of the row keys this also shows that the five rows were created place by place.
    EXPECT_EQ(shownRows(general, "SELECT NumPunt, NumVal FROM Puntuacio WHERE Nom = 'Alpha' ORDER BY RowKey"),
              "1|25 2|- 3|- 4|- 5|-");
    // Closing by the frame is no choice, so the consultation takes nothing, although the points
    // typed were stored.
    EXPECT_EQ(NomCriteri, "");
}

TEST_F(CriteriaWindow, KeepsThePositionsReadableWhicheverCriterionIsShown) {
    // Set before the window opens, so that the captions measured below are the Spanish ones.
    pc.state().Idioma = Language::Spanish;
    modals.expect("Criteri", [&](QWidget& window) {
        const ui::Grid& grid = criteri(window).grid();
        const int position = grid.columnWidth(0);
        const int points = grid.columnWidth(1);
        EXPECT_GE(position,
                  QFontMetrics(grid.horizontalHeader()->font()).horizontalAdvance(grid.column(0).caption));
        // The grid goes from 20 rows to 2 here and to 5 later; the width of a column must not
        // follow the number of rows.
        choose(window, "CbCriteri", "Autumn");
        EXPECT_EQ(grid.columnWidth(0), position);
        modals.expect("NouCriteri", [&](QWidget& dialog) {
            fill(dialog, "TxSub", "5");
            fill(dialog, "TxNom", "Liga");
            click(dialog, "BtAcord");
        });
        click(window, "BtCriteri");
        // Pending layout events have to run first, or the widths could be read before they are
        // final.
        processEvents();
        EXPECT_EQ(grid.columnWidth(0), position) << "the positions of a new criterion";
        EXPECT_EQ(grid.columnWidth(1), points);
        EXPECT_EQ(grid.horizontalScrollBar()->maximum(), 0) << "both columns whole, so that nothing scrolls";
        EXPECT_EQ(grid.horizontalScrollBar()->value(), 0);
        window.close();
    });
    Criteri(desktop, NomCriteri).exec();
}

} // namespace
} // namespace brivol::consultations

/*
 * Drives two modal dialogs with simulated clicks and keys, and checks against two databases how a
 * new category is stored. The handler given to modals.expect is registered before exec, because
 * exec returns only once the dialog has closed.
 */
#include "masterdata/new_category.h"
#include "masterdata/windows/category_apparatus_dialog.h"
#include "masterdata/windows/surname_chooser.h"
#include "support/shown_rows.h"
#include "support/windows/window_test.h"

#include <QLabel>
#include <QTest>

namespace brivol::masterdata {
namespace {

using namespace test;

using NewCategory = WindowTest;
using SurnameChooser = WindowTest;

TEST_F(NewCategory, NeedsAnApparatusOfEachKind) {
    CategoryApparatus stored;
    modals.expect("CatConju", [&](QWidget& window) {
        click(window, "ChApaI(0)");
        EXPECT_FALSE(window.close());
        // The refused close and this click on BtAcord yield one prompt between them.
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {},
                          find(window, "BtAcord").geometry().center());
        EXPECT_EQ(pc.prompts.take().size(), 1);
        click(window, "ChApa(4)");
        choose(window, "CbDesApa(4)", "HOOP");
        click(window, "BtAcord");
    });
    CatConju(desktop, "Base", {}, [&](const CategoryApparatus& chosen) { stored = chosen; }).exec();
    EXPECT_TRUE(stored.individuals[Apparatus::Corda]);
    // The index in a control's name is the apparatus: 0 gave Corda above, 4 gives Cinta, and HOOP
    // is stored as 2.
    EXPECT_EQ(stored.groups[Apparatus::Cinta], 2);
}

TEST_F(NewCategory, IsAddedOnceAndLeavesForeignRowsAlone) {
    Database& file = pc.newCompetition();
    Database& general = pc.station.general();
    general.execute("DELETE FROM Categoria");
    general.insert("Categoria", {{"Categoria", "Vault"}});
    general.insert("Categoria", {{"Categoria", "Young"}, {"Rit", true}, {"Grup", true}});
    CategoryApparatus apparatus;
    // The second pass meets the rows of the first: Base goes from 0 to 3 without a second row.
    for (const int composition : {0, 3}) {
        apparatus.groups[Apparatus::Aro] = composition;
        for (const char* name : {"Base", "Vault", "Young"})
            storeNewCategory(file, general, name, apparatus);
    }
    EXPECT_EQ(shownRows(file, "SELECT Categoria, DesAro FROM AparellsConjunts"), "Base|3 Vault|3 Young|3");
    // Vault belongs to another discipline and Young is a group category, so their DesAro stays
    // null, shown as "-".
    EXPECT_EQ(shownRows(general, "SELECT Categoria, Rit, DesAro FROM Categoria"),
              "Vault|0|- Young|-1|- Base|-1|3");
}

TEST_F(SurnameChooser, AnswersOneOfTheCandidates) {
    BuscarCog chooser(desktop, false, {"de", "de la Torre"});
    modals.expect("BuscarCog", [](QWidget& window) {
        EXPECT_TRUE(find<QLabel>(window, "LbEti").text().contains(" second last name"));
        press(window, Qt::Key_Down);
        type(window, "\n");
        // Neither Enter nor closing ends the dialog; only BtAceptar does.
        EXPECT_FALSE(window.close());
        click(window, "BtAceptar");
    });
    chooser.exec();
    EXPECT_EQ(chooser.CognomTriat(), "de la Torre");
}

} // namespace
} // namespace brivol::masterdata

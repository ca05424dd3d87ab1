/*
 * Works the dialog that ticks entries of a club, and reads from the table gim which entries it has
 * marked and whose team results it has cleared. A script acts on the dialog while exec() blocks,
 * so run() registers it beforehand. The tests cover when a club is stored, on a change of club or
 * by BtImSortir, and what remains when it is not.
 */
#include "masterdata/windows/team_exclusion_dialog.h"

#include "support/windows/window_test.h"

#include <QListWidget>

namespace brivol::masterdata {
namespace {

using namespace test;
using testing::ElementsAre;

class Exclusions : public WindowTest {
protected:
    // The file exists before this body runs, as member initializers come first. All three start
    // with team results, so that clearing one club can be told from leaving the other.
    Exclusions() {
        const Fields results{{"EquipAro", "10.000"}, {"ClasMillor", "010.000"}, {"PenEquip", "00.500"}};
        samples::addEntry(file, {"Berta", "Senior", "L'Escala", {}, false, results});
        samples::addEntry(file, {"Cris", "Junior", "L'Escala", {}, false, results});
        samples::addEntry(file, {"Dana", "Junior", "Roses", {}, false, results});
    }

    /// Whether the dialog tells of a change.
    bool run(ModalScript::Script script) {
        modals.expect("NoEquip", std::move(script));
        NoEquip dialog(desktop);
        dialog.exec();
        return dialog.hasChangedExclusions();
    }

    QStringList names(const QString& where) {
        return file.queryTexts("SELECT Cognoms FROM gim WHERE " + where);
    }

    Database& file = pc.newCompetition();
};

TEST_F(Exclusions, TicksStayWithTheirEntriesWhenAnotherComputerChangesTheClub) {
    EXPECT_TRUE(run([&](QWidget& dialog) {
        EXPECT_EQ(find<QListWidget>(dialog, "LsImSeleccio").item(0)->text(), "2  Cris  JUNIOR");
        press(dialog, Qt::Key_Space);
        samples::addEntry(file, {"Ana", "Junior", "L'Escala"});
        // Berta is marked from outside while the dialog is open, and her mark must survive the
        // store.
        file.execute("UPDATE gim SET NoEquip = -1 WHERE Cognoms = 'Berta'");
        click(dialog, "BtImSortir");
    }));
    EXPECT_THAT(names("NoEquip"), ElementsAre("Berta", "Cris"));
    EXPECT_THAT(names("coalesce(EquipAro, ClasMillor, PenEquip) IS NOT NULL"), ElementsAre("Dana"));
}

TEST_F(Exclusions, LeavingAClubStoresItAndTheCloseBoxDoesNot) {
    EXPECT_TRUE(run([](QWidget& dialog) {
        click(dialog, "BtSelec");
        choose(dialog, "CbEquip", "Roses");
        press(dialog, Qt::Key_Space);
        // Dana's tick is dropped here, while L'Escala has already been stored by the change of
        // club.
        dialog.close();
    }));
    EXPECT_THAT(names("NoEquip"), ElementsAre("Berta", "Cris"));
    EXPECT_THAT(names("ClasMillor IS NULL"), ElementsAre("Berta", "Cris"));
}

TEST_F(Exclusions, TicksTakenBackWriteNothing) {
    const QByteArray before = contentsOf(file.path());
    EXPECT_FALSE(run([](QWidget& dialog) {
        click(dialog, "BtSelec");
        click(dialog, "BtSelec");
        click(dialog, "BtImSortir");
    }));
    EXPECT_EQ(contentsOf(file.path()), before);
}

TEST_F(Exclusions, AFailedStoreKeepsTheClubAndItsTicks) {
    EXPECT_TRUE(run([&](QWidget& dialog) {
        press(dialog, Qt::Key_Space);
        failWrites(file, "gim");
        choose(dialog, "CbEquip", "Roses");
        click(dialog, "BtImSortir");
        // One message for the change of club and one for BtImSortir, which leaves the dialog open.
        EXPECT_EQ(pc.prompts.take().size(), 2u);
        EXPECT_EQ(find<QComboBox>(dialog, "CbEquip").currentText(), "L'Escala");
        allowWrites(file, "gim");
        click(dialog, "BtImSortir");
    }));
    EXPECT_THAT(names("NoEquip"), ElementsAre("Cris"));
}

} // namespace
} // namespace brivol::masterdata

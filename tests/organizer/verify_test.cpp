/*
 * Runs the verification window over competitions whose list and judging sheets have been made to
 * disagree or lack scores. The first group of tests works with the desk open: corrections come
 * from the sheets, ranks follow, and a double-clicked line brings the entry to the desk. The
 * second group has no desk, and there the same kind of line leads to a row and column of the list.
 * The two helpers at the top read and double-click the window's lists and serve both groups.
 */
#include "desk_fixture.h"
#include "organizer_test.h"
#include "samples/sample_entries.h"

#include <QApplication>
#include <QClipboard>
#include <QListWidget>
#include <QTest>

namespace brivol::test {
namespace {

using enum Apparatus;

/// Double-clicks the line of a list that begins with `text`, as the user would.
void doubleClickLine(QWidget& window, const QString& list, const QString& text) {
    auto& lines = find<QListWidget>(window, list);
    const QList<QListWidgetItem*> found = lines.findItems(text, Qt::MatchStartsWith);
    // Stops this function when the text is missing or ambiguous, before front() is called on what
    // may be an empty list. The calling test goes on, with the failure recorded.
    ASSERT_EQ(found.size(), 1) << text.toStdString();
    lines.setCurrentItem(found.front());
    const QPoint centre = lines.visualItemRect(found.front()).center();
    QTest::mouseClick(lines.viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(lines.viewport(), Qt::LeftButton, {}, centre);
}

// The lines of one list from top to bottom, and an empty result for an empty list.
QStringList lines(QWidget& window, const QString& list) {
    QStringList texts;
    auto& shown = find<QListWidget>(window, list);
    for (int row = 0; row < shown.count(); ++row)
        texts << shown.item(row)->text();
    return texts;
}

class VerifyOnDesk : public DeskTest {};

TEST_F(VerifyOnDesk, AScoreChangedBehindTheProgramsBackIsPutRightAndRankedAndTheLineLeadsToHer) {
    file.execute("UPDATE gim SET Categoria = 'Junior'");
    file.execute("UPDATE Rot SET Categoria = 'Junior'");
    // One place and one reserve for each ranking, which gives the 1 2 0 expected below: first
    // qualified, second in reserve, third neither.
    file.updateOnlyRow("Dades", {{"QApa", 1}, {"QApaRes", 1}, {"QInd", 1}, {"QIndRes", 1}});
    // The sheet and the list get the same totals, so the two agree until Carla's row is altered
    // after open().
    for (const auto& [Num, total] : {std::pair{1, "09.000"}, {2, "08.000"}, {3, "07.000"}}) {
        file.execute("UPDATE Rot SET TOTAL = ? WHERE Num = ? AND Aparell = 2", {total, Num});
        file.execute("UPDATE gim SET Aro = ?, Total = ? WHERE Dorsal = ?",
                     {total, ' ' + QString(total), Num});
    }
    open();
    pc.state().AmbQualificacio = true;
    // Another program puts Carla first on the hoop in the file, and leaves her sheet as it was.
    file.execute("UPDATE gim SET Aro = '09.900', Total = ' 09.900' WHERE Dorsal = 3");

    modals.expect("VeriRest", [&](QWidget& verify) {
        EXPECT_EQ(lines(verify, "List2"), QStringList{"HOOP : NO GYMNAST MISSING"});
        EXPECT_EQ(lines(verify, "List1"), QStringList{"ROPE : NO GYMNAST MISSING"});
        EXPECT_EQ(lines(verify, "List3").size(), 3);
        doubleClickLine(verify, "List2", "HOOP"); // a summary line leads nowhere
        EXPECT_TRUE(verify.isVisible());
        // The blank after the 2 keeps longer numbers such as 20 from matching. This double click
        // also ends the window, as the handler presses no button to leave it.
        doubleClickLine(verify, "List3", "BALL APPARATUS MISSING : 2 ");
    });
    trigger(*window, "MnuFitxerVeri");

    // Carla's 09.900 is back to 07.000, the total of her sheet: where the two differ, the sheet
    // decides. The ranks below follow from the corrected scores and not from the altered one.
    EXPECT_EQ(stored("SELECT Aro FROM gim ORDER BY Dorsal"), "09.000 08.000 07.000");
    EXPECT_EQ(stored("SELECT RanAro FROM gim ORDER BY Dorsal"), "1 2 3");
    EXPECT_EQ(stored("SELECT QAro FROM gim ORDER BY Dorsal"), "1 2 0");
    EXPECT_EQ(stored("SELECT QTot FROM gim ORDER BY Dorsal"), "1 2 0");
    EXPECT_FALSE(pc.state().HiHaCanviResultats);
    EXPECT_EQ(pc.settings.text("LlistatCompe/VerificarErrorsTotal"), "2");
    // The line named entry 2 and the ball, and that is what the desk now shows.
    EXPECT_EQ(onDesk(), "2 Pilota");
    EXPECT_FALSE(pc.state().EntradaPeticio);
}

TEST_F(VerifyOnDesk, AnUnreadableFileIsReportedAndNothingChangesOrRanks) {
    open();
    file.execute("UPDATE gim SET Aro = '09.900' WHERE Dorsal = 3");
    // Done after open(), so the organizer has loaded and the verification is the one to find the
    // table gone.
    file.execute("ALTER TABLE Rot RENAME TO Gone");
    modals.expect("VeriRest", [&](QWidget& verify) {
        for (int list = 1; list <= 6; ++list)
            EXPECT_EQ(lines(verify, "List" + QString::number(list)), QStringList());
        click(verify, "BtSortir");
    });
    trigger(*window, "MnuFitxerVeri");
    EXPECT_EQ(pc.prompts.take().size(), 1);
    // The altered score stays, since there was no sheet to compare it with, and no rank or error
    // count is written either.
    EXPECT_EQ(stored("SELECT Aro FROM gim WHERE Dorsal = 3"), "09.900");
    EXPECT_EQ(stored("SELECT RanAro FROM gim ORDER BY Dorsal"), "- - -");
    EXPECT_FALSE(pc.settings.text("LlistatCompe/VerificarErrorsTotal").size());
}

TEST_F(VerifyOnDesk, PastingInTheNumberBoxDoesNotVerify) {
    open();
    focus(*window, "TxNum");
    QApplication::clipboard()->setText("3");
    // No verification window is expected here, so the keys have to reach the number box as a plain
    // paste.
    press(*window, Qt::CTRL | Qt::Key_V);
    EXPECT_EQ(shown("TxNum"), "3");
}

} // namespace
} // namespace brivol::test

namespace brivol::organizer {
namespace {

class VerifyEntries : public OrganizerTest {};

TEST_F(VerifyEntries, OutsideScoreEntryTheLineLeadsToHerRowAndColumn) {
    samples::addEntry(file, {"Ana", "Junior", "Reus", {{Apparatus::Aro, "9"}}});
    samples::addEntry(file, {"Bea", "Junior", "Reus", {{Apparatus::Aro, "8"}}});
    // Cris has no scores at all, which makes her the entry the hoop's list reports by number 3.
    samples::addEntry(file, {"Cris", "Junior", "Reus"});
    pc.settings.set("LlistatCompe/OcultarMans", "0");
    open();
    modals.expect("VeriRest", [&](QWidget& verify) {
        EXPECT_EQ(test::find<QListWidget>(verify, "List6").item(0)->text(), "HANDSFREE : WITHOUT ACCESS");
        test::doubleClickLine(verify, "List2", "HOOP APPARATUS MISSING : 3 ");
    });
    trigger("MnuFitxerVeri");
    EXPECT_EQ(list().currentEntry()["Cognoms"].toText(), "Cris");
    EXPECT_EQ(list().currentColumn(), columnOf(Apparatus::Aro));
    // The stored position moves with the list, so both point at the row that the line led to.
    EXPECT_EQ(pc.state().PosicioLlistat, list().currentRow());
}

} // namespace
} // namespace brivol::organizer

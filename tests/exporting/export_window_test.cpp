/*
 * Drives the export dialog as a user would, with clicks on its boxes and buttons, and checks what
 * it asks, shows and leaves on disk. Answers to file dialogs and questions are queued in
 * pc.prompts before the click that needs them, and the messages shown are taken from it
 * afterwards. The window is created on first use, so a file and its state must be prepared before
 * that. The last tests make the competition, the temporary folder or the target unusable, and
 * check that the user is told and no stray file remains.
 */
#include "exporting/windows/export_window.h"
#include "support/restricted_file.h"
#include "support/test_computer.h"
#include "support/windows/window_test.h"
#include "ui/controls.h"

#include <QCheckBox>
#include <QProgressBar>
#include <QScopeGuard>

namespace brivol::exporting {
namespace {

using namespace test;
using enum Apparatus;
using testing::HasSubstr;

// Opens a small competition or consultation and holds the one export window of the test.
class ExportWindow : public WindowTest {
protected:
    void openCompetition() {
        Database& file = pc.newCompetition("Trophy.mdb");
        samples::addEntry(file, {"Ana", "Junior", "Girona", {{Aro, "12"}}});
        samples::addEntry(file, {"Bea", "Senior", "Roses", {{Aro, "11"}}});
        pc.reload();
    }

    void openConsultation(bool byPoints) {
        Database& file = pc.newConsultation(byPoints ? "Points.mdb" : "Averages.mdb");
        // The choice is written to the file itself, and the reload carries it into the state that
        // the window reads.
        file.execute("UPDATE Dades SET SiNoPunts = ?", {byPoints ? 1 : 0});
        pc.reload();
    }

    // Creates the window at the first call and returns the same one afterwards. A test that
    // changes the state and wants it seen resets m_window first. The "&" in the two captions marks
    // a shortcut and is not part of the text the boxes show.
    Exportar& window() {
        if (!m_window) {
            m_window = std::make_unique<Exportar>(desktop, "&Individual Classification",
                                                  "Classification for &Teams");
            m_window->show();
        }
        return *m_window;
    }

    QCheckBox& box(const QString& name) { return find<QCheckBox>(window(), name); }
    QCheckBox& box(int index) { return box(ui::indexedName("ChExel", index)); }
    // Both export buttons must agree, so each call also checks one against the other and the
    // caller needs a single answer.
    bool exportsEnabled() {
        const bool excel = find<QPushButton>(window(), "BtExel").isEnabled();
        EXPECT_EQ(find<QPushButton>(window(), "BtAcces").isEnabled(), excel);
        return excel;
    }
    bool visible(const QString& name) { return find(window(), name).isVisible(); }
    /// Keeps the workbook small.
    void tickListsAlone() {
        // A click toggles, so this unticks the three classifications only while they are still
        // ticked, as in a new window. A second call would tick them again.
        for (const char* classification : {"ChExel(6)", "ChExel(7)", "ChExel(8)"})
            click(window(), classification);
    }

    /// The files of the user's documents, but the open one and the settings.
    QStringList documents() {
        // What remains after taking out the open file and the settings was written by an export,
        // so an empty list means that nothing was left behind, temporary files included.
        QStringList names = QDir(pc.path("")).entryList(QDir::Files);
        names.removeAll(QFileInfo(pc.state().NomBaseDades).fileName());
        names.removeAll(QFileInfo(pc.settings.path()).fileName());
        return names;
    }

    std::unique_ptr<Exportar> m_window;
};

// A competition offers all nine boxes ticked. Only the order by points is out of reach, being for
// consultations by points.
TEST_F(ExportWindow, ShowsEveryListAndClassificationOfACompetitionTicked) {
    openCompetition();
    pc.state().TitolCompeticio = "Spring Cup";
    EXPECT_EQ(window().windowTitle(), "Export - [SPRING CUP]");
    EXPECT_EQ(find<QLabel>(window(), "Label1(0)").text(), "COMPETITION");
    EXPECT_EQ(find<QLabel>(window(), "Label1(1)").text(), "CLASSIFICATION");
    const QStringList captions{"Gymnasts",
                               "Gymnasts outside competition",
                               "Trainers",
                               "Judges",
                               "Working Order",
                               "Schedule",
                               "Individual Classification",
                               "Classification for Teams",
                               "Classification for Apparatuses"};
    for (int index = 0; index < boxCount; ++index) {
        EXPECT_EQ(box(index).text(), captions[index]);
        EXPECT_TRUE(box(index).isChecked() && box(index).isEnabled()) << index;
    }
    EXPECT_EQ(box("ChCat").text(), "Classification for Category");
    EXPECT_TRUE(box("ChCat").isChecked());
    EXPECT_EQ(box("ChOrdre").text(), "Classification for Points");
    EXPECT_FALSE(box("ChOrdre").isChecked() || box("ChOrdre").isEnabled());
    EXPECT_EQ(find<QPushButton>(window(), "BtSortir").text(), "&Close");
    EXPECT_FALSE(visible("PbExcel"));
    EXPECT_FALSE(window().isSizeGripEnabled());
    // Equal limits mean that the user can't resize the window.
    EXPECT_EQ(window().minimumSize(), window().maximumSize());

    // A long title is read whole.
    m_window.reset();
    pc.state().TitolCompeticio = "Spring Cup of the Catalan Federation, first phase";
    // The title is set while no window exists, so the new one has to be made wide enough for it.
    EXPECT_GE(window().width(), ui::titleBarWidth(window()));
}

// ChCat changes how the lists are grouped but names no list, so by itself it must not enable the
// exports.
TEST_F(ExportWindow, TheExportsNeedOneOfTheNineBoxes) {
    openCompetition();
    click(window(), "ChCat");
    EXPECT_TRUE(exportsEnabled());
    EXPECT_FALSE(window().request().ChCat);
    for (int index = 0; index < boxCount; ++index) {
        // Checked before each click, so the buttons must stay enabled down to the last ticked box
        // and go off only after the ninth click.
        EXPECT_TRUE(exportsEnabled()) << index;
        click(window(), ui::indexedName("ChExel", index));
    }
    EXPECT_FALSE(exportsEnabled());
    EXPECT_TRUE(find(window(), "BtSortir").isEnabled());
    click(window(), "ChCat");
    EXPECT_FALSE(exportsEnabled());
    click(window(), "ChExel(4)");
    EXPECT_TRUE(exportsEnabled());
    // Box 4 was ticked again alone, which also shows that the request follows the boxes by index.
    EXPECT_TRUE(window().request().ticked(Box::Passage));
    EXPECT_FALSE(window().request().ticked(Box::Gymnasts));
}

// A consultation has no use for the first six boxes, so they are neither ticked nor enabled. The
// order by points can be changed only if the consultation has points.
TEST_F(ExportWindow, AConsultationOffersItsClassificationsAlone) {
    for (const bool byPoints : {false, true}) {
        openConsultation(byPoints);
        // The window of the first pass still shows the other consultation, so a new one has to be
        // made.
        m_window.reset();
        for (int index = 0; index < boxCount; ++index) {
            const bool classification = index >= int(Box::Individual);
            EXPECT_EQ(box(index).isChecked(), classification) << index;
            EXPECT_EQ(box(index).isEnabled(), classification) << index;
        }
        EXPECT_EQ(box("ChOrdre").isChecked(), byPoints);
        EXPECT_EQ(box("ChOrdre").isEnabled(), byPoints);
        if (byPoints) {
            // Without the order by points the exports stay possible, for like ChCat it names no
            // list.
            click(window(), "ChOrdre");
            EXPECT_TRUE(exportsEnabled());
            EXPECT_FALSE(window().request().ChOrdre);
        }
        for (const char* classification : {"ChExel(6)", "ChExel(7)", "ChExel(8)"})
            click(window(), classification);
        EXPECT_FALSE(exportsEnabled());
    }
}

TEST_F(ExportWindow, AConsultationIsExportedToBothForms) {
    Database& file = pc.newConsultation("Season.mdb");
    file.execute("UPDATE Dades SET SiNoPunts = 1");
    samples::addEntry(file, {"Ana", "Senior", "Girona", {{Corda, "9"}}, false, {{"PuntCor", "10"}}});
    samples::addEntry(file, {"Bea", "Senior", "Roses", {{Corda, "8"}}, false, {{"PuntCor", "8"}}});
    pc.reload();
    pc.prompts.chooseFile(pc.path("Season copy.mdb"));
    click(window(), "BtAcces");
    pc.prompts.chooseFile(pc.path("Season.xlsx"));
    click(window(), "BtExel");
    // Neither export may show a message when both targets are new.
    EXPECT_EQ(pc.prompts.takeText(), "");
    // The copy is a SQLite database whatever its extension, and this is the header such a file
    // begins with.
    EXPECT_TRUE(contentsOf(pc.path("Season copy.mdb")).startsWith("SQLite format 3"));
    // An xlsx file is a zip archive, which begins with these two letters.
    EXPECT_TRUE(contentsOf(pc.path("Season.xlsx")).startsWith("PK"));
    // The two chosen targets and nothing else.
    EXPECT_EQ(documents().size(), 2);
}

// A box unticked in one window must not be remembered by the next.
TEST_F(ExportWindow, EveryOpeningStartsAllTicked) {
    openCompetition();
    click(window(), "ChExel(0)");
    click(window(), "BtSortir");
    EXPECT_FALSE(window().isVisible());
    m_window.reset();
    EXPECT_TRUE(box(0).isChecked());
}

TEST_F(ExportWindow, TheCopyIsWrittenWhereTheUserChoosesAndNowhereElse) {
    openCompetition();
    pc.prompts.chooseFile("");
    click(window(), "BtAcces");
    EXPECT_TRUE(pc.prompts.lastFileRequest.folder == pc.station.folder().path());
    EXPECT_EQ(pc.prompts.lastFileRequest.extension, "mdb");
    EXPECT_THAT(pc.prompts.lastFileRequest.description.toStdString(), HasSubstr("SQLite"));
    // The file dialog leaves the question about replacing to the window, which first has to refuse
    // competitions and consultations.
    EXPECT_FALSE(pc.prompts.lastFileRequest.confirmsReplacing);
    // Without a chosen target no path is remembered and no file is left.
    EXPECT_EQ(pc.settings.text("Preferencies/Access"), "");
    EXPECT_TRUE(documents().isEmpty());

    // A reserved name, in any case, is refused and the dialog comes again, in the folder just chosen.
    QDir(pc.path("")).mkdir("out");
    // The two choices are used in order: the first is refused with a message, and the second
    // answers the dialog that follows within the same click.
    pc.prompts.chooseFile(pc.path("out/TEMP.mdb"));
    pc.prompts.chooseFile(pc.path("out/Trophy export.mdb"));
    click(window(), "BtAcces");
    EXPECT_EQ(pc.prompts.takeText(), "TEMP.MDB : SYSTEM KEY WORD WHICH CANNOT BE USED");
    EXPECT_EQ(pc.prompts.lastFileRequest.folder, pc.path("out"));
    EXPECT_EQ(pc.settings.text("Preferencies/Access"), pc.path("out/Trophy export.mdb"));
    EXPECT_TRUE(contentsOf(pc.path("out/Trophy export.mdb")).startsWith("SQLite format 3"));
    // The folder holds the finished copy alone, without the refused name or a partly written file.
    EXPECT_EQ(QDir(pc.path("out")).entryList(QDir::Files), QStringList{"Trophy export.mdb"});
}

// A file that is itself a competition is refused without a question. For another existing file the
// user is asked, with No as the default.
TEST_F(ExportWindow, AnExistingTargetIsReplacedOnlyAfterAYes) {
    openCompetition();
    const QString earlier = pc.path("Earlier.mdb");
    QFile::copy(pc.state().NomBaseDades, earlier);
    const QByteArray competition = contentsOf(earlier);
    pc.prompts.chooseFile(earlier);
    click(window(), "BtAcces");
    EXPECT_EQ(pc.prompts.takeText(),
              "EARLIER.MDB : THIS FILE IS A COMPETITION OR QUERY AND CANNOT BE SUBSTITUTED.");
    EXPECT_EQ(contentsOf(earlier), competition);

    for (const Answer answer : {Answer::No, Answer::Yes}) {
        QFile::remove(earlier);
        // Opening for writing creates an empty file, which is no competition. Its size then tells
        // whether it was replaced: empty after No, filled after Yes.
        QFile(earlier).open(QIODevice::WriteOnly);
        pc.prompts.chooseFile(earlier);
        pc.prompts.answer(answer);
        click(window(), "BtAcces");
        const std::vector<Message> shown = pc.prompts.take();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].text,
                  "The Competition EARLIER.MDB it already exists.\t\n\nDo you want to substitute it ?");
        EXPECT_EQ(shown[0].title, "Control name of the file");
        EXPECT_EQ(shown[0].defaultAnswer, Answer::No);
        EXPECT_EQ(contentsOf(earlier).isEmpty(), answer == Answer::No);
    }
    EXPECT_EQ(documents(), QStringList{"Earlier.mdb"});
}

// The first export ends without a target: nothing is left in the documents, no path is remembered,
// and the buttons are back for another try.
TEST_F(ExportWindow, TheWorkbookIsBuiltBeforeItsDialogAndPlacedOnlyWhole) {
    openCompetition();
    tickListsAlone();
    pc.prompts.chooseFile("");
    click(window(), "BtExel");
    EXPECT_EQ(pc.prompts.lastFileRequest.extension, "xlsx");
    EXPECT_EQ(pc.prompts.lastFileRequest.description, "Files Excel");
    EXPECT_EQ(pc.settings.text("Preferencies/Excel"), "");
    EXPECT_TRUE(documents().isEmpty());
    EXPECT_TRUE(visible("BtExel") && visible("BtAcces") && visible("BtSortir"));

    const QString target = pc.path("Results.xlsx");
    QFile(target).open(QIODevice::WriteOnly);
    pc.prompts.chooseFile(target);
    // This check runs while the question is open. By then the progress bar is gone, but the export
    // buttons stay hidden, so a second export can't start on top of the first.
    pc.prompts.answer(Answer::Yes, [this] {
        EXPECT_TRUE(visible("BtSortir"));
        EXPECT_FALSE(visible("BtExel") || visible("BtAcces") || visible("PbExcel"));
    });
    click(window(), "BtExel");
    EXPECT_THAT(pc.prompts.takeText().toStdString(), HasSubstr("RESULTS.XLSX it already exists."));
    EXPECT_TRUE(contentsOf(target).startsWith("PK"));
    EXPECT_EQ(pc.settings.text("Preferencies/Excel"), target);
    EXPECT_EQ(documents(), QStringList{"Results.xlsx"});
    EXPECT_TRUE(visible("BtExel") && visible("BtAcces"));

    // The open competition is never replaced by a workbook.
    const QByteArray competition = contentsOf(pc.state().NomBaseDades);
    // The refusal comes without a question, so no answer is queued here. The bytes are compared to
    // show that the file wasn't touched.
    pc.prompts.chooseFile(pc.state().NomBaseDades);
    click(window(), "BtExel");
    EXPECT_THAT(pc.prompts.takeText().toStdString(), HasSubstr("CANNOT BE SUBSTITUTED"));
    EXPECT_EQ(contentsOf(pc.state().NomBaseDades), competition);
}

/// What a box looked like each time it was drawn.
class Drawings : public QObject {
public:
    explicit Drawings(QWidget& window, const QString& box) : m_window(window) {
        // From here on the box's events pass through eventFilter() first. Qt drops the filter by
        // itself when this object is destroyed.
        find(window, box).installEventFilter(this);
    }

    struct Drawing {
        QColor caption;
        bool bar = false;  ///< The progress bar was shown.
        bool busy = false; ///< The pointer was the hourglass.
        // Lets a test compare colour, bar and pointer in one expectation.
        bool operator==(const Drawing&) const = default;
    };
    std::vector<Drawing> seen;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            const QCursor* cursor = QGuiApplication::overrideCursor();
            // Read at the moment of painting, because colour, bar and pointer are put back before
            // the click returns.
            seen.push_back({static_cast<QWidget*>(watched)->palette().color(QPalette::WindowText),
                            find(m_window, "PbExcel").isVisible(),
                            cursor && cursor->shape() == Qt::WaitCursor});
        }
        // The event goes on to the box, which is still painted as usual.
        return false;
    }

private:
    // Only referred to, so the window must outlive this object.
    QWidget& m_window;
};

TEST_F(ExportWindow, TheBoxWhoseSheetIsBuiltIsDarkRedOverTheProgressBarUnderTheHourglass) {
    openCompetition();
    tickListsAlone();
    // Installed after the window is shown and the boxes are clicked, so that the drawings seen are
    // those of the export.
    const Drawings drawings(window(), "ChExel(4)");
    pc.prompts.chooseFile("");
    click(window(), "BtExel");
    ASSERT_FALSE(drawings.seen.empty());
    // The first drawing must already have all three signs, so they have to be set before the box
    // is repainted.
    EXPECT_EQ(drawings.seen.front(), (Drawings::Drawing{QColor(192, 0, 0), true, true}));
    // Colour, bar and pointer must also be put back when the export ends without a target.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_NE(box(4).palette().color(QPalette::WindowText), QColor(192, 0, 0));
    EXPECT_FALSE(visible("PbExcel"));
}

TEST_F(ExportWindow, AFileThatCannotBeReadGivesNoWorkbook) {
    openCompetition();
    // The sheets can't all be read without this table. No target is queued, because the build
    // fails before the file dialog would open.
    pc.station.competition().execute("DROP TABLE Baixes");
    click(window(), "BtExel");
    const std::vector<Message> shown = pc.prompts.take();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].text.startsWith("This file is not BRIVOL or is faulty."))
        << shown[0].text.toStdString();
    EXPECT_EQ(shown[0].title, "Name of the file");
    EXPECT_TRUE(documents().isEmpty());
    EXPECT_TRUE(visible("BtExel") && visible("BtSortir"));
    // A failure part way through must also give a marked box its normal colour back, here compared
    // with the window's own.
    EXPECT_EQ(find<QCheckBox>(window(), "ChExel(1)").palette().color(QPalette::WindowText),
              window().palette().color(QPalette::WindowText));
}

TEST_F(ExportWindow, AFileThatAnotherComputerHoldsIsReportedAndNothingIsWritten) {
    openCompetition();
    // Held until the end of the test, so both exports meet the lock. Only the copy has a target
    // queued, since the workbook fails while it is being built.
    const FileLock lock(pc.station.competition(), FileLock::Blocks::Everyone);
    pc.prompts.chooseFile(pc.path("Copy.mdb"));
    click(window(), "BtAcces");
    EXPECT_THAT(pc.prompts.takeText().toStdString(), HasSubstr("Another computer"));
    click(window(), "BtExel");
    EXPECT_THAT(pc.prompts.takeText().toStdString(), HasSubstr("Another computer"));
    // The lock's own file is the one addition, so neither export left a target or a part of one.
    EXPECT_EQ(documents(), QStringList{"Trophy.mdb-lock"}) << "the other computer's alone";
}

TEST_F(ExportWindow, ATemporaryFolderThatTakesNoFileIsReportedAndNotTakenForTheTarget) {
    openCompetition();
    QDir(pc.path("")).mkdir("tmp");
    const QByteArray before = qgetenv("TMPDIR");
    // On Unix, Qt takes its temporary folder from this variable, so the export now works in a
    // folder that the test controls.
    qputenv("TMPDIR", pc.path("tmp").toLocal8Bit());
    const auto restore =
        qScopeGuard([&] { before.isNull() ? qunsetenv("TMPDIR") : qputenv("TMPDIR", before); });
    // The folder can be entered and listed but takes no new file. Declared after `restore`, it is
    // released before the variable is put back.
    const RestrictedFile folder(pc.path("tmp"), readOnly | QFile::ExeOwner);
    pc.prompts.chooseFile(pc.path("Copy.mdb"));
    click(window(), "BtAcces");
    const std::vector<Message> shown = pc.prompts.take();
    ASSERT_EQ(shown.size(), 1u);
    // Only OK is offered. Retry and Cancel belong to a target that can't be replaced, and the
    // target is not at fault here.
    EXPECT_EQ(shown[0].buttons, Buttons::Ok);
    EXPECT_THAT(shown[0].text.toStdString(), HasSubstr("cannot be written"));
    EXPECT_TRUE(documents().isEmpty());
}

TEST_F(ExportWindow, ATargetThatCannotBeReplacedIsTriedAgainOrLeft) {
    openCompetition();
    tickListsAlone();
    QDir(pc.path("")).mkdir("shared");
    // Both exports must treat a blocked target alike, so each goes through the same two endings,
    // cancelled and retried.
    for (const auto& [button, name] : {std::pair("BtExel", "Results.xlsx"), {"BtAcces", "Results.mdb"}}) {
        const QString target = pc.path("shared/") + name;
        for (const bool retried : {false, true}) {
            RestrictedFile folder(pc.path("shared"), readOnly | QFile::ExeOwner);
            pc.prompts.chooseFile(target);
            // The first Retry meets a folder that is still closed, so the question has to come a
            // second time.
            pc.prompts.answer(Answer::Retry);
            pc.prompts.answer(retried ? Answer::Retry : Answer::Cancel, [&] {
                if (retried)
                    folder.release();
            });
            click(window(), button);
            const std::vector<Message> shown = pc.prompts.take();
            ASSERT_EQ(shown.size(), 2u) << button;
            EXPECT_EQ(shown[0].text, "This file is open  and cannot be substituted.");
            EXPECT_EQ(shown[0].title, "Control name of the file");
            EXPECT_EQ(shown[0].buttons, Buttons::RetryCancel);
            EXPECT_EQ(shown[0].defaultAnswer, Answer::Cancel);
            // Needed in the cancelled pass, where the callback left the folder closed. The second
            // release in the retried pass must do no harm.
            folder.release();
            // Hidden files are listed too, so a temporary file left beside the target would be
            // noticed.
            EXPECT_EQ(QDir(pc.path("shared")).entryList(QDir::Files | QDir::Hidden),
                      retried ? QStringList{name} : QStringList{})
                << button;
            // Leaves the folder empty for the next pass, which would otherwise be asked about an
            // existing file.
            QFile::remove(target);
        }
    }
}

} // namespace
} // namespace brivol::exporting

/*
 * Checks the export as a whole: which sheets a request yields and in what order, which progress it
 * reports and which files it leaves behind on success and on failure. writeWorkbook makes a new
 * file at a path that must not exist yet; temporaryPathBeside supplies such a path in the folder
 * of the target, and moveIntoPlace then puts the finished draft there. Several tests compare the
 * folder with a listing taken at the start, so a forgotten draft shows up.
 */
#include "data/database.h"
#include "exporting/workbook_export.h"

#include "support/file_contents.h"
#include "support/restricted_file.h"
#include "support/test_computer.h"
#include "support/workbook_reader.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace brivol::exporting {
namespace {

using test::ReadWorkbook;

class WorkbookExport : public ::testing::Test {
protected:
    test::TestComputer pc;
    Database& file = pc.newCompetition();
    QString target = pc.path("Results.xlsx");
    // Must be declared after target, from which filesInFolder() takes the folder. The listing is
    // taken before the test body writes there.
    QStringList before = filesInFolder();

    static ExportRequest ticking(std::initializer_list<Box> boxes, Language language = Language::English) {
        ExportRequest request;
        request.Idioma = language;
        for (const Box box : boxes)
            request.ChExel[size_t(box)] = true;
        return request;
    }

    // Hidden files count too, so a draft with a hidden name would not be missed.
    QStringList filesInFolder() const {
        return QDir(QFileInfo(target).path()).entryList(QDir::Files | QDir::Hidden);
    }
    /// The files that the test has added to the user's folder.
    QStringList othersInFolder() const {
        // Compares by name alone: a file that was there before and has been rewritten does not
        // appear.
        QStringList names = filesInFolder();
        for (const QString& name : before)
            names.removeAll(name);
        return names;
    }
};

TEST_F(WorkbookExport, WritesOneSheetPerTickedBoxInBoxOrder) {
    using enum Box;
    // The order of ticking has no effect: Withdrawals before Gymnasts still gives GYMNASTS first,
    // because the sheets follow the Box values.
    const struct {
        std::initializer_list<Box> ticked;
        QStringList names;
    } cases[] = {
        {{Gymnasts}, {"GYMNASTS"}},
        {{Withdrawals, Gymnasts}, {"GYMNASTS", "OUTSIDE"}},
        {{Schedule, Coaches, Gymnasts}, {"GYMNASTS", "TRAINERS", "SCHEDULE"}},
        {{Gymnasts, Passage}, {"GYMNASTS", "WORKING ORDER"}},
        {{Passage, Judges, Withdrawals, Schedule, Coaches, Gymnasts},
         {"GYMNASTS", "OUTSIDE", "TRAINERS", "JUDGES", "WORKING ORDER", "SCHEDULE"}},
        {{Apparatus, Passage, Gymnasts}, {"GYMNASTS", "WORKING ORDER", "APPARATUSES"}},
        {{Apparatus, Teams, Individual, Schedule, Passage, Judges, Coaches, Withdrawals, Gymnasts},
         {"GYMNASTS", "OUTSIDE", "TRAINERS", "JUDGES", "WORKING ORDER", "SCHEDULE", "INDIVIDUAL", "TEAMS",
          "APPARATUSES"}},
    };
    int made = 0;
    for (const auto& [ticked, names] : cases) {
        const QString path = pc.path(QString("boxes%1.xlsx").arg(++made));
        std::vector<Box> begun;
        // The empty braces leave out the percent callback; the last argument receives the boxes as
        // the export goes through them.
        writeWorkbook(file, ticking(ticked), path, {}, [&](Box box) { begun.push_back(box); });
        const ReadWorkbook book(path);
        EXPECT_EQ(book.sheetNames(), names);
        EXPECT_EQ(book.activeSheetName(), names.front());
        // Copied to a vector because the elements of an initializer_list are const and cannot be
        // sorted in place.
        std::vector<Box> inOrder(ticked);
        std::ranges::sort(inOrder);
        EXPECT_EQ(begun, inOrder);
    }
}

TEST(WorkbookSheetNamesPerLanguage, AreValidAndTellTheNineApart) {
    for (const Language language : allLanguages) {
        QStringList names;
        for (int box = 0; box < boxCount; ++box) {
            const QString name = sheetName(Box(box), language);
            EXPECT_FALSE(name.isEmpty());
            EXPECT_EQ(Workbook::validSheetName(name), name);
            // Spreadsheet programs take sheet names that differ only in case as the same name, so
            // the comparison ignores case.
            EXPECT_FALSE(names.contains(name, Qt::CaseInsensitive)) << name.toStdString();
            names << name;
        }
        // The writer takes them all, side by side.
        const QTemporaryDir folder;
        // Declared after folder, so that the workbook is destroyed before the folder is removed.
        Workbook book(folder.filePath("names.xlsx"));
        for (const QString& name : names)
            EXPECT_NO_THROW(book.addSheet(name)) << name.toStdString();
        EXPECT_NO_THROW(book.save());
    }
    EXPECT_EQ(sheetName(Box::Withdrawals, Language::Catalan), "BAIXES");
    EXPECT_EQ(sheetName(Box::Passage, Language::Portuguese), "ORDEM DE APRESENTAÇÃO");
}

// The gymnasts can still be read and only the table of the passage is gone: one unreadable list
// out of three is enough to fail the whole export. The draft path lies in the folder of target,
// where a leftover would be seen.
TEST_F(WorkbookExport, AFileThatCannotBeReadGivesNoWorkbook) {
    samples::addEntry(file, {"Ana", "Junior", "Reus"});
    file.execute("DROP TABLE Rot");
    const QString path = temporaryPathBeside(target);
    EXPECT_THROW(writeWorkbook(file, ticking({Box::Gymnasts, Box::Passage, Box::Schedule}), path),
                 DatabaseError);
    EXPECT_TRUE(othersInFolder().isEmpty()) << othersInFolder().join(", ").toStdString();
}

TEST_F(WorkbookExport, AStoredNumberThatNoCellHoldsGivesNoWorkbook) {
    samples::addEntry(file, {"Ana", "Junior", "Reus"});
    // 1e999 lies beyond the range of a double, which ends near 1.8e308. The failure is a
    // WorkbookError and not a DatabaseError, since the value can be stored and read but not
    // written to a cell.
    file.execute("UPDATE gim SET Dorsal = 1e999"); // the engine keeps it as an infinite real
    const QString path = temporaryPathBeside(target);
    EXPECT_THROW(writeWorkbook(file, ticking({Box::Gymnasts}), path), WorkbookError);
    EXPECT_TRUE(othersInFolder().isEmpty()) << othersInFolder().join(", ").toStdString();
}

TEST_F(WorkbookExport, AWorkbookThatCannotBeWrittenLeavesNoFile) {
    const QString closed = pc.path("closed");
    ASSERT_TRUE(QDir().mkpath(closed));
    // Without write permission no file can be created in the folder; execute permission stays, so
    // that the exists check below can still look inside.
    const test::RestrictedFile folder(closed, QFile::ReadOwner | QFile::ExeOwner);
    const QString path = closed + "/draft.xlsx";
    EXPECT_THROW(writeWorkbook(file, ticking({Box::Gymnasts}), path), WorkbookError);
    EXPECT_FALSE(QFileInfo::exists(path));
}

TEST_F(WorkbookExport, NeverWritesOverAnExistingFile) {
    test::writeFile(target, "mine");
    EXPECT_THROW(writeWorkbook(file, ticking({Box::Gymnasts}), target), WorkbookError);
    // The exception alone would not show that the old content survived, so the content is compared
    // too.
    EXPECT_EQ(test::fileContents(target), "mine");
}

// Each of the three sheets has an equal share of the 100 percent. The gymnasts complete the first
// share, 100 / 3 = 33 in whole numbers, and the empty lists add nothing to it.
TEST_F(WorkbookExport, ProgressRisesToTheEndOverAllSheets) {
    for (int number = 1; number <= 30; ++number)
        samples::addEntry(file, {QString("Gymnast %1").arg(number), "Junior", "Reus"});
    std::vector<int> told;
    writeWorkbook(file, ticking({Box::Gymnasts, Box::Coaches, Box::Withdrawals}), temporaryPathBeside(target),
                  [&](int percent) { told.push_back(percent); });
    // Calling front or back on an empty vector is undefined, hence the stop.
    ASSERT_FALSE(told.empty());
    // As the values are sorted, checking the last against 100 and the first against 0 covers those
    // between.
    EXPECT_TRUE(std::is_sorted(told.begin(), told.end()));
    EXPECT_LE(told.back(), 100);
    EXPECT_GE(told.front(), 0);
    EXPECT_EQ(told.back(), 33) << "the gymnasts fill the first of three sheets; the other two are empty";
}

TEST_F(WorkbookExport, TheFinishedFileIsMovedIntoPlace) {
    // Both paths are requested before either file exists, and they must differ all the same, or
    // two drafts could claim one name.
    const QString first = temporaryPathBeside(target);
    const QString second = temporaryPathBeside(target);
    EXPECT_NE(first, second);
    EXPECT_EQ(QFileInfo(first).absolutePath(), QFileInfo(target).absolutePath());
    EXPECT_FALSE(QFileInfo::exists(first));

    writeWorkbook(file, ticking({Box::Gymnasts}), first);
    ASSERT_TRUE(moveIntoPlace(first, target));
    EXPECT_FALSE(QFileInfo::exists(first));
    EXPECT_EQ(ReadWorkbook(target).sheetNames(), QStringList{"GYMNASTS"});

    // An earlier export is replaced.
    writeWorkbook(file, ticking({Box::Coaches}), second);
    ASSERT_TRUE(moveIntoPlace(second, target));
    EXPECT_EQ(ReadWorkbook(target).sheetNames(), QStringList{"TRAINERS"});
    // The target counts as added, since it did not exist when the first listing was taken; a
    // leftover draft would bring a second name.
    EXPECT_EQ(othersInFolder(), QStringList{"Results.xlsx"});
}

// A failed move returns false instead of throwing, and neither file may be lost: the draft stays
// for another try and the target keeps the earlier export.
TEST_F(WorkbookExport, ATargetThatCannotBeReplacedIsLeftAsItWas) {
    writeWorkbook(file, ticking({Box::Gymnasts}), target);
    const QString draft = temporaryPathBeside(target);
    writeWorkbook(file, ticking({Box::Coaches}), draft);

    // Not const, because release() is called on it later in the test.
    test::RestrictedFile readOnly(target, test::readOnly);
    EXPECT_FALSE(moveIntoPlace(draft, target));
    EXPECT_TRUE(QFileInfo::exists(draft));
    EXPECT_EQ(ReadWorkbook(target).sheetNames(), QStringList{"GYMNASTS"});

    // Once it can be written, trying again replaces it.
    readOnly.release();
    EXPECT_TRUE(moveIntoPlace(draft, target));
    EXPECT_EQ(ReadWorkbook(target).sheetNames(), QStringList{"TRAINERS"});
}

} // namespace
} // namespace brivol::exporting

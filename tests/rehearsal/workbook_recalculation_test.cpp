// The long round of the workbook export: an office suite recalculates an exported workbook, and every formula
// must come to the result stored with it, the sums of the team sheet above all. The regular tests read the
// stored results alone and need no office suite.

#include "computer_process.h"

#include "data/database.h"
#include "exporting/workbook_export.h"
#include "ranking/ranks.h"
#include "samples/generated_competition.h"

#include "support/test_computer.h"
#include "support/workbook_reader.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <QUrl>

#include <gtest/gtest.h>

#include <iostream>

namespace brivol::rehearsal {
namespace {

using test::CellKind;
using test::ReadWorkbook;

/// The fields of one line of a CSV file with "," and '"'.
QStringList csvFields(const QString& line) {
    // The list starts with one empty field, so `fields.back()` is valid from the first character
    // on; an empty line gives one empty field, and "a,,b" gives three.
    QStringList fields{QString()};
    bool quoted = false;
    for (qsizetype at = 0; at < line.size(); ++at) {
        const QChar c = line.at(at);
        // Inside quotes a doubled quote stands for one, and `++at` steps over its twin. This test
        // must come before the plain quote below, which would otherwise close the field and open
        // it again, losing the character.
        if (quoted && c == u'"' && at + 1 < line.size() && line.at(at + 1) == u'"')
            fields.back() += c, ++at;
        else if (c == u'"')
            quoted = !quoted;
        else if (c == u',' && !quoted)
            fields << QString();
        else
            fields.back() += c;
    }
    return fields;
}

/// Each sheet of a workbook as the office suite computes it afresh, by sheet name: rows of fields.
class Recalculated {
public:
    /// Empty with a reason in `unavailable` when there is no office suite.
    explicit Recalculated(const QString& workbook) {
        const QString office = QStandardPaths::findExecutable("soffice");
        if (office.isEmpty()) {
            unavailable = "no soffice on the PATH";
            return;
        }
        // A profile of its own, which recalculates every workbook that it loads instead of taking the results
        // stored in it.
        const QString settings = m_folder.filePath("profile/user/registrymodifications.xcu");
        // QFile creates no folders, so the path down to the settings has to exist before the file
        // is opened.
        QDir().mkpath(QFileInfo(settings).path());
        QFile file(settings);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(R"(<?xml version="1.0" encoding="UTF-8"?>
<oor:items xmlns:oor="http://openoffice.org/2001/registry" xmlns:xs="http://www.w3.org/2001/XMLSchema">
<item oor:path="/org.openoffice.Office.Calc/Formula/Load"><prop oor:name="OOXMLRecalcMode" oor:op="fuse"><value>0</value></prop></item>
</oor:items>
)");
        // Closing flushes the settings to disk before the office suite starts and reads them.
        file.close();

        QProcess process;
        // Error output joins standard output, so the failure message below carries both.
        process.setProcessChannelMode(QProcess::MergedChannels);
        // Every sheet to a file of its own, values unformatted, in UTF-8.
        process.start(
            office, {"-env:UserInstallation=" + QUrl::fromLocalFile(m_folder.filePath("profile")).toString(),
                     "--headless", "--norestore", "--convert-to",
                     "csv:Text - txt - csv (StarCalc):44,34,76,1,,1033,false,true,false,false,false,-1",
                     "--outdir", m_folder.filePath("csv"), workbook});
        // Five minutes at most. A failed conversion is a test failure and not a missing suite:
        // `unavailable` stays empty, so callers go on and find no sheets.
        if (!process.waitForFinished(300'000) || process.exitCode() != 0) {
            ADD_FAILURE() << "soffice: " << process.readAll().toStdString();
            return;
        }
        // The files are named after the workbook, a hyphen and the sheet: from "probe-PROBE.csv"
        // the base of 5 characters and the hyphen are cut, which leaves "PROBE".
        const QString base = QFileInfo(workbook).completeBaseName();
        for (const QFileInfo& csv : QDir(m_folder.filePath("csv")).entryInfoList({base + "-*.csv"})) {
            QFile sheet(csv.filePath());
            EXPECT_TRUE(sheet.open(QIODevice::ReadOnly));
            QTextStream lines(&sheet);
            // Indexing creates the entry even when the file has no lines, so an empty sheet still
            // counts as present in checkFormulas().
            std::vector<QStringList>& rows = sheets[csv.completeBaseName().mid(base.size() + 1)];
            while (!lines.atEnd())
                rows.push_back(csvFields(lines.readLine()));
        }
    }

    /// The value computed at (row, column), counted from 1.
    std::optional<double> number(const QString& sheet, int row, int column) const {
        // Nothing comes back for an unknown sheet, a row or column past the end, or a field that
        // is not a number; `ok` stays false when the column is too far right. Row and column must
        // be at least 1, as only the upper ends are checked.
        const auto found = sheets.find(sheet);
        if (found == sheets.end() || row > int(found->second.size()))
            return std::nullopt;
        const QStringList& fields = found->second[size_t(row - 1)];
        bool ok = false;
        const double value = column <= fields.size() ? fields[column - 1].toDouble(&ok) : 0;
        return ok ? std::optional(value) : std::nullopt;
    }

    // To be looked at before `sheets`: when it has text, nothing was converted.
    QString unavailable;
    std::map<QString, std::vector<QStringList>> sheets;

private:
    // Holds the profile and the CSV files, and is deleted with the object. The constructor has
    // read everything into `sheets` by then.
    QTemporaryDir m_folder;
};

/// How many formulas the workbook holds; each one's stored result must be what the office suite computes.
int checkFormulas(const QString& path) {
    const ReadWorkbook stored(path);
    const Recalculated computed(path);
    // Callers expect more than 0 formulas, so -1 fails them just as a workbook without formulas
    // does.
    if (!computed.unavailable.isEmpty())
        return -1;
    int formulas = 0;
    for (const test::ReadSheet& sheet : stored.sheets()) {
        EXPECT_TRUE(computed.sheets.contains(sheet.name)) << sheet.name.toStdString();
        for (const auto& [position, cell] : sheet.cells) {
            if (cell.kind != CellKind::Formula)
                continue;
            // Counted before the comparison, so the total includes formulas whose result is
            // missing or differs.
            ++formulas;
            const auto [row, column] = position;
            const std::optional<double> value = computed.number(sheet.name, row, column);
            EXPECT_TRUE(value) << sheet.name.toStdString() << " " << row << "," << column;
            // EXPECT_TRUE does not leave the function, so an empty value must be kept from being
            // dereferenced here.
            if (value) {
                // Half a unit of the third decimal: 92.2633 agrees with a stored 92.263, while
                // 92.264 does not.
                EXPECT_NEAR(*value, cell.number, 0.0005) << sheet.name.toStdString() << " " << row << ","
                                                         << column << " =" << cell.formula.toStdString();
            }
        }
    }
    return formulas;
}

// A skip in SetUp() keeps the test body from running, so the bodies may take the office suite as
// found.
class WorkbookRecalculation : public ::testing::Test {
protected:
    void SetUp() override {
        if (!isLongRound())
            GTEST_SKIP() << "the long round only: scripts/rehearse workbook";
        if (QStandardPaths::findExecutable("soffice").isEmpty())
            GTEST_SKIP() << "no soffice on the PATH";
    }
    // Each test gets a fixture of its own, and with it an empty folder.
    QTemporaryDir folder;
};

TEST_F(WorkbookRecalculation, TheOfficeSuiteComputesAfresh) {
    // A result stored wrongly on purpose: the check is worth something only if it is not taken as it is.
    const QString path = folder.filePath("probe.xlsx");
    exporting::Workbook book(path);
    exporting::Worksheet& sheet = book.addSheet("PROBE");
    sheet.writeNumber(1, 1, 2);
    sheet.writeNumber(1, 2, 3);
    // The cells add up to 2 + 3 = 5, while 99 is stored. A suite that took the stored result would
    // return 99 and fail the last check.
    sheet.writeFormula(1, 3, "=SUM(A1:B1)", 99);
    book.save();
    const Recalculated computed(path);
    ASSERT_TRUE(computed.unavailable.isEmpty()) << computed.unavailable.toStdString();
    // An empty optional is unequal to 5, so a missing cell fails here too.
    EXPECT_EQ(computed.number("PROBE", 1, 3), 5);
}

TEST_F(WorkbookRecalculation, EveryFormulaComesToItsStoredResult) {
    // Sheet names depend on the language, so the match between workbook and CSV files by name is
    // tried with both.
    for (const Language language : {Language::English, Language::Catalan}) {
        test::TestComputer pc({.language = language});
        Database& file = pc.newCompetition();
        samples::generateCompetition(file, samples::Size::Usual);
        pc.reload();
        ASSERT_TRUE(ranking::rankOpenFile(pc.station));
        const exporting::ExportRequest request = exporting::initialRequest(pc.station);
        const QString path = folder.filePath(QString("results%1.xlsx").arg(int(language)));
        exporting::writeWorkbook(file, request, path);

        EXPECT_EQ(ReadWorkbook(path).sheetNames().size(), exporting::boxCount);
        const ReadWorkbook stored(path);
        const test::ReadSheet& teams = stored.sheet(exporting::sheetName(exporting::Box::Teams, language));
        // Formulas are read back without the leading equals sign, hence "SUM(" here and " =" added
        // in the message of checkFormulas().
        const bool teamSums = std::ranges::any_of(teams.cells, [](const auto& cell) {
            return cell.second.kind == CellKind::Formula && cell.second.formula.startsWith("SUM(");
        });
        // checkFormulas() passes over plain numbers, so a team sheet with fixed totals would go
        // unnoticed without this.
        EXPECT_TRUE(teamSums) << "the team sheet sums its clubs";
        const int formulas = checkFormulas(path);
        EXPECT_GT(formulas, 0);
        std::cout << "  " << formulas << " formulas come to their stored results (" << int(language) << ")\n";
    }
}

TEST_F(WorkbookRecalculation, APenaltyAndAConsultationsShiftedColumnsComeToTheirResults) {
    test::TestComputer pc;
    Database& competition = pc.newCompetition();
    samples::generateCompetition(competition, samples::Size::Usual);
    // Every gymnast of the club in the row with the lowest RowKey gets the same penalty, so the
    // club's rows agree with each other.
    competition.execute(
        "UPDATE gim SET PenEquip = '01.500' WHERE Club = (SELECT Club FROM gim ORDER BY RowKey "
        "LIMIT 1)");
    pc.reload();
    ASSERT_TRUE(ranking::rankOpenFile(pc.station));
    const QString withPenalty = folder.filePath("penalty.xlsx");
    exporting::writeWorkbook(competition, exporting::initialRequest(pc.station), withPenalty);
    EXPECT_GT(checkFormulas(withPenalty), 0);
    const ReadWorkbook penalised(withPenalty);
    const test::ReadSheet& teams =
        penalised.sheet(exporting::sheetName(exporting::Box::Teams, Language::English));
    // A penalty left out of both the formula and its stored result would still agree in
    // checkFormulas(). The ending "-K6" shows that a formula really subtracts a cell.
    EXPECT_TRUE(std::ranges::any_of(teams.cells,
                                    [](const auto& cell) { return cell.second.formula.endsWith("-K6"); }));

    Database& consultation = pc.newConsultation();
    pc.state().ModeConsulta = true;
    pc.state().ConsultaPerPunts = true;
    pc.state().NotesEquip = 2;
    // The first element spells out std::tuple so that the type of the list can be deduced; the
    // others convert to it. Points and scores order the gymnasts differently: Dana's 9 points beat
    // Bea's 8, but her score of 10 is below Bea's 11.
    for (const auto& [name, club, score, points] : {std::tuple{"Ana", "Reus", "12.5", 10.0},
                                                    {"Bea", "Reus", "11", 8.0},
                                                    {"Cris", "Reus", "9.25", 6.0},
                                                    {"Dana", "Alt", "10", 9.0}})
        samples::addEntry(consultation, {name,
                                         "Junior",
                                         club,
                                         {{Apparatus::Aro, score}},
                                         false,
                                         {{"PuntAro", points}, {"PuntTot", points}, {"RanAro", "1"}}});
    // The same entries are exported with either value of ChOrdre, to consultation1.xlsx and then
    // consultation0.xlsx, and both workbooks must hold formulas that agree.
    for (const bool byPoints : {true, false}) {
        exporting::ExportRequest request = exporting::initialRequest(pc.station);
        request.ChOrdre = byPoints;
        const QString path = folder.filePath(QString("consultation%1.xlsx").arg(int(byPoints)));
        exporting::writeWorkbook(consultation, request, path);
        EXPECT_GT(checkFormulas(path), 0) << byPoints;
    }
}

} // namespace
} // namespace brivol::rehearsal

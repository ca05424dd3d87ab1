/*
 * Turns a grid's visible cells, or the text of a printout, into lines in which every run of blanks
 * is one blank, so that both compare with plain expected strings.
 */
#include "rehearsal/shown_lines.h"

#include "support/windows/user.h"
#include "ui/grid/grid.h"

#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace brivol::rehearsal {

Lines linesOf(const QWidget& window, const QString& list) {
    const auto& grid = test::find<ui::Grid>(window, list);
    Lines lines;
    for (int row = 0; row < grid.recordCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < grid.columnCount(); ++column) {
            if (!grid.isColumnHidden(column))
                cells << grid.model()->index(row, column).data().toString();
        }
        // An empty cell leaves no gap: "Ana", "" and "10" become "Ana 10".
        lines << cells.join(u' ').simplified();
    }
    return lines;
}

Lines linesOfPdf(const QString& path) {
    QProcess reader;
    reader.start("pdftotext", {"-layout", path, "-"});
    EXPECT_TRUE(reader.waitForFinished(-1) && reader.exitCode() == 0)
        << "pdftotext did not read the printout";
    Lines lines;
    for (const QString& line : QString::fromUtf8(reader.readAllStandardOutput()).split(u'\n'))
        lines << line.simplified();
    // A line stays for a digit, a point or comma and three digits: "46.550" passes, "0.6" alone
    // does not.
    return lines.filter(QRegularExpression(R"(\d[.,]\d{3})"));
}

} // namespace brivol::rehearsal

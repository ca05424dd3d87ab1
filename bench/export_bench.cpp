/*
 * Times the export of a competition to a workbook, and beside it the writing of the same cells by
 * the writer alone. The exports run the sheet builders on the database inside the timed loop,
 * while the floors run them once beforehand on a RecordedSheet and then only replay what it kept.
 * What an export takes beyond its floor is therefore mostly reading the data and composing the
 * cells. Both sides save the file and remove it in each iteration, so that this cost weighs on
 * both alike.
 */
#include "bench_computer.h"

#include "exporting/workbook_export.h"
#include "ranking/ranks.h"

#include <QFile>

#include <variant>

namespace brivol::bench {
namespace {

using namespace exporting;

using Builder = void (*)(const Sheet&);

/// The sheets of a competition, in box order: its lists first.
constexpr std::array<std::pair<Box, Builder>, boxCount> allSheets{{
    {Box::Gymnasts, LlistatGimnastes},
    {Box::Withdrawals, LlistatBaixes},
    {Box::Coaches, LlistatEntrenadors},
    {Box::Judges, LlistatJutgesses},
    {Box::Passage, LlistatOrdreDePas},
    {Box::Schedule, LlistatHorari},
    {Box::Individual, ClasIndividual},
    {Box::Teams, ClasEquips},
    {Box::Apparatus, ClasAparells},
}};
// The first six entries of `allSheets`, Gymnasts to Schedule, seen in place without a copy. The 6
// counts on the lists standing first: a list added to the table needs it raised, or Schedule drops
// out.
constexpr std::span<const std::pair<Box, Builder>> listSheets(allSheets.data(), 6);

/// Keeps what a builder writes, so that the floor can write the same cells with the writer alone.
class RecordedSheet final : public Worksheet {
public:
    struct Column {
        int column;
        ColumnStyle style;
    };
    struct Cell {
        int row, column;
        // The type held tells replay() which write to repeat. The pair is a formula with its
        // result, so a formula is never taken for plain text.
        std::variant<QString, double, QDate, std::pair<QString, double>> value;
        bool bold;
    };

    void setColumn(int column, const ColumnStyle& style) override { columns.push_back({column, style}); }
    void writeText(int row, int column, const QString& text, bool bold) override {
        cells.push_back({row, column, text, bold});
    }
    void writeNumber(int row, int column, double number, bool bold) override {
        cells.push_back({row, column, number, bold});
    }
    void writeDate(int row, int column, const QDate& date, bool bold) override {
        cells.push_back({row, column, date, bold});
    }
    void writeFormula(int row, int column, const QString& formula, double result, bool bold) override {
        cells.push_back({row, column, std::pair(formula, result), bold});
    }

    // Sets the columns first, then writes the cells in the order in which the builder wrote them.
    // The order between a column and a cell is not kept, as the two are recorded in separate
    // lists.
    void replay(Worksheet& sheet) const {
        for (const Column& each : columns)
            sheet.setColumn(each.column, each.style);
        for (const Cell& cell : cells) {
            if (const auto* text = std::get_if<QString>(&cell.value))
                sheet.writeText(cell.row, cell.column, *text, cell.bold);
            else if (const auto* number = std::get_if<double>(&cell.value))
                sheet.writeNumber(cell.row, cell.column, *number, cell.bold);
            else if (const auto* date = std::get_if<QDate>(&cell.value))
                sheet.writeDate(cell.row, cell.column, *date, cell.bold);
            else if (const auto* formula = std::get_if<std::pair<QString, double>>(&cell.value))
                sheet.writeFormula(cell.row, cell.column, formula->first, formula->second, cell.bold);
        }
    }

    // Filled in by record(), since a builder is handed its sheet already named.
    QString name;
    std::vector<Column> columns;
    std::vector<Cell> cells;
};

/// The six list sheets of the open competition, read and written, saved at `path`.
void exportLists(BenchComputer& pc, const ExportRequest& request, const QString& path) {
    Workbook book(path);
    const Progress progress;
    for (const auto& [box, builder] : listSheets)
        builder({pc.competition(), book.addSheet(sheetName(box, request.Idioma)), request, progress});
    book.save();
    QFile::remove(path);
}

void ExportListSheets(benchmark::State& run) {
    BenchComputer pc(run);
    const ExportRequest request;
    const QString path = pc.path("lists.xlsx");
    run.counters["MB"] = addedMegabytes([&] { exportLists(pc, request, path); });
    for (auto _ : run)
        exportLists(pc, request, path);
}
BENCHMARK(ExportListSheets)->Apply(upToHuge);

/// The cells of `sheets`, as their builders write them.
std::vector<RecordedSheet> record(BenchComputer& pc, const ExportRequest& request,
                                  std::span<const std::pair<Box, Builder>> sheets) {
    // Sized before the loop, because each builder writes through a reference to its element:
    // growing the vector meanwhile could move the sheets.
    std::vector<RecordedSheet> recorded(sheets.size());
    const Progress progress;
    for (size_t at = 0; at < sheets.size(); ++at) {
        recorded[at].name = sheetName(sheets[at].first, request.Idioma);
        sheets[at].second({pc.competition(), recorded[at], request, progress});
    }
    return recorded;
}

/// The same cells, read beforehand, written and saved by the writer alone: the floor of an export.
void writeRecorded(benchmark::State& run, BenchComputer& pc, const std::vector<RecordedSheet>& recorded) {
    // Counts the cells alone; the column settings are replayed too but not counted.
    size_t cells = 0;
    for (const RecordedSheet& sheet : recorded)
        cells += sheet.cells.size();
    run.counters["cells"] = double(cells);

    const QString path = pc.path("floor.xlsx");
    for (auto _ : run) {
        Workbook book(path);
        for (const RecordedSheet& sheet : recorded)
            sheet.replay(book.addSheet(sheet.name));
        book.save();
        QFile::remove(path);
    }
}

void ExportListSheetsFloor(benchmark::State& run) {
    BenchComputer pc(run);
    // The recording is an argument, so it is finished before writeRecorded() starts its timed
    // loop. The request is a default one, as in ExportListSheets, so that both write the same
    // sheets.
    writeRecorded(run, pc, record(pc, ExportRequest(), listSheets));
}
BENCHMARK(ExportListSheetsFloor)->Apply(upToHuge);

/// The whole workbook of a ranked competition, every box ticked, as the export window starts it: the team
/// totals stored in the file, then all nine sheets.
void ExportWorkbook(benchmark::State& run) {
    BenchComputer pc(run);
    ranking::rankOpenFile(pc.station);
    const ExportRequest request = initialRequest(pc.station);
    const QString path = pc.path("workbook.xlsx");
    // Shared by the memory measurement and the timed loop, so that both figures are for the same
    // work.
    const auto once = [&] {
        writeWorkbook(pc.competition(), request, path);
        QFile::remove(path);
    };
    run.counters["MB"] = addedMegabytes(once);
    for (auto _ : run)
        once();
}
BENCHMARK(ExportWorkbook)->Apply(upToHuge);

void ExportWorkbookFloor(benchmark::State& run) {
    BenchComputer pc(run);
    // Ranked and requested as in ExportWorkbook, but outside the timing. record() then runs all
    // nine builders itself, without writeWorkbook().
    ranking::rankOpenFile(pc.station);
    const ExportRequest request = initialRequest(pc.station);
    writeRecorded(run, pc, record(pc, request, allSheets));
}
BENCHMARK(ExportWorkbookFloor)->Apply(upToHuge);

} // namespace
} // namespace brivol::bench

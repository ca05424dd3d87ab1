#include "bench_computer.h"

#include "exporting/sheets.h"

#include <QFile>

#include <variant>

namespace brivol::bench {
namespace {

using namespace exporting;

/// The list sheets of a competition, in box order.
constexpr std::array<std::pair<Box, void (*)(const Sheet&)>, 6> listSheets{{
    {Box::Gymnasts, LlistatGimnastes},
    {Box::Withdrawals, LlistatBaixes},
    {Box::Coaches, LlistatEntrenadors},
    {Box::Judges, LlistatJutgesses},
    {Box::Passage, LlistatOrdreDePas},
    {Box::Schedule, LlistatHorari},
}};

/// Keeps what a builder writes, so that the floor can write the same cells with the writer alone.
class RecordedSheet final : public Worksheet {
public:
    struct Column {
        int column;
        ColumnStyle style;
    };
    struct Cell {
        int row, column;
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

/// The floor of ExportListSheets: the same cells, read beforehand, written and saved by the writer alone.
void ExportListSheetsFloor(benchmark::State& run) {
    BenchComputer pc(run);
    const ExportRequest request;
    std::vector<RecordedSheet> recorded(listSheets.size());
    const Progress progress;
    for (size_t at = 0; at < listSheets.size(); ++at) {
        recorded[at].name = sheetName(listSheets[at].first, request.Idioma);
        listSheets[at].second({pc.competition(), recorded[at], request, progress});
    }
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
BENCHMARK(ExportListSheetsFloor)->Apply(upToHuge);

} // namespace
} // namespace brivol::bench

#include "bench_computer.h"

#include "data/stores.h"
#include "formats/built_in_formats.h"
#include "printing/choices.h"
#include "printing/print_run.h"
#include "printing/windows/printers.h"
#include "ranking/ranks.h"

namespace brivol::bench {
namespace {

/// The individual classification, one category after another, in the most detailed built-in format.
void PrintClassificationToPdf(benchmark::State& run) {
    BenchComputer pc(run);
    generateMissingFormatStores(pc.station.folder(), pc.station.access(), Language::English,
                                formats::writeBuiltInFormats);
    Database store = pc.station.open(pc.station.folder().formatStore());
    ranking::rankOpenFile(pc.station);
    printing::refillPlaceLimit(pc.competition(), pc.state());

    const printing::PrintRequest request{.sections = printing::categoriesOf(pc.competition())};
    for (auto _ : run) {
        const auto printer = printing::openPrinter(pc.station, printing::pdfPrinterName, "Classification");
        printing::printDocument(pc.station, store, request, *printer);
    }
    run.counters["kB"] = double(QFileInfo(pc.path("saved.pdf")).size()) / 1000;
}
BENCHMARK(PrintClassificationToPdf)->Apply(usualAndLarge);

} // namespace
} // namespace brivol::bench

// The unprotected copy of a whole competition, every box ticked, beside its floor: the same file copied
// whole into a new file without a password by the engine alone.

#include "bench_computer.h"
#include "exporting/access_copy.h"

namespace brivol::bench {
namespace {

void AccessCopy(benchmark::State& run) {
    BenchComputer pc(run);
    const exporting::ExportRequest request = exporting::initialRequest(pc.station);
    const QString target = pc.path("Copy.mdb");
    run.counters["MB"] =
        addedMegabytes([&] { exporting::writeAccessCopy(pc.competition(), request, target); });
    for (auto _ : run)
        exporting::writeAccessCopy(pc.competition(), request, target);
    run.counters["file_MB"] = double(QFileInfo(target).size()) / 1e6;
}
BENCHMARK(AccessCopy)->Apply(upToHuge);

void AccessCopyFloor(benchmark::State& run) {
    BenchComputer pc(run);
    Database& file = pc.competition();
    const QString target = pc.path("Bare.mdb");
    const auto copy = [&] {
        file.attachPlain(target, "bare");
        file.queryValue("SELECT sqlcipher_export('bare')");
        file.detach("bare");
    };
    const auto clear = [&] {
        QFile::remove(target);
        QFile empty(target);
        if (!empty.open(QFile::WriteOnly))
            run.SkipWithError("no file can be made");
    };
    clear();
    run.counters["MB"] = addedMegabytes(copy);
    for (auto _ : run) {
        run.PauseTiming();
        clear();
        run.ResumeTiming();
        copy();
    }
    run.counters["file_MB"] = double(QFileInfo(target).size()) / 1e6;
}
BENCHMARK(AccessCopyFloor)->Apply(upToHuge);

} // namespace
} // namespace brivol::bench

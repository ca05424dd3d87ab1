#include "c_api.h"

namespace brivol::bench {
namespace {

constexpr std::array wholeCompetition{"SELECT * FROM gim", "SELECT * FROM Rot"};

void ReadThroughLayer(benchmark::State& run) {
    BenchComputer pc(run);
    for (auto _ : run) {
        for (const char* sql : wholeCompetition)
            benchmark::DoNotOptimize(pc.competition().query(sql));
    }
}
BENCHMARK(ReadThroughLayer)->Apply(upToHuge);

/// The yardstick: the same cells fetched and not kept, on a connection set up like the layer's.
void ReadThroughCApi(benchmark::State& run) {
    BenchComputer pc(run);
    RawFile file(pc);
    for (auto _ : run) {
        for (const char* sql : wholeCompetition)
            file.read(sql);
    }
}
BENCHMARK(ReadThroughCApi)->Apply(upToHuge);

} // namespace
} // namespace brivol::bench

/*
 * Times the steps that make an order of passage: drawing it by club, rotating it, storing it,
 * checking the stored one, and the chain from draw to reload. The helpers drawn(), rotated() and
 * save() wrap one step each and are shared by the benchmarks. What a step needs as input is made
 * before its loop, so that its cost stays out of the time.
 */
#include "bench_computer.h"

#include "entries/passage/draw.h"
#include "entries/passage/order_check.h"
#include "entries/passage/rotation.h"
#include "entries/passage/stored_order.h"

namespace brivol::bench {
namespace {

using namespace entries;

OrderList drawn(BenchComputer& pc) {
    const DrawChoices choices{.grouping = Grouping::Club, .subdivisions = mostSubdivisions};
    const DrawPlan plan = PlanificarSorteig(pc.competition(), choices, pc.station.random());
    return Sortejar(plan, {pc.competition(), pc.station.general()}, pc.station.random()).list;
}

OrderList rotated(BenchComputer& pc, const OrderList& order) {
    return AutomaticOriginal(order, {pc.competition(), pc.station.general()}).list;
}

/// Every row is scored and keeps its sheet, which is the most work that saving can be.
void save(BenchComputer& pc, const OrderList& order) {
    // The count is wanted for its time alone; DoNotOptimize keeps the unused result from being
    // dropped.
    benchmark::DoNotOptimize(countRowsWithResults(pc.competition()));
    GravarOrdrePas(pc.competition(), order, OldResults::Keep, pc.state());
}

void DrawOrder(benchmark::State& run) {
    BenchComputer pc(run);
    for (auto _ : run)
        benchmark::DoNotOptimize(drawn(pc));
}
BENCHMARK(DrawOrder)->Apply(usualAndLarge);

void RotateOrder(benchmark::State& run) {
    BenchComputer pc(run);
    // Drawn once, so that every iteration rotates the same list.
    const OrderList firstRotation = drawn(pc);
    for (auto _ : run)
        benchmark::DoNotOptimize(rotated(pc, firstRotation));
}
BENCHMARK(RotateOrder)->Apply(usualAndLarge);

void SaveOrder(benchmark::State& run) {
    BenchComputer pc(run);
    // Two orders in turn, since saving an order that is already stored writes nothing.
    std::array orders{rotated(pc, drawn(pc)), rotated(pc, drawn(pc))};
    for (auto _ : run) {
        save(pc, orders[0]);
        // The slot saved next gets the other order: A, then B, then A again.
        std::swap(orders[0], orders[1]);
    }
}
BENCHMARK(SaveOrder)->Apply(usualAndLarge);

void CheckOrder(benchmark::State& run) {
    BenchComputer pc(run);
    for (auto _ : run)
        benchmark::DoNotOptimize(checkOrder(pc.competition()));
}
BENCHMARK(CheckOrder)->Apply(usualAndLarge);

void DrawRotateAndSaveOrder(benchmark::State& run) {
    BenchComputer pc(run);
    for (auto _ : run) {
        save(pc, rotated(pc, drawn(pc)));
        benchmark::DoNotOptimize(CarregarOrdrePas(pc.competition()));
    }
}
// Wall-clock time also counts waiting for the disk, which CPU time leaves out.
BENCHMARK(DrawRotateAndSaveOrder)->Arg(1000)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace brivol::bench

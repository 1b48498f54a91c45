// The load takedown stage (beam-line chains to support lists) on generated floors.
#include <benchmark/benchmark.h>

#include "solver/stages.h"
#include "tests/support/floors.h"

namespace {

using namespace dorvek;

void BM_BeamTakedown(benchmark::State& state) {
    const int nx = static_cast<int>(state.range(0)), ny = static_cast<int>(state.range(1));
    Project p = test::RandomGridFloor(nx, ny, 7).build();
    for (auto _ : state) {
        // The takedown is rerun on the same project in each iteration, timing only this stage on
        // an unchanged model.
        BeamTakedown(p);
        benchmark::DoNotOptimize(p.results().BeamReactions);
    }
    // The counters are read from the heading after the loop and report the size of the generated
    // floor beside the times.
    state.counters["nodes"] = p.model().Heading.NodeCount;
    state.counters["lines"] = p.model().Heading.BeamCount;
    state.counters["slabs"] = p.model().Heading.SlabCount;
    state.counters["walls"] = p.model().Heading.LineLoadCount;
}

// 2,000 and 30,000 nodes.
BENCHMARK(BM_BeamTakedown)->Args({50, 40})->Args({200, 150})->Unit(benchmark::kMillisecond);

}  // namespace

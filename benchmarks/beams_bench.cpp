// The beam analysis, beam design and column design of generated floors: alone, after
// the load takedown that feeds them, and within the whole design from the constants on
// (the floor: GridFloor in tests/support/floors.h).
#include <benchmark/benchmark.h>

#include "model/project.h"
#include "solver/run.h"
#include "solver/stages.h"
#include "tests/support/floors.h"

namespace dorvek {
namespace {

using test::GridFloor;

// The beam stage as the run does it, after the design constants and the slabs.
void beamStage(Project& p) {
    const int beams = p.model().Heading.BeamCount;
    p.results().BeamLines.reset(beams);
    p.results().BeamAnalysisResults.reset(beams);
    p.results().BeamDesignResults.reset(beams);
    BeamTakedown(p);
    BeamAnalysis(p, {});
    BeamDesign(p);
}

// A plan without slabs, with the parameters and design constants of the generated
// floors.
Project WithGridFloorConstants(test::ProjectBuilder& f) {
    const Project grid = GridFloor(3);
    f.parameters = grid.model().Parameters;
    Project p = f.build();
    p.results().SlabResults.reset(0);
    p.results().Design = grid.results().Design;
    return p;
}

void counters(benchmark::State& state, const Project& p) {
    state.counters["nodes"] = p.model().Heading.NodeCount;
    state.counters["lines"] = p.model().Heading.BeamCount;
    state.counters["columns"] = p.results().ColumnCount;
}

// Beam analysis, beam design and column design from the tables of the takedown.
void BM_BeamAnalysisToColumns(benchmark::State& state) {
    Project p = GridFloor(static_cast<int>(state.range(0)));
    beamStage(p);
    for (auto _ : state) {
        // The analysis sets every value it reads before it writes it, so the same
        // tables serve every iteration.
        BeamAnalysis(p, {});
        BeamDesign(p);
        ColumnSolve(p);
        benchmark::DoNotOptimize(p.results().ColumnResults[1].AsReq);
    }
    counters(state, p);
}

// The beam stage from the load takedown on, and the columns.
void BM_TakedownToColumns(benchmark::State& state) {
    Project p = GridFloor(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        beamStage(p);
        ColumnSolve(p);
        benchmark::DoNotOptimize(p.results().ColumnResults[1].AsReq);
    }
    counters(state, p);
}

// The whole design: constants, slabs, the beam stage and the columns.
void BM_WholeDesign(benchmark::State& state) {
    Project p = GridFloor(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        RunDesignStages(p, {});
        benchmark::DoNotOptimize(p.results().ColumnResults[1].AsReq);
    }
    counters(state, p);
}

// One beam line on n columns 4 m apart under 2 t/m: a continuous beam of n - 1 spans,
// whose joint matrix of order n is stored whole and inverted in about n^3 / 3 steps,
// as the analysis prescribes.
void BM_OneLongLine(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    test::ProjectBuilder f;
    for (int k = 1; k <= n; ++k) f.column(f.node(4.0f * static_cast<float>(k - 1), 0));
    f.beamSection({0.30f, 0.60f, 0.04f, 0.04f});
    f.columnSection({0.40f, 0.40f, 0, 0, 0, 0.03f});
    f.beam(1, n);
    f.wall(1, n, 2.0f);
    Project p = WithGridFloorConstants(f);
    beamStage(p);
    for (auto _ : state) {
        BeamAnalysis(p, {});
        benchmark::DoNotOptimize(p.results().BeamReactions[1].Reaction[1]);
    }
    state.counters["supports"] = n;
}

// The analysis of a small plan with kilometre spans: one line on three columns, two
// spans of range(0) km, each cut into range(1) segments, under a wall. Nearly all of it
// is sampling the span moments every centimetre.
void BM_KilometreSpans(benchmark::State& state) {
    const float span = 1000.0f * static_cast<float>(state.range(0));
    const int segments = static_cast<int>(state.range(1));
    test::ProjectBuilder f;
    for (int k = 0; k <= 2 * segments; ++k) f.node(span * static_cast<float>(k) / static_cast<float>(segments), 0);
    for (int n : {1, segments + 1, 2 * segments + 1}) f.column(n);
    f.beam(1, 2 * segments + 1);
    f.wall(1, 2 * segments + 1, 1.0f);
    Project p = WithGridFloorConstants(f);
    beamStage(p);
    for (auto _ : state) {
        BeamAnalysis(p, {});
        benchmark::DoNotOptimize(p.results().BeamAnalysisResults[1].MMax[1]);
    }
    state.counters["samples"] = 2.0 * 100 * span;
}

// The whole design of regular floors of 128 x 128 and 172 x 172 bays: 16,641 and 29,929
// nodes, 16,384 and 29,584 slabs, every node a column.
void BM_RegularFloorDesign(benchmark::State& state) {
    Project p = test::RegularFloor(static_cast<int>(state.range(0))).build();
    for (auto _ : state) {
        RunDesignStages(p, {});
        benchmark::DoNotOptimize(p.results().ColumnResults[1].AsReq);
    }
    counters(state, p);
    state.counters["slabs"] = p.model().Heading.SlabCount;
}

// 45 x 45 = 2,025 nodes; 173 x 173 = 29,929 nodes.
BENCHMARK(BM_BeamAnalysisToColumns)->Arg(45)->Arg(173)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TakedownToColumns)->Arg(45)->Arg(173)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WholeDesign)->Arg(45)->Arg(173)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OneLongLine)->Arg(173)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KilometreSpans)->Args({1, 2})->Args({100, 2})->Args({100, 10})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RegularFloorDesign)->Arg(128)->Arg(172)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dorvek

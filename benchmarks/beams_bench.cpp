// The beam analysis, beam design and column design of generated floors: alone, after
// the load takedown that feeds them, and within the whole design from the constants on
// (the floor: tests/solver/beam_gridfloor.h).
#include <benchmark/benchmark.h>

#include "model/project.h"
#include "solver/run.h"
#include "solver/stages.h"
#include "tests/solver/beam_gridfloor.h"

namespace dorvek {
namespace {

using testing::generatedFloor;

// The beam stage as the run does it, after the design constants and the slabs.
void beamStage(Project& p) {
    const int beams = p.Heading.BeamCount;
    p.Results.BeamLines.reset(beams);
    p.Results.BeamAnalysisResults.reset(beams);
    p.Results.BeamDesignResults.reset(beams);
    BeamTakedown(p);
    BeamAnalysis(p, {});
    BeamDesign(p);
}

void counters(benchmark::State& state, const Project& p) {
    state.counters["nodes"] = p.Heading.NodeCount;
    state.counters["lines"] = p.Heading.BeamCount;
    state.counters["columns"] = p.Results.ColumnCount;
}

// Beam analysis, beam design and column design from the tables of the takedown.
void BM_BeamAnalysisToColumns(benchmark::State& state) {
    Project p = generatedFloor(static_cast<int>(state.range(0)));
    beamStage(p);
    for (auto _ : state) {
        // The analysis sets every value it reads before it writes it, so the same
        // tables serve every iteration.
        BeamAnalysis(p, {});
        BeamDesign(p);
        ColumnSolve(p);
        benchmark::DoNotOptimize(p.Results.ColumnResults[1].AsReq);
    }
    counters(state, p);
}

// The beam stage from the load takedown on, and the columns.
void BM_TakedownToColumns(benchmark::State& state) {
    Project p = generatedFloor(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        beamStage(p);
        ColumnSolve(p);
        benchmark::DoNotOptimize(p.Results.ColumnResults[1].AsReq);
    }
    counters(state, p);
}

// The whole design: constants, slabs, the beam stage and the columns.
void BM_WholeDesign(benchmark::State& state) {
    Project p = generatedFloor(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        RunDesignStages(p, {});
        benchmark::DoNotOptimize(p.Results.ColumnResults[1].AsReq);
    }
    counters(state, p);
}

// One beam line on n columns 4 m apart under 2 t/m: a continuous beam of n - 1 spans,
// whose joint matrix of order n is stored whole and inverted in about n^3 / 3 steps,
// as the analysis prescribes.
void BM_OneLongLine(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Project p;
    p.Heading.NodeCount = p.Heading.NodeRecordCount = static_cast<int16_t>(n);
    p.Heading.BeamCount = p.Heading.BeamSecTypeCount = p.Heading.ColSecTypeCount = 1;
    AllocateModelTables(p);
    for (int k = 1; k <= n; ++k) {
        p.Nodes[k] = {4.0f * static_cast<float>(k - 1), 0};
        p.NodeRecords[k] = {p.Nodes[k].X, 0, 0, kNodeColumn, 1};
    }
    p.Beams[1].SectionCount = 1;
    p.Beams[1].Node[0] = 1;
    p.Beams[1].Node[1] = static_cast<int16_t>(n);
    p.Beams[1].SecType[1] = 1;
    p.BeamSectionTypes[1] = {0.30f, 0.60f, 0.04f, 0.04f};
    p.ColumnSectionTypes[1] = {0.40f, 0.40f, 0, 0, 0, 0.03f};
    p.Heading.LineLoadCount = 1;
    p.LineLoads.reset(1);
    p.LineLoads[1] = {1, static_cast<int16_t>(n), 2.0f};
    p.Results.SlabResults.reset(0);
    p.Parameters = generatedFloor(3).Parameters;
    p.Results.Design = generatedFloor(3).Results.Design;
    beamStage(p);
    for (auto _ : state) {
        BeamAnalysis(p, {});
        benchmark::DoNotOptimize(p.Results.BeamReactions[1].Reaction[1]);
    }
    state.counters["supports"] = n;
}

// 45 x 45 = 2,025 nodes; 173 x 173 = 29,929 nodes.
BENCHMARK(BM_BeamAnalysisToColumns)->Arg(45)->Arg(173)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TakedownToColumns)->Arg(45)->Arg(173)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WholeDesign)->Arg(45)->Arg(173)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OneLongLine)->Arg(173)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dorvek

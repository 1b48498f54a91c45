// The beam analysis, beam design and column design of generated floors, alone and
// after the load takedown that feeds them (the floor: tests/solver/beam_gridfloor.h).
#include <benchmark/benchmark.h>

#include "model/project.h"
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

// 45 x 45 = 2,025 nodes; 173 x 173 = 29,929 nodes.
BENCHMARK(BM_BeamAnalysisToColumns)->Arg(45)->Arg(173)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TakedownToColumns)->Arg(45)->Arg(173)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dorvek

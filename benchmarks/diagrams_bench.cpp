// The redraw of the beam diagram window: the free-body, shear-force and bending-moment
// diagrams of one long analysed line on the recording surface of the window's design size.
#include <benchmark/benchmark.h>

#include "common/recording_surface.h"
#include "results/beamdiagram.h"
#include "solver/stages.h"
#include "tests/support/analysis_tables.h"
#include "tests/support/project_builder.h"

namespace dorvek {
namespace {

// One line of `spans` spans of 5 m on columns, each cut by free nodes into segments of
// 1.25 m with a point load at every free node, `nodes` nodes in all (the free nodes
// spread from the left).
Project LongAnalysedLine(int spans, int nodes) {
    test::ProjectBuilder f;
    std::vector<float> xs;
    std::vector<int16_t> status;
    const int free = nodes - (spans + 1);
    for (int s = 0; s < spans; ++s) {
        xs.push_back(5.0f * static_cast<float>(s));
        status.push_back(kStatusColumn);
        const int inner = free / spans + (s < free % spans ? 1 : 0);
        for (int k = 1; k <= inner; ++k) {
            xs.push_back(5.0f * static_cast<float>(s) + 5.0f * static_cast<float>(k) / static_cast<float>(inner + 1));
            status.push_back(kStatusFree);
        }
    }
    xs.push_back(5.0f * static_cast<float>(spans));
    status.push_back(kStatusColumn);
    const std::vector<float> loads(xs.size() - 1, 2.0f);
    f.lineAlongX(xs, status, loads);
    for (std::size_t k = 0; k < xs.size(); ++k)
        if (status[k] == kStatusFree) f.pointLoad(f.nodeAt(xs[k], 0), 1.5f);
    Project p = test::ReadyForAnalysis(f.build());
    BeamAnalysis(p, {});
    p.results().ResultsValid = true;
    return p;
}

void BM_BeamDiagramsRedraw(benchmark::State& state) {
    const Project p = LongAnalysedLine(50, static_cast<int>(state.range(0)));
    RecordingSurface s(468, 644);
    for (auto _ : state) {
        s.reset();
        benchmark::DoNotOptimize(RedrawBeamDiagrams(s, p, 1, 468, 644));
    }
    state.counters["primitives"] = static_cast<double>(s.primitives().size());
}

}  // namespace

BENCHMARK(BM_BeamDiagramsRedraw)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace dorvek

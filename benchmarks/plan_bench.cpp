// The whole plan (all input layers, view 1) of a large floor: 2,000 nodes, 1,500 slabs,
// 500 beam lines and 1,000 wall loads.
#include <benchmark/benchmark.h>

#include "common/recording_surface.h"
#include "common/scripted_prompt.h"
#include "model/project.h"
#include "plan/layers.h"

namespace {

using namespace dorvek;

// Nodes on a 50 x 40 grid of 1 m, slabs on the first 1,500 cells, beam lines of four
// bays along x, wall loads along single bays with 40 distinct weights.
Project largePlan() {
    constexpr int nx = 50, ny = 40;
    Project p;
    HeadingBlock& h = p.Heading;
    h.NodeCount = nx * ny;
    h.NodeRecordCount = h.NodeCount;
    h.SlabCount = 1500;
    h.BeamCount = 500;
    h.LineLoadCount = 1000;
    h.BeamSecTypeCount = 1;
    h.ColSecTypeCount = 1;
    AllocateModelTables(p);
    auto node = [&](int i, int j) { return static_cast<int16_t>(j * nx + i + 1); };
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
            const int n = node(i, j);
            p.Nodes[n] = NodeCoord{static_cast<float>(i), static_cast<float>(j)};
            p.NodeRecords[n].Status = static_cast<uint8_t>(n % 3);
            p.NodeRecords[n].PointLoad = n % 5 == 0 ? 1.25f : 0.0f;
        }
    int k = 0;
    for (int j = 0; j + 1 < ny && k < h.SlabCount; ++j)
        for (int i = 0; i + 1 < nx && k < h.SlabCount; ++i)
            p.Slabs[++k] = SlabRecord{node(i, j), node(i + 1, j), node(i + 1, j + 1), node(i, j + 1), 0.1f, 0.2f, 0,
                                      static_cast<uint8_t>(k % 3)};
    k = 0;
    for (int j = 0; j < ny && k < h.BeamCount; ++j)
        for (int i = 0; i + 4 < nx && k < h.BeamCount; i += 4) {
            BeamRecord& b = p.Beams[++k];
            b.SectionCount = 1;
            b.Node[0] = node(i, j);
            b.Node[1] = node(i + 4, j);
            b.SecType[1] = 1;
        }
    k = 0;
    for (int i = 0; i < nx && k < h.LineLoadCount; ++i)
        for (int j = 0; j + 1 < ny && k < h.LineLoadCount; ++j) {
            ++k;
            p.LineLoads[k] = WallLineLoad{node(i, j), node(i, j + 1), 0.1f + 0.01f * static_cast<float>(k % 40)};
        }
    return p;
}

void BM_PlanView1_RecordingSurface(benchmark::State& state) {
    Project p = largePlan();
    RecordingSurface s(1280, 960);
    ScriptedPrompt prompt;
    for (auto _ : state) {
        s.reset();
        s.setWorld(-6, 44, 54, -1);
        s.clear();
        PlotData(p, s, prompt);
        benchmark::DoNotOptimize(s.primitives().data());
    }
    state.counters["primitives"] = static_cast<double>(s.primitives().size());
    if (!prompt.asked.empty()) state.SkipWithError("a layer reported a fault");
}
BENCHMARK(BM_PlanView1_RecordingSurface)->Unit(benchmark::kMillisecond);

}  // namespace

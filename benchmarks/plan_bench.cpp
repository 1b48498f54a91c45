// The full redraw of the whole plan (view 1: grid, origin mark and every input layer)
// of a large floor: 2,000 nodes, 1,500 slabs, 500 beam lines and 1,000 wall loads, on the
// recording surface and on the Qt surface drawing into an image.
#include <benchmark/benchmark.h>

#include "common/recording_surface.h"
#include "common/scripted_prompt.h"
#include "common/ui/qtsurface.h"
#include "model/project.h"
#include "plan/redraw.h"

namespace {

using namespace dorvek;

// Nodes on a 50 x 40 grid of 1 m, slabs on the first 1,500 cells, beam lines of four
// bays along x, wall loads along single bays with 40 distinct weights.
Project largePlan() {
    constexpr int nx = 50, ny = 40;
    Project p;
    p.change([&](Model& m) {
        HeadingBlock& h = m.Heading;
        h.NodeCount = nx * ny;
        h.NodeRecordCount = h.NodeCount;
        h.SlabCount = 1500;
        h.BeamCount = 500;
        h.LineLoadCount = 1000;
        h.BeamSecTypeCount = 1;
        h.ColSecTypeCount = 1;
        AllocateModelTables(m);
        auto node = [&](int i, int j) { return static_cast<int16_t>(j * nx + i + 1); };
        for (int j = 0; j < ny; ++j)
            for (int i = 0; i < nx; ++i) {
                const int n = node(i, j);
                m.Nodes[n] = NodeCoord{static_cast<float>(i), static_cast<float>(j)};
                m.NodeRecords[n].Status = static_cast<uint8_t>(n % 3);
                m.NodeRecords[n].PointLoad = n % 5 == 0 ? 1.25f : 0.0f;
            }
        int k = 0;
        for (int j = 0; j + 1 < ny && k < h.SlabCount; ++j)
            for (int i = 0; i + 1 < nx && k < h.SlabCount; ++i)
                m.Slabs[++k] = SlabRecord{node(i, j), node(i + 1, j), node(i + 1, j + 1), node(i, j + 1), 0.1f, 0.2f, 0,
                                          static_cast<uint8_t>(k % 3)};
        k = 0;
        for (int j = 0; j < ny && k < h.BeamCount; ++j)
            for (int i = 0; i + 4 < nx && k < h.BeamCount; i += 4) {
                BeamRecord& b = m.Beams[++k];
                b.SectionCount = 1;
                b.Node[0] = node(i, j);
                b.Node[1] = node(i + 4, j);
                b.SecType[1] = 1;
            }
        k = 0;
        for (int i = 0; i < nx && k < h.LineLoadCount; ++i)
            for (int j = 0; j + 1 < ny && k < h.LineLoadCount; ++j) {
                ++k;
                m.LineLoads[k] = WallLineLoad{node(i, j), node(i, j + 1), 0.1f + 0.01f * static_cast<float>(k % 40)};
            }
    });
    return p;
}

// View 1 with the line grid. Argument 0: the start-up window -6..18 x -4..14, which
// shows a corner of the floor; 1: the whole floor in view, -6..54 x -1..44.
PlanViewState wholePlanView(int64_t wholeFloor) {
    PlanViewState v = StartUpViewState();
    if (wholeFloor) v.ViewWindow = WindowEdges{-6, 54, -1, 44};
    v.PlanView = PlanViewKind::All;
    return v;
}

void BM_PlanView1_RecordingSurface(benchmark::State& state) {
    Project p = largePlan();
    const PlanViewState v = wholePlanView(state.range(0));
    RecordingSurface s(1280, 960);
    ScriptedPrompt prompt;
    for (auto _ : state) {
        s.reset();
        RedrawPlan(p, v, s, prompt);
        benchmark::DoNotOptimize(s.primitives().data());
    }
    state.counters["primitives"] = static_cast<double>(s.primitives().size());
    if (!prompt.asked.empty()) state.SkipWithError("a layer reported a fault");
}
BENCHMARK(BM_PlanView1_RecordingSurface)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The image surface keeps the shaped labels and the stamps of repeated lines, boxes and
// glyphs from one redraw to the next, as the plan window's does. A shape gets its stamp
// the second time it is seen, and the first redraw of a surface writes some labels in
// the surface's starting font size until a layer sets its own: by the third redraw every
// label and shape of the view has its stamp. The first benchmark times a redraw after
// those three (the plan redrawn after an edit or a change of layers); the second, a new
// surface showing the view and redrawing it twice (the three redraws together); the
// third draws the same without the cache.
void redrawOnImage(benchmark::State& state, bool drawingCache) {
    Project p = largePlan();
    const PlanViewState v = wholePlanView(state.range(0));
    ImageSurface s(QSize(1280, 960));
    s.setDrawingCache(drawingCache);
    ScriptedPrompt prompt;
    for (int i = 0; i < 3; ++i) RedrawPlan(p, v, s, prompt);
    for (auto _ : state) {
        RedrawPlan(p, v, s, prompt);
        benchmark::DoNotOptimize(s.image().constBits());  // ends the painting
    }
    if (!prompt.asked.empty()) state.SkipWithError("a layer reported a fault");
}

void BM_PlanView1_QtImage(benchmark::State& state) { redrawOnImage(state, true); }
BENCHMARK(BM_PlanView1_QtImage)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_PlanView1_QtImageFirstThreeRedraws(benchmark::State& state) {
    Project p = largePlan();
    const PlanViewState v = wholePlanView(state.range(0));
    ScriptedPrompt prompt;
    for (auto _ : state) {
        ImageSurface s(QSize(1280, 960));
        for (int i = 0; i < 3; ++i) {
            RedrawPlan(p, v, s, prompt);
            benchmark::DoNotOptimize(s.image().constBits());
        }
    }
    if (!prompt.asked.empty()) state.SkipWithError("a layer reported a fault");
}
BENCHMARK(BM_PlanView1_QtImageFirstThreeRedraws)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_PlanView1_QtImageNoDrawingCache(benchmark::State& state) { redrawOnImage(state, false); }
BENCHMARK(BM_PlanView1_QtImageNoDrawingCache)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

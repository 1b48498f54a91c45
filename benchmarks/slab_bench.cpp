// Slab design of a large floor: continuity must not grow with the square of the slabs.
#include <benchmark/benchmark.h>

#include "model/project.h"
#include "solver/stages.h"

namespace {

using namespace dorvek;

// A floor of bays x bays slabs on a shared grid of nodes, bays of varying size.
Project gridFloor(int bays) {
    Project p;
    ParameterBlock& b = p.Parameters;
    b.w = 2.323f;
    b.fcu = 173;
    b.fyRB = 2400;
    b.fyDB = 3000;
    b.CF = 0.375f;
    b.SF = 0.5f;
    b.SFc = 0.4f;
    b.SlabMainType = kBarDB;
    b.SlabMainDia = 12;
    b.PercentCont = 20;
    b.Cover = 0.025f;
    const int side = bays + 1;
    p.Heading.NodeCount = static_cast<int16_t>(side * side);
    p.Heading.NodeRecordCount = p.Heading.NodeCount;
    p.Heading.SlabCount = static_cast<int16_t>(bays * bays);
    AllocateModelTables(p);
    static const float spansX[] = {4.0f, 3.5f, 4.2f, 2.75f};
    static const float spansY[] = {5.0f, 4.5f, 3.3f};
    float y = 0;
    for (int r = 0; r < side; ++r) {
        float x = 0;
        for (int c = 0; c < side; ++c) {
            p.Nodes[r * side + c + 1] = {x, y};
            x += spansX[c % 4];
        }
        y += spansY[r % 3];
    }
    for (int r = 0; r < bays; ++r)
        for (int c = 0; c < bays; ++c) {
            SlabRecord& s = p.Slabs[r * bays + c + 1];
            s.NodeI = static_cast<int16_t>(r * side + c + 1);
            s.NodeJ = static_cast<int16_t>(s.NodeI + 1);
            s.NodeK = static_cast<int16_t>(s.NodeJ + side);
            s.NodeL = static_cast<int16_t>(s.NodeI + side);
            s.LiveLoad = 0.2f + 0.1f * static_cast<float>((r + c) % 3);
            s.AddDeadLoad = 0.1f;
            s.SlabKind = (r * 7 + c) % 11 == 0 ? kSlabPrecastX : kSlabCastInPlace;
        }
    PropertySolve(p);
    return p;
}

void BM_SlabSolve(benchmark::State& state) {
    Project p = gridFloor(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        SlabSolve(p);
        benchmark::DoNotOptimize(p.Results.SlabResults[1].As[1]);
    }
    state.SetItemsProcessed(state.iterations() * p.Heading.SlabCount);
}
BENCHMARK(BM_SlabSolve)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace

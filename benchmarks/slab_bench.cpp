// Slab design of a large floor: continuity must not grow with the square of the slabs.
#include <benchmark/benchmark.h>

#include "model/project.h"
#include "model/paramfile.h"
#include "solver/stages.h"
#include "tests/support/project_builder.h"

namespace {

using namespace dorvek;

// A floor of bays x bays slabs on a shared grid of nodes, bays of varying size.
Project gridFloor(int bays) {
    test::ProjectBuilder f;
    ParameterBlock& b = f.parameters;
    b = DefaultParameters();
    b.SlabMainType = kBarDB;
    b.SlabMainDia = 12;
    b.PercentCont = 20;
    const int side = bays + 1;
    static const float spansX[] = {4.0f, 3.5f, 4.2f, 2.75f};
    static const float spansY[] = {5.0f, 4.5f, 3.3f};
    float y = 0;
    for (int r = 0; r < side; ++r) {
        float x = 0;
        for (int c = 0; c < side; ++c) {
            f.node(x, y);
            x += spansX[c % 4];
        }
        y += spansY[r % 3];
    }
    for (int r = 0; r < bays; ++r)
        for (int c = 0; c < bays; ++c) {
            const int i = r * side + c + 1;
            f.slab(i, i + 1, i + 1 + side, i + side,
                   {(r * 7 + c) % 11 == 0 ? kSlabPrecastX : kSlabCastInPlace, 0,
                    0.2f + 0.1f * static_cast<float>((r + c) % 3), 0.1f});
        }
    Project p = f.build();
    PropertySolve(p);
    return p;
}

void BM_SlabSolve(benchmark::State& state) {
    Project p = gridFloor(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        SlabSolve(p);
        benchmark::DoNotOptimize(p.results().SlabResults[1].As[1]);
    }
    state.SetItemsProcessed(state.iterations() * p.model().Heading.SlabCount);
}
BENCHMARK(BM_SlabSolve)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace

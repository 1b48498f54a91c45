// Sizing, grouping and design of the spread footings of 30,000 columns, in both modes.
#include <benchmark/benchmark.h>

#include "footing/spread/spreaddesign.h"
#include "model/paramfile.h"
#include "solver/constants.h"

namespace {

using namespace dorvek;

// Columns of 5 to 80 t on twelve sections from 0.20 x 0.20 to 0.45 x 0.60 m, after a run.
Project columnFrame(int columns) {
    Project p;
    p.change([&](Model& m) {
        // Both counts are set before AllocateModelTables is called, so the tables it allocates
        // follow this heading.
        m.Heading.NodeCount = m.Heading.NodeRecordCount = static_cast<int16_t>(columns);
        m.Heading.ColSecTypeCount = 12;
        AllocateModelTables(m);
        m.Parameters = DefaultParameters();
        for (int t = 1; t <= 12; ++t) {
            // Type 1 is 0.20 x 0.20; type 2, with the 0.9 factor for even types, is 0.2225 x
            // 0.2375.
            m.ColumnSectionTypes[t].SideA = 0.2f + 0.025f * static_cast<float>(t - 1) * (t % 2 ? 1.0f : 0.9f);
            m.ColumnSectionTypes[t].SideB = 0.2f + 0.0375f * static_cast<float>(t - 1);
        }
        for (int i = 1; i <= columns; ++i) {
            m.NodeRecords[i].Status = kNodeColumn;
            // Since 7 and 12 share no factor, every twelve columns use each section once; column 1
            // gets type 8, column 2 type 3.
            m.NodeRecords[i].ColSecType = static_cast<int16_t>(1 + (i * 7) % 12);
        }
    });
    ComputeDesignConstants(p.model().Parameters, p.results().Design);
    p.results().ColumnCount = static_cast<int16_t>(columns);
    p.results().ColumnLoads.reset(columns);
    uint32_t seed = 12345;
    for (int i = 1; i <= columns; ++i) {
        // An unsigned linear congruential step that wraps modulo 2^32; the fixed seed gives the
        // same loads on every run.
        seed = seed * 1664525u + 1013904223u;
        // The top 24 bits over 2^24 give a fraction in [0, 1), so loads run from 5 t to just under
        // 80 t.
        const float load = 5.0f + static_cast<float>(seed >> 8) / static_cast<float>(1u << 24) * 75.0f;
        p.results().ColumnLoads[i] = {static_cast<int16_t>(i), load};
    }
    FootingSettings& s = p.session().Footing;
    s.AllowableBearing = 12;
    s.FootingCover = 0.075f;
    s.FootingWeightFraction = 0.2f;
    s.FootLongBarType = s.FootShortBarType = kBarDB;
    s.FootLongBarDia = 16;
    s.FootShortBarDia = 12;
    return p;
}

void BM_SpreadFootings(benchmark::State& state) {
    Project p = columnFrame(static_cast<int>(state.range(0)));
    // The second argument picks grouped (1) or ungrouped (0) design.
    p.session().GroupedFootingDesign = state.range(1) != 0;
    for (auto _ : state) {
        // Sizing is redone in every iteration, so the time covers InitialDesign as well as design
        // and commit.
        const SpreadFootingSizing sizing = InitialDesign(p);
        const auto outcome = DesignAndCommitSpreadFootings(p, sizing);
        // An empty outcome or any end other than Designed marks the benchmark with an error.
        if (!outcome || outcome->End != SpreadDesignEnd::Designed) state.SkipWithError("the footings were not designed");
        benchmark::DoNotOptimize(p.results().SpreadFootings.GroundFootingResults[1].nX);
    }
    // Items are columns, taken from the first argument.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SpreadFootings)->Args({30000, 1})->Args({30000, 0})->ArgNames({"columns", "grouped"})
    ->Unit(benchmark::kMillisecond);

}  // namespace

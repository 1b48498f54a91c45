// Pile counts, order, groups and cap designs of 30,000 generated columns, on one core:
// the design command of the pile-count window in both modes.
#include <benchmark/benchmark.h>

#include "common/prompt.h"
#include "footing/pile/pilecatalogue.h"
#include "footing/pile/pilerun.h"
#include "model/paramfile.h"
#include "solver/constants.h"

namespace {

using namespace dorvek;

// Answers every message with OK and every input or file request with no value, so any question the
// pile-cap run asks gets an answer without a person and the timing goes on.
class SilentPrompt : public Prompt {
public:
    MsgResult message(const std::string&, const std::string&, MsgIcon, MsgButtons) override {
        return MsgResult::OK;
    }
    std::optional<std::string> input(const std::string&, const std::string&, const std::string&) override {
        return std::nullopt;
    }
    std::optional<std::string> fileDialog(bool, const std::string&, const std::string&) override {
        return std::nullopt;
    }
};

constexpr int kColumns = 30000;

// Column loads from 2 to 110 t in a scattered order, on three column sections.
Project ManyColumns() {
    Project p;
    const float sides[][2] = {{0.30f, 0.30f}, {0.25f, 0.40f}, {0.40f, 0.40f}};
    p.change([&](Model& m) {
        m.Parameters = DefaultParameters();
        m.NodeRecords.reset(kColumns);
        m.ColumnSectionTypes.reset(3);
        for (int t = 1; t <= 3; ++t) {
            m.ColumnSectionTypes[t].SideA = sides[t - 1][0];
            m.ColumnSectionTypes[t].SideB = sides[t - 1][1];
        }
        // Section types cycle 2, 3, 1 as i runs 1, 2, 3, so each of the three sections carries a
        // third of the columns.
        for (int i = 1; i <= kColumns; ++i) m.NodeRecords[i].ColSecType = static_cast<int16_t>(1 + i % 3);
    });
    // The design constants are computed from the parameters set just above, after the change has
    // returned.
    ComputeDesignConstants(p.model().Parameters, p.results().Design);
    p.results().ColumnCount = kColumns;
    p.results().ColumnLoads.reset(kColumns);
    for (int i = 1; i <= kColumns; ++i) {
        // (i * 7919) % 10800 lies in 0..10799, so loads run from 2.00 to 109.99 t; for i = 30,000
        // the product is 237,570,000, well within int.
        const float load = 2.0f + static_cast<float>((i * 7919) % 10800) / 100.0f;
        p.results().ColumnLoads[i] = {static_cast<int16_t>(i), load};
    }
    return p;
}

void PileCapsDesign(benchmark::State& state) {
    const bool grouped = state.range(0) != 0;
    Project p = ManyColumns();
    // Name, safe load and size all come from the same catalogue row, 11.
    const PileCapSettings s{PileRow(11).Name, PileRow(11).SafeLoad, PileRow(11).Size, 0.075f, kBarDB, 16};
    SilentPrompt prompt;
    for (auto _ : state) {
        // The counts are rebuilt inside the timed loop, so each iteration times InitialDesign as
        // well as the cap design.
        const PileCountTables counts =
            InitialDesign(p.results().ColumnLoads, p.results().ColumnCount, 0.2f, s.PileSafeLoad);
        // A failed run marks the benchmark with an error instead of stopping the others.
        if (!RunPileCapDesign(p, counts, grouped, s, prompt)) state.SkipWithError("run failed");
        benchmark::DoNotOptimize(p.results().PileCaps);
    }
    // Items are columns, so the rate reads as columns per second.
    state.SetItemsProcessed(state.iterations() * kColumns);
}
BENCHMARK(PileCapsDesign)->Arg(0)->Arg(1)->ArgName("grouped")->Unit(benchmark::kMillisecond);

}  // namespace

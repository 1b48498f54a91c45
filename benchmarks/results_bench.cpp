// The texts of the result tables: the slab grids of 10,000 slabs and the column grids of
// 5,000 columns together are to take under 20 ms.
#include <benchmark/benchmark.h>

#include "model/project.h"
#include "results/columntables.h"
#include "results/slabtable.h"

namespace {

using namespace dorvek;

// The model and its result tables are filled by hand with cycling values, so the table texts have
// every column populated without a design run.
Project resultsOf(int slabs, int columns) {
    Project p;
    p.change([&](Model& m) {
        m.Parameters.SlabMainType = kBarDB;
        m.Parameters.SlabMainDia = 12;
        m.Parameters.Cover = 0.025f;
        m.Parameters.ColMainType = kBarRB;
        m.Heading.SlabCount = static_cast<int16_t>(slabs);
        m.Slabs.reset(slabs);
        // Every eleventh slab (11, 22, ...) is precast; the rest are cast in place.
        for (int i = 1; i <= slabs; ++i) m.Slabs[i].SlabKind = i % 11 == 0 ? kSlabPrecastX : kSlabCastInPlace;
    });
    p.results().SlabResults.reset(slabs);
    for (int i = 1; i <= slabs; ++i) {
        SlabResult& r = p.results().SlabResults[i];
        // LengthX cycles 3.5 to 4.5 m in 0.25 m steps, LengthY over 4.0, 4.5 and 5.0 m, and
        // thickness 0.10 to 0.13 m.
        r.LengthX = 3.5f + 0.25f * static_cast<float>(i % 5);
        r.LengthY = 4.0f + 0.5f * static_cast<float>(i % 3);
        r.Thickness = 0.1f + 0.01f * static_cast<float>(i % 4);
        r.EdgeCase = "ไม่ต่อเนื่องด้าน S, W";
        r.SpanType = "สองทาง  ";
        for (int e = 1; e <= 6; ++e) {
            r.As[e] = 2.5f + 0.37f * static_cast<float>((i + e) % 9);
            // Spacing is the same constant over As, so As = 2.5 gives about 0.452.
            r.Spacing[e] = 1.1309734f / r.As[e];
        }
    }
    // There are as many node records as columns, so column i sits on node record i.
    const int nodes = columns;
    p.change([&](Model& m) {
        m.Heading.NodeRecordCount = static_cast<int16_t>(nodes);
        m.NodeRecords.reset(nodes);
        m.Heading.ColSecTypeCount = 2;
        m.ColumnSectionTypes.reset(2);
        m.ColumnSectionTypes[1] = {0.25f, 0.25f, 0, 0, 0, 0.03f};
        m.ColumnSectionTypes[2] = {0.3f, 0.4f, 0, 0, 0, 0.03f};
        // Odd columns get section 2 (0.30 x 0.40), even columns section 1 (0.25 x 0.25).
        for (int i = 1; i <= columns; ++i) m.NodeRecords[i].ColSecType = static_cast<int16_t>(1 + i % 2);
    });
    DesignTables& t = p.results();
    t.ColumnCount = static_cast<int16_t>(columns);
    t.ColumnLoads.reset(columns);
    t.ColumnResults.reset(columns);
    for (int i = 1; i <= columns; ++i) {
        // Loads cycle over 97 values from 5.0 to 5.0 + 0.173 * 96 = 21.608 t.
        t.ColumnLoads[i] = {static_cast<int16_t>(i), 5.0f + 0.173f * static_cast<float>(i % 97)};
        ColumnDesignResult& r = t.ColumnResults[i];
        r.Node = static_cast<int16_t>(i);
        r.AsReq = 3.0f + 0.11f * static_cast<float>(i % 13);
        for (int e = 1; e <= 6; ++e) {
            // Bar counts stay within 4..9 and ratios within 0.008..0.014 for each of the six
            // entries; the twelve tie spacings below run 0.15..0.24.
            r.BarCount[e] = static_cast<int16_t>(4 + (i + e) % 6);
            r.Pg[e] = 0.008f + 0.001f * static_cast<float>((i + e) % 7);
        }
        for (int e = 1; e <= 12; ++e) r.TieSpacing[e] = 0.15f + 0.01f * static_cast<float>((i + e) % 10);
    }
    p.results().ResultsValid = true;
    return p;
}

void BM_ResultTableTexts(benchmark::State& state) {
    const Project p = resultsOf(10000, 5000);
    for (auto _ : state) {
        // Both grid sets are rebuilt each iteration; reading a cell of the last row of each keeps
        // them from being dropped.
        SlabResultGrids slabs = SlabResultTables(p);
        ColumnResultGrids columns = ColumnResultTables(p);
        benchmark::DoNotOptimize(slabs.Bars.text(10000, 6));
        benchmark::DoNotOptimize(columns.Ties.text(5000, 9));
    }
}
BENCHMARK(BM_ResultTableTexts)->Unit(benchmark::kMillisecond);

}  // namespace

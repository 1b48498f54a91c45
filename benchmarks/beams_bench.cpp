// The beam analysis, beam design and column design of generated floors, from the
// beam-line tables the load takedown leaves.
//
// The floor is a square grid of n x n nodes (n odd), 4 m apart along x and 3 m along
// y, with a beam line along every row and every column of nodes. Columns stand at the
// nodes of even row and even column; the lines through them are girders. The other
// lines are joists: a joist along y rests on every line it crosses, a joist along x
// rests on the girders along y and carries the joists along y. So the joists along y
// go first, then those along x, then the girders, and a joist along y is a continuous
// beam of n - 1 spans.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "model/project.h"
#include "solver/stages.h"

namespace dorvek {
namespace {

Project generatedFloor(int n) {
    Project p;
    const int lines = 2 * n;
    p.Heading.NodeCount = static_cast<int16_t>(n * n);
    p.Heading.NodeRecordCount = p.Heading.NodeCount;
    p.Heading.BeamCount = static_cast<int16_t>(lines);
    p.Heading.BeamSecTypeCount = 1;
    p.Heading.ColSecTypeCount = 1;
    AllocateModelTables(p);
    auto nodeNo = [n](int i, int j) { return j * n + i + 1; };  // i along x, j along y
    auto isColumn = [](int i, int j) { return i % 2 == 0 && j % 2 == 0; };
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            const int k = nodeNo(i, j);
            p.Nodes[k] = {4.0f * i, 3.0f * j};
            NodeRecord& rec = p.NodeRecords[k];
            rec.X = p.Nodes[k].X;
            rec.Y = p.Nodes[k].Y;
            rec.Status = isColumn(i, j) ? 1 : 0;
            rec.ColSecType = 1;
            rec.PointLoad = (i + j) % 5 == 0 ? 1.5f : 0.0f;
        }
    p.BeamSectionTypes[1] = {0.30f, 0.60f, 0.03f, 0.03f};
    p.ColumnSectionTypes[1] = {0.40f, 0.40f, 0, 0, 0, 0.03f};
    p.Parameters.fcu = 173;
    p.Parameters.BeamMainType = kBarDB;
    p.Parameters.ColMainType = kBarDB;
    DesignParameters& d = p.Results.Design;
    d = {64.875f, 10.259f, 0.3568f, 0.8811f, 10.196f, 0.3073f, 0.8976f, 8.948f,
         1200, 1500, 960, 1200, 3.814f, 6.971f};

    auto& res = p.Results;
    res.BeamLines.reset(lines);
    res.BeamAnalysisResults.reset(lines);
    res.BeamDesignResults.reset(lines);
    res.BeamReactions.reset(lines);
    // Lines 1..n along x (row j), n+1..2n along y (column i).
    for (int line = 1; line <= lines; ++line) {
        const bool alongX = line <= n;
        const int fixed = alongX ? line - 1 : line - n - 1;
        BeamRecord& rec = p.Beams[line];
        rec.SectionCount = 1;
        rec.SecType[1] = 1;
        BeamLine& bl = res.BeamLines[line];
        bl.NodeCount = static_cast<int16_t>(n);
        bl.SegmentCount = static_cast<int16_t>(n - 1);
        bl.Vertical = !alongX;
        bl.NodeNo.reset(n);
        bl.Coords.reset(n);
        bl.NodeStatus.reset(n);
        bl.NodeLoad.reset(n);
        bl.SegLoad.reset(n - 1);
        for (int s = 1; s < n; ++s) bl.SegLoad[s] = 1.2f + 0.1f * static_cast<float>(s % 4);
        int supports = 0;
        for (int k = 1; k <= n; ++k) {
            const int i = alongX ? k - 1 : fixed, j = alongX ? fixed : k - 1;
            const int node = nodeNo(i, j);
            bl.NodeNo[k] = static_cast<int16_t>(node);
            bl.Coords[k] = p.Nodes[node];
            int16_t status;
            if (isColumn(i, j)) {
                status = kStatusColumn;
                bl.NodeLoad[k] = p.NodeRecords[node].PointLoad;
            } else if (alongX) {
                // Girders (even rows) carry the joists along y; joists along x rest on
                // the girders along y and carry the joists along y.
                status = j % 2 == 0 || i % 2 == 1 ? kStatusCarries : kStatusRests;
            } else {
                // Girders (even columns) carry the joists along x; joists along y rest
                // everywhere.
                status = i % 2 == 0 ? kStatusCarries : kStatusRests;
            }
            bl.NodeStatus[k] = status;
            if (status == kStatusColumn || status == kStatusRests) ++supports;
        }
        BeamAnalysisResult& r = res.BeamAnalysisResults[line];
        const int spans = supports - 1;
        r.SpanCount = static_cast<int16_t>(spans);
        for (Table<float>* t : {&r.SpanLength, &r.MLeft, &r.MRight, &r.MMax, &r.VLeft, &r.VRight})
            t->reset(spans + 1);
        r.XMax.reset(spans);
        BeamDesignResult& dr = res.BeamDesignResults[line];
        dr.SpanCount = r.SpanCount;
        for (Table<float>* t : {&dr.AsBotLeft, &dr.AsTopLeft, &dr.AsBotRight, &dr.AsTopRight,
                                &dr.AsBotMid, &dr.AsTopMid, &dr.StirLeft6, &dr.StirLeft9,
                                &dr.StirLeft12, &dr.StirRight6, &dr.StirRight9, &dr.StirRight12})
            t->reset(spans + 1);
        BeamSupports& sup = res.BeamReactions[line];
        sup.SupportCount = static_cast<int16_t>(supports);
        sup.SupportNode.reset(supports);
        sup.SupportStatus.reset(supports);
        sup.Reaction.reset(supports);
        auto along = [&](int k) { return alongX ? bl.Coords[k].X : bl.Coords[k].Y; };
        float last = along(1);
        int slot = 0, span = 1;
        for (int k = 1; k <= n; ++k) {
            const int16_t st = bl.NodeStatus[k];
            if (st != kStatusColumn && st != kStatusRests) continue;
            ++slot;
            sup.SupportNode[slot] = bl.NodeNo[k];
            sup.SupportStatus[slot] = st;
            if (slot > 1) r.SpanLength[span++] = along(k) - last;
            last = along(k);
        }
    }
    return p;
}

void BM_BeamAndColumnStages(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Project p = generatedFloor(n);
    for (auto _ : state) {
        // The analysis restores every value it reads before it writes it, so the same
        // tables serve every iteration.
        BeamAnalysis(p, {});
        BeamDesign(p);
        ColumnSolve(p);
        benchmark::DoNotOptimize(p.Results.ColumnResults[1].AsReq);
    }
    state.counters["nodes"] = n * n;
    state.counters["lines"] = 2 * n;
}
// 45 x 45 = 2,025 nodes; 173 x 173 = 29,929 nodes.
BENCHMARK(BM_BeamAndColumnStages)->Arg(45)->Arg(173)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dorvek

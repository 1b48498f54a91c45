#pragma once
// A generated floor for the beam tests and benchmark, as a model (nodes, beam lines,
// statuses, slabs, walls) with the design constants and slab loads of the stages
// before the beams.
//
// The floor is a square grid of n x n nodes (n odd), 4 m apart along x and 3 m along
// y, with one beam line along every row and every column of nodes, a slab panel on
// every 2 x 2 bays between girders and walls along every fourth row. Columns stand at
// the nodes of even row and even column; the lines through them are girders. The other
// lines are joists: a joist along y rests on every line it crosses, a joist along x
// rests on the girders along y and carries the joists along y. The joists along y are
// analysed first, then those along x, then the girders; a joist along y is a continuous
// beam of n - 1 spans.
#include "model/project.h"

namespace dorvek::testing {

inline Project generatedFloor(int n) {
    Project p;
    HeadingBlock& h = p.Heading;
    h.NodeCount = static_cast<int16_t>(n * n);
    h.NodeRecordCount = h.NodeCount;
    h.BeamCount = static_cast<int16_t>(2 * n);
    h.SlabCount = static_cast<int16_t>((n / 2) * (n / 2));
    h.LineLoadCount = static_cast<int16_t>((n + 3) / 4);
    h.BeamSecTypeCount = 2;
    h.ColSecTypeCount = 1;
    AllocateModelTables(p);

    auto id = [n](int i, int j) { return static_cast<int16_t>(j * n + i + 1); };  // i along x
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            const int k = id(i, j);
            p.Nodes[k] = {4.0f * static_cast<float>(i), 3.0f * static_cast<float>(j)};
            NodeRecord& rec = p.NodeRecords[k];
            rec.X = p.Nodes[k].X;
            rec.Y = p.Nodes[k].Y;
            rec.ColSecType = 1;
            rec.PointLoad = (i + j) % 5 == 0 ? 1.5f : 0.0f;
            if (i % 2 == 0 && j % 2 == 0)
                rec.Status = kNodeColumn;
            else
                // Where a joist along y crosses a line along x inside the floor, status 2
                // makes the joist rest; elsewhere status 0 makes the line along x rest on
                // a girder along y, and a joist along y rest where it ends on the edge.
                rec.Status = i % 2 == 1 && j != 0 && j != n - 1 ? kNodeCrossingRests : kNodeCrossing;
        }
    p.BeamSectionTypes[1] = {0.30f, 0.60f, 0.04f, 0.04f};  // girders
    p.BeamSectionTypes[2] = {0.20f, 0.40f, 0.03f, 0.03f};  // joists
    p.ColumnSectionTypes[1] = {0.40f, 0.40f, 0, 0, 0, 0.03f};
    for (int line = 1; line <= 2 * n; ++line) {
        const bool alongX = line <= n;
        const int k = alongX ? line - 1 : line - n - 1;
        BeamRecord& b = p.Beams[line];
        b.SectionCount = 1;
        b.Node[0] = alongX ? id(0, k) : id(k, 0);
        b.Node[1] = alongX ? id(n - 1, k) : id(k, n - 1);
        b.SecType[1] = k % 2 == 0 ? 1 : 2;
    }
    for (int w = 1; w <= h.LineLoadCount; ++w) p.LineLoads[w] = {id(0, 4 * (w - 1)), id(n - 1, 4 * (w - 1)), 1.0f};
    // Slab design loads as the slab stage leaves them.
    p.Results.SlabResults.reset(h.SlabCount);
    int s = 0;
    for (int j = 0; j + 2 < n; j += 2)
        for (int i = 0; i + 2 < n; i += 2) {
            ++s;
            p.Slabs[s] = {id(i, j), id(i + 2, j), id(i + 2, j + 2), id(i, j + 2), 0.1f, 0.2f, 0.12f, kSlabCastInPlace};
            p.Results.SlabResults[s].Load = 0.54f;
        }

    ParameterBlock& q = p.Parameters;
    q = {2.4f, 240, 2400, 4000, 0.375f, 0.5f, 0.4f, kBarRB, 9, 50, 0.02f, kBarDB, kBarRB, 0, kBarDB, kBarRB, 0, 0};
    // Design constants of fc' = 240 ksc, fy 2400 / 4000 ksc.
    p.Results.Design = {90.0f, 8.54f, 0.3905f, 0.8698f, 15.29f, 0.2775f, 0.9075f, 11.33f,
                        1200, 2000, 960, 1600, 4.493f, 8.211f};
    return p;
}

}  // namespace dorvek::testing

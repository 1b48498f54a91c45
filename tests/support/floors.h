#pragma once
// The floors the tests and benchmarks share, built with the project builder: the small
// real floor of the example project, a chain of three beam lines, generated grids of
// girders and joists, random grids and regular floors of any size.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "tests/support/project_builder.h"

namespace dorvek::test {

// A small deterministic generator, the same on every platform.
struct Lcg {
    uint32_t s;
    uint32_t next() {
        s = s * 1664525u + 1013904223u;
        return s >> 8;
    }
    int below(int n) { return static_cast<int>(next() % static_cast<uint32_t>(n)); }
};

// A small real floor: two bays of 4 m by one bay of 5 m on six columns, a cantilever
// of 1.5 m, a secondary beam in the first bay resting on both girders, two crossing
// secondary beams in the second bay (the one along y resting on the one along x),
// cast-in-place and precast slabs, walls of six weights and point loads on columns.
// The same floor is stored as the project set tests/data/smallfloor.* and
// examples/smallfloor.*.
//
//   y=5   7 ---- 8 ---- 9 ---- 10 ---- 11
//         |  S1  |  S2  |  S5  |  S6   |
//   y=2.5 |      |      12 --- 13 ---- 14
//         |      |      |  S3  |  S4   |
//   y=0   1 ---- 2 ---- 3 ---- 4 ----- 5 ------ 6
//        x=0    x=2    x=4    x=6     x=8     x=9.5
inline ProjectBuilder SmallFloorBuilder() {
    ProjectBuilder f;
    f.heading("อาคารพักอาศัย 2 ชั้น (ตัวอย่าง)", "วิศวกรผู้ออกแบบ", "แปลนพื้นชั้น 2");
    const NodeCoord nodes[] = {{0, 0},   {2, 0}, {4, 0},   {6, 0},   {8, 0},   {9.5f, 0}, {0, 5},
                               {2, 5},   {4, 5}, {6, 5},   {8, 5},   {4, 2.5f}, {6, 2.5f}, {8, 2.5f}};
    for (const NodeCoord& n : nodes) f.node(n.X, n.Y);
    // Columns: corner and edge columns 0.20 x 0.20 m, the two middle ones 0.25 x 0.25 m,
    // each carrying the column of the floor above as a point load.
    f.columnSection({0.20f, 0.20f, 0, 0, 0, 0.025f});
    f.columnSection({0.25f, 0.25f, 0, 0, 0, 0.025f});
    f.column(1, 2.5f, 1);
    f.column(3, 4.0f, 2);
    f.column(5, 2.5f, 1);
    f.column(7, 2.5f, 1);
    f.column(9, 4.0f, 2);
    f.column(11, 2.5f, 1);
    // Where the two secondary beams cross, the one along y rests on the one along x.
    f.status(13, kNodeCrossingRests);

    f.beamSection({0.20f, 0.40f, 0.03f, 0.03f});    // girders
    f.beamSection({0.15f, 0.30f, 0.025f, 0.025f});  // secondary beams
    f.beam(1, 6, 1);   // girder along y = 0 with the cantilever to x = 9.5
    f.beam(7, 11, 1);  // girder along y = 5
    f.beam(1, 7, 1);   // girders along y
    f.beam(3, 9, 1);
    f.beam(5, 11, 1);
    f.beam(2, 8, 2);    // secondary beam of the first bay, resting on both girders
    f.beam(12, 14, 2);  // secondary beam along x of the second bay
    f.beam(4, 10, 2);   // secondary beam along y, resting on beam 7 at node 13

    // S2 is precast, spanning along y.
    f.slab(1, 2, 8, 7, {kSlabCastInPlace, 0.10f, 0.20f, 0.10f});
    f.slab(2, 3, 9, 8, {kSlabPrecastY, 0.05f, 0.20f, 0.05f});
    f.slab(3, 4, 13, 12, {kSlabCastInPlace, 0, 0.20f, 0.10f});
    f.slab(4, 5, 14, 13, {kSlabCastInPlace, 0, 0.20f, 0.10f});
    f.slab(12, 13, 10, 9, {kSlabCastInPlace, 0, 0.20f, 0.10f});
    f.slab(13, 14, 11, 10, {kSlabCastInPlace, 0, 0.30f, 0.10f});

    // Walls, t/m: full-height and part-height brick walls, a partition and a parapet.
    f.wall(1, 5, 0.72f);
    f.wall(1, 7, 0.72f);
    f.wall(7, 11, 0.54f);
    f.wall(5, 11, 0.36f);
    f.wall(12, 14, 0.27f);
    f.wall(5, 6, 0.15f);
    f.wall(2, 8, 0.45f);

    ParameterBlock& m = f.parameters;
    m = ParameterBlock{};
    m.w = 2.4f;
    m.fcu = 173;
    m.fyRB = 2400;
    m.fyDB = 3000;
    m.CF = 0.375f;
    m.SF = 0.5f;
    m.SFc = 0.4f;
    m.SlabMainType = kBarRB;
    m.SlabMainDia = 9;
    m.PercentCont = 50;
    m.Cover = 0.02f;
    m.BeamMainType = kBarDB;
    m.BeamTempType = kBarRB;
    m.ColMainType = kBarDB;
    m.ColTempType = kBarRB;
    return f;
}
inline Project SmallFloor() { return SmallFloorBuilder().build(); }

// Three single-span lines in a chain, all under 1 t/m, given as the load takedown hands
// them to the analysis: line 3 (y = 4, x 6..12) rests on line 2 at (6, 4); line 2
// (x = 6, y 0..8) rests on line 1 at (6, 0); line 1 (y = 0, x 0..12) stands on columns
// at both ends. Columns also at (6, 8) and (12, 4). Reactions: line 3 gives 3 t at
// (6, 4); line 2 carries it at midspan and gives 4 + 1.5 = 5.5 t at each end; line 1
// carries 5.5 t at midspan: 6 + 2.75 = 8.75 t at each column.
inline ProjectBuilder ChainOfThree() {
    ProjectBuilder f;
    f.line({f.nodeAt(0, 0), f.nodeAt(6, 0), f.nodeAt(12, 0)}, {1, 3, 1}, {1, 1});
    f.line({f.nodeAt(6, 0), f.nodeAt(6, 4), f.nodeAt(6, 8)}, {2, 3, 1}, {1, 1});
    f.line({f.nodeAt(6, 4), f.nodeAt(12, 4)}, {2, 1}, {1});
    return f;
}

// A square grid of n x n nodes (n odd), 4 m apart along x and 3 m along y, with one
// beam line along every row and every column of nodes, a slab panel on every 2 x 2
// bays between girders and walls along every fourth row. Columns stand at the nodes of
// even row and even column; the lines through them are girders. The other lines are
// joists: a joist along y rests on every line it crosses, a joist along x rests on the
// girders along y and carries the joists along y. The joists along y are analysed
// first, then those along x, then the girders; a joist along y is a continuous beam of
// n - 1 spans. The slab design loads and the design constants (fc' 240, fy 2400 / 4000)
// are set as the stages before the beams leave them.
inline Project GridFloor(int n) {
    ProjectBuilder f;
    auto id = [n](int i, int j) { return j * n + i + 1; };  // i along x
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            const int k = f.node(4.0f * static_cast<float>(i), 3.0f * static_cast<float>(j));
            NodeRecord& rec = f.record(k);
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
    f.beamSection({0.30f, 0.60f, 0.04f, 0.04f});  // girders
    f.beamSection({0.20f, 0.40f, 0.03f, 0.03f});  // joists
    f.columnSection({0.40f, 0.40f, 0, 0, 0, 0.03f});
    for (int line = 1; line <= 2 * n; ++line) {
        const bool alongX = line <= n;
        const int k = alongX ? line - 1 : line - n - 1;
        f.beam(alongX ? id(0, k) : id(k, 0), alongX ? id(n - 1, k) : id(k, n - 1), k % 2 == 0 ? 1 : 2);
    }
    for (int w = 1; w <= (n + 3) / 4; ++w) f.wall(id(0, 4 * (w - 1)), id(n - 1, 4 * (w - 1)), 1.0f);
    for (int j = 0; j + 2 < n; j += 2)
        for (int i = 0; i + 2 < n; i += 2) {
            const int s = f.slab(id(i, j), id(i + 2, j), id(i + 2, j + 2), id(i, j + 2),
                                 {kSlabCastInPlace, 0.12f, 0.2f, 0.1f});
            f.designLoad(s, 0.54f);
        }
    f.parameters = {2.4f, 240, 2400, 4000, 0.375f, 0.5f, 0.4f, kBarRB, 9, 50, 0.02f,
                    kBarDB, kBarRB, 0, kBarDB, kBarRB, 0, 0};
    Project p = f.build();
    p.results().Design = {90.0f, 8.54f, 0.3905f, 0.8698f, 15.29f, 0.2775f, 0.9075f, 11.33f,
                        1200, 2000, 960, 1600, 4.493f, 8.211f};
    return p;
}

// A regular floor of nx x ny grid nodes: bays of 3 to 5 m; beam lines of 1 to 6 bays
// along every grid line, with columns at their ends and crossings of status 0 or 2
// between; walls of 1 to 4 bays in either direction; slab panels of 2 x 2 bays (one in
// ten left open) of all three kinds, with their design loads as the slab stage would
// leave them. Many seeds give lines resting on one another in a ring, which no run can
// analyse.
inline ProjectBuilder RandomGridFloor(int nx, int ny, uint32_t seed) {
    ProjectBuilder f;
    Lcg r{seed};
    const float bays[] = {3.0f, 3.5f, 4.0f, 4.5f, 5.0f};
    std::vector<float> xs(static_cast<std::size_t>(nx)), ys(static_cast<std::size_t>(ny));
    for (int i = 1; i < nx; ++i) xs[static_cast<std::size_t>(i)] = xs[static_cast<std::size_t>(i) - 1] + bays[r.below(5)];
    for (int j = 1; j < ny; ++j) ys[static_cast<std::size_t>(j)] = ys[static_cast<std::size_t>(j) - 1] + bays[r.below(5)];
    auto id = [&](int i, int j) { return j * nx + i + 1; };
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) f.node(xs[static_cast<std::size_t>(i)], ys[static_cast<std::size_t>(j)]);
    for (int n = 1; n <= nx * ny; ++n) f.status(n, r.below(10) < 3 ? kNodeCrossingRests : kNodeCrossing);
    f.beamSection({0.2f, 0.4f, 0.05f, 0.05f});
    f.beamSection({0.25f, 0.5f, 0.05f, 0.05f});
    f.beamSection({0.3f, 0.6f, 0.05f, 0.05f});
    auto line = [&](int a, int b) {
        f.beam(a, b, 1 + r.below(3));
        f.column(a, static_cast<float>(r.below(20)) * 0.5f);
        f.column(b, static_cast<float>(r.below(20)) * 0.5f);
    };
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx - 1;) {
            const int len = std::min(1 + r.below(6), nx - 1 - i);
            line(id(i, j), id(i + len, j));
            i += len;
        }
    for (int i = 0; i < nx; ++i)
        for (int j = 0; j < ny - 1;) {
            const int len = std::min(1 + r.below(6), ny - 1 - j);
            line(id(i, j), id(i, j + len));
            j += len;
        }
    const float wallLoads[] = {0.5f, 1.0f, 1.5f, 2.0f};
    const int wallCount = nx * ny / 6;
    for (int k = 0; k < wallCount; ++k) {
        const int len = 1 + r.below(4);
        int a, b;
        if (r.below(2) == 0) {
            const int i = r.below(std::max(nx - len, 1)), j = r.below(ny);
            a = id(i, j);
            b = id(std::min(i + len, nx - 1), j);
        } else {
            const int i = r.below(nx), j = r.below(std::max(ny - len, 1));
            a = id(i, j);
            b = id(i, std::min(j + len, ny - 1));
        }
        if (a == b) continue;
        if (r.below(2) == 0) std::swap(a, b);
        f.wall(a, b, wallLoads[r.below(4)]);
    }
    for (int j = 0; j + 2 < ny; j += 2)
        for (int i = 0; i + 2 < nx; i += 2) {
            if (r.below(10) == 0) continue;
            const int kind = r.below(10);
            const uint8_t k = kind < 8 ? kSlabCastInPlace : kind == 8 ? kSlabPrecastX : kSlabPrecastY;
            const int s = f.slab(id(i, j), id(i + 2, j), id(i + 2, j + 2), id(i, j + 2), {k});
            f.designLoad(s, 0.5f + 0.05f * static_cast<float>(r.below(10)));
        }
    return f;
}

// A regular floor of bays x bays cast-in-place slabs of 4 m x 4 m on columns at every
// node, with a beam line along every row and every column of nodes from edge to edge
// and a wall along the first row: (bays + 1)^2 nodes, bays^2 slabs.
inline ProjectBuilder RegularFloor(int bays) {
    ProjectBuilder f;
    const int side = bays + 1;
    auto id = [side](int i, int j) { return j * side + i + 1; };
    for (int j = 0; j < side; ++j)
        for (int i = 0; i < side; ++i) f.column(f.node(4.0f * static_cast<float>(i), 4.0f * static_cast<float>(j)));
    f.beamSection({0.25f, 0.50f, 0.04f, 0.04f});
    f.columnSection({0.40f, 0.40f, 0, 0, 0, 0.03f});
    for (int j = 0; j < side; ++j) f.beam(id(0, j), id(bays, j));
    for (int i = 0; i < side; ++i) f.beam(id(i, 0), id(i, bays));
    f.wall(id(0, 0), id(bays, 0), 0.72f);
    for (int j = 0; j < bays; ++j)
        for (int i = 0; i < bays; ++i) f.slab(id(i, j), id(i + 1, j), id(i + 1, j + 1), id(i, j + 1));
    return f;
}

}  // namespace dorvek::test

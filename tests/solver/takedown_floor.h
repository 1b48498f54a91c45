#pragma once
// Floors for the takedown tests and benchmark: a builder for small hand-made plans and a
// generator of large regular floors (a grid of beam lines between columns, walls, slab
// panels of 2 x 2 bays with their design loads set by hand).
#include <algorithm>
#include <cstdint>
#include <vector>

#include "model/project.h"

namespace dorvek::testfloor {

struct Wall {
    int a, b;
    float load;
};
struct Slab {
    int i, j, k, l;
    float load;  // design load w, t/sq.m
    uint8_t kind = kSlabCastInPlace;
};
struct Beam {
    int a, b;
    int secType = 1;
};

struct FloorBuilder {
    std::vector<NodeCoord> nodes;
    std::vector<Beam> beams;
    std::vector<Wall> walls;
    std::vector<Slab> slabs;
    std::vector<BeamSectionType> sections{{0.2f, 0.4f, 0.05f, 0.05f}};
    std::vector<NodeRecord> records;  // grows with the nodes: status 0, no load

    int node(float x, float y) {
        nodes.push_back({x, y});
        records.push_back({x, y, 0, kNodeCrossing, 0});
        return static_cast<int>(nodes.size());
    }
    int beam(int a, int b, int secType = 1) {
        beams.push_back({a, b, secType});
        return static_cast<int>(beams.size());
    }
    void wall(int a, int b, float load) { walls.push_back({a, b, load}); }
    int slab(int i, int j, int k, int l, float load, uint8_t kind = kSlabCastInPlace) {
        slabs.push_back({i, j, k, l, load, kind});
        return static_cast<int>(slabs.size());
    }
    void column(int n, float pointLoad = 0) {
        records[static_cast<std::size_t>(n - 1)].Status = kNodeColumn;
        records[static_cast<std::size_t>(n - 1)].PointLoad = pointLoad;
    }
    void status(int n, uint8_t s) { records[static_cast<std::size_t>(n - 1)].Status = s; }

    // The project, with SlabResults holding the slabs' design loads as the slab stage
    // would leave them.
    Project build() const {
        Project p;
        HeadingBlock& h = p.Heading;
        h.NodeCount = static_cast<int16_t>(nodes.size());
        h.SlabCount = static_cast<int16_t>(slabs.size());
        h.BeamCount = static_cast<int16_t>(beams.size());
        h.BeamSecTypeCount = static_cast<int16_t>(sections.size());
        h.ColSecTypeCount = 1;
        h.NodeRecordCount = static_cast<int16_t>(records.size());
        h.LineLoadCount = static_cast<int16_t>(walls.size());
        AllocateModelTables(p);
        for (std::size_t n = 0; n < nodes.size(); ++n) p.Nodes[static_cast<long long>(n) + 1] = nodes[n];
        for (std::size_t n = 0; n < records.size(); ++n)
            p.NodeRecords[static_cast<long long>(n) + 1] = records[n];
        for (std::size_t t = 0; t < sections.size(); ++t)
            p.BeamSectionTypes[static_cast<long long>(t) + 1] = sections[t];
        for (std::size_t i = 0; i < beams.size(); ++i) {
            BeamRecord& r = p.Beams[static_cast<long long>(i) + 1];
            r.SectionCount = 1;
            r.Node[0] = static_cast<int16_t>(beams[i].a);
            r.Node[1] = static_cast<int16_t>(beams[i].b);
            r.SecType[1] = static_cast<int16_t>(beams[i].secType);
        }
        for (std::size_t i = 0; i < walls.size(); ++i)
            p.LineLoads[static_cast<long long>(i) + 1] = {static_cast<int16_t>(walls[i].a),
                                                          static_cast<int16_t>(walls[i].b), walls[i].load};
        p.Results.SlabResults.reset(h.SlabCount);
        for (std::size_t i = 0; i < slabs.size(); ++i) {
            const Slab& s = slabs[i];
            SlabRecord& r = p.Slabs[static_cast<long long>(i) + 1];
            r.NodeI = static_cast<int16_t>(s.i);
            r.NodeJ = static_cast<int16_t>(s.j);
            r.NodeK = static_cast<int16_t>(s.k);
            r.NodeL = static_cast<int16_t>(s.l);
            r.SlabKind = s.kind;
            p.Results.SlabResults[static_cast<long long>(i) + 1].Load = s.load;
        }
        return p;
    }
};

// Small deterministic generator, the same on every platform.
struct Lcg {
    uint32_t s;
    uint32_t next() {
        s = s * 1664525u + 1013904223u;
        return s >> 8;
    }
    int below(int n) { return static_cast<int>(next() % static_cast<uint32_t>(n)); }
};

// A regular floor of nx x ny grid nodes: bays of 3 to 5 m; beam lines of 1 to 6 bays
// along every grid line, with columns at their ends and crossings of status 0 or 2
// between; walls of 1 to 4 bays in either direction; slab panels of 2 x 2 bays (one in
// ten left open) of all three kinds. Piece counts stay within 16 bits up to about
// 30,000 nodes.
inline FloorBuilder MakeGridFloor(int nx, int ny, uint32_t seed) {
    FloorBuilder f;
    Lcg r{seed};
    const float bays[] = {3.0f, 3.5f, 4.0f, 4.5f, 5.0f};
    std::vector<float> xs(static_cast<std::size_t>(nx)), ys(static_cast<std::size_t>(ny));
    for (int i = 1; i < nx; ++i) xs[static_cast<std::size_t>(i)] = xs[static_cast<std::size_t>(i) - 1] + bays[r.below(5)];
    for (int j = 1; j < ny; ++j) ys[static_cast<std::size_t>(j)] = ys[static_cast<std::size_t>(j) - 1] + bays[r.below(5)];
    auto id = [&](int i, int j) { return j * nx + i + 1; };
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) f.node(xs[static_cast<std::size_t>(i)], ys[static_cast<std::size_t>(j)]);
    for (auto& rec : f.records) rec.Status = r.below(10) < 3 ? kNodeCrossingRests : kNodeCrossing;
    f.sections = {{0.2f, 0.4f, 0.05f, 0.05f}, {0.25f, 0.5f, 0.05f, 0.05f}, {0.3f, 0.6f, 0.05f, 0.05f}};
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
            f.slab(id(i, j), id(i + 2, j), id(i + 2, j + 2), id(i, j + 2),
                   0.5f + 0.05f * static_cast<float>(r.below(10)), k);
        }
    return f;
}

}  // namespace dorvek::testfloor

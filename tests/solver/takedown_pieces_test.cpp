// Wall pieces and slab-edge pieces: loads cut at the plan nodes lying on them.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "common/runerror.h"
#include "solver/takedown.h"
#include "tests/support/floors.h"

using namespace dorvek;
using test::ProjectBuilder;

namespace {

std::vector<SegmentLoad> listOf(const Table<SegmentLoad>& t, int count) {
    EXPECT_EQ(t.count(), count);
    EXPECT_EQ(t[0], SegmentLoad{});
    std::vector<SegmentLoad> v;
    for (int k = 1; k <= count; ++k) v.push_back(t[k]);
    return v;
}

using Pieces = std::vector<SegmentLoad>;

// -- walls --

struct Wall {
    int a, b;
    float load;  // t/m
};

// A row of nodes along y = 2: 1 (0), 2 (12), 3 (8), 4 (4), 5 (8) at node 3's position;
// a column along x = 0: 6 (y 5), 7 (y 10); node 8 off both at (3, 3).
ProjectBuilder wallPlan() {
    ProjectBuilder f;
    f.node(0, 2);
    f.node(12, 2);
    f.node(8, 2);
    f.node(4, 2);
    f.node(8, 2);
    f.node(0, 5);
    f.node(0, 10);
    f.node(3, 3);
    return f;
}

struct WallCase {
    const char* name;
    std::vector<Wall> walls;
    Pieces pieces;
};
void PrintTo(const WallCase& c, std::ostream* os) { *os << c.name; }

class WallTest : public testing::TestWithParam<WallCase> {};

TEST_P(WallTest, Pieces) {
    ProjectBuilder f = wallPlan();
    for (const Wall& w : GetParam().walls) f.wall(w.a, w.b, w.load);
    const Project p = f.build();
    TakedownPieces pieces;
    CheckLineLoad(p, pieces);
    EXPECT_EQ(listOf(pieces.WallSegments, pieces.WallSegmentCount), GetParam().pieces);
}

INSTANTIATE_TEST_SUITE_P(
    Walls, WallTest,
    testing::Values(
        WallCase{"NoNodeBetween", {{1, 4, 1.5f}}, {{1, 4, 1.5f}}},
        // Every piece carries the wall's whole load per metre.
        WallCase{"ThreeBays", {{1, 2, 2.5f}}, {{1, 4, 2.5f}, {4, 3, 2.5f}, {3, 5, 2.5f}, {5, 2, 2.5f}}},
        // Right to left: pieces run right to left; nodes at one position stay by number.
        WallCase{"RightToLeft", {{2, 1, 2.5f}}, {{2, 3, 2.5f}, {3, 5, 2.5f}, {5, 4, 2.5f}, {4, 1, 2.5f}}},
        WallCase{"Vertical", {{7, 1, 1}}, {{7, 6, 1}, {6, 1, 1}}},
        // Empty rows give no piece.
        WallCase{"EmptyRowsSkipped", {{0, 0, 0}, {4, 3, 1}, {0, 0, 0}}, {{4, 3, 1}}},
        WallCase{"BothEndsOneNode", {{3, 3, 1}}, {{3, 3, 1}}},
        WallCase{"TwoNodesAtOnePoint", {{3, 5, 1}}, {{3, 5, 1}}},
        WallCase{"ZeroLoadStillCut", {{4, 2, 0}}, {{4, 3, 0}, {3, 5, 0}, {5, 2, 0}}},
        WallCase{"LoadByLoadInTableOrder", {{4, 2, 1}, {1, 4, 2}}, {{4, 3, 1}, {3, 5, 1}, {5, 2, 1}, {1, 4, 2}}},
        WallCase{"None", {}, {}}),
    [](const testing::TestParamInfo<WallCase>& i) { return i.param.name; });

struct BadWallCase {
    const char* name;
    Wall wall;
};
void PrintTo(const BadWallCase& c, std::ostream* os) { *os << c.name; }

class BadWallTest : public testing::TestWithParam<BadWallCase> {};

TEST_P(BadWallTest, EndsTheRun) {
    ProjectBuilder f = wallPlan();
    f.wall(1, 2, 1);
    f.wall(GetParam().wall.a, GetParam().wall.b, GetParam().wall.load);
    const Project p = f.build();
    TakedownPieces pieces;
    try {
        CheckLineLoad(p, pieces);
        FAIL() << "no error";
    } catch (const RunError& e) {
        EXPECT_EQ(e.kind(), RunErrorKind::BadData) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Walls, BadWallTest,
    testing::Values(BadWallCase{"Slanting", {1, 8, 1}}, BadWallCase{"SlantingWithoutLoad", {8, 6, 0}},
                    BadWallCase{"NodeZeroWithLoad", {0, 0, 1}}, BadWallCase{"OneNodeZero", {0, 2, 1}},
                    BadWallCase{"NodeZeroNoLoad", {4, 0, 0}}, BadWallCase{"BeyondTheNodes", {1, 9, 1}},
                    BadWallCase{"NegativeNode", {-3, 1, 1}}),
    [](const testing::TestParamInfo<BadWallCase>& i) { return i.param.name; });

// -- slab-edge loads --

struct EdgeLoadCase {
    const char* name;
    float w, lx, ly;
    uint8_t kind;
    double wH, wV;
};
void PrintTo(const EdgeLoadCase& c, std::ostream* os) { *os << c.name; }

class EdgeLoadTest : public testing::TestWithParam<EdgeLoadCase> {};

TEST_P(EdgeLoadTest, ByKindAndSides) {
    const EdgeLoadCase& c = GetParam();
    const SlabEdgeLoads e = SlabEdgeLoad(c.w, c.lx, c.ly, c.kind);
    EXPECT_NEAR(e.wH, c.wH, 5e-5);
    EXPECT_NEAR(e.wV, c.wV, 5e-5);
}

// Short edges w.S/3; long edges w.S/3.(3 - m^2)/2 two-way (m >= 0.5), w.S/2 one-way.
INSTANTIATE_TEST_SUITE_P(
    Slabs, EdgeLoadTest,
    testing::Values(
        EdgeLoadCase{"TwoWayLongY", 1, 4, 6, kSlabCastInPlace, 4.0 / 3, 4.0 / 3 * (3 - 4.0 / 9) / 2},  // 1.3333, 1.7037
        EdgeLoadCase{"TwoWayLongX", 1, 6, 4, kSlabCastInPlace, 4.0 / 3 * (3 - 4.0 / 9) / 2, 4.0 / 3},
        EdgeLoadCase{"Square", 1, 4, 4, kSlabCastInPlace, 4.0 / 3, 4.0 / 3},
        EdgeLoadCase{"HalfIsTwoWay", 1, 3, 6, kSlabCastInPlace, 1.0, 1.375},
        EdgeLoadCase{"OneWayLongY", 1, 3, 8, kSlabCastInPlace, 1.0, 1.5},
        EdgeLoadCase{"OneWayLongX", 2, 8, 3, kSlabCastInPlace, 3.0, 2.0},
        EdgeLoadCase{"NoWidth", 1, 0, 5, kSlabCastInPlace, 0, 0},
        EdgeLoadCase{"PrecastAlongX", 0.6f, 3, 5, kSlabPrecastX, 0, 0.9},
        EdgeLoadCase{"PrecastAlongY", 0.6f, 3, 5, kSlabPrecastY, 1.5, 0},
        EdgeLoadCase{"UnknownKind", 1, 3, 5, 3, 0, 0}),
    [](const testing::TestParamInfo<EdgeLoadCase>& i) { return i.param.name; });

TEST(SlabEdgeLoad, SlabWithoutExtentEndsTheRun) {
    EXPECT_THROW(SlabEdgeLoad(1, 0, 0, kSlabCastInPlace), RunError);
    EXPECT_EQ(SlabEdgeLoad(1, 0, 0, kSlabPrecastX).wV, 0);  // precast slabs have no ratio of sides
}

// -- slab-edge pieces --

// A 9 x 6 slab, corners 1 (0,0), 2 (9,0), 3 (9,6), 4 (0,6); on its top edge 12 at x 3
// and 9 at x 6 (numbers out of order); on its left edge 10 at y 4; on its bottom edge
// nothing; node 11 on the line of the bottom edge beyond it.
ProjectBuilder edgePlan() {
    ProjectBuilder f;
    f.node(0, 0);
    f.node(9, 0);
    f.node(9, 6);
    f.node(0, 6);
    for (int n = 5; n <= 8; ++n) f.node(20, 20 + static_cast<float>(n));
    f.node(6, 6);   // 9
    f.node(0, 4);   // 10
    f.node(12, 0);  // 11
    f.node(3, 6);   // 12
    return f;
}

TEST(FindSlabLoad, EdgesCutInTheirOrder) {
    ProjectBuilder f = edgePlan();
    f.designLoad(f.slab(1, 2, 3, 4), 1.0f);  // Lx 9 > Ly 6: m = 0.6667, wH = 2.5556, wV = 2
    const Project p = f.build();
    TakedownPieces pieces;
    FindSlabLoad(p, pieces);
    const float wH = SlabEdgeLoad(1.0f, 9, 6, kSlabCastInPlace).wH;
    EXPECT_NEAR(wH, 2.0 * (3 - 4.0 / 9) / 2, 5e-5);
    // Top edge left to right, then the bottom edge.
    EXPECT_EQ(listOf(pieces.HorizontalEdgeSegments, pieces.HorizontalEdgeCount),
              (Pieces{{4, 12, wH}, {12, 9, wH}, {9, 3, wH}, {1, 2, wH}}));
    // Left edge bottom to top, then the right edge.
    EXPECT_EQ(listOf(pieces.VerticalEdgeSegments, pieces.VerticalEdgeCount),
              (Pieces{{1, 10, 2.0f}, {10, 4, 2.0f}, {2, 3, 2.0f}}));
}

TEST(FindSlabLoad, SharedEdgeListedForEachSlab) {
    ProjectBuilder f;
    const int16_t a = 1, b = 2, c = 3, d = 4, e = 5, g = 6;
    f.node(0, 0);
    f.node(4, 0);
    f.node(4, 4);
    f.node(0, 4);
    f.node(8, 0);
    f.node(8, 4);
    f.designLoad(f.slab(a, b, c, d), 1.0f);
    f.designLoad(f.slab(b, e, g, c, {kSlabPrecastX}), 0.75f);  // wV = 0.75 x 4 / 2 = 1.5
    const Project p = f.build();
    TakedownPieces pieces;
    FindSlabLoad(p, pieces);
    const float third = SlabEdgeLoad(1.0f, 4, 4, kSlabCastInPlace).wV;
    EXPECT_EQ(listOf(pieces.VerticalEdgeSegments, pieces.VerticalEdgeCount),
              (Pieces{{a, d, third}, {b, c, third}, {b, c, 1.5f}, {e, g, 1.5f}}));
    EXPECT_EQ(listOf(pieces.HorizontalEdgeSegments, pieces.HorizontalEdgeCount),
              (Pieces{{d, c, third}, {a, b, third}, {c, g, 0}, {b, e, 0}}));
}

// Only the editor's corner order is searched: an edge whose second corner is not beyond
// its first is one piece from corner to corner.
TEST(FindSlabLoad, CornersOutOfOrderGiveOnePieceEach) {
    ProjectBuilder f = edgePlan();
    f.designLoad(f.slab(1, 2, 4, 3), 1.0f);  // upper corners swapped: the top edge runs from 3 to 4
    const Project p = f.build();
    TakedownPieces pieces;
    FindSlabLoad(p, pieces);
    const Pieces h = listOf(pieces.HorizontalEdgeSegments, pieces.HorizontalEdgeCount);
    ASSERT_EQ(h.size(), 2u);
    EXPECT_EQ(h[0].NodeA, 3);
    EXPECT_EQ(h[0].NodeB, 4);
}

TEST(FindSlabLoad, NoSlabs) {
    const Project p = edgePlan().build();
    TakedownPieces pieces;
    pieces.VerticalEdgeCount = 3;
    FindSlabLoad(p, pieces);
    EXPECT_EQ(pieces.HorizontalEdgeCount, 0);
    EXPECT_EQ(pieces.HorizontalEdgeSegments.count(), 0);
    EXPECT_EQ(pieces.VerticalEdgeCount, 0);
    EXPECT_EQ(pieces.VerticalEdgeSegments.count(), 0);
}

// One edge may hold 100 nodes between its corners, not 101.
TEST(FindSlabLoad, AtMostHundredNodesOnAnEdge) {
    for (int inner : {100, 101}) {
        ProjectBuilder f;
        const int a = f.node(0, 0), b = f.node(200, 0), c = f.node(200, 5), d = f.node(0, 5);
        for (int k = 1; k <= inner; ++k) f.node(static_cast<float>(k), 0);
        f.designLoad(f.slab(a, b, c, d), 1.0f);
        const Project p = f.build();
        TakedownPieces pieces;
        if (inner == 100) {
            FindSlabLoad(p, pieces);
            EXPECT_EQ(pieces.HorizontalEdgeCount, 2 + 100);
        } else {
            EXPECT_THROW(FindSlabLoad(p, pieces), RunError);
        }
    }
}

TEST(FindSlabLoad, CornerOutsideTheNodesEndsTheRun) {
    ProjectBuilder f = edgePlan();
    f.designLoad(f.slab(1, 2, 3, 40), 1.0f);
    const Project p = f.build();
    TakedownPieces pieces;
    EXPECT_THROW(FindSlabLoad(p, pieces), RunError);
}

TEST(FindSlabLoad, SlabResultsMissingEndsTheRun) {
    ProjectBuilder f = edgePlan();
    f.designLoad(f.slab(1, 2, 3, 4), 1.0f);
    Project p = f.build();
    p.results().SlabResults.clear();
    TakedownPieces pieces;
    EXPECT_THROW(FindSlabLoad(p, pieces), RunError);
}

}  // namespace

// Segment loads: self weight plus the wall and slab-edge pieces with the segment's nodes.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "common/runerror.h"
#include "solver/takedown.h"
#include "tests/support/floors.h"

using namespace dorvek;
using test::ProjectBuilder;

namespace {

using Pieces = std::vector<SegmentLoad>;

void store(const Pieces& v, int32_t& count, Table<SegmentLoad>& t) {
    count = static_cast<int32_t>(v.size());
    t.reset(count);
    for (std::size_t k = 0; k < v.size(); ++k) t[static_cast<long long>(k) + 1] = v[k];
}

// Plan: a horizontal line 1 (0,0) - 2 (4,0) - 3 (4,0) - 4 (8,0), where nodes 2 and 3
// share one position (a zero-length segment), and a vertical line 5 (10,0) - 6 (10,5).
// Line 1 is 0.20 x 0.40 (0.192 t/m), line 2 of section type 2.
struct SegCase {
    const char* name;
    Pieces walls, horizontal, vertical;
    std::vector<float> line1;  // SegLoad 1..3 of the horizontal line
    std::vector<float> line2;  // SegLoad 1 of the vertical line
};
void PrintTo(const SegCase& c, std::ostream* os) { *os << c.name; }

class SegLoadTest : public testing::TestWithParam<SegCase> {};

TEST_P(SegLoadTest, Sums) {
    const SegCase& c = GetParam();
    ProjectBuilder f;
    f.node(0, 0);
    f.node(4, 0);
    f.node(4, 0);
    f.node(8, 0);
    f.node(10, 0);
    f.node(10, 5);
    f.beamSection({0.2f, 0.4f, 0.05f, 0.05f});
    f.beamSection({0.25f, 0.5f, 0.05f, 0.05f});
    f.beam(1, 4);
    f.beam(5, 6, 2);
    Project p = f.build();
    FindNodeEachSpan(p);
    TakedownPieces pieces;
    store(c.walls, pieces.WallSegmentCount, pieces.WallSegments);
    store(c.horizontal, pieces.HorizontalEdgeCount, pieces.HorizontalEdgeSegments);
    store(c.vertical, pieces.VerticalEdgeCount, pieces.VerticalEdgeSegments);
    FindTotalLoad(p, pieces);
    const BeamLine& l1 = p.results().BeamLines[1];
    const BeamLine& l2 = p.results().BeamLines[2];
    ASSERT_EQ(l1.SegLoad.count(), 3);
    ASSERT_EQ(l2.SegLoad.count(), 1);
    EXPECT_EQ(l1.SegLoad[0], 0);
    for (int k = 1; k <= 3; ++k) EXPECT_FLOAT_EQ(l1.SegLoad[k], c.line1[static_cast<std::size_t>(k) - 1]) << k;
    EXPECT_FLOAT_EQ(l2.SegLoad[1], c.line2[0]);
}

constexpr float kSelf1 = 0.192f;  // 0.20 x 2.4 x 0.40
constexpr float kSelf2 = 0.30f;   // 0.25 x 2.4 x 0.50

INSTANTIATE_TEST_SUITE_P(
    Segments, SegLoadTest,
    testing::Values(
        SegCase{"SelfWeightOnly", {}, {}, {}, {kSelf1, kSelf1, kSelf1}, {kSelf2}},
        // A wall entered from its end node adds as one entered the other way.
        SegCase{"WallsEitherWay", {{1, 2, 1.0f}, {4, 3, 0.5f}, {3, 4, 0.25f}}, {}, {},
                {kSelf1 + 1.0f, kSelf1, kSelf1 + 0.75f}, {kSelf2}},
        // Pieces whose nodes are not a segment's are dropped: past the line's end, across
        // two segments, on no beam.
        SegCase{"UnmatchedDropped", {{1, 4, 9.0f}, {4, 5, 9.0f}, {1, 3, 9.0f}}, {{2, 4, 9.0f}}, {{1, 6, 9.0f}},
                {kSelf1, kSelf1, kSelf1}, {kSelf2}},
        // Slab edges go to segments of their own direction only.
        SegCase{"EdgesByDirection", {}, {{5, 6, 7.0f}, {1, 2, 1.3333334f}, {2, 1, 1.0f}}, {{1, 2, 7.0f}, {6, 5, 1.5f}},
                {kSelf1 + 1.3333334f + 1.0f, kSelf1, kSelf1}, {kSelf2 + 1.5f}},
        // The two nodes at one point: both lists apply to the zero-length segment.
        SegCase{"ZeroLengthSegmentTakesBoth", {}, {{2, 3, 1.0f}}, {{3, 2, 2.0f}}, {kSelf1, kSelf1 + 3.0f, kSelf1},
                {kSelf2}},
        // A horizontal segment of a 0.20 x 0.40 beam under a 1.0 t/m wall between two
        // slabs whose horizontal edges carry 1.3333 and 1.0 t/m: 3.5253 t/m.
        SegCase{"WallAndTwoSlabs", {{2, 1, 1.0f}}, {{1, 2, 1.3333334f}, {1, 2, 1.0f}}, {},
                {3.5253334f, kSelf1, kSelf1}, {kSelf2}}),
    [](const testing::TestParamInfo<SegCase>& i) { return i.param.name; });

// The sum is a 32-bit float taken in order: self weight, walls in list order, then slab
// edges. 1e8 + 1 is 1e8 in a float, so the order shows in the result.
TEST(FindTotalLoad, SumsInListOrder) {
    ProjectBuilder f;
    f.node(0, 0);
    f.node(4, 0);
    f.beam(1, 2, 0);  // section type 0: no self weight
    Project p = f.build();
    FindNodeEachSpan(p);
    TakedownPieces pieces;
    store({{1, 2, 1e8f}, {2, 1, -1e8f}}, pieces.WallSegmentCount, pieces.WallSegments);
    store({{1, 2, 1.0f}}, pieces.HorizontalEdgeCount, pieces.HorizontalEdgeSegments);
    FindTotalLoad(p, pieces);
    EXPECT_EQ(p.results().BeamLines[1].SegLoad[1], 1.0f);

    store({{1, 2, 1e8f}, {2, 1, 1.0f}, {2, 1, -1e8f}}, pieces.WallSegmentCount, pieces.WallSegments);
    store({}, pieces.HorizontalEdgeCount, pieces.HorizontalEdgeSegments);
    FindTotalLoad(p, pieces);
    EXPECT_EQ(p.results().BeamLines[1].SegLoad[1], 0.0f);
}

// Self weight from the first section's type, whatever the section count.
TEST(FindTotalLoad, SelfWeightOfTheFirstSection) {
    ProjectBuilder f;
    f.node(0, 0);
    f.node(4, 0);
    f.node(8, 0);
    f.beamSection({0.2f, 0.4f, 0.05f, 0.05f});
    f.beamSection({0.25f, 0.5f, 0.05f, 0.05f});
    f.beam(1, 3, 2);
    Project p = f.build();
    p.change([&](Model& m) {
        BeamRecord& r = m.Beams[1];
        r.SectionCount = 2;
        r.Node[1] = 2;
        r.Node[2] = 3;
        r.SecType[2] = 1;
    });
    FindNodeEachSpan(p);
    FindTotalLoad(p, TakedownPieces{});
    const BeamLine& l = p.results().BeamLines[1];
    ASSERT_EQ(l.SegmentCount, 2);
    EXPECT_FLOAT_EQ(l.SegLoad[1], kSelf2);
    EXPECT_FLOAT_EQ(l.SegLoad[2], kSelf2);
}

TEST(FindTotalLoad, SectionTypeOutOfRangeEndsTheRun) {
    ProjectBuilder f;
    f.node(0, 0);
    f.node(4, 0);
    f.beam(1, 2, 2);  // one section type only
    Project p = f.build();
    FindNodeEachSpan(p);
    EXPECT_THROW(FindTotalLoad(p, TakedownPieces{}), RunError);
    p.change([&](Model& m) { m.Beams[1].SecType[1] = -1; });
    EXPECT_THROW(FindTotalLoad(p, TakedownPieces{}), RunError);
}

// Two lines over the same nodes each carry every matching piece.
TEST(FindTotalLoad, TwoLinesOverTheSameNodes) {
    ProjectBuilder f;
    f.node(0, 0);
    f.node(4, 0);
    f.beam(1, 2);
    f.beam(1, 2);
    f.wall(2, 1, 2.0f);
    Project p = f.build();
    FindNodeEachSpan(p);
    TakedownPieces pieces;
    CheckLineLoad(p, pieces);
    FindTotalLoad(p, pieces);
    EXPECT_FLOAT_EQ(p.results().BeamLines[1].SegLoad[1], kSelf1 + 2.0f);
    EXPECT_FLOAT_EQ(p.results().BeamLines[2].SegLoad[1], kSelf1 + 2.0f);
}

TEST(FindTotalLoad, OverflowingSumEndsTheRun) {
    ProjectBuilder f;
    f.node(0, 0);
    f.node(4, 0);
    f.beam(1, 2);
    Project p = f.build();
    FindNodeEachSpan(p);
    TakedownPieces pieces;
    store({{1, 2, 3e38f}, {1, 2, 3e38f}}, pieces.WallSegmentCount, pieces.WallSegments);
    EXPECT_THROW(FindTotalLoad(p, pieces), RunError);
}

}  // namespace

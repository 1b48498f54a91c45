// One slab panel on four beams between four columns, worked by hand through the whole
// takedown stage.
#include <gtest/gtest.h>

#include <vector>

#include "solver/stages.h"
#include "solver/takedown.h"
#include "tests/support/floors.h"
#include "tests/support/table_values.h"

using namespace dorvek;
using dorvek::test::values;
using test::ProjectBuilder;

namespace {

// Plan (m):     4 (0,6) ------ B2 ------ 3 (4,6)
//                 |                        |
//                 B3        slab 1         B4
//                 |      w = 0.9 t/sq.m    |
//               1 (0,0) -- 5 (2,0) -- B1 -- 2 (4,0)
// Columns at 1, 2, 3, 4 with point loads 10, 11, 12, 13 t; node 5 (status 0) lies on
// B1 only. Beams 0.20 x 0.40 m: self weight 0.20 x 2.4 x 0.40 = 0.192 t/m. A wall of
// 1.5 t/m on B2, entered from 3 to 4.
//
// Slab edges: Lx = 4, Ly = 6, so S = 4, L = 6, m = 4/6 = 0.6667 >= 0.5 (two-way).
//   bottom and top (short, along X): wH = w S / 3 = 0.9 x 4 / 3 = 1.2 t/m
//   left and right (long, along Y):  wV = 1.2 x (3 - 0.6667^2) / 2 = 1.2 x 1.27778
//                                       = 1.53333 t/m
// Pieces: top 4-3 (1.2); bottom cut at node 5: 1-5, 5-2 (1.2 each); left 1-4, right
// 2-3 (1.53333 each); wall 3-4 (1.5).
// Segment loads:
//   B1 (1-5-2): both segments 0.192 + 1.2             = 1.392 t/m
//   B2 (4-3):   0.192 + wall 1.5 + top edge 1.2        = 2.892 t/m
//   B3 (1-4), B4 (2-3): 0.192 + 1.53333                = 1.72533 t/m
// Statuses: every corner a column (1) with its point load; node 5 free (0), so B1 has
// one span of 4 m between nodes 1 and 2, B2 one of 4 m, B3 and B4 one of 6 m; no
// overhangs; two supports per line.
TEST(TakedownPanel, FourBeamsWorkedByHand) {
    ProjectBuilder f;
    const int n1 = f.node(0, 0), n2 = f.node(4, 0), n3 = f.node(4, 6), n4 = f.node(0, 6), n5 = f.node(2, 0);
    f.column(n1, 10);
    f.column(n2, 11);
    f.column(n3, 12);
    f.column(n4, 13);
    f.beam(n1, n2);
    f.beam(n4, n3);
    f.beam(n1, n4);
    f.beam(n2, n3);
    f.designLoad(f.slab(n1, n2, n3, n4), 0.9f);
    f.wall(n3, n4, 1.5f);
    Project p = f.build();

    TakedownPieces pieces;
    FindNodeEachSpan(p);
    CheckLineLoad(p, pieces);
    FindSlabLoad(p, pieces);
    // The loads come out of 0.9f, a hair below 0.9.
    auto expectPiece = [](const SegmentLoad& s, int a, int b, double load) {
        EXPECT_EQ(s.NodeA, a);
        EXPECT_EQ(s.NodeB, b);
        EXPECT_NEAR(s.Load, load, 1e-6);
    };
    const double wH = 1.2, wV = 1.5333333;
    ASSERT_EQ(pieces.HorizontalEdgeCount, 3);
    expectPiece(pieces.HorizontalEdgeSegments[1], n4, n3, wH);
    expectPiece(pieces.HorizontalEdgeSegments[2], n1, n5, wH);
    expectPiece(pieces.HorizontalEdgeSegments[3], n5, n2, wH);
    ASSERT_EQ(pieces.VerticalEdgeCount, 2);
    expectPiece(pieces.VerticalEdgeSegments[1], n1, n4, wV);
    expectPiece(pieces.VerticalEdgeSegments[2], n2, n3, wV);
    ASSERT_EQ(pieces.WallSegmentCount, 1);
    EXPECT_EQ(pieces.WallSegments[1], (SegmentLoad{3, 4, 1.5f}));

    // The stage as a whole.
    BeamTakedown(p);
    const auto& lines = p.results().BeamLines;
    ASSERT_EQ(lines.count(), 4);
    EXPECT_EQ(values(lines[1].NodeNo), (std::vector<int16_t>{0, 1, 5, 2}));
    EXPECT_EQ(values(lines[2].NodeNo), (std::vector<int16_t>{0, 4, 3}));
    EXPECT_EQ(values(lines[3].NodeNo), (std::vector<int16_t>{0, 1, 4}));
    EXPECT_EQ(values(lines[4].NodeNo), (std::vector<int16_t>{0, 2, 3}));

    const double load[] = {1.392, 2.892, 1.7253333, 1.7253333};
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        const BeamLine& l = lines[i];
        EXPECT_EQ(l.Vertical, i >= 3);
        for (int k = 1; k <= l.SegmentCount; ++k) EXPECT_NEAR(l.SegLoad[k], load[i - 1], 1e-6);
    }
    EXPECT_EQ(values(lines[1].NodeStatus), (std::vector<int16_t>{0, 1, 0, 1}));
    EXPECT_EQ(values(lines[1].NodeLoad), (std::vector<float>{0, 10, 0, 11}));
    EXPECT_EQ(values(lines[2].NodeLoad), (std::vector<float>{0, 13, 12}));
    EXPECT_EQ(values(lines[3].NodeLoad), (std::vector<float>{0, 10, 13}));
    EXPECT_EQ(values(lines[4].NodeLoad), (std::vector<float>{0, 11, 12}));

    const float span[] = {4, 4, 6, 6};
    const std::vector<int16_t> supports[] = {{0, 1, 2}, {0, 4, 3}, {0, 1, 4}, {0, 2, 3}};
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        const BeamAnalysisResult& r = p.results().BeamAnalysisResults[i];
        EXPECT_FALSE(r.LeftOverhang);
        EXPECT_FALSE(r.RightOverhang);
        EXPECT_EQ(r.SpanCount, 1);
        EXPECT_EQ(values(r.SpanLength), (std::vector<float>{0, span[i - 1], 0}));
        EXPECT_EQ(p.results().BeamDesignResults[i].SpanCount, 1);
        EXPECT_EQ(p.results().BeamDesignResults[i].AsBotMid.count(), 2);
        const BeamSupports& s = p.results().BeamReactions[i];
        EXPECT_EQ(values(s.SupportNode), supports[i - 1]);
        EXPECT_EQ(values(s.SupportStatus), (std::vector<int16_t>{0, 1, 1}));
    }
}

}  // namespace

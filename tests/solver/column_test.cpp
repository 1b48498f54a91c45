// Column loads from the beam reactions, and the design of tied columns: 0.30 x 0.30 m
// sections, fc' = 173 ksc.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/analysis_tables.h"
#include "tests/support/floors.h"
#include "solver/columns.h"
#include "solver/stages.h"

using namespace dorvek;
using dorvek::test::ProjectBuilder;

namespace {

// The chain of three lines (8.75 t at both columns of line 1, 5.5 t at (6, 8), 3 t at
// (12, 4)) with point loads at two columns and at the node where line 2 rests.
TEST(ColumnLoads, ReactionsOfStandingLinesPlusPointLoad) {
    ProjectBuilder f = test::ChainOfThree();
    f.pointLoad(f.nodeAt(0, 0), 2);
    f.pointLoad(f.nodeAt(12, 4), 1);
    Project p = test::ReadyForAnalysis(f.build());
    BeamAnalysis(p, {});
    FindLoadColumn(p);
    const auto& loads = p.results().ColumnLoads;
    ASSERT_EQ(p.results().ColumnCount, 4);
    // Ascending node numbers: (0,0) 1, (12,0) 3, (6,8) 5, (12,4) 6.
    EXPECT_EQ(loads[1].Node, f.nodeAt(0, 0));
    EXPECT_NEAR(loads[1].Load, 8.75 + 2, 1e-5);
    EXPECT_EQ(loads[2].Node, f.nodeAt(12, 0));
    EXPECT_NEAR(loads[2].Load, 8.75, 1e-5);
    EXPECT_EQ(loads[3].Node, f.nodeAt(6, 8));
    EXPECT_NEAR(loads[3].Load, 5.5, 1e-5);
    EXPECT_EQ(loads[4].Node, f.nodeAt(12, 4));
    EXPECT_NEAR(loads[4].Load, 3 + 1, 1e-5);
}

// A line along X and a line along Y both standing on one column, each 4 m under
// 1 t/m (2 t each), and a column no line stands on.
TEST(ColumnLoads, TwoLinesOnOneColumnAndAColumnAlone) {
    ProjectBuilder f;
    const int left = f.nodeAt(0, 0), corner = f.nodeAt(4, 0), top = f.nodeAt(4, 4), alone = f.nodeAt(20, 20);
    f.line({left, corner}, {1, 1}, {1});
    f.line({corner, top}, {1, 1}, {1});
    f.pointLoad(corner, 0.5f);
    f.pointLoad(alone, 7);
    Project p = test::ReadyForAnalysis(f.build());
    p.change([&](Model& m) { m.NodeRecords[alone].Status = 1; });
    BeamAnalysis(p, {});
    FindLoadColumn(p);
    ASSERT_EQ(p.results().ColumnCount, 4);
    EXPECT_EQ(p.results().ColumnLoads[2].Node, corner);
    EXPECT_NEAR(p.results().ColumnLoads[2].Load, 2 + 2 + 0.5, 1e-5);
    EXPECT_EQ(p.results().ColumnLoads[4].Node, alone);
    EXPECT_EQ(p.results().ColumnLoads[4].Load, 7.0f);
}

TEST(ColumnLoads, NoColumns) {
    ProjectBuilder f;
    f.nodeAt(0, 0);
    Project p = test::ReadyForAnalysis(f.build());
    ColumnSolve(p);
    EXPECT_EQ(p.results().ColumnCount, 0);
    EXPECT_EQ(p.results().ColumnLoads.count(), 0);
    EXPECT_EQ(p.results().ColumnResults.count(), 0);
}

// One column at node 1 with the load given, section 1, and the column stresses of
// fy 2400 / 3000 ksc at SFc 0.4 (round 960, deformed 1200 ksc).
Project oneColumn(float loadT, int barKind, float sideA = 0.30f, float sideB = 0.30f) {
    ProjectBuilder f;
    f.column(f.node(0, 0), loadT);
    f.columnSection({sideA, sideB, 0, 0, 0, 0.03f});
    Project p = test::ReadyForAnalysis(f.build());
    p.change([&](Model& m) {
        m.Parameters.fcu = 173;
        m.Parameters.ColMainType = static_cast<uint8_t>(barKind);
    });
    p.results().Design.fsColRB = 960;
    p.results().Design.fsColDB = 1200;
    ColumnSolve(p);
    return p;
}

// 30 t is carried by the concrete alone (30000 < 173 * 0.2125 * 900): minimum steel
// 9 sq.cm: 8 x 12, 6 x 15, 4 x 19 and 4 x 25 mm (raised from 2); no 16 or 20 mm.
TEST(ColumnDesign, MinimumSteelRoundBars) {
    const Project p = oneColumn(30, 1);
    const ColumnDesignResult& c = p.results().ColumnResults[1];
    EXPECT_EQ(c.Node, 1);
    EXPECT_FLOAT_EQ(c.P, 30000.0f);
    EXPECT_FLOAT_EQ(c.AsReq, 9.0f);
    EXPECT_EQ(c.BarCount[1], 8);
    EXPECT_EQ(c.BarCount[2], 6);
    EXPECT_EQ(c.BarCount[3], 0);
    EXPECT_EQ(c.BarCount[4], 4);
    EXPECT_EQ(c.BarCount[5], 0);
    EXPECT_EQ(c.BarCount[6], 4);
    EXPECT_NEAR(c.Pg[1], 0.010057, 1e-6);
    EXPECT_EQ(c.Pg[3], 0.0f);
    EXPECT_EQ(c.TieSpacing[3], 0.0f);
    EXPECT_EQ(c.TieSpacing[9], 0.0f);
}

// 60 t, deformed bars: (60000 - 33086.25) / (0.85 * 1200) = 26.386 sq.cm:
// 24 x 12, 14 x 16, 9 x 20 and 6 x 25 mm.
TEST(ColumnDesign, RequiredSteelDeformedBars) {
    const Project p = oneColumn(60, 2);
    const ColumnDesignResult& c = p.results().ColumnResults[1];
    EXPECT_NEAR(c.AsReq, 26.386, 1e-3);
    EXPECT_EQ(c.BarCount[1], 24);
    EXPECT_EQ(c.BarCount[2], 0);
    EXPECT_EQ(c.BarCount[3], 14);
    EXPECT_EQ(c.BarCount[4], 0);
    EXPECT_EQ(c.BarCount[5], 9);
    EXPECT_EQ(c.BarCount[6], 6);
    EXPECT_NEAR(c.Pg[6], 6 * 4.9107143 / 900, 1e-6);
}

// Ties of a 0.30 m column: 6 mm at 16 d for 12 mm bars (0.192), 48 x 6 mm = 0.288 for
// 25 mm bars; 9 mm at 0.192 for 12 mm bars and the least side 0.30 for 25 mm bars.
TEST(ColumnDesign, TieSpacings) {
    const Project p = oneColumn(30, 1);
    const ColumnDesignResult& c = p.results().ColumnResults[1];
    EXPECT_FLOAT_EQ(c.TieSpacing[1], 0.192f);
    EXPECT_FLOAT_EQ(c.TieSpacing[6], 0.288f);
    EXPECT_FLOAT_EQ(c.TieSpacing[7], 0.192f);
    EXPECT_FLOAT_EQ(c.TieSpacing[12], 0.30f);
}

// A 0.50 x 0.25 column takes its shorter side 0.25 for the ties of 25 mm bars.
TEST(ColumnDesign, LeastSideOfARectangle) {
    const Project p = oneColumn(30, 1, 0.50f, 0.25f);
    EXPECT_FLOAT_EQ(p.results().ColumnResults[1].TieSpacing[6], 0.25f);
    EXPECT_FLOAT_EQ(p.results().ColumnResults[1].TieSpacing[12], 0.25f);
}

// Steel of exactly 8 bar areas of 12 mm needs 9 bars. The minimum steel of a section
// 1 m by about 0.0905 m is 8 areas; the side is found that makes it exactly so.
TEST(ColumnDesign, ExactMultipleTakesOneBarMore) {
    const float eightBars = 8 * static_cast<float>((22.0 / 7.0) * 1.2 * 1.2 / 4.0);
    float side = 0.0905142856f;
    for (int step = 0; step < 200; ++step, side = std::nextafter(side, 1.0f)) {
        const Project p = oneColumn(1, 2, side, 1.0f);
        if (p.results().ColumnResults[1].AsReq != eightBars) continue;
        EXPECT_EQ(p.results().ColumnResults[1].BarCount[1], 9);
        return;
    }
    FAIL() << "no side gives exactly 8 bar areas";
}

TEST(ColumnDesign, BarKindOtherThanOneOrTwoFailsTheRun) {
    for (int kind : {0, 3}) {
        try {
            oneColumn(30, kind);
            FAIL();
        } catch (const RunError& e) {
            EXPECT_EQ(e.kind(), RunErrorKind::BadData);
        }
    }
}

TEST(ColumnDesign, SectionWithoutAreaFailsTheRun) {
    try {
        oneColumn(30, 1, 0.30f, 0.0f);
        FAIL();
    } catch (const RunError& e) {
        EXPECT_EQ(e.kind(), RunErrorKind::DivisionByZero);
    }
}

}  // namespace

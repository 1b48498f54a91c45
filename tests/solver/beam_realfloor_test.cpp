// Whole floors from the model through the load takedown, the beam analysis, the beam
// design and the columns.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/support/analysis_tables.h"
#include "tests/support/floors.h"
#include "solver/run.h"
#include "solver/stages.h"
#include "tests/support/floors.h"

using namespace dorvek;

namespace {

// The beam stage as the run does it, then the columns.
std::vector<int> runBeamsAndColumns(Project& p) {
    const int beams = p.model().Heading.BeamCount;
    p.results().BeamLines.reset(beams);
    p.results().BeamAnalysisResults.reset(beams);
    p.results().BeamDesignResults.reset(beams);
    BeamTakedown(p);
    std::vector<int> order;
    BeamAnalysis(p, [&](const std::string& t) { order.push_back(std::stoi(t.substr(t.rfind(' ') + 1))); });
    BeamDesign(p);
    ColumnSolve(p);
    return order;
}

// Girder G1 (line 1) along y = 0 from x = 0 to 8 between columns; girder G2 (line 2)
// along y = 6 from x = 0 to 10 on columns at x = 0 and 8, with a 2 m overhang carrying
// 1 t at its end; beam B3 (line 3) along x = 4 from G1 to G2, resting on both; edge
// beams C1 and C2 (lines 4, 5) along x = 0 and x = 8 between the columns. All
// 0.20 x 0.40 m: self weight 0.2 * 0.4 * 2.4 = 0.192 t/m. Walls: 1 t/m on B3,
// 0.5 t/m along G2 from x = 0 to 10.
//
// By hand:
//   B3: 6 m under 1.192 t/m: 3.576 t at each end, handed to G1 and G2 at x = 4.
//   G1: 8 m under 0.192 t/m, 3.576 t at midspan: 0.768 + 1.788 = 2.556 t each end;
//       largest moment 2.556 * 4 - 0.192 * 16 / 2 = 8.688 t-m at 4 m.
//   G2: 0.692 t/m throughout. Overhang: -(1 * 2 + 0.692 * 2 * 1) = -3.384 t-m at x = 8.
//       Span: 0.692 * 8 / 2 + 3.576 / 2 = 4.556 t each end from the loads, the end
//       moment takes 3.384 / 8 = 0.423 t: VLeft 4.133, VRight -4.979.
//       Overhang shears: 1 + 1.384 = 2.384 at the support, 1 at the free end.
//       Reactions 4.133 at x = 0 and 2.384 + 4.979 = 7.363 at x = 8.
//   C1, C2: 6 m under 0.192 t/m: 0.576 t each end.
//   Columns: (0,0) 2.556 + 0.576 = 3.132; (8,0) 3.132; (0,6) 4.133 + 0.576 = 4.709;
//   (8,6) 7.363 + 0.576 = 7.939. Sum 18.912 t = every load of the floor.
TEST(RealFloor, SecondaryBeamOnTwoGirdersWithOverhangAndWalls) {
    test::ProjectBuilder f;
    const int a = f.node(0, 0), b = f.node(4, 0), c = f.node(8, 0);
    const int d = f.node(0, 6), e = f.node(4, 6), g = f.node(8, 6), h = f.node(10, 6);
    for (int col : {a, c, d, g}) f.column(col);
    f.pointLoad(h, 1);
    f.beam(a, c);
    f.beam(d, h);
    f.beam(b, e);
    f.beam(a, d);
    f.beam(c, g);
    f.wall(b, e, 1.0f);
    f.wall(d, h, 0.5f);
    f.columnSection({0.25f, 0.25f, 0, 0, 0, 0.03f});
    Project p = f.build();
    p.change([&](Model& m) {
        m.Parameters.fcu = 173;
        m.Parameters.BeamMainType = kBarDB;
        m.Parameters.ColMainType = kBarDB;
    });
    p.results().Design = {64.875f, 10.259f, 0.3568f, 0.8811f, 10.196f, 0.3073f, 0.8976f, 8.948f,
                        1200, 1500, 960, 1200, 3.814f, 6.971f};

    EXPECT_EQ(runBeamsAndColumns(p), (std::vector<int>{3, 4, 5, 1, 2}));
    const auto& res = p.results();
    EXPECT_NEAR(res.BeamReactions[3].Reaction[1], 3.576, 1e-5);
    EXPECT_NEAR(res.BeamReactions[3].Reaction[2], 3.576, 1e-5);
    EXPECT_NEAR(res.BeamReactions[1].Reaction[1], 2.556, 1e-5);
    EXPECT_NEAR(res.BeamAnalysisResults[1].MMax[1], 8.688, 1e-4);
    EXPECT_FLOAT_EQ(res.BeamAnalysisResults[1].XMax[1], 4.0f);
    const BeamAnalysisResult& g2 = res.BeamAnalysisResults[2];
    ASSERT_TRUE(g2.RightOverhang);
    EXPECT_NEAR(g2.MLeft[2], -3.384, 1e-5);
    EXPECT_NEAR(g2.MRight[1], -3.384, 1e-5);
    EXPECT_NEAR(g2.VLeft[1], 4.133, 1e-5);
    EXPECT_NEAR(g2.VRight[1], -4.979, 1e-5);
    EXPECT_NEAR(g2.VLeft[2], 2.384, 1e-5);
    EXPECT_NEAR(g2.VRight[2], 1.0, 1e-5);
    EXPECT_NEAR(res.BeamReactions[2].Reaction[2], 7.363, 1e-5);

    ASSERT_EQ(res.ColumnCount, 4);
    const double expected[] = {3.132, 3.132, 4.709, 7.939};
    for (int k = 1; k <= 4; ++k) EXPECT_NEAR(res.ColumnLoads[k].Load, expected[k - 1], 1e-5) << k;
    EXPECT_FLOAT_EQ(res.ColumnResults[4].P, res.ColumnLoads[4].Load * 1000);
    // Every span and overhang is designed: the overhang of G2 needs top steel.
    EXPECT_GT(res.BeamDesignResults[2].AsTopLeft[2], 0.0f);
}

// A generated floor of joists along y resting on every line, joists along x resting on
// the girders along y, girders on columns: the columns carry every load of the floor.
TEST(RealFloor, GeneratedFloorColumnsCarryEveryLoad) {
    const int n = 9;
    Project p = test::GridFloor(n);
    const std::vector<int> order = runBeamsAndColumns(p);
    // Lines 1..9 along x, 10..18 along y. First cycle: the joists along y (11, 13, 15,
    // 17), on which the lines along x wait; second cycle: every line along x, then the
    // girders along y, which waited for the joists along x.
    EXPECT_EQ(order, (std::vector<int>{11, 13, 15, 17, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 14, 16, 18}));

    const double loads = test::FloorLoad(p);
    EXPECT_NEAR(test::ColumnLoadSum(p), loads, 1e-5 * loads);
    EXPECT_GT(loads, 100.0);
}

// Floors with random crossing statuses: many have lines resting on one another in a
// ring and cannot be analysed; those that can carry every load to the columns.
TEST(RealFloor, RandomStatusesBalanceOrFailTheRun) {
    int balanced = 0, failed = 0;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        Project p = test::RandomGridFloor(12, 10, seed).build();
        p.change([](Model& m) {
            m.Parameters = {2.4f, 240, 2400, 4000, 0.375f, 0.5f, 0.4f, kBarRB, 9, 50, 0.02f,
                            kBarDB, kBarRB, 0, kBarDB, kBarRB, 0, 0};
        });
        std::string error;
        if (!RunDesign(p, {}, &error)) {
            EXPECT_NE(error.find("rest on one another"), std::string::npos) << seed << ": " << error;
            ++failed;
            continue;
        }
        const double loads = test::FloorLoad(p);
        EXPECT_NEAR(test::ColumnLoadSum(p), loads, 1e-5 * loads) << seed;
        ++balanced;
    }
    EXPECT_GT(balanced, 5);
    EXPECT_GT(failed, 5);
}

}  // namespace

// Sizing and grouping of the frame's spread footings.
#include <gtest/gtest.h>

#include "common/numtext.h"
#include "footing/spread/spreadsizing.h"
#include "tests/footing/spread_frame.h"
#include "tests/support/param_names.h"

using namespace dorvek;
using dorvek::test::SpreadFootingFrame;

// Checks the first sizing pass of spread footings and the rounding it relies on. FootSideOf raises
// a required side to a tenth-of-a-metre step and FootSideGroupOf to a half-metre step.
// InitialDesign turns a frame's column loads into per-column weight, load, area and side tables,
// then sorts the columns by load into groups that share one side. The group cases read the 1-based
// GroundFootingColumns list, which is in load order, against the window tables, which stay in
// column order. InitialLoad is checked on its own with an explicit weight fraction.
struct SideCase {
    float B0, side, groupSide;
};
class FootingSides : public ::testing::TestWithParam<SideCase> {};
// The two roundings treat an exact step differently: 2.0 goes up to side 2.1 but keeps group side
// 2.0, while 2.236068 gives 2.3 and 2.5.
TEST_P(FootingSides, TenthAndHalfMetreSteps) {
    EXPECT_EQ(FootSideOf(GetParam().B0), GetParam().side);
    EXPECT_EQ(FootSideGroupOf(GetParam().B0), GetParam().groupSide);
}
INSTANTIATE_TEST_SUITE_P(Table, FootingSides,
                         ::testing::Values(SideCase{1.23f, 1.3f, 1.5f}, SideCase{1.62f, 1.7f, 2.0f},
                                           // a whole or half metre keeps its group side; the
                                           // tenth step goes up a full step
                                           SideCase{2.0f, 2.1f, 2.0f}, SideCase{1.5f, 1.6f, 1.5f},
                                           SideCase{2.236068f, 2.3f, 2.5f}, SideCase{0.45f, 0.5f, 0.5f},
                                           SideCase{2.51f, 2.6f, 3.0f}),
                         dorvek::test::nameFrom(&SideCase::B0, "B0_"));

// 25 t and 20 t at 20 % and 6 t/sq.m.
struct LoadCase {
    float load;
    // Expected values are held as formatted text, so each check compares at the printed precision
    // rather than by float equality.
    const char *footLoad, *area, *side, *groupSide;
};
class SizingOfOneColumn : public ::testing::TestWithParam<LoadCase> {};
TEST_P(SizingOfOneColumn, FromTheEstimatedDesignLoad) {
    const LoadCase& c = GetParam();
    // The frame's defaults apply: a bearing of 6 t/sq.m and a weight fraction of 0.2.
    const SpreadFootingSizing s = InitialDesign(SpreadFootingFrame({{c.load, 0.3f, 0.3f}}));
    EXPECT_EQ(formatFixed(s.FootWeight[1], 3), formatFixed(c.load * 0.2, 3));
    EXPECT_EQ(formatFixed(s.FootLoad[1], 3), c.footLoad);
    EXPECT_EQ(formatFixed(s.FootArea[1], 2), c.area);
    EXPECT_EQ(formatFixed(s.FootSide[1], 2), c.side);
    EXPECT_EQ(formatFixed(s.FootSideGroup[1], 2), c.groupSide);
    // A single column forms group 1 and governs it.
    EXPECT_EQ(s.FootingGroupCount, 1);
    EXPECT_EQ(s.GroundFootingColumns[1].Group, 1);
    EXPECT_EQ(s.GroundFootingColumns[1].LastOfGroup, 1);
}
// Worked for 25 t: weight 5, load 30, area 30/6 = 5.00, side sqrt(5) = 2.236 giving 2.30 and 2.50.
// For 20 t: 24/6 = 4.00, side exactly 2.0, so the tenth step gives 2.10 and the group side stays
// 2.00.
INSTANTIATE_TEST_SUITE_P(Table, SizingOfOneColumn,
                         ::testing::Values(LoadCase{25, "30.000", "5.00", "2.30", "2.50"},
                                           LoadCase{20, "24.000", "4.00", "2.10", "2.00"}),
                         dorvek::test::nameFrom(&LoadCase::load, "Load"));

// Sides 1.5, 1.5, 2.0, 2.5, 2.5 m in load order, the columns entered in another order.
TEST(InitialDesign, FiveColumnsInThreeGroupsByLoad) {
    // Design loads are 1.2 times the column load. For 6 t that is 7.2/6 = 1.2 sq.m and a side of
    // 1.095. For 8 t: 1.6 and 1.265. Both group at 1.5. For 15 t: 3.0 and 1.732, giving 2.0. For
    // 28 t and 30 t: 2.366 and 2.449, both giving 2.5.
    const SpreadFootingSizing s =
        InitialDesign(SpreadFootingFrame({{28, 0.3f, 0.3f}, {6, 0.3f, 0.3f}, {15, 0.3f, 0.3f}, {8, 0.3f, 0.3f}, {30, 0.3f, 0.3f}}));
    ASSERT_EQ(s.GroundFootingColumns.count(), 5);
    EXPECT_EQ(s.FootingGroupCount, 3);
    struct Row {
        int16_t node;
        float columnLoad, side;
        int16_t group;
        uint8_t last;
    };
    // Rows are in ascending load. The last flag is 1 only on the heaviest column of each group,
    // and Side holds the group side rather than the column's own tenth step.
    const Row expected[] = {{2, 6, 1.5f, 1, 0}, {4, 8, 1.5f, 1, 1}, {3, 15, 2.0f, 2, 1}, {1, 28, 2.5f, 3, 0}, {5, 30, 2.5f, 3, 1}};
    for (int k = 1; k <= 5; ++k) {
        const GroundFootingColumn& c = s.GroundFootingColumns[k];
        const Row& r = expected[k - 1];
        EXPECT_EQ(c.Node, r.node) << k;
        EXPECT_EQ(c.ColumnLoad, r.columnLoad) << k;
        EXPECT_FLOAT_EQ(c.DesignLoad, r.columnLoad * 1.2f) << k;
        // FootArea is indexed by node, not by position in the sorted list.
        EXPECT_EQ(c.AreaReq, s.FootArea[r.node]) << k;
        EXPECT_EQ(c.Side, r.side) << k;
        EXPECT_EQ(c.Group, r.group) << k;
        EXPECT_EQ(c.LastOfGroup, r.last) << k;
        EXPECT_TRUE(c.TypeName.empty());
    }
    // The window tables stay in column order.
    EXPECT_EQ(s.FootSideGroup[1], 2.5f);
    EXPECT_EQ(s.FootSide[2], 1.1f);  // B0 1.095
}

TEST(InitialDesign, EqualLoadsKeepTheirColumnOrder) {
    const SpreadFootingSizing s =
        InitialDesign(SpreadFootingFrame({{10, 0.3f, 0.3f}, {12, 0.3f, 0.3f}, {10, 0.3f, 0.3f}, {5, 0.3f, 0.3f}, {10, 0.3f, 0.3f}}));
    // Loads 10, 12, 10, 5, 10 sort to node 4 (5 t), then nodes 1, 3 and 5 (10 t) in their entry
    // order, then node 2 (12 t), so ties do not reorder.
    const int16_t nodes[] = {4, 1, 3, 5, 2};
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(s.GroundFootingColumns[k].Node, nodes[k - 1]) << k;
}

TEST(InitialDesign, NoLoadedColumnsNoGroups) {
    // An empty frame must give zero counts and an empty group list rather than a group with no
    // column.
    const SpreadFootingSizing s = InitialDesign(SpreadFootingFrame({}));
    EXPECT_EQ(s.ColumnCount, 0);
    EXPECT_EQ(s.FootingGroupCount, 0);
    EXPECT_EQ(s.GroundFootingColumns.count(), 0);
}

TEST(InitialLoad, WeightIsTheFractionOfTheColumnLoad) {
    // The 0.25 passed in governs, not the frame's 0.2 setting. For 22 t that gives a weight of 5.5
    // and a load of 27.5; 0.2 would have given 4.4.
    const SpreadFootingLoads l = InitialLoad(SpreadFootingFrame({{22, 0.25f, 0.25f}, {25, 0.3f, 0.4f}}), 0.25f);
    EXPECT_EQ(l.FootWeight[1], 5.5f);
    EXPECT_EQ(l.FootLoad[1], 27.5f);
    EXPECT_EQ(l.FootWeight[2], 6.25f);
    EXPECT_EQ(l.FootLoad[2], 31.25f);
}

// Pile counts, the order by design load and the groups.
#include <gtest/gtest.h>

#include <vector>

#include "footing/pile/pilecount.h"

namespace dorvek {
namespace {

// Builds a 1-based table whose i-th column sits on node 10 + i, so nodes run 11, 12, and so on. An
// empty vector gives an empty table.
Table<ColumnLoad> Loads(const std::vector<float>& loads) {
    Table<ColumnLoad> t(static_cast<long long>(loads.size()));
    for (std::size_t i = 0; i < loads.size(); ++i) {
        t[static_cast<long long>(i + 1)].Node = static_cast<int16_t>(10 + i + 1);
        t[static_cast<long long>(i + 1)].Load = loads[i];
    }
    return t;
}

// Each count is load / 30 + 0.5 rounded half to even. 12 gives 0.9 to 1, 60 gives 2.5 to 2, 61
// gives 2.53 to 3, 90 gives 3.5 to 4, 120 gives 4.5 to 4, 150 gives 5.5 to 6, and 0 gives 0.5 to
// 0.
TEST(PileCount, RoundsTheRatioPlusAHalfToEven) {
    const float loads[] = {12, 30, 45, 60, 61, 90, 120, 140, 150, 0};
    const int16_t piles[] = {1, 2, 2, 2, 3, 4, 4, 5, 6, 0};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(PileCountFor(loads[i], 30), piles[i]) << loads[i];
}

// A huge ratio saturates at INT16_MAX, while negative loads give no positive count.
TEST(PileCount, ARatioBeyondSixteenBitsIsMoreThanFive) {
    EXPECT_EQ(PileCountFor(100, 1e-4f), INT16_MAX);
    EXPECT_EQ(PileCountFor(1e30f, 1e-30f), INT16_MAX);
    EXPECT_LE(PileCountFor(-100, 1e-4f), 0);
    EXPECT_LE(PileCountFor(-5, 30), 0);
}

// The cap weight is 0.2 x 10 = 2 t and the design load is 10 + 2 = 12 t, each stored at the
// column's index.
TEST(PileCount, CapWeightsAndDesignLoads) {
    Table<float> w, d;
    EstimateCapLoads(Loads({10}), 1, 0.2f, w, d);
    EXPECT_FLOAT_EQ(w[1], 2.0f);
    EXPECT_FLOAT_EQ(d[1], 12.0f);
}

// The loads plus 25 % give 40, 20, 40 and 10 t. Sorting by design load puts node 14 first, then
// 12, then 11 before 13. The last column of each pile-count group governs it.
TEST(PileGroups, EqualLoadsKeepTheirOrder) {
    // Design loads 40, 20, 40, 10 t on 20 t piles.
    const PileCountTables t = InitialDesign(Loads({32, 16, 32, 8}), 4, 0.25f, 20);
    const int16_t wantNode[] = {14, 12, 11, 13};
    const int16_t wantGroup[] = {1, 2, 2, 2};
    const uint8_t wantGoverning[] = {1, 0, 0, 1};
    const int16_t wantPiles[] = {1, 2, 2, 2};
    for (int k = 1; k <= 4; ++k) {
        const PileFootingColumn& c = t.PileFootingColumns[k];
        EXPECT_EQ(c.Node, wantNode[k - 1]) << k;
        EXPECT_EQ(c.Group, wantGroup[k - 1]) << k;
        EXPECT_EQ(c.Governing, wantGoverning[k - 1]) << k;
        EXPECT_EQ(c.PileCount, wantPiles[k - 1]) << k;
    }
    EXPECT_EQ(t.PileGroupCount, 2);
    // The window's tables stay in the order of the column loads.
    EXPECT_EQ(t.PileCounts[4], 1);
    EXPECT_FLOAT_EQ(t.DesignLoads[1], 40.0f);
    EXPECT_FLOAT_EQ(t.PileFootingColumns[1].ColumnLoad, 8.0f);
    EXPECT_FALSE(t.TooMany());
}

// Sorted, the loads are 12, 20, 40, 61 and 80 t, giving 1, 1, 2, 3 and 3 piles. The last column of
// each run governs.
TEST(PileGroups, ThreeGroupsFromFiveColumns) {
    // 30 t piles: 12, 20 t give 1 pile; 40 t 2; 61, 80 t 3 (estimates equal the loads here).
    const PileCountTables t = InitialDesign(Loads({80, 12, 61, 20, 40}), 5, 1e-9f, 30);
    const int16_t wantGroup[] = {1, 1, 2, 3, 3};
    const uint8_t wantGoverning[] = {0, 1, 1, 0, 1};
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(t.PileFootingColumns[k].Group, wantGroup[k - 1]) << k;
        EXPECT_EQ(t.PileFootingColumns[k].Governing, wantGoverning[k - 1]) << k;
    }
    EXPECT_EQ(t.PileGroupCount, 3);
}

// With no columns there are no groups and TooMany stays false.
TEST(PileGroups, OneColumnGovernsItsGroupAndNoColumnMakesNoGroup) {
    const PileCountTables one = InitialDesign(Loads({10}), 1, 0.2f, 7.5f);
    EXPECT_EQ(one.PileGroupCount, 1);
    EXPECT_EQ(one.PileFootingColumns[1].Group, 1);
    EXPECT_EQ(one.PileFootingColumns[1].Governing, 1);

    const PileCountTables none = InitialDesign(Loads({}), 0, 0.2f, 7.5f);
    EXPECT_EQ(none.PileGroupCount, 0);
    EXPECT_EQ(none.PileFootingColumns.count(), 0);
    EXPECT_FALSE(none.TooMany());
}

// 125 x 1.2 / 30 = 5 gives 5.5, which rounds to 6, more than five. 100 x 1.2 / 30 = 4 gives 4.5,
// which rounds to 4.
TEST(PileGroups, MoreThanFivePilesAnywhere) {
    EXPECT_TRUE(InitialDesign(Loads({10, 125}), 2, 0.2f, 30).TooMany());  // 150 t: 6 piles
    EXPECT_FALSE(InitialDesign(Loads({10, 100}), 2, 0.2f, 30).TooMany());
}

}  // namespace
}  // namespace dorvek

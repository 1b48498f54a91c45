// The steel positions #1..#6 of a slab and the text naming their bars, shared by the
// slab result table and the printed slab results.
#include <gtest/gtest.h>

#include "common/runerror.h"
#include "results/slabpositions.h"
#include "tests/support/param_names.h"

namespace dorvek {
namespace {

TEST(SlabPositions, BottomSteelsAreStoredLast) {
    // N, S, W, E top steel at elements 1..4; the bottom steels N-S (#2) and W-E (#5) at 5, 6.
    const int element[] = {1, 5, 2, 3, 6, 4};
    for (int position = 1; position <= 6; ++position)
        EXPECT_EQ(SlabPositionElement(position), element[position - 1]) << position;
    for (int outside : {0, 7, -1}) EXPECT_THROW(SlabPositionElement(outside), RunError) << outside;
}

struct BarCase {
    const char* name;
    int kind, diameter;
    float spacing;
    const char* text;
};
class SlabBars : public ::testing::TestWithParam<BarCase> {};
TEST_P(SlabBars, KindDiameterAndSpacingInThreeDecimals) {
    EXPECT_EQ(SlabBarText(GetParam().kind, GetParam().diameter, GetParam().spacing), GetParam().text);
}
INSTANTIATE_TEST_SUITE_P(Cases, SlabBars,
                         ::testing::Values(BarCase{"RoundBars", 1, 9, 0.2f, "RB 9 @ 0.200"},
                                           BarCase{"DeformedBarsSpacingRounded", 2, 12, 0.3176f, "DB 12 @ 0.318"},
                                           BarCase{"SmallSpacing", 1, 9, 0.0125f, "RB 9 @ 0.013"},
                                           // A kind the parameters dialog never sets names no bar.
                                           BarCase{"KindNeverSet", 0, 9, 0.25f, " 9 @ 0.250"}),
                         test::caseName);

}  // namespace
}  // namespace dorvek

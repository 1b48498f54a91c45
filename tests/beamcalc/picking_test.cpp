#include <gtest/gtest.h>

#include "beamcalc/picking.h"
#include "tests/beamcalc/beam_builder.h"
#include "tests/support/param_names.h"

using namespace dorvek::beam;
using namespace dorvek::test;

namespace {

struct PointerCase {
    const char* name;
    double x, y;
    std::vector<int> spans;
};

class PointerOverTheBeam : public ::testing::TestWithParam<PointerCase> {};

}  // namespace

TEST_P(PointerOverTheBeam, OutlinesTheSpansUnderIt) {
    // Left overhang 1 m, spans of 4 and 3 m: span 0 from 0 to 1, 1 to 5, 2 to 8.
    Varibles v = MakeBeam({4, 3}, 1);
    v.BeamY = 7;
    FindTotalLength(v);
    EXPECT_EQ(SpansUnderPointer(v, FindXref(v), GetParam().x, GetParam().y), GetParam().spans);
}

INSTANTIATE_TEST_SUITE_P(Picking, PointerOverTheBeam,
                         ::testing::Values(PointerCase{"OnTheLeftOverhang", 0.5, 7, {0}},
                                           PointerCase{"OnTheFirstSpanNearTheRowTop", 3, 7.49, {1}},
                                           // The shared end: both, the later picked.
                                           PointerCase{"EndSharedBySpansOneAndTwo", 5, 6.6, {1, 2}},
                                           PointerCase{"EndSharedByTheOverhangAndSpanOne", 1, 7, {0, 1}},
                                           // Off the row: 7.5 reads "8".
                                           PointerCase{"AboveTheRow", 3, 7.5, {}},
                                           PointerCase{"BelowTheRow", 3, 6.4, {}},
                                           // Beside the beam.
                                           PointerCase{"RightOfTheBeam", 8.01, 7, {}},
                                           PointerCase{"LeftOfTheBeam", -0.01, 7, {}}),
                         caseName);

TEST(Picking, AClickReadsItsRowByTheNearestEvenWholeNumber) {
    EXPECT_TRUE(ClickOnBeamRow(7.4, 7));
    EXPECT_TRUE(ClickOnBeamRow(6.6, 7));
    // 6.5 goes to 6 and 7.5 to 8: off the row of 7, though a move there reads "7" for 6.5.
    EXPECT_FALSE(ClickOnBeamRow(6.5, 7));
    EXPECT_FALSE(ClickOnBeamRow(7.5, 7));
    EXPECT_TRUE(ClickOnBeamRow(8.5, 8));
    EXPECT_FALSE(ClickOnBeamRow(40000, 7));
    EXPECT_FALSE(ClickOnBeamRow(-1e9, 7));
}

// On a frame where a metre is less than a pixel, the band of a few pixels about the axis
// is on the row as well; the row of the whole metre stays so on any frame.
TEST(Picking, TheBandAboutTheAxisIsOnTheRow) {
    Varibles v = MakeBeam({4000, 3000});
    v.BeamY = 7;
    FindTotalLength(v);
    const SpanEnds ends = FindXref(v);
    EXPECT_EQ(SpansUnderPointer(v, ends, 100, 7 + 39.9, 40), std::vector<int>{1});
    EXPECT_EQ(SpansUnderPointer(v, ends, 5000, 7 - 40, 40), std::vector<int>{2});
    EXPECT_TRUE(SpansUnderPointer(v, ends, 100, 7 + 40.1, 40).empty());
    EXPECT_EQ(SpansUnderPointer(v, ends, 100, 7.4, 0.01), std::vector<int>{1});
    EXPECT_TRUE(ClickOnBeamRow(7 - 39.9, 7, 40));
    EXPECT_FALSE(ClickOnBeamRow(7 + 40.1, 7, 40));
    EXPECT_TRUE(ClickOnBeamRow(6.6, 7, 0.01));
    EXPECT_EQ(SpanUnderClick(v, ends, 4000, 7 + 20, 40), 2);
    EXPECT_EQ(SpanUnderClick(v, ends, 4000, 7 + 50, 40), -1);
}

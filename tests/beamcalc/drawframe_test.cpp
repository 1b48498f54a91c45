/*
 * Checks the drawing frame that SetDrawScale sets from the screen size, both before any beam
 * exists and for a 50 m beam. It also checks that FindTotalLength and FindXref take the first and
 * last spans in use from the beam type, and that the spans' end positions chain together from 0 to
 * the total length.
 */
#include <gtest/gtest.h>

#include "beamcalc/drawframe.h"
#include "tests/beamcalc/beam_builder.h"
#include "tests/support/param_names.h"

using namespace dorvek::beam;
using namespace dorvek::test;

// With no beam the span range and total length are zero, yet the frame, and the BeamY, ShearY and
// MomentY base lines, still get fixed values.
TEST(SetDrawScale, BeforeAnyBeam) {
    Varibles v;
    SetDrawScale(v, 1024, 768);
    EXPECT_EQ(v.FirstSpan, 0);
    EXPECT_EQ(v.LastSpan, 0);
    EXPECT_EQ(v.TotalLength, 0);
    EXPECT_EQ(v.DrawXL, -3);
    EXPECT_EQ(v.DrawXR, 40);
    EXPECT_EQ(v.DrawYB, -16.125f);
    EXPECT_EQ(v.DrawYT, 15.875f);
    EXPECT_EQ(v.BeamY, 7);
    EXPECT_EQ(v.ShearY, -2);
    EXPECT_EQ(v.MomentY, -9);
}

TEST(SetDrawScale, ABeamOf50MetresWidensTheFrame) {
    // W = 68, H = 51 on a 4:3 screen: yb = -25.5, yt = 25.5, BeamY = Int(25.5 - 17.5).
    Varibles v = MakeBeam({20, 20}, 5, 5);
    SetDrawScale(v, 800, 600);
    EXPECT_EQ(v.FirstSpan, 0);
    EXPECT_EQ(v.LastSpan, 3);
    EXPECT_EQ(v.TotalLength, 50);
    EXPECT_EQ(v.DrawXR, 65);
    EXPECT_EQ(v.DrawYB, -25.5f);
    EXPECT_EQ(v.DrawYT, 25.5f);
    EXPECT_EQ(v.BeamY, 8);
    EXPECT_EQ(v.ShearY, -1);
    EXPECT_EQ(v.MomentY, -8);
}

struct SpanRangeCase {
    const char* name;
    uint8_t type;
    int16_t first, last;
};

class FindTotalLengthByType : public ::testing::TestWithParam<SpanRangeCase> {};

// Both overhangs are given lengths and then the type is overwritten, so the range must follow
// BeamType alone, not which lengths are non-zero. Each span's left end must equal the previous
// span's right end.
TEST_P(FindTotalLengthByType, SpansInUseAndTheirEnds) {
    Varibles v = MakeBeam({3, 4}, 1.5f, 2);
    v.BeamType = GetParam().type;
    FindTotalLength(v);
    EXPECT_EQ(v.FirstSpan, GetParam().first);
    EXPECT_EQ(v.LastSpan, GetParam().last);
    float total = 0;
    for (int i = v.FirstSpan; i <= v.LastSpan; ++i) total += v.Span[i].L;
    EXPECT_EQ(v.TotalLength, total);
    const SpanEnds e = FindXref(v);
    EXPECT_EQ(e.XL[v.FirstSpan], 0);
    EXPECT_EQ(e.XR[v.LastSpan], total);
    for (int i = v.FirstSpan + 1; i <= v.LastSpan; ++i) EXPECT_EQ(e.XL[i], e.XR[i - 1]);
}

// caseName names each instance after its row's name field.
INSTANTIATE_TEST_SUITE_P(SetDrawScale, FindTotalLengthByType,
                         ::testing::Values(SpanRangeCase{"NoOverhang", kNoOverhang, 1, 2},
                                           SpanRangeCase{"LeftOverhang", kLeftOverhang, 0, 2},
                                           SpanRangeCase{"RightOverhang", kRightOverhang, 1, 3},
                                           SpanRangeCase{"BothOverhangs", kBothOverhangs, 0, 3}),
                         caseName);

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "beamcalc/loadforms.h"
#include "beamcalc/messages.h"
#include "beamcalc/sampling.h"
#include "beamcalc/solver.h"
#include "common/scripted_prompt.h"
#include "tests/beamcalc/beam_builder.h"
#include "tests/support/param_names.h"

using namespace dorvek;
using namespace dorvek::beam;
using namespace dorvek::test;

namespace {

SolveOutcome solve(Varibles& v, ScriptedPrompt& prompt) { return BeamSolution(v, prompt); }

SolveOutcome solve(Varibles& v) {
    ScriptedPrompt prompt;
    const SolveOutcome r = BeamSolution(v, prompt);
    EXPECT_TRUE(prompt.asked.empty()) << prompt.asked.front().text;
    return r;
}

}  // namespace

TEST(BeamSolution, OneSpanUnderAFullUniformLoad) {
    Varibles v = MakeBeam({4});
    AddUniform(v, 1, 1, 0, 0);
    ASSERT_EQ(solve(v), SolveOutcome::Solved);
    EXPECT_EQ(v.Msup[0], 0);
    EXPECT_EQ(v.Msup[1], 0);
    EXPECT_FLOAT_EQ(v.Vend[1][0], 2);
    EXPECT_FLOAT_EQ(v.Vend[1][1], -2);
    EXPECT_FLOAT_EQ(v.Reaction[1], 2);
    EXPECT_FLOAT_EQ(v.Reaction[2], 2);
    EXPECT_FLOAT_EQ(v.Mmax[1], 2);
    EXPECT_FLOAT_EQ(v.XMmax[1], 2);
    // No overhang: their shears and Reaction(0) stay 0.
    EXPECT_EQ(v.Vend[0][1], 0);
    EXPECT_EQ(v.Vend[2][0], 0);
    EXPECT_EQ(v.Reaction[0], 0);
}

TEST(BeamSolution, TwoEqualSpansUnderTheSameUniformLoad) {
    // w = 2 T/m on two spans of 6 m: M1 = -wL^2/8, reactions 3wL/8, 10wL/8, 3wL/8,
    // span maxima 9wL^2/128 at 3L/8 from the outer supports.
    Varibles v = MakeBeam({6, 6});
    AddUniform(v, 1, 2, 0, 0);
    AddUniform(v, 2, 2, 0, 0);
    ASSERT_EQ(solve(v), SolveOutcome::Solved);
    EXPECT_NEAR(v.Msup[1], -9, 1e-5);
    EXPECT_NEAR(v.Reaction[1], 4.5, 1e-5);
    EXPECT_NEAR(v.Reaction[2], 15, 1e-5);
    EXPECT_NEAR(v.Reaction[3], 4.5, 1e-5);
    EXPECT_NEAR(v.Vend[1][0], 4.5, 1e-5);
    EXPECT_NEAR(v.Vend[1][1], -7.5, 1e-5);
    EXPECT_NEAR(v.Vend[2][0], 7.5, 1e-5);
    EXPECT_NEAR(v.Mmax[1], 5.0625, 1e-5);
    EXPECT_FLOAT_EQ(v.XMmax[1], 2.25);
    EXPECT_NEAR(v.Mmax[2], 5.0625, 1e-5);
    EXPECT_FLOAT_EQ(v.XMmax[2], 3.75);
    EXPECT_NEAR(v.MnegMin, -9, 1e-5);
    EXPECT_NEAR(v.Rmax, 15, 1e-5);
    // 7.5 stands both at Vend(1, 1) = -7.5 and Vend(2, 0) = +7.5: the left-end column
    // is searched first.
    EXPECT_NEAR(v.Vmax, 7.5, 1e-5);
}

TEST(BeamSolution, ThreeEqualSpansUnderTheSameUniformLoad) {
    // w = 2 T/m on three spans of 5 m: M1 = M2 = -wL^2/10, reactions 0.4, 1.1, 1.1, 0.4 wL.
    Varibles v = MakeBeam({5, 5, 5});
    for (int i = 1; i <= 3; ++i) AddUniform(v, i, 2, 0, 0);
    ASSERT_EQ(solve(v), SolveOutcome::Solved);
    EXPECT_NEAR(v.Msup[1], -5, 1e-5);
    EXPECT_NEAR(v.Msup[2], -5, 1e-5);
    EXPECT_EQ(v.Msup[3], 0);
    const float expected[] = {0, 4, 11, 11, 4};
    for (int i = 1; i <= 4; ++i) EXPECT_NEAR(v.Reaction[i], expected[i], 1e-5) << i;
}

// A point load P at the free end of a left overhang of length L0: Msup(0) = -P L0 and
// Vend(0, 1) = -P, the end shear of largest magnitude; with one span (its own
// calculation) and with two (the three-moment chain: M1 = -M0 L1 / (2 (L1 + L2))).
struct LeftOverhangCase {
    const char* name;
    int spans;
    float reactions[4];
};

class LeftOverhangTipLoad : public ::testing::TestWithParam<LeftOverhangCase> {};

TEST_P(LeftOverhangTipLoad, CantileverMomentAndShearAtTheFirstSupport) {
    const LeftOverhangCase& c = GetParam();
    Varibles v = c.spans == 1 ? MakeBeam({4}, 1.5f) : MakeBeam({4, 4}, 1.5f);
    AddPoint(v, 0, 2, 0);
    ASSERT_EQ(solve(v), SolveOutcome::Solved);
    EXPECT_FLOAT_EQ(v.Msup[0], -3);
    EXPECT_FLOAT_EQ(v.Vend[0][1], -2);
    EXPECT_EQ(v.Vend[0][0], 0);
    EXPECT_FLOAT_EQ(v.Vmax, -2);
    for (int i = 1; i <= c.spans + 1; ++i) EXPECT_NEAR(v.Reaction[i], c.reactions[i], 1e-6) << i;
    EXPECT_FLOAT_EQ(v.MnegMin, -3);
}

INSTANTIATE_TEST_SUITE_P(BeamSolution, LeftOverhangTipLoad,
                         ::testing::Values(LeftOverhangCase{"OneSpan", 1, {0, 2.75f, -0.75f}},
                                           LeftOverhangCase{"TwoSpans", 2, {0, 2.9375f, -1.125f, 0.1875f}}),
                         caseName);

TEST(BeamSolution, RightOverhangWithAPartialUniformLoad) {
    // 3 T/m over 1 m of a 2 m overhang, 0.5 m from the support: Msup(1) = -3 x 1 x 1.
    Varibles v = MakeBeam({5}, 0, 2);
    AddUniform(v, 2, 3, 0.5f, 0.5f);
    ASSERT_EQ(solve(v), SolveOutcome::Solved);
    EXPECT_FLOAT_EQ(v.Msup[1], -3);
    EXPECT_FLOAT_EQ(v.Vend[2][0], 3);
    EXPECT_EQ(v.Vend[2][1], 0);
    EXPECT_FLOAT_EQ(v.Reaction[1], -0.6f);
    EXPECT_FLOAT_EQ(v.Reaction[2], 3.6f);
    // The span hogs throughout: its largest moment is the 0 at its left end.
    EXPECT_EQ(v.Mmax[1], 0);
    EXPECT_EQ(v.XMmax[1], 0);
    EXPECT_EQ(v.MposMax, 0);
    EXPECT_FLOAT_EQ(v.Rmax, 3.6f);
}

TEST(BeamSolution, TwoEqualUniformLoadsOnOneStretchAdd) {
    // 1 + 1 T/m from 1 m to 3 m of a 4 m span: RA = RB = 2, Mmax = 2 x 2 - 2 x 1 / 2 = 3.
    Varibles v = MakeBeam({4});
    AddUniform(v, 1, 1, 1, 1);
    AddUniform(v, 1, 1, 1, 1);
    ASSERT_EQ(solve(v), SolveOutcome::Solved);
    EXPECT_FLOAT_EQ(v.Reaction[1], 2);
    EXPECT_FLOAT_EQ(v.Reaction[2], 2);
    EXPECT_NEAR(v.Mmax[1], 3, 1e-6);
    EXPECT_FLOAT_EQ(v.XMmax[1], 2);
}

TEST(BeamSolution, EqualEndShearsOfOppositeSignGiveTheLeftOne) {
    Varibles v = MakeBeam({5});
    AddUniform(v, 1, 2, 0, 0);
    ASSERT_EQ(solve(v), SolveOutcome::Solved);
    EXPECT_FLOAT_EQ(v.Vend[1][0], 5);
    EXPECT_FLOAT_EQ(v.Vend[1][1], -5);
    EXPECT_FLOAT_EQ(v.Vmax, 5);
    EXPECT_FLOAT_EQ(v.Rmax, 5);
}

TEST(BeamSolution, OneSpanBetweenTwoEqualLoadedOverhangs) {
    Varibles v = MakeBeam({4}, 1, 1);
    AddPoint(v, 0, 2, 0);
    AddPoint(v, 2, 2, 1);
    ASSERT_EQ(solve(v), SolveOutcome::Solved);
    EXPECT_EQ(v.Msup[0], v.Msup[1]);
    EXPECT_FLOAT_EQ(v.Msup[0], -2);
    // The support line is interpolated sample by sample, so it may wander in the last
    // bits around -2; the maximum reads -2.000 all the same.
    EXPECT_NEAR(v.Mmax[1], -2, 1e-5);
    EXPECT_FLOAT_EQ(v.Reaction[1], 2);
    EXPECT_FLOAT_EQ(v.Reaction[2], 2);
}

// A load boundary on an odd multiple of 0.125 m lies halfway between two samples: it
// belongs to one of them only, and both sides of it are loaded.
TEST(SpanMaximum, PointLoadHalfwayBetweenSamplesCountsOnce) {
    // 8 t at 2.125 m of a simple 4 m span: the true maximum is 7.969 t-m. The nearest
    // sample (2.12 m, [212.5] = 212) takes the moment from the right-hand side,
    // (4 - 2.12) x 4.25 = 7.99, not that plus 2.12 x 3.75.
    Varibles v = MakeBeam({4});
    AddPoint(v, 1, 8, 2.125f);
    ASSERT_EQ(solve(v), SolveOutcome::Solved);
    EXPECT_NEAR(v.Mmax[1], 7.99, 1e-5);
    EXPECT_FLOAT_EQ(v.XMmax[1], 2.12f);
}

// A span that is no whole number of centimetres long: its samples run every 0.01 m and
// the last one stands on its right support, never past it. The middle span of three is
// unloaded and only the first carries a load, so its moment rises straight from
// Msup(1) < 0 to Msup(2) > 0 and is largest at its right support.
struct OffTheSampleGrid {
    const char* name;
    float L;
    size_t samples;
};

class SpanOffTheSampleGrid : public ::testing::TestWithParam<OffTheSampleGrid> {};

TEST_P(SpanOffTheSampleGrid, LargestMomentAtTheSupportNotPastIt) {
    const OffTheSampleGrid& c = GetParam();
    Varibles v = MakeBeam({4, c.L, 4});
    AddUniform(v, 1, 1, 0, 0);
    ASSERT_EQ(solve(v), SolveOutcome::Solved);
    ASSERT_GT(v.Msup[2], 0);
    const std::vector<float> m = SpanMoments(v, 2);
    EXPECT_EQ(m.size(), c.samples);
    EXPECT_NEAR(m.back(), v.Msup[2], 1e-6 * v.Msup[2]);
    EXPECT_EQ(v.XMmax[2], c.L);
    EXPECT_NEAR(v.Mmax[2], v.Msup[2], 1e-6 * v.Msup[2]);
    EXPECT_EQ(v.MposMax, std::max({v.Mmax[1], v.Mmax[2], v.Mmax[3]}));
}

INSTANTIATE_TEST_SUITE_P(SpanSamples, SpanOffTheSampleGrid,
                         ::testing::Values(OffTheSampleGrid{"HundredLRoundsPastTheSupport", 2.006f, 202},
                                           OffTheSampleGrid{"HundredLRoundsShortOfTheSupport", 2.004f, 202},
                                           OffTheSampleGrid{"WholeCentimetres", 2.01f, 202},
                                           OffTheSampleGrid{"ShorterThanTwoSamples", 0.016f, 3},
                                           OffTheSampleGrid{"Longer", 7.3351f, 735}),
                         [](const auto& row) { return std::string(row.param.name); });

// An overhang's last sample is the moment at its support: the cantilever moment Msup.
struct OverhangOffTheGrid {
    const char* name;
    bool left;
    float L;
};

class OverhangOffTheSampleGrid : public ::testing::TestWithParam<OverhangOffTheGrid> {};

TEST_P(OverhangOffTheSampleGrid, LastSampleIsTheSupportMoment) {
    const OverhangOffTheGrid& c = GetParam();
    Varibles v = c.left ? MakeBeam({4}, c.L) : MakeBeam({4}, 0, c.L);
    const int i = c.left ? 0 : 2;
    AddPoint(v, i, 2, c.left ? 0 : c.L);  // at the free end
    ASSERT_EQ(solve(v), SolveOutcome::Solved);
    const float support = c.left ? v.Msup[0] : v.Msup[1];
    EXPECT_FLOAT_EQ(support, -2 * c.L);
    EXPECT_FLOAT_EQ(OverhangMomentSamples(v, i).back(), support);
}

INSTANTIATE_TEST_SUITE_P(SpanSamples, OverhangOffTheSampleGrid,
                         ::testing::Values(OverhangOffTheGrid{"LeftRoundsPast", true, 1.006f},
                                           OverhangOffTheGrid{"LeftRoundsShort", true, 1.004f},
                                           OverhangOffTheGrid{"RightRoundsPast", false, 1.006f},
                                           OverhangOffTheGrid{"RightRoundsShort", false, 1.004f}),
                         [](const auto& row) { return std::string(row.param.name); });

struct BoundarySample {
    const char* name;
    bool uniform;
    float first, second;  // uniform: a, c; point: P, d
    int k;
    double expected;
};

class SampleAtALoadBoundary : public ::testing::TestWithParam<BoundarySample> {};

TEST_P(SampleAtALoadBoundary, TakesTheLoadOnce) {
    const BoundarySample& c = GetParam();
    Varibles v = MakeBeam({4});
    if (c.uniform)
        AddUniform(v, 1, 2, c.first, c.second);
    else
        AddPoint(v, 1, c.first, c.second);
    const std::vector<float> m = SpanMomentSamples(v, 1, 0, 0, SupportLine::Interpolated);
    EXPECT_NEAR(m[c.k], c.expected, 2e-6);
}

INSTANTIATE_TEST_SUITE_P(
    SpanSamples, SampleAtALoadBoundary,
    ::testing::Values(
        // 2 T/m from 1.125 m to the end: RA = 2.06640625; sample 112 is under the load
        // (x RA - (x - a)^2 w / 2), not also before it.
        BoundarySample{"UniformStart", true, 1.125f, 0, 112, 2.31435},
        // 2 T/m from 0.5 m to 2.875 m: sample 287 is still under the load, 288 past it
        // ((L - x) RB, RB = 2.00390625); neither is left out.
        BoundarySample{"UniformEndBefore", true, 0.5f, 1.125f, 287, 2.2643890625},
        BoundarySample{"UniformEndAfter", true, 0.5f, 1.125f, 288, 2.244375},
        BoundarySample{"PointBefore", false, 8, 2.125f, 211, 7.9125},
        BoundarySample{"PointAt", false, 8, 2.125f, 212, 7.99}),
    [](const auto& row) { return std::string(row.param.name); });

struct NoLoadCase {
    const char* name;
    void (*load)(Varibles&);
};

class NoLoadOnTheBeam : public ::testing::TestWithParam<NoLoadCase> {};

TEST_P(NoLoadOnTheBeam, Message3AndNoResult) {
    Varibles v = MakeBeam({4, 3});
    v.Msup[1] = 7;  // an earlier result
    v.Reaction[2] = 7;
    GetParam().load(v);
    ScriptedPrompt prompt;
    EXPECT_EQ(solve(v, prompt), SolveOutcome::NoLoad);
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].text, "ช่วยสละเวลาป้อนข้อมูลน้ำหนักก่อนนะครับ");
    EXPECT_EQ(prompt.asked[0].title, "ข้อผิดพลาดหมายเลข 3");
    EXPECT_EQ(prompt.asked[0].icon, MsgIcon::Critical);
    EXPECT_EQ(v.Msup[1], 0);
    EXPECT_EQ(v.Reaction[2], 0);
}

INSTANTIATE_TEST_SUITE_P(
    BeamSolution, NoLoadOnTheBeam,
    ::testing::Values(
        NoLoadCase{"Nothing", [](Varibles&) {}},
        NoLoadCase{"ZeroLoads",
                   [](Varibles& v) {
                       AddUniform(v, 1, 0, 0, 0);
                       AddPoint(v, 2, 0, 1);
                   }},
        // A load left in a slot above the span's count does not count.
        NoLoadCase{"LeftoverSlots",
                   [](Varibles& v) {
                       AddUniform(v, 1, 0, 0, 0);
                       v.Uload[1][2] = MakeUniformLoad(4, 5, 0, 0);
                       v.Pload[2][1] = PloadData{5, 1};
                   }},
        // Span 0 and span 3 are no part of a beam without overhangs.
        NoLoadCase{"SpansNotInUse",
                   [](Varibles& v) {
                       v.Span[0].L = 2;
                       AddUniform(v, 0, 5, 0, 0);
                       v.Span[3].L = 2;
                       AddPoint(v, 3, 5, 1);
                   }},
        // A uniform load that starts at the span's right end has no length.
        NoLoadCase{"UniformLoadOfNoLength", [](Varibles& v) { AddUniform(v, 1, 5, 4, 0); }}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(BeamSolution, LoadsBeyondTheNumberRangeLeaveNoResult) {
    Varibles v = MakeBeam({4, 4});
    AddUniform(v, 1, 3e38f, 0, 0);
    ScriptedPrompt prompt;
    EXPECT_EQ(solve(v, prompt), SolveOutcome::Failed);
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].text, kMsgRunFailed);
    EXPECT_EQ(prompt.asked[0].icon, MsgIcon::Critical);
    for (int i = 0; i <= 3; ++i) {
        EXPECT_EQ(v.Msup[i], 0);
        EXPECT_EQ(v.Reaction[i], 0);
    }
}

// The largest load the dialogs take, five of each kind on every span of the beams the
// beam-shape dialog takes at its limits, is carried through the calculation.
struct ExtremeBeam {
    const char* name;
    Varibles (*build)();
};

void loadEverySpanToTheLimit(Varibles& v) {
    SpanRange r;
    ASSERT_TRUE(SpansInUse(v.BeamType, v.NumSpan, r));
    for (int i = r.first; i <= r.last; ++i) {
        const float L = v.Span[i].L;
        for (int j = 1; j <= kLoadSlots; ++j) {
            AddUniform(v, i, kMaxLoad, 0, 0);
            AddPoint(v, i, kMaxLoad, i == 0 ? 0 : i == v.NumSpan + 1 ? L : L * j / 6);
        }
    }
}

Varibles twentySpansOfTenKilometres() {
    Varibles v = MakeBeam({}, 10000, 10000);
    v.NumSpan = kMaxSpans;
    for (int i = 1; i <= kMaxSpans + 1; ++i) v.Span[i].L = 10000;
    return v;
}

// Spans of one sample between the longest ones: the largest shears.
Varibles shortAndLongSpans() {
    Varibles v = MakeBeam({}, 10000, 0.01f);
    v.NumSpan = kMaxSpans;
    for (int i = 1; i <= kMaxSpans; ++i) v.Span[i].L = i % 2 ? 0.01f : 10000;
    v.Span[kMaxSpans + 1].L = 0.01f;
    v.BeamType = kBothOverhangs;
    return v;
}

class LargestLoadsTaken : public ::testing::TestWithParam<ExtremeBeam> {};

TEST_P(LargestLoadsTaken, AreCarriedThroughTheCalculation) {
    Varibles v = GetParam().build();
    loadEverySpanToTheLimit(v);
    ASSERT_EQ(solve(v), SolveOutcome::Solved);
    for (int i = 0; i <= v.NumSpan + 1; ++i) {
        for (float x : {v.Msup[i], v.Vend[i][0], v.Vend[i][1], v.Mmax[i], v.Reaction[i]})
            ASSERT_TRUE(std::isfinite(x)) << i;
    }
    EXPECT_GT(v.Rmax, 0);
}

INSTANTIATE_TEST_SUITE_P(BeamSolution, LargestLoadsTaken,
                         ::testing::Values(ExtremeBeam{"TwentySpansOfTenKilometres", twentySpansOfTenKilometres},
                                           ExtremeBeam{"ShortAndLongSpans", shortAndLongSpans}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(FindMaximumValue, ExtremesKeepTheirSignAndTheFirstOfEqualsWins) {
    Varibles v = MakeBeam({4, 4, 4});
    v.Reaction[1] = -6;
    v.Reaction[2] = 6;
    v.Reaction[3] = 5;
    v.Vend[3][1] = -4;
    v.Vend[2][0] = 3;
    v.Msup[0] = -1;
    v.Msup[2] = -2.5f;
    v.Mmax[1] = -1;
    v.Mmax[3] = 1.5f;
    FindMaximumValue(v);
    EXPECT_EQ(v.Rmax, -6);
    EXPECT_EQ(v.Vmax, -4);
    EXPECT_EQ(v.MnegMin, -2.5f);
    EXPECT_EQ(v.MposMax, 1.5f);
}

/*
 * Tests for the slab-design stage. Each test builds a floor with ProjectBuilder, fills the design
 * constants with PropertySolve, runs SlabSolve, and checks a SlabResult against numbers worked by
 * hand. Other tests call the stage's helpers directly: MomentCoefficients with GroupAShort,
 * ShortSpanCoefficient, SlabSpan and SlabDepth, EdgeCaseText and EdgeCaseSides, and
 * SummedSideOverlaps, which is checked against a plain loop. PropertySolve must run before
 * SlabSolve, because the slab stage reads the constants it leaves in the results. Slab, node and
 * result tables count from 1, so the 0-based expected arrays are read with k - 1.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "common/runerror.h"
#include "tests/support/project_builder.h"
#include "solver/run.h"
#include "solver/slabs.h"
#include "solver/stages.h"

using namespace dorvek;
using test::ProjectBuilder;

namespace {

// These constants are compared with EXPECT_EQ against fields SlabSolve fills, so every character
// counts, the padding blanks included.
const char* const kTwoWay = "สองทาง  ";  // blank-padded to 8 characters
const char* const kOneWay = "ทางเดียว";
// kAllFour is the same text as the table entry with all four sides open, and kInterior is the same
// text as the entry with none open.
const char* const kAllFour = "ไม่ต่อเนื่องทั้ง 4 ด้าน";
const char* const kInterior = "ช่วงพื้นภายใน";

// The project with the design constants of its parameters, as the run has them when the
// slab stage begins.
Project WithConstants(const ProjectBuilder& f) {
    Project p = f.build();
    // Returned by value, so each test owns its project and can change it after the constants are
    // set.
    PropertySolve(p);
    return p;
}

// Solves every slab in p and returns a reference into p's results, so p must outlive the
// reference. Slot 1 is the first slab.
const SlabResult& solved(Project& p, int slab = 1) {
    SlabSolve(p);
    return p.results().SlabResults[slab];
}

// Neighbours of the slab (x0, y0)-(x1, y1) on the sides that are not in `open`.
void surround(ProjectBuilder& f, float x0, float y0, float x1, float y1, unsigned open = 0,
              uint8_t kind = kSlabCastInPlace) {
    // Each neighbour covers the whole of the slab's side: 4 m deep on N and S, 3 m wide on W and
    // E. Because `open` is a mask of kSide bits, surround(f, 0, 0, 4, 5, kSideN) adds only the S,
    // W and E neighbours, and open = 0 makes the slab interior.
    if (!(open & kSideN)) f.rectSlab(x0, y1, x1, y1 + 4, {kind});
    if (!(open & kSideS)) f.rectSlab(x0, y0 - 4, x1, y0, {kind});
    if (!(open & kSideW)) f.rectSlab(x0 - 3, y0, x0, y1, {kind});
    if (!(open & kSideE)) f.rectSlab(x1, y0, x1 + 3, y1, {kind});
}

}  // namespace

// -- the single slab of the worked example, 4 m x 5 m, and the same slab turned --

namespace {

// One shape of the worked example, with its expected steel and spacing for positions 1 to 6,
// stored at indices 0 to 5.
struct Orientation {
    const char* name;
    float lx, ly;
    std::array<float, 6> as;       // sq.cm per m
    std::array<float, 6> spacing;  // m
};

class SlabExample : public testing::TestWithParam<Orientation> {};

}  // namespace

TEST_P(SlabExample, DesignedByHand) {
    const Orientation& o = GetParam();
    ProjectBuilder f;
    f.rectSlab(0, 0, o.lx, o.ly);
    Project p = WithConstants(f);
    // With no neighbours, no side is continuous, so the edge case is the all-four text and the
    // group constants come from the all-open set.
    const SlabResult& r = solved(p);
    EXPECT_EQ(r.EdgeCase, kAllFour);
    EXPECT_EQ(r.SpanType, kTwoWay);
    EXPECT_EQ(r.LengthX, o.lx);
    EXPECT_EQ(r.LengthY, o.ly);
    // Cmax 0.064: at 0.09 m dreq = sqrt(0.064 x 0.516 x 16000 / 10.196) / 100 = 0.0720 > 0.065;
    // at 0.10 m w = 0.54, Mmax = 553 kg-m, dreq = 0.0736 <= d = 0.075.
    EXPECT_NEAR(r.Thickness, 0.10, 1e-6);
    // Load is 0.3 + 2.4 x t at the chosen thickness: 0.3 + 2.4 x 0.10 = 0.54.
    EXPECT_NEAR(r.Load, 0.54, 1e-6);
    // As = C x 0.54 x 16 x 1000 / (1200 x 0.8811 x 0.075); Ab = 22/7 x 0.81 / 4 = 0.6364.
    for (int k = 1; k <= 6; ++k) {
        // Spacing is Ab / As. For position 1 that is 0.6364 / 3.60 = 0.1768, which is within
        // 0.0005 of 0.1770.
        EXPECT_NEAR(r.As[k], o.as[k - 1], 0.005) << "position " << k;
        EXPECT_NEAR(r.Spacing[k], o.spacing[k - 1], 0.0005) << "position " << k;
    }
}

// The generator uses each param's name as the test name, and googletest requires those names to be
// unique identifiers.
INSTANTIATE_TEST_SUITE_P(
    Slab, SlabExample,
    testing::Values(
        // Group A (sides N, S, bars N-S) spans the long 5 m: C = 0.033 0.033 0.043 0.043 0.050 0.064.
        Orientation{"FourByFive", 4, 5, {3.60f, 3.60f, 4.69f, 4.69f, 5.45f, 6.97f},
                    {0.1770f, 0.1770f, 0.1358f, 0.1358f, 0.1168f, 0.0913f}},
        // Turned: the results swap with it (1 <-> 3, 2 <-> 4, 5 <-> 6).
        Orientation{"FiveByFour", 5, 4, {4.69f, 4.69f, 3.60f, 3.60f, 6.97f, 5.45f},
                    {0.1358f, 0.1358f, 0.1770f, 0.1770f, 0.0913f, 0.1168f}}),
    [](const testing::TestParamInfo<Orientation>& i) { return i.param.name; });

// -- the sixteen continuity cases, on a 4 x 5 slab (group A long, group B short, m = 0.8) --

namespace {

// The sides left without a neighbour, the edge-case text SlabSolve must write for them, and C1 to
// C6 at m = 0.8.
struct ContinuityCase {
    unsigned open;  // discontinuous sides
    const char* text;
    std::array<float, 6> c;
};

class SlabContinuity : public testing::TestWithParam<ContinuityCase> {};

}  // namespace

// The text comes from a full SlabSolve run, while the coefficients come from a direct call, so the
// table checks both paths for each set of sides.
TEST_P(SlabContinuity, TextAndCoefficients) {
    const ContinuityCase& cc = GetParam();
    ProjectBuilder f;
    f.rectSlab(0, 0, 4, 5);
    surround(f, 0, 0, 4, 5, cc.open);
    Project p = WithConstants(f);
    EXPECT_EQ(solved(p).EdgeCase, cc.text);
    // 0.8 is 4 / 5, and GroupAShort(4, 5) is the group flag for this same tall shape.
    const Fixed<float, 1, 6> c = MomentCoefficients(cc.open, 0.8f, GroupAShort(4, 5));
    for (int k = 1; k <= 6; ++k) EXPECT_NEAR(c[k], cc.c[k - 1], 0.00005) << "C" << k;
}

namespace {

// Short aliases so the case tables can write sets of sides as N | S.
constexpr unsigned N = kSideN, S = kSideS, W = kSideW, E = kSideE;

}  // namespace

// At m = 0.8 the short-span columns equal the polynomial table at 0.8: for the interior case C3 =
// p1(0.8) = 0.048 and C6 = p2(0.8) = 0.036; with all four sides open, C3 = p12(0.8) = 0.043 and C6
// = p13(0.8) = 0.064. Each of the sixteen sets of sides appears once, so the mask number alone
// gives a unique name.
INSTANTIATE_TEST_SUITE_P(
    Slab, SlabContinuity,
    testing::Values(
        ContinuityCase{0, "ช่วงพื้นภายใน", {0.033f, 0.033f, 0.048f, 0.048f, 0.025f, 0.036f}},
        ContinuityCase{N, "ไม่ต่อเนื่องด้าน N", {0.021f, 0.041f, 0.055f, 0.055f, 0.031f, 0.041f}},
        ContinuityCase{S, "ไม่ต่อเนื่องด้าน S", {0.041f, 0.021f, 0.055f, 0.055f, 0.031f, 0.041f}},
        ContinuityCase{W, "ไม่ต่อเนื่องด้าน W", {0.041f, 0.041f, 0.027f, 0.055f, 0.031f, 0.041f}},
        ContinuityCase{E, "ไม่ต่อเนื่องด้าน E", {0.041f, 0.041f, 0.055f, 0.027f, 0.031f, 0.041f}},
        ContinuityCase{W | E, "ไม่ต่อเนื่องด้าน W, E", {0.049f, 0.049f, 0.032f, 0.032f, 0.037f, 0.048f}},
        ContinuityCase{N | S, "ไม่ต่อเนื่องด้าน N, S", {0.025f, 0.025f, 0.064f, 0.064f, 0.037f, 0.048f}},
        ContinuityCase{E | S, "ไม่ต่อเนื่องด้าน E, S", {0.049f, 0.025f, 0.064f, 0.032f, 0.037f, 0.048f}},
        ContinuityCase{S | W, "ไม่ต่อเนื่องด้าน S, W", {0.049f, 0.025f, 0.032f, 0.064f, 0.037f, 0.048f}},
        ContinuityCase{N | E, "ไม่ต่อเนื่องด้าน N, E", {0.025f, 0.049f, 0.064f, 0.032f, 0.037f, 0.048f}},
        ContinuityCase{W | N, "ไม่ต่อเนื่องด้าน W, N", {0.025f, 0.049f, 0.032f, 0.064f, 0.037f, 0.048f}},
        ContinuityCase{E | S | W, "ไม่ต่อเนื่องด้าน E, S, W", {0.058f, 0.029f, 0.037f, 0.037f, 0.044f, 0.056f}},
        ContinuityCase{S | W | N, "ไม่ต่อเนื่องด้าน S, W, N", {0.029f, 0.029f, 0.037f, 0.074f, 0.044f, 0.056f}},
        ContinuityCase{W | N | E, "ไม่ต่อเนื่องด้าน W, N, E", {0.029f, 0.058f, 0.037f, 0.037f, 0.044f, 0.056f}},
        ContinuityCase{N | E | S, "ไม่ต่อเนื่องด้าน N, E, S", {0.029f, 0.029f, 0.074f, 0.037f, 0.044f, 0.056f}},
        ContinuityCase{N | S | W | E, "ไม่ต่อเนื่องทั้ง 4 ด้าน", {0.033f, 0.033f, 0.043f, 0.043f, 0.050f, 0.064f}}),
    [](const testing::TestParamInfo<ContinuityCase>& i) { return "Open" + std::to_string(i.param.open); });

// -- which span's columns each group takes --

namespace {

struct GroupCase {
    const char* name;
    float lx, ly;
    unsigned open;
    std::array<float, 6> c;
};

class SlabGroups : public testing::TestWithParam<GroupCase> {};

}  // namespace

TEST_P(SlabGroups, Coefficients) {
    const GroupCase& g = GetParam();
    // Short over long, so m stays at most 1 whichever way the slab is turned. GroupAShort then
    // decides which columns take the short-span values.
    const float m = std::min(g.lx, g.ly) / std::max(g.lx, g.ly);
    const Fixed<float, 1, 6> c = MomentCoefficients(g.open, m, GroupAShort(g.lx, g.ly));
    for (int k = 1; k <= 6; ++k) EXPECT_NEAR(c[k], g.c[k - 1], 0.00005) << "C" << k;
}

INSTANTIATE_TEST_SUITE_P(
    Slab, SlabGroups,
    testing::Values(
        // N-S is the short span: group A takes p5, p3, p4; group B the long-span constants.
        GroupCase{"WideSideNOpen", 5, 4, N, {0.027f, 0.055f, 0.041f, 0.041f, 0.041f, 0.031f}},
        GroupCase{"WideSidesWEOpen", 5, 4, W | E, {0.064f, 0.064f, 0.025f, 0.025f, 0.048f, 0.037f}},
        GroupCase{"WideInterior", 5, 4, 0, {0.048f, 0.048f, 0.033f, 0.033f, 0.036f, 0.025f}},
        GroupCase{"TallInterior", 4, 5, 0, {0.033f, 0.033f, 0.048f, 0.048f, 0.025f, 0.036f}},
        // m = 0.5 on a wide slab: group A short, class 4 (N, E, S open) at 0.5.
        GroupCase{"WideHalfThreeOpen", 8, 4, N | E | S, {0.049f, 0.049f, 0.058f, 0.029f, 0.074f, 0.044f}}),
    [](const testing::TestParamInfo<GroupCase>& i) { return i.param.name; });

// Mirrors the class named by the test.
TEST(SlabGroups, SquareSlabPutsGroupAOnTheLongSpan) {
    // At m = 1 the two sets agree to three places, but group A takes the constants exactly.
    const Fixed<float, 1, 6> c = MomentCoefficients(0, 1.0f, GroupAShort(4, 4));
    EXPECT_EQ(c[1], 0.033f);
    EXPECT_EQ(c[2], 0.033f);
    EXPECT_EQ(c[5], 0.025f);
    // Position 3 must equal the polynomial value bit for bit, and the next line proves that value
    // is not exactly 0.033f, so together they show which source position 3 came from.
    EXPECT_EQ(c[3], ShortSpanCoefficient(1, 1.0));
    EXPECT_NE(c[3], 0.033f);
    EXPECT_EQ(c[6], ShortSpanCoefficient(2, 1.0));
}

// -- the short-span polynomials against the table they fit --

namespace {

// One polynomial and the table values it must reproduce, from `from` downwards in steps of 0.1.
// The number of values sets how far the loop goes.
struct PolyValues {
    int poly;
    double from, to;  // the m range the table gives, stepping by 0.1 downwards
    std::vector<float> values;
};

class SlabPolynomials : public testing::TestWithParam<PolyValues> {};

}  // namespace

TEST_P(SlabPolynomials, FitTheTable) {
    const PolyValues& pv = GetParam();
    double m = pv.from;
    for (float v : pv.values) {
        EXPECT_NEAR(ShortSpanCoefficient(pv.poly, m), v, 0.00005) << "p" << pv.poly << " at m = " << m;
        // Repeated subtraction of 0.1 in double need not land exactly on each tenth, which the
        // 0.00005 tolerance absorbs.
        m -= 0.1;
    }
}

// Polynomials 12 and 13 are given only for m up to 0.8, and 14 and 15 only from 0.8 upwards. These
// are the all-four-open C3 and C6 sets that SlabRatio shows switching at 0.8.
INSTANTIATE_TEST_SUITE_P(
    Slab, SlabPolynomials,
    testing::Values(PolyValues{1, 1.0, 0.5, {0.033f, 0.040f, 0.048f, 0.055f, 0.063f, 0.083f}},
                    PolyValues{2, 1.0, 0.5, {0.025f, 0.030f, 0.036f, 0.041f, 0.047f, 0.062f}},
                    PolyValues{3, 1.0, 0.5, {0.041f, 0.048f, 0.055f, 0.062f, 0.069f, 0.085f}},
                    PolyValues{4, 1.0, 0.5, {0.031f, 0.036f, 0.041f, 0.047f, 0.052f, 0.064f}},
                    PolyValues{5, 1.0, 0.5, {0.021f, 0.024f, 0.027f, 0.031f, 0.035f, 0.042f}},
                    PolyValues{6, 1.0, 0.5, {0.025f, 0.028f, 0.032f, 0.036f, 0.039f, 0.045f}},
                    PolyValues{7, 1.0, 0.5, {0.037f, 0.043f, 0.048f, 0.054f, 0.059f, 0.068f}},
                    PolyValues{8, 1.0, 0.5, {0.049f, 0.057f, 0.064f, 0.071f, 0.078f, 0.090f}},
                    PolyValues{9, 1.0, 0.5, {0.029f, 0.033f, 0.037f, 0.041f, 0.045f, 0.049f}},
                    PolyValues{10, 1.0, 0.5, {0.044f, 0.050f, 0.056f, 0.062f, 0.068f, 0.074f}},
                    PolyValues{11, 1.0, 0.5, {0.058f, 0.066f, 0.074f, 0.082f, 0.090f, 0.098f}},
                    PolyValues{12, 0.8, 0.5, {0.043f, 0.047f, 0.053f, 0.055f}},
                    PolyValues{13, 0.8, 0.5, {0.064f, 0.072f, 0.080f, 0.083f}},
                    PolyValues{14, 1.0, 0.8, {0.033f, 0.038f, 0.043f}},
                    PolyValues{15, 1.0, 0.8, {0.050f, 0.057f, 0.064f}}),
    [](const testing::TestParamInfo<PolyValues>& i) { return "p" + std::to_string(i.param.poly); });

// -- span ratio boundaries: one-way below 0.5, clamped polynomials, class 5 sets --

namespace {

// The all-open C3 must equal polynomial polyC3 evaluated at evalAt. Below m = 0.5, evalAt stays at
// 0.5, which pins the clamp.
struct RatioCase {
    const char* name;
    float lx, ly;
    const char* spanType;
    int polyC3;      // polynomial of C3 (group B short, side W open, all four open)
    double evalAt;   // the m it is evaluated at
};

class SlabRatio : public testing::TestWithParam<RatioCase> {};

}  // namespace

TEST_P(SlabRatio, TypeAndCoefficient) {
    const RatioCase& rc = GetParam();
    ProjectBuilder f;
    f.rectSlab(0, 0, rc.lx, rc.ly, {kSlabCastInPlace, 0, 6.0f});
    Project p = WithConstants(f);
    const SlabResult& r = solved(p);
    EXPECT_EQ(r.SpanType, rc.spanType);
    // The same double division narrowed to float as the last case's evalAt, so EXPECT_EQ compares
    // two identical arguments.
    const float m = static_cast<float>(static_cast<double>(rc.lx) / rc.ly);
    const Fixed<float, 1, 6> c = MomentCoefficients(N | S | W | E, m, false);
    EXPECT_EQ(c[3], ShortSpanCoefficient(rc.polyC3, rc.evalAt));
    // The run designs with these coefficients: C3 / C1 shows in the steel (C1 = 0.033).
    EXPECT_NEAR(r.As[3] / r.As[1], c[3] / 0.033f, 1e-5);
}

// 2 / 4 = 0.5 exactly stays two-way, while 1.99 / 4 = 0.4975 is one-way. At 1.5 / 5 = 0.3, C3 is
// held at p12(0.5). At 4 / 5 = 0.8 the first set still applies, and at 4.01 / 5, about 0.802, C3
// moves to p14.
INSTANTIATE_TEST_SUITE_P(
    Slab, SlabRatio,
    testing::Values(RatioCase{"HalfIsTwoWay", 2, 4, kTwoWay, 12, 0.5},
                    RatioCase{"JustBelowHalfIsOneWay", 1.99f, 4, kOneWay, 12, 0.5},
                    RatioCase{"PointThreeClamped", 1.5f, 5, kOneWay, 12, 0.5},
                    RatioCase{"PointEightFirstSet", 4, 5, kTwoWay, 12, 0.8f},
                    RatioCase{"AbovePointEightSecondSet", 4.01f, 5, kTwoWay, 14, static_cast<float>(4.01f / 5.0)}),
    [](const testing::TestParamInfo<RatioCase>& i) { return i.param.name; });

TEST(SlabRatio, JustAbovePointEightLeavesTheFirstSet) {
    const float m = static_cast<float>(4.01f / 5.0);
    const Fixed<float, 1, 6> c = MomentCoefficients(N | S | W | E, m, false);
    // The complement of the last case: above 0.8, C3 no longer comes from p12, and C6 comes from
    // p15 rather than p13.
    EXPECT_NE(c[3], ShortSpanCoefficient(12, m));
    EXPECT_EQ(c[6], ShortSpanCoefficient(15, m));
}

TEST(SlabRatio, OneWayInteriorSlabUsesTheTableValueAtHalf) {
    // Interior 1.5 x 5 slab, m = 0.3: p1 would give 0.275 there; the table holds 0.083.
    ProjectBuilder f;
    f.rectSlab(0, 0, 1.5f, 5, {kSlabCastInPlace, 0, 6.0f});
    surround(f, 0, 0, 1.5f, 5);
    Project p = WithConstants(f);
    const SlabResult& r = solved(p);
    EXPECT_EQ(r.EdgeCase, kInterior);
    EXPECT_EQ(r.SpanType, kOneWay);
    // The clamp lives in ShortSpanCoefficient itself: at m = 0.3 it returns the 0.083 that the
    // table lists for m = 0.5.
    EXPECT_NEAR(ShortSpanCoefficient(1, 0.3), 0.083, 0.00005);
    // Positions 3 (p1) and 1 (0.033): the ratio of the steel is the ratio of the coefficients.
    EXPECT_NEAR(r.As[3] / r.As[1], 0.083 / 0.033, 0.001);
}

// -- continuity threshold and neighbours --

namespace {

// A threshold for PercentCont, a function that adds slabs around the slab under test, and the
// edge-case text expected.
struct NeighbourCase {
    const char* name;
    int16_t percent;
    void (*neighbours)(ProjectBuilder&);  // around the slab (0.3, 0)-(4.1, 5)
    const char* text;
};

class SlabNeighbours : public testing::TestWithParam<NeighbourCase> {};

}  // namespace

TEST_P(SlabNeighbours, EdgeCase) {
    const NeighbourCase& nc = GetParam();
    ProjectBuilder f;
    f.rectSlab(0.3f, 0, 4.1f, 5);
    nc.neighbours(f);
    Project p = WithConstants(f);
    // PercentCont is changed after the constants are set; SlabSolve reads it from the model.
    p.change([&](Model& m) { m.Parameters.PercentCont = nc.percent; });
    EXPECT_EQ(solved(p).EdgeCase, nc.text);
}

INSTANTIATE_TEST_SUITE_P(
    Slab, SlabNeighbours,
    testing::Values(
        NeighbourCase{"ZeroPercentEverySideContinuous", 0, [](ProjectBuilder&) {}, kInterior},
        // 4.1 - 0.3 is 3.79999989 in double but 3.79999995 as a 32-bit real: covered exactly.
        NeighbourCase{"FullPercentSameSideAbove", 100, [](ProjectBuilder& f) { f.rectSlab(0.3f, 5, 4.1f, 9); },
                      "ไม่ต่อเนื่องด้าน E, S, W"},
        NeighbourCase{"FullPercentTwoPiecesRight", 100,
                      [](ProjectBuilder& f) {
                          f.rectSlab(4.1f, 2.2f, 7, 5);
                          f.rectSlab(4.1f, 0, 7, 2.2f);
                      },
                      "ไม่ต่อเนื่องด้าน S, W, N"},
        NeighbourCase{"FullPercentShortOfTheTop", 100, [](ProjectBuilder& f) { f.rectSlab(4.1f, 0, 7, 4.9f); }, kAllFour},
        NeighbourCase{"FullPercentLongerNeighbour", 100, [](ProjectBuilder& f) { f.rectSlab(4.1f, -2, 7, 8); },
                      "ไม่ต่อเนื่องด้าน S, W, N"},
        NeighbourCase{"HalfPercentExactlyHalf", 50, [](ProjectBuilder& f) { f.rectSlab(4.1f, 0, 7, 2.5f); },
                      "ไม่ต่อเนื่องด้าน S, W, N"},
        NeighbourCase{"HalfPercentLessThanHalf", 50, [](ProjectBuilder& f) { f.rectSlab(4.1f, 0, 7, 2.4f); }, kAllFour},
        NeighbourCase{"SharedSideOffByOneUlp", 20,
                      [](ProjectBuilder& f) { f.rectSlab(std::nextafter(4.1f, 5.0f), 0, 7, 5); }, kAllFour},
        NeighbourCase{"CornerTouchOnly", 20, [](ProjectBuilder& f) { f.rectSlab(4.1f, 5, 7, 9); }, kAllFour},
        NeighbourCase{"PrecastNeighboursCount", 20,
                      [](ProjectBuilder& f) { surround(f, 0.3f, 0, 4.1f, 5, 0, kSlabPrecastX); }, kInterior},
        NeighbourCase{"ManySmallPiecesSummed", 60,
                      [](ProjectBuilder& f) {
                          // Four 1 m pieces above, 0.5 .. 4.5, cover 3.6 of 3.8 (about 95 %).
                          for (int k = 0; k < 4; ++k) f.rectSlab(0.5f + k, 5, 1.5f + k, 7);
                      },
                      "ไม่ต่อเนื่องด้าน E, S, W"}),
    [](const testing::TestParamInfo<NeighbourCase>& i) { return i.param.name; });

TEST(SlabSolve, PrecastSlabGetsLoadOnly) {
    ProjectBuilder f;
    f.rectSlab(0, 0, 4, 5, {kSlabPrecastY, 0.05f, 0.2f, 0.1f});
    Project p = WithConstants(f);
    const SlabResult& r = solved(p);
    EXPECT_FLOAT_EQ(r.Load, 0.42f);  // 0.2 + 0.1 + 2.4 x 0.05
    // A default result with only Load copied in must equal the whole result, so a precast slab
    // leaves every other field at its default.
    SlabResult loadOnly;
    loadOnly.Load = r.Load;
    EXPECT_EQ(r, loadOnly);
}

// -- thickness loop --

namespace {

struct ThicknessCase {
    const char* name;
    // The starting thickness given to the slab; 0 starts the trials at 0.08 m.
    float input;
    double expected;
};

class SlabThickness : public testing::TestWithParam<ThicknessCase> {};

}  // namespace

TEST_P(SlabThickness, GrowsUntilTheDepthSuffices) {
    ProjectBuilder f;
    f.rectSlab(0, 0, 4, 5, {kSlabCastInPlace, GetParam().input});
    Project p = WithConstants(f);
    const SlabResult& r = solved(p);
    EXPECT_NEAR(r.Thickness, GetParam().expected, 1e-6);
    // Load follows the final thickness rather than the input: at 0.12 m it is 0.3 + 0.288 = 0.588.
    EXPECT_NEAR(r.Load, 0.3 + 2.4 * GetParam().expected, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Slab, SlabThickness,
                         testing::Values(ThicknessCase{"ZeroStartsAtEightCm", 0, 0.10},
                                         ThicknessCase{"EightCmGrows", 0.08f, 0.10},
                                         ThicknessCase{"NineCmGrows", 0.09f, 0.10},
                                         ThicknessCase{"SufficientStays", 0.12f, 0.12f},
                                         ThicknessCase{"JustSufficientStays", 0.10f, 0.10f}),
                         [](const testing::TestParamInfo<ThicknessCase>& i) { return i.param.name; });

// A cover as deep as the first trial thickness leaves no lever arm there: the loop must
// still grow the slab, and form the steel only at the thickness it settles on.
TEST(SlabThicknessLoop, ACoverAsDeepAsTheFirstTrialStillGrows) {
    ProjectBuilder f;
    f.rectSlab(0, 0, 4, 5, {kSlabCastInPlace, 0});
    Project p = WithConstants(f);
    // At a 0.08 m cover the first trial has no depth left for the bars.
    p.change([&](Model& m) { m.Parameters.Cover = 0.08f; });
    const SlabResult& r = solved(p);
    const SlabSpanSteps span =
        SlabSpan(r.LengthX, r.LengthY, 15, p.model().Parameters.SlabMainType, p.results().Design);
    // The settled thickness passes the depth check, and one 0.01 m step thinner, with its own
    // load, fails. So the loop stopped at the first thickness that suffices.
    EXPECT_TRUE(SlabDepth(span, r.Thickness, r.Load, 0.08f).DepthSuffices());
    const float thinner = r.Thickness - 0.01f;
    EXPECT_FALSE(SlabDepth(span, thinner, toSingle(0.3 + 2.4 * thinner), 0.08f).DepthSuffices());
    EXPECT_GT(r.As[1], 0);
}

// The continuity case read back from its text, as the design sheet reads a stored result.
TEST(SlabEdgeCase, EveryTextGivesBackItsSides) {
    // EdgeCaseText and EdgeCaseSides must be inverse for all sixteen masks. The last check shows
    // that an extra trailing blank is not accepted, so matching is exact.
    for (unsigned d = 0; d < 16; ++d) EXPECT_EQ(EdgeCaseSides(EdgeCaseText(d)), d) << d;
    EXPECT_EQ(EdgeCaseSides(""), std::nullopt);
    EXPECT_EQ(EdgeCaseSides("ไม่ต่อเนื่องด้าน N "), std::nullopt);
}

// -- minimum steel --

namespace {

struct MinimumCase {
    const char* name;
    uint8_t bar;
    float asMin;  // sq.cm per m at t = 0.12 m
};

class SlabMinimumSteel : public testing::TestWithParam<MinimumCase> {};

}  // namespace

TEST_P(SlabMinimumSteel, RaisesEveryPosition) {
    ProjectBuilder f;
    // A small, lightly loaded, 0.12 m slab, so the computed steel falls below the minimum at every
    // position.
    f.rectSlab(0, 0, 1.5f, 2, {kSlabCastInPlace, 0.12f, 0, 0});
    Project p = WithConstants(f);
    p.change([&](Model& m) {
        m.Parameters.SlabMainType = GetParam().bar;
        m.Parameters.SlabMainDia = 12;
    });
    const SlabResult& r = solved(p);
    const double ab = 22.0 / 7.0 * 1.44 / 4.0;  // 1.1314 sq.cm
    for (int k = 1; k <= 6; ++k) {
        EXPECT_FLOAT_EQ(r.As[k], GetParam().asMin) << "position " << k;
        // Spacing comes from the raised area, for example 1.1314 / 3.0 = 0.3771 m for round bars.
        EXPECT_NEAR(r.Spacing[k], ab / GetParam().asMin, 1e-6) << "position " << k;
    }
}

INSTANTIATE_TEST_SUITE_P(Slab, SlabMinimumSteel,
                         testing::Values(MinimumCase{"RoundBars", kBarRB, 3.0f},   // 0.25 x 12
                                         MinimumCase{"DeformedBars", kBarDB, 2.4f}),  // 0.20 x 12
                         [](const testing::TestParamInfo<MinimumCase>& i) { return i.param.name; });

TEST(SlabSolve, MinimumSteelDoesNotTouchLargerAreas) {
    ProjectBuilder f;
    f.rectSlab(0, 0, 4, 5);
    Project p = WithConstants(f);
    const SlabResult& r = solved(p);
    // The minimum acts only as a floor. The worked example's steel, lowest 3.60 at position 1,
    // passes through it unchanged.
    for (int k = 1; k <= 6; ++k) EXPECT_GT(r.As[k], 2.5f);
}

// -- faults that end the run --

namespace {

struct FaultCase {
    const char* name;
    // Spoils a project whose constants are already set, through the model or directly in the
    // results.
    void (*spoil)(Project&);
};

class SlabFaults : public testing::TestWithParam<FaultCase> {};

}  // namespace

TEST_P(SlabFaults, RaiseRunError) {
    ProjectBuilder f;
    f.rectSlab(0, 0, 4, 5);
    // Two slabs sharing the line x = 4, so a fault can be placed on either one.
    f.rectSlab(4, 0, 8, 5);
    Project p = WithConstants(f);
    GetParam().spoil(p);
    // Every fault in the table must end the stage with RunError rather than with a result.
    EXPECT_THROW(SlabSolve(p), RunError);
}

INSTANTIATE_TEST_SUITE_P(
    Slab, SlabFaults,
    testing::Values(
        FaultCase{"NodeZero", [](Project& p) { p.change([&](Model& m) { m.Slabs[2].NodeK = 0; }); }},
        FaultCase{"NodeBeyondCount", [](Project& p) { p.change([&](Model& m) { m.Slabs[2].NodeK = 9; }); }},
        FaultCase{"NegativeNode", [](Project& p) { p.change([&](Model& m) { m.Slabs[1].NodeI = -1; }); }},
        FaultCase{"RightCornerLeftOfLeft",
                  [](Project& p) { p.change([](Model& m) { std::swap(m.Slabs[1].NodeI, m.Slabs[1].NodeJ); }); }},
        FaultCase{"UpsideDown",
                  [](Project& p) {
                      p.change([](Model& m) {
                          std::swap(m.Slabs[1].NodeI, m.Slabs[1].NodeL);
                          std::swap(m.Slabs[1].NodeJ, m.Slabs[1].NodeK);
                      });
                  }},
        FaultCase{"UnequalOppositeSides", [](Project& p) { p.change([&](Model& m) { m.Nodes[3].X = 4.5f; }); }},
        FaultCase{"ZeroWidth", [](Project& p) { p.change([](Model& m) { m.Nodes[2].X = m.Nodes[3].X = 0; }); }},
        FaultCase{"NotANumber", [](Project& p) { p.change([&](Model& m) { m.Nodes[7].Y = std::nanf(""); }); }},
        FaultCase{"Infinite",
                  [](Project& p) {
                      p.change([&](Model& m) {
                          m.Nodes[6].X = INFINITY;
                          m.Nodes[7].X = INFINITY;
                      });
                  }},
        FaultCase{"ZeroResistance", [](Project& p) { p.results().Design.RRB = 0; }},
        FaultCase{"NegativeResistance", [](Project& p) { p.results().Design.RRB = -10; }},
        FaultCase{"ThicknessPassesTenMetres",
                  [](Project& p) { p.change([&](Model& m) { m.Slabs[2].LiveLoad = 1e5f; }); }},
        FaultCase{"NegativeLoad", [](Project& p) { p.change([&](Model& m) { m.Slabs[1].LiveLoad = -5; }); }},
        FaultCase{"UnknownBarKind", [](Project& p) { p.change([&](Model& m) { m.Parameters.SlabMainType = 3; }); }},
        FaultCase{"CoverNotANumber",
                  [](Project& p) { p.change([&](Model& m) { m.Parameters.Cover = std::nanf(""); }); }},
        FaultCase{"SlabCountBeyondTable", [](Project& p) { p.change([&](Model& m) { m.Heading.SlabCount = 3; }); }}),
    [](const testing::TestParamInfo<FaultCase>& i) { return i.param.name; });

TEST(SlabSolve, SlabsBeforeTheFaultKeepTheirResults) {
    ProjectBuilder f;
    f.rectSlab(0, 0, 4, 5);
    f.rectSlab(4, 0, 8, 5, {kSlabCastInPlace, 0, 1e5f});
    Project p = WithConstants(f);
    // Slab 1's results are still in place after slab 2 throws, so the stage writes each slab's
    // result before it moves on.
    EXPECT_THROW(SlabSolve(p), RunError);
    // Class 4 with side E continuous: Cmax = p11(0.8) = 0.074, so 0.11 m (dreq 0.0809 <= 0.085).
    EXPECT_NEAR(p.results().SlabResults[1].Thickness, 0.11, 1e-6);
    EXPECT_EQ(p.results().SlabResults[1].EdgeCase, "ไม่ต่อเนื่องด้าน S, W, N");
}

TEST(SlabSolve, NoSlabsLeaveSlotZeroOnly) {
    ProjectBuilder f;
    Project p = WithConstants(f);
    // Leftover entries from an earlier run, which SlabSolve must discard when there are no slabs.
    p.results().SlabResults.reset(5);
    SlabSolve(p);
    EXPECT_EQ(p.results().SlabResults.count(), 0);
}

// -- the index of sides against the plain loop over all slabs --

namespace {

// Every other slab, in slab order, as the rule is written.
Table<SideOverlaps> quadraticOverlaps(const Table<SlabCorners>& c) {
    // For each slab, every other slab is visited in slab order. On each side, it adds the overlap
    // of a neighbour side that lies on exactly the same line (float ==). Overlaps are taken in
    // double and clipped at 0, so disjoint sides and corner touches add nothing. The order of the
    // additions is part of what SummedSideOverlaps must reproduce to match bit for bit.
    const int n = c.count();
    Table<SideOverlaps> out(n);
    auto overlap = [](float a, float b, float c1, float c2) {
        // Both ends are widened before the subtraction, so the difference is that of the float
        // values themselves, not a float-rounded one.
        const double ov = static_cast<double>(std::min(b, c2)) - static_cast<double>(std::max(a, c1));
        return ov > 0 ? ov : 0.0;
    };
    for (int i = 1; i <= n; ++i) {
        const SlabCorners& s = c[i];
        for (int j = 1; j <= n; ++j) {
            if (j == i) continue;
            const SlabCorners& o = c[j];
            if (o.L.Y == s.I.Y) out[i].S += overlap(o.L.X, o.K.X, s.I.X, s.J.X);
            if (o.I.Y == s.L.Y) out[i].N += overlap(o.I.X, o.J.X, s.L.X, s.K.X);
            if (o.J.X == s.I.X) out[i].W += overlap(o.J.Y, o.K.Y, s.I.Y, s.L.Y);
            if (o.I.X == s.J.X) out[i].E += overlap(o.I.Y, o.L.Y, s.J.Y, s.K.Y);
        }
    }
    return out;
}

// Compares bit patterns, which is stricter than ==: the two values must have rounded identically,
// and 0.0 and -0.0 count as different.
bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

TEST(SlabOverlaps, IndexMatchesThePlainLoopBitForBit) {
    // A fixed seed, so that any failing floor and slab can be reproduced.
    std::mt19937 rng(20261217);
    // Coordinates from a small set so that many sides share a line; fractions that are
    // not exact in binary make the order of the additions matter.
    const std::vector<float> grid = {-1.3f, 0, 0.1f, 0.3f, 1.7f, 2.2f, 2.9f, 3.3f, 4.1f, 5.05f, 6.6f, 7.3f};
    std::uniform_int_distribution<int> pick(0, static_cast<int>(grid.size()) - 1);
    for (int floorNo = 0; floorNo < 60; ++floorNo) {
        // Sixty floors of 5, 9, up to 241 slabs.
        const int count = 5 + floorNo * 4;
        Table<SlabCorners> c(count);
        for (int i = 1; i <= count; ++i) {
            int a = pick(rng), b = pick(rng), d = pick(rng), e = pick(rng);
            while (a == b) b = pick(rng);
            while (d == e) e = pick(rng);
            const float x0 = grid[std::min(a, b)], x1 = grid[std::max(a, b)];
            const float y0 = grid[std::min(d, e)], y1 = grid[std::max(d, e)];
            c[i] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
        }
        const Table<SideOverlaps> fast = SummedSideOverlaps(c);
        const Table<SideOverlaps> slow = quadraticOverlaps(c);
        for (int i = 1; i <= count; ++i) {
            ASSERT_TRUE(sameBits(fast[i].N, slow[i].N)) << "floor " << floorNo << " slab " << i;
            ASSERT_TRUE(sameBits(fast[i].S, slow[i].S)) << "floor " << floorNo << " slab " << i;
            ASSERT_TRUE(sameBits(fast[i].W, slow[i].W)) << "floor " << floorNo << " slab " << i;
            ASSERT_TRUE(sameBits(fast[i].E, slow[i].E)) << "floor " << floorNo << " slab " << i;
        }
    }
}

// -- the run --

TEST(RunDesign, FailedRunClearsResultsValid) {
    ProjectBuilder f;
    f.rectSlab(0, 0, 4, 5);
    Project p = WithConstants(f);
    // A zero node makes the slab stage fail.
    p.change([&](Model& m) { m.Slabs[1].NodeJ = 0; });
    // Preset to true, so the test can see the failed run clear it.
    p.results().ResultsValid = true;
    std::vector<std::string> texts;
    RunObserver o;
    o.status = [&](const std::string& s) { texts.push_back(s); };
    std::string error;
    EXPECT_FALSE(RunDesign(p, o, &error));
    EXPECT_FALSE(p.results().ResultsValid);
    EXPECT_FALSE(error.empty());
    // The last status the observer received, pinned as the text the run reported before it
    // stopped.
    EXPECT_EQ(texts.back(), "ออกแบบแผ่นพื้น");
}

TEST(RunDesign, CompletedRunSetsResultsValid) {
    ProjectBuilder f;
    f.rectSlab(0, 0, 4, 5);
    Project p = WithConstants(f);
    // A run needs a beam line: one beam under the slab's lower side, on two columns.
    p.change([&](Model& m) {
        m.Heading.BeamCount = m.Heading.BeamSecTypeCount = m.Heading.ColSecTypeCount = 1;
        m.Beams.reset(1);
        m.BeamSectionTypes.reset(1);
        m.ColumnSectionTypes.reset(1);
        m.Beams[1].SectionCount = 1;
        m.Beams[1].Node[0] = 1;
        m.Beams[1].Node[1] = 2;
        m.Beams[1].SecType[1] = 1;
        m.BeamSectionTypes[1] = {0.2f, 0.4f, 0.03f, 0.03f};
        m.ColumnSectionTypes[1] = {0.25f, 0.25f, 0, 0, 0, 0.03f};
        for (int n = 1; n <= 2; ++n) {
            m.NodeRecords[n].Status = kNodeColumn;
            m.NodeRecords[n].ColSecType = 1;
        }
    });
    // Cleared so that the 10.196 checked below must come from the run itself.
    p.results().Design = {};
    EXPECT_TRUE(RunDesign(p, {}));
    EXPECT_TRUE(p.results().ResultsValid);
    EXPECT_NEAR(p.results().Design.RRB, 10.196, 0.0005);
    // The same 6.97 as the worked example's position 6, since the slab still has no neighbours.
    EXPECT_NEAR(p.results().SlabResults[1].As[6], 6.97, 0.005);
    EXPECT_EQ(p.results().BeamLines.count(), 1);
    EXPECT_EQ(p.results().ColumnCount, 2);
}

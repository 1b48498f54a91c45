// The cap designs of one to five piles and their shared rules.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "common/runerror.h"
#include "footing/pile/pilecount.h"
#include "tests/footing/pile_fixture.h"
#include "tests/support/param_names.h"

namespace dorvek {
namespace {

using test::CapOnRow;
using test::DefaultPileConstants;

// ---- rounding to the half step ----

struct HalfStepCase {
    double size;        // pile size s, m
    float edge;         // E = RoundUpHalfStep(s)
    float spacing;      // S = RoundUpHalfStep(3 s)
    float fiveCorner;   // h = RoundUpHalfStep(3 s / sqrt 2)
};

class PileHalfStep : public ::testing::TestWithParam<HalfStepCase> {};

TEST_P(PileHalfStep, EdgeSpacingAndFivePileCorner) {
    const HalfStepCase& c = GetParam();
    const float s = static_cast<float>(c.size);
    EXPECT_FLOAT_EQ(RoundUpHalfStep(s), c.edge);
    EXPECT_FLOAT_EQ(RoundUpHalfStep(3.0 * s), c.spacing);
    PileCapInputs in = CapOnRow(0, 5, 1);
    in.PileSize = s;
    in.Pa = 1e6f;
    const PileCapWorking w = DesignFivepile(in);
    EXPECT_FLOAT_EQ(w.Spacing, 2 * c.fiveCorner);
    EXPECT_FLOAT_EQ(w.CapLength, 2 * c.fiveCorner + 2 * c.edge);
}

INSTANTIATE_TEST_SUITE_P(Sizes, PileHalfStep,
                         ::testing::Values(HalfStepCase{0.15, 0.15f, 0.45f, 0.35f},
                                           HalfStepCase{0.22, 0.25f, 0.70f, 0.50f},
                                           HalfStepCase{0.30, 0.30f, 0.90f, 0.65f},
                                           HalfStepCase{0.40, 0.40f, 1.20f, 0.85f},
                                           HalfStepCase{0.525, 0.55f, 1.60f, 1.15f},
                                           HalfStepCase{0.18, 0.20f, 0.55f, 0.40f},
                                           HalfStepCase{0.25, 0.25f, 0.75f, 0.55f},
                                           HalfStepCase{0.26, 0.30f, 0.80f, 0.60f}),
                         test::nameFrom(&HalfStepCase::size, "Size"));

TEST(PileHalfStep, ASumOnTheStepStaysOnIt) {
    // The two-pile width need at d = 60 cm: 0.60 + 0.30 + 2 x 0.075.
    EXPECT_FLOAT_EQ(RoundUpHalfStep(60.0f / 100.0 + 0.30f + 2.0 * 0.075f), 1.05f);
    EXPECT_FLOAT_EQ(RoundUpHalfStep(1.051), 1.10f);
}

TEST(PileHalfStep, DepthsRoundUpToFiveCentimetres) {
    EXPECT_FLOAT_EQ(RoundUpDepth(31.2), 35.0f);
    EXPECT_FLOAT_EQ(RoundUpDepth(35.0), 35.0f);
    EXPECT_FLOAT_EQ(RoundUpDepth(36.0), 40.0f);
    EXPECT_FLOAT_EQ(RoundUpDepth(0.0), 0.0f);
}

// ---- shares, bond, bars ----

TEST(PileShares, BandOfFifteenCentimetres) {
    EXPECT_EQ(PileShareAtSection(-15.01), 0.0);
    EXPECT_EQ(PileShareAtSection(-15.0), 0.0);  // exactly 15 cm inside: none of it
    EXPECT_EQ(PileShareAtSection(0.0), 0.5);
    EXPECT_EQ(PileShareAtSection(15.0), 1.0);   // exactly 15 cm outside: all of it
    EXPECT_DOUBLE_EQ(PileShareAtSection(7.5), 0.75);
    EXPECT_EQ(PileShareAtSection(40.0), 1.0);
}

TEST(PileShares, ThreePilesUseHalfAPileSize) {
    EXPECT_EQ(ThreePileShare(-0.16, 0.30), 0.0);
    EXPECT_EQ(ThreePileShare(0.0, 0.30), 0.5);
    EXPECT_DOUBLE_EQ(ThreePileShare(0.075, 0.30), 0.75);
    EXPECT_EQ(ThreePileShare(0.16, 0.30), 1.0);
}

TEST(PileBond, SwitchAtThirtyCentimetresAndCaps) {
    // fc' 173: sqrt = 13.1529.
    EXPECT_FLOAT_EQ(BondStress(kBarDB, 12, 173, 30), 35.0f);   // 35.40 capped
    EXPECT_NEAR(BondStress(kBarDB, 12, 173, 25), 25.0f, 0);    // 25.10 capped at 25
    EXPECT_NEAR(BondStress(kBarDB, 20, 173, 30), 21.242, 1e-3);
    EXPECT_NEAR(BondStress(kBarDB, 20, 173, 29.9f), 15.060, 1e-3);
    EXPECT_NEAR(BondStress(kBarRB, 25, 173, 30), 8.497, 1e-3);
    EXPECT_NEAR(BondStress(kBarRB, 25, 173, 25), 6.024, 1e-3);
    EXPECT_FLOAT_EQ(BondStress(kBarRB, 12, 173, 30), 11.0f);
    EXPECT_THROW(BondStress(0, 12, 173, 30), RunError);
}

TEST(PileBars, AnExactQuotientAddsABar) {
    EXPECT_EQ(BarCountFor(4.0, 1.0), 5);
    EXPECT_EQ(BarCountFor(3.99, 1.0), 4);
    EXPECT_EQ(BarCountFor(0.0, 1.0), 1);
    EXPECT_THROW(BarCountFor(1e6, 1.0), RunError);  // beyond 16 bits
    EXPECT_THROW(BarCountFor(1.0, 0.0), RunError);
}

TEST(PileConstants, DeformedTwelveMillimetreBars) {
    const PileCapConstants k = DefaultPileConstants();
    EXPECT_FLOAT_EQ(k.fs, 1500.0f);
    EXPECT_NEAR(k.j, 0.8976, 1e-4);
    EXPECT_NEAR(k.R, 8.948, 1e-3);
    EXPECT_NEAR(k.vcp, 6.971, 1e-3);
    EXPECT_NEAR(k.vcb, 3.814, 1e-3);
    EXPECT_FLOAT_EQ(k.BarDiaCm, 1.2f);
    EXPECT_NEAR(k.BarArea, 1.1310, 1e-4);
    EXPECT_NEAR(k.BarPerimeter, 3.7699, 1e-4);
}

// ---- hand-worked caps ----

TEST(PileOnePile, TwoTonnesByHand) {
    PileCapInputs in = CapOnRow(2, 1, 1);
    PileCapWorking w = DesignOnePile(in);
    EXPECT_EQ(w.Status, PileCapStatus::Designed);
    EXPECT_FLOAT_EQ(w.CapWidth, 0.8f);
    EXPECT_FLOAT_EQ(w.CapLength, 0.8f);
    EXPECT_FLOAT_EQ(w.T, 0.4f);
    EXPECT_NEAR(w.DesignLoad, 2.6144, 1e-5);
    EXPECT_EQ(w.Bars, 16);  // minimum 16 sq.cm: 8 x 1.131 falls short
    EXPECT_EQ(w.TieText, "2ป-RB 6 mm @ 0.10 m");
    EXPECT_EQ(w.EdgeDist, 0.0f);
    EXPECT_EQ(w.Spacing, 0.0f);

    in.k = DefaultPileConstants(kBarDB, 16);  // 8 x 2.011 = 16.08, gap 30.1 cm
    w = DesignOnePile(in);
    EXPECT_EQ(w.Bars, 8);
    EXPECT_EQ(w.TieText, "2ป-RB 6 mm @ 0.10 m");
}

// Caps of two to five piles worked by hand: DB 12, cover 0.075, 20 % unless said; NaN where
// the working gives no figure.
struct HandCap {
    const char* name;
    int piles;
    float P;         // column load, t
    int row;         // catalogue row
    float fraction;  // estimated cap weight
    float side;      // square column, m
    PileCapStatus status;
    float width, length, T;  // m
    double load, vp, vb, M, As;
    int bars, bars2;
};
void PrintTo(const HandCap& c, std::ostream* os) { *os << c.name; }

const double kNone = std::nan("");
const HandCap kHandCaps[] = {
    {"TwoPiles50t", 2, 50, 14, 0.2f, 0.30f, PileCapStatus::Designed, 0.90f, 1.50f, 0.525f,
     51.701, 2.87, kNone, 7755.15, 12.80, 12, 18},
    // d 40 fails punching (8.26 ksc).
    {"ThreePiles75t", 3, 75, 14, 0.2f, 0.30f, PileCapStatus::Designed, 1.38f, 1.60f, 0.525f,
     kNone, kNone, kNone, kNone, 14.81, 14, 0},
    {"FourPiles70t", 4, 70, 8, 0.2f, 0.30f, PileCapStatus::Designed, 1.20f, 1.20f, 0.375f,
     kNone, 6.60, 1.65, kNone, 17.65, 16, 0},
    // d 40 fails punching (7.73 ksc).
    {"FivePiles120t", 5, 120, 11, 0.2f, 0.40f, PileCapStatus::Designed, 1.80f, 1.80f, 0.525f,
     kNone, kNone, kNone, kNone, 32.77, 29, 0},
    // 118.8 + 2.4 x 1.40^2 x 0.425 = 120.799 over 4 x 30: nothing past the plan.
    {"FourPilesOverTheirLoad", 4, 118.8f, 11, 0.01f, 0.40f, PileCapStatus::LoadCheckFailed, 1.40f, 1.40f, 0,
     120.799, 0, 0, 0, 0, 0, 0},
};

class PileCapsByHand : public ::testing::TestWithParam<HandCap> {};

TEST_P(PileCapsByHand, MatchTheWorking) {
    const HandCap& c = GetParam();
    const PileCapInputs in = CapOnRow(c.P, c.piles, c.row, c.fraction, c.side);
    EXPECT_EQ(PileCountFor(in.Pd, PileRow(c.row).SafeLoad), c.piles);
    const PileCapWorking w = DesignPileCap(c.piles, in);
    EXPECT_EQ(w.Status, c.status);
    EXPECT_STREQ(PileCapStatusMessage(w.Status), c.status == PileCapStatus::Designed ? "" : kMsgPileLoadCheck);
    EXPECT_FLOAT_EQ(w.CapWidth, c.width);
    EXPECT_FLOAT_EQ(w.CapLength, c.length);
    EXPECT_FLOAT_EQ(w.T, c.T);
    if (!std::isnan(c.load)) { EXPECT_NEAR(w.DesignLoad, c.load, 5e-4); }
    if (!std::isnan(c.vp)) { EXPECT_NEAR(w.vp, c.vp, 5e-3); }
    if (!std::isnan(c.vb)) { EXPECT_NEAR(w.vb, c.vb, 5e-3); }
    if (!std::isnan(c.M)) { EXPECT_NEAR(w.M, c.M, 5e-3); }
    EXPECT_NEAR(w.AsReq, c.As, 5e-3);
    EXPECT_EQ(w.Bars, c.bars);
    EXPECT_EQ(w.Bars2, c.bars2);
    EXPECT_EQ(w.TieText, "");
}

INSTANTIATE_TEST_SUITE_P(Caps, PileCapsByHand, ::testing::ValuesIn(kHandCaps),
                         [](const auto& row) { return std::string(row.param.name); });

// ---- edge cases of the designs ----

TEST(PileOnePile, SideAndThicknessFromThePileSize) {
    struct Case { float s, side, T; };
    for (const Case c : {Case{0.16f, 0.7f, 0.40f}, Case{0.18f, 0.8f, 0.40f}, Case{0.25f, 0.9f, 0.50f},
                         Case{0.30f, 1.0f, 0.60f}, Case{0.22f, 0.9f, 0.50f}}) {
        PileCapInputs in = CapOnRow(1, 1, 1);
        in.PileSize = c.s;
        in.Pa = 1e6f;
        const PileCapWorking w = DesignOnePile(in);
        EXPECT_FLOAT_EQ(w.CapLength, c.side) << c.s;
        EXPECT_FLOAT_EQ(w.T, c.T) << c.s;
    }
}

TEST(PileOnePile, SixteenBarsTooFewLeaveNoBarsNorTies) {
    PileCapInputs in = CapOnRow(10, 1, 19);  // s 0.40: side 1.2 m, 36 sq.cm needed
    const PileCapWorking w = DesignOnePile(in);
    EXPECT_EQ(w.Status, PileCapStatus::BarsTooSmall);
    EXPECT_FLOAT_EQ(w.CapLength, 1.2f);
    EXPECT_FLOAT_EQ(w.T, 0.8f);
    EXPECT_NEAR(w.DesignLoad, 10 + 2.4 * 0.8 * 1.44, 1e-4);
    EXPECT_EQ(w.Bars, 0);
    EXPECT_EQ(w.TieText, "");
    EXPECT_STREQ(PileCapStatusMessage(w.Status), kMsgPileBarsTooSmall);
}

TEST(PileOnePile, LoadCheckLeavesNoBars) {
    PileCapInputs in = CapOnRow(7.4f, 1, 1);  // 7.4 + 0.614 over 7.5
    const PileCapWorking w = DesignOnePile(in);
    EXPECT_EQ(w.Status, PileCapStatus::LoadCheckFailed);
    EXPECT_NEAR(w.DesignLoad, 8.0144, 1e-4);
    EXPECT_FLOAT_EQ(w.T, 0.4f);
    EXPECT_EQ(w.Bars, 0);
    EXPECT_EQ(w.TieText, "");
}

TEST(PileOnePile, TiesOfNineMillimetresAboveSixteen) {
    for (const auto& [dia, tie] : {std::pair{16, "2ป-RB 6 mm @ 0.10 m"}, std::pair{19, "2ป-RB 9 mm @ 0.10 m"},
                                   std::pair{20, "2ป-RB 9 mm @ 0.10 m"}}) {
        PileCapInputs in = CapOnRow(2, 1, 1);
        in.k = DefaultPileConstants(dia == 19 ? kBarRB : kBarDB, static_cast<int16_t>(dia));
        EXPECT_EQ(DesignOnePile(in).TieText, tie) << dia;
    }
}

TEST(PileTwoPiles, WidthGrowsToHoldColumnDepthAndCovers) {
    // A load that needs d = 60 cm: the width need 0.60 + 0.30 + 0.15 = 1.05 m.
    PileCapInputs in = CapOnRow(0, 2, 14);
    in.Pa = 1e6f;
    in.k = DefaultPileConstants(kBarDB, 16);
    for (float P = 50; P < 400; P += 5) {
        in.P = P;
        in.Pd = 1.2f * P;
        const PileCapWorking w = DesignTwopile(in);
        ASSERT_EQ(w.Status, PileCapStatus::Designed);
        if (w.T == 0.675f) {
            EXPECT_FLOAT_EQ(w.CapWidth, 1.05f);
            EXPECT_FLOAT_EQ(w.CapLength, 1.50f);
            EXPECT_EQ(w.Bars2, 13);  // 0.25 % of 150 x 67.5 = 25.3 sq.cm of 16 mm bars
            return;
        }
    }
    FAIL() << "no load reached d = 60 cm";
}

TEST(PileTwoPiles, NoEstimateStartsAtFifteenCentimetresWithinTwoEdges) {
    PileCapInputs in = CapOnRow(0, 2, 14);
    in.Pd = 0;
    const PileCapWorking w = DesignTwopile(in);
    EXPECT_EQ(w.Status, PileCapStatus::Designed);
    EXPECT_FLOAT_EQ(w.T, 0.15f);         // d = 7.5 cm under a 7.5 cm cover
    EXPECT_FLOAT_EQ(w.CapWidth, 0.60f);  // 0.075 + 0.30 + 0.15 fits inside 2E
}

TEST(PileThreePiles, SpacingGrowsWithADeepCap) {
    // From d = 80 cm the spacing must reach sqrt 3 x (0.80 + 0.3385 - 0.60 + 0.15) = 1.19 m.
    PileCapInputs in = CapOnRow(0, 3, 14);
    in.Pa = 1e6f;
    bool seenNarrow = false, seenWide = false;
    for (float P = 50; P < 600 && !seenWide; P += 10) {
        in.P = P;
        in.Pd = 1.2f * P;
        const PileCapWorking w = DesignThreepile(in);
        ASSERT_EQ(w.Status, PileCapStatus::Designed);
        if (w.T * 100 - 7.5 < 75) {
            seenNarrow = seenNarrow || w.Spacing == 0.90f;
        } else if (w.Spacing == 1.20f) {
            seenWide = true;
            EXPECT_FLOAT_EQ(w.CapLength, 1.90f);         // 1.20 + 2 x 0.35
            EXPECT_FLOAT_EQ(w.CapWidth, 0.60f + 1.04f);  // 2E + 1.20 x sqrt 3 / 2
        }
    }
    EXPECT_TRUE(seenNarrow);
    EXPECT_TRUE(seenWide);
}

TEST(PileFourPiles, ARectangularColumnBendsOnItsSmallerSide) {
    PileCapInputs square = CapOnRow(70, 4, 8);
    PileCapInputs oblong = square;
    oblong.ColB = 0.50f;
    const PileCapWorking a = DesignFourpile(square), b = DesignFourpile(oblong);
    EXPECT_EQ(a.M, b.M);  // bending with 0.30 m either way, at the same depth
    EXPECT_EQ(a.T, b.T);
    EXPECT_LT(b.vp, a.vp);  // the wider punching perimeter of the oblong column
}

// ---- caps the designs refuse ----

// Inputs found by trying every count with columns, covers and loads at and beyond the
// sizes of the cap: each either designs a cap whose moment, depth and steel are not below
// 0 and whose plan holds its column, or is refused with the cause its message names.
struct RefusalCase {
    const char* name;
    int piles;
    PileCapInputs (*inputs)();
    const char* cause;  // nullptr: designed
};
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

PileCapInputs With(PileCapInputs in, float a, float b) {
    in.ColA = a;
    in.ColB = b;
    return in;
}
PileCapInputs WithCover(PileCapInputs in, float c) {
    in.Cover = c;
    return in;
}
// A typed pile 3 m square carrying anything: a 3-pile cap 15.92 x 13.79 m, S 9 m.
PileCapInputs OnThreeMetrePiles(float a, float b) {
    PileCapInputs in = With(CapOnRow(20, 3, 1), a, b);
    in.PileSize = 3;
    in.Pa = 3e6f;
    return in;
}

const RefusalCase kRefusals[] = {
    // One pile, s 0.18: a cap 0.80 x 0.80 m, 0.40 m thick.
    {"OnePileColumnWiderThanTheCap", 1, [] { return With(CapOnRow(2, 1, 1), 0.81f, 0.3f); }, kPileCapColumnNotHeld},
    {"OnePileColumnDeeperThanTheCap", 1, [] { return With(CapOnRow(2, 1, 1), 0.3f, 0.81f); }, kPileCapColumnNotHeld},
    {"OnePileColumnAsLargeAsTheCap", 1, [] { return With(CapOnRow(2, 1, 1), 0.8f, 0.8f); }, nullptr},
    {"OnePileCoverAboveTheThickness", 1, [] { return WithCover(CapOnRow(2, 1, 1), 0.5f); }, kPileCapCoverNotHeld},
    {"OnePileCoverAsThickAsTheCap", 1, [] { return WithCover(CapOnRow(2, 1, 1), 0.4f); }, kPileCapCoverNotHeld},
    // 80 - 2 x 39 cm leaves 2 cm for three bars of 1.2 cm.
    {"OnePileCoverLeavesNoRoomForTheBars", 1, [] { return WithCover(CapOnRow(2, 1, 1), 0.39f); },
     kPileCapCoverNotHeld},
    {"OnePileThickCoverWithRoomLeft", 1, [] { return WithCover(CapOnRow(2, 1, 1), 0.30f); }, nullptr},
    // Two piles, s 0.30: L 1.50 m, S 0.90 m.
    {"TwoPilesColumnLongerThanTheCap", 2, [] { return With(CapOnRow(50, 2, 14), 1.6f, 0.3f); },
     kPileCapColumnNotHeld},
    {"TwoPilesColumnBeyondThePiles", 2, [] { return With(CapOnRow(50, 2, 14), 1.0f, 0.3f); }, kPileCapBelowZero},
    {"TwoPilesColumnOverThePiles", 2, [] { return With(CapOnRow(50, 2, 14), 0.9f, 0.3f); }, nullptr},
    {"TwoPilesColumnDeeperThanTwoEdges", 2, [] { return With(CapOnRow(50, 2, 14), 0.3f, 2.0f); }, nullptr},
    {"TwoPilesUnderANegativeLoad", 2, [] { return CapOnRow(-100, 2, 14); }, kPileCapBelowZero},
    // Three piles, s 0.18 on 12 t piles: the spacing grows with the column to 1.80 m, a cap
    // 2.26 x 1.96 m.
    {"ThreePilesColumnOutsideThePlan", 3, [] { return With(CapOnRow(20, 3, 2), 3.45f, 0.2f); },
     kPileCapColumnNotHeld},
    // The circle of the column's area reaches past the piles (D/2 5.30 m, S/sqrt 3 5.20 m).
    {"ThreePilesCircleBeyondThePiles", 3, [] { return OnThreeMetrePiles(441, 0.2f); }, kPileCapColumnNotHeld},
    {"ThreePilesCircleWithinThePiles", 3, [] { return OnThreeMetrePiles(4, 4); }, nullptr},
    // b/2 0.33 m beyond S/sqrt 3 = 0.3175 m: the first moment is below 0.
    {"ThreePilesFirstMomentBelowZero", 3, [] { return With(CapOnRow(20, 3, 2), 0.1f, 0.66f); }, kPileCapBelowZero},
    // Four piles, s 0.22: L 1.20 m, S 0.70 m.
    {"FourPilesColumnLongerThanTheCap", 4, [] { return With(CapOnRow(70, 4, 8), 0.3f, 1.3f); },
     kPileCapColumnNotHeld},
    {"FourPilesColumnBeyondThePiles", 4, [] { return With(CapOnRow(70, 4, 8), 0.8f, 0.8f); }, kPileCapBelowZero},
    // No moment and a cover of 0.20 m: a depth of 0.
    {"FourPilesCoverLeavesNoDepth", 4, [] { return WithCover(With(CapOnRow(70, 4, 8), 0.7f, 0.7f), 0.2f); },
     kPileCapCoverNotHeld},
    // Five piles, s 0.26: L 1.80 m, S 1.20 m.
    {"FivePilesColumnLongerThanTheCap", 5, [] { return With(CapOnRow(120, 5, 11), 0.4f, 1.9f); },
     kPileCapColumnNotHeld},
    {"FivePilesColumnBeyondThePiles", 5, [] { return With(CapOnRow(120, 5, 11), 1.3f, 1.3f); }, kPileCapBelowZero},
};

class PileCapRefusals : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(PileCapRefusals, RefuseWithTheirCauseOrDesignASoundCap) {
    const RefusalCase& c = GetParam();
    const PileCapInputs in = c.inputs();
    PileCapWorking w;
    const char* cause = nullptr;
    try {
        w = DesignPileCap(c.piles, in);
    } catch (const PileCapRefused& e) {
        cause = e.cause();
    }
    if (c.cause) {
        EXPECT_STREQ(cause, c.cause);
        return;
    }
    ASSERT_EQ(cause, nullptr) << cause;
    ASSERT_EQ(w.Status, PileCapStatus::Designed);
    EXPECT_GE(w.M, 0.0f);
    EXPECT_GE(w.AsReq, 0.0f);
    EXPECT_GT(w.T, in.Cover);
    EXPECT_LE(in.ColA, w.CapLength);
    EXPECT_LE(in.ColB, w.CapWidth);
}

INSTANTIATE_TEST_SUITE_P(Fuzzed, PileCapRefusals, ::testing::ValuesIn(kRefusals),
                         [](const auto& row) { return std::string(row.param.name); });

// A group's cap is designed on its smallest column and must hold its largest.
TEST(PileCapRefusals, AGroupsCapHoldsItsLargestColumn) {
    for (int n = 1; n <= 5; ++n) {
        PileCapInputs in = CapOnRow(n == 1 ? 2.0f : 20.0f * n, n, n == 1 ? 1 : 11);
        in.Pa = 1e6f;
        EXPECT_EQ(DesignPileCap(n, in).Status, PileCapStatus::Designed) << n;
        in.HoldColA = 4.0f;
        try {
            DesignPileCap(n, in);
            ADD_FAILURE() << n << " designed";
        } catch (const PileCapRefused& e) {
            EXPECT_STREQ(e.cause(), kPileCapColumnNotHeld) << n;
        }
    }
}

TEST(PileDesignFaults, EveryCountRefusesAColumnWithoutSides) {
    for (int n = 1; n <= 5; ++n) {
        PileCapInputs in = CapOnRow(10, n, 14);
        in.ColB = 0;
        EXPECT_THROW(DesignPileCap(n, in), RunError) << n;
    }
}

TEST(PileDesignFaults, TheSearchStopsBeyondTenMetres) {
    PileCapInputs in = CapOnRow(50, 2, 14);
    in.Pa = 1e30f;
    in.k.R = 1e-6f;  // a concrete that resists no moment
    try {
        DesignTwopile(in);
        ADD_FAILURE() << "designed";
    } catch (const RunError& e) {
        EXPECT_EQ(e.kind(), RunErrorKind::Overflow);
    }
}

TEST(PileDesignFaults, NoBarKindNoDesign) {
    PileCapInputs in = CapOnRow(50, 2, 14);
    in.k = SolveParameter(173, test::DefaultDesignParameters(), 0, 12);
    EXPECT_THROW(DesignTwopile(in), RunError);  // R = 0
}

TEST(PileDesignDispatch, CountsOutsideOneToFiveDesignNothing) {
    for (int n : {0, -1, 6}) {
        const PileCapWorking w = DesignPileCap(n, CapOnRow(10, 1, 14));
        EXPECT_EQ(w.Status, PileCapStatus::NotDesigned);
        EXPECT_EQ(w.DesignLoad, 0.0f);
    }
}

}  // namespace
}  // namespace dorvek

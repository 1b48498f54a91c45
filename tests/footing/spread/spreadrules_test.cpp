// The rules of one spread footing: rounding of the depth, bond caps, bar counts, strict
// checks, the failures of the arithmetic.
#include <cmath>

#include <gtest/gtest.h>

#include "common/numtext.h"
#include "common/runerror.h"
#include "footing/spread/spreadrules.h"
#include "model/paramfile.h"
#include "model/records.h"
#include "model/results.h"
#include "solver/constants.h"
#include "tests/support/param_names.h"

using namespace dorvek;

namespace {

// The design constants of the default parameters (fc' 173 ksc, fy 2400 / 3000 ksc).
FootingMaterial DefaultMaterial() {
    DesignParameters d;
    ComputeDesignConstants(DefaultParameters(), d);
    FootingMaterial m;
    m.fc = d.fc, m.n = d.n;
    m.fsRB = d.fsRB, m.kRB = d.kRB, m.jRB = d.jRB, m.RRB = d.RRB;
    m.fsDB = d.fsDB, m.kDB = d.kDB, m.jDB = d.jDB, m.RDB = d.RDB;
    m.vcb = d.vcb, m.vcp = d.vcp;
    m.fcu = 173;
    return m;
}

}  // namespace

struct DepthCase {
    float d0, d;
};
class RoundUpDepthCases : public ::testing::TestWithParam<DepthCase> {};
TEST_P(RoundUpDepthCases, GoesUpToTheNextTenth) { EXPECT_EQ(RoundUpDepth(GetParam().d0), GetParam().d); }
INSTANTIATE_TEST_SUITE_P(Table, RoundUpDepthCases,
                         ::testing::Values(DepthCase{0.31f, 0.4f},
                                           // an exact multiple goes up a full step
                                           DepthCase{0.25f, 0.3f}, DepthCase{0.2f, 0.3f},
                                           // 0.3 in 32 bits is a little above 0.3
                                           DepthCase{0.3f, 0.4f}, DepthCase{0.2205448f, 0.3f},
                                           DepthCase{0.1888118f, 0.2f}, DepthCase{0.0f, 0.1f}),
                         [](const ::testing::TestParamInfo<DepthCase>& i) {
                             return test::numberName(i.param.d0) + "_to_" + test::numberName(i.param.d);
                         });

// A square footing of 1.8 m on a 0.2 m column, 3.57 t/sq.m, d 0.15 m, RB 12 both ways:
// the one-footing designer's own worked footing (its material is the default one).
TEST(FootingRules, SquareFootingWorkedByHand) {
    const FootingMaterial m = DefaultMaterial();
    const FootingGeometry g{1.8f, 1.8f, 0.2f, 0.2f};
    const FootingLoad load = FootingLoadAtDepth(g, 10.0f, 0.05f, 0.15f);
    EXPECT_FLOAT_EQ(load.T, 0.2f);
    EXPECT_EQ(formatFixed(load.q, 2), "3.57");
    const FootingStresses s = FootingStressesAt(g, load.q, 0.15f, m.RRB, m.RRB);
    EXPECT_EQ(formatFixed(s.MRx, 3), "4.129");
    EXPECT_EQ(formatFixed(s.Mx, 3), "2.054");
    EXPECT_EQ(s.Mx, s.My);
    EXPECT_EQ(formatFixed(s.vx, 2), "1.55");
    EXPECT_EQ(formatFixed(s.vp, 2), "5.29");
    EXPECT_TRUE(FailedChecks(s, m.vcb, m.vcp).empty());
    const BarDesign bars = DesignBars(m, kBarRB, 12, s.Mx, s.Vx, 0.15f);
    EXPECT_EQ(formatFixed(bars.As, 2), "12.95");
    EXPECT_EQ(bars.u, 11.0f);  // 17.70 capped
    EXPECT_EQ(formatFixed(bars.So, 2), "35.33");
    EXPECT_EQ(bars.n, 12);  // 12 by area against 10 by perimeter
}

// The bond stress allowed: 1.615 √fc' / db for round bars up to 11 ksc, 3.23 √fc' / db for
// deformed bars up to 35 ksc; a capped stress asks for more perimeter.
struct BondCase {
    uint8_t kind;
    int16_t dia;
    float u;         // expected, ksc
    bool capped;
};
class BondStress : public ::testing::TestWithParam<BondCase> {};
TEST_P(BondStress, CappedByTheBarKind) {
    const BondCase& c = GetParam();
    const FootingMaterial m = DefaultMaterial();
    const float V = 20000, d = 0.3f;
    const BarDesign bars = DesignBars(m, c.kind, c.dia, 5.0f, V, d);
    EXPECT_NEAR(bars.u, c.u, 0.005f);
    const double uncapped = (c.kind == kBarRB ? 1.615 : 3.23) * std::sqrt(173.0) / (c.dia / 10.0);
    EXPECT_EQ(c.capped, static_cast<float>(uncapped) > bars.u);
    const double j = c.kind == kBarRB ? m.jRB : m.jDB;
    EXPECT_FLOAT_EQ(bars.So, static_cast<float>(V / (bars.u * j * d * 100.0)));
}
INSTANTIATE_TEST_SUITE_P(Table, BondStress,
                         ::testing::Values(BondCase{kBarRB, 12, 11.0f, true},   // 17.70
                                           BondCase{kBarRB, 25, 8.50f, false},
                                           BondCase{kBarDB, 12, 35.0f, true},   // 35.40
                                           BondCase{kBarDB, 16, 26.55f, false}),
                         [](const ::testing::TestParamInfo<BondCase>& i) {
                             return (i.param.kind == kBarRB ? "RB" : "DB") + std::to_string(i.param.dia);
                         });

struct CountCase {
    double needed, perBar, bars;
};
class BarCounts : public ::testing::TestWithParam<CountCase> {};
TEST_P(BarCounts, WholePartPlusOne) { EXPECT_EQ(BarCount(GetParam().needed, GetParam().perBar), GetParam().bars); }
// The area of one 12 mm bar, sq.cm.
const double kBar12 = 1.2 * 1.2 * (4 * std::atan(1.0)) / 4;
INSTANTIATE_TEST_SUITE_P(Table, BarCounts,
                         ::testing::Values(CountCase{6 * kBar12, kBar12, 7},  // exactly six bar areas: seven bars
                                           CountCase{6.0, 1.0, 7},
                                           CountCase{5.999, 1.0, 6}, CountCase{6.786, 1.131, 7},
                                           CountCase{0.0, 1.131, 1}, CountCase{12.0, 3.0, 5}),
                         [](const ::testing::TestParamInfo<CountCase>& i) {
                             return test::numberName(i.param.needed) + "_by_" + test::numberName(i.param.perBar);
                         });

// Each check fails only strictly above its limit; the failures come in their order.
TEST(FootingRules, ChecksPassAtEqualityAndFailInOrder) {
    FootingStresses s;
    s.MRx = s.Mx = 7.5f;
    s.MRy = s.My = 6.25f;
    s.vx = s.vy = 3.814354f;
    s.vp = 6.971062f;
    EXPECT_TRUE(FailedChecks(s, 3.814354f, 6.971062f).empty());
    s.Mx = std::nextafter(s.MRx, 100.0f);
    s.My = std::nextafter(s.MRy, 100.0f);
    s.vx = s.vy = std::nextafter(3.814354f, 100.0f);
    s.vp = std::nextafter(6.971062f, 100.0f);
    const std::vector<FootingCheck> all = {FootingCheck::BendingX, FootingCheck::BendingY, FootingCheck::ShearX,
                                           FootingCheck::ShearY, FootingCheck::Punching};
    EXPECT_EQ(FailedChecks(s, 3.814354f, 6.971062f), all);
}

TEST(FootingRules, WarningTexts) {
    EXPECT_STREQ(FootingCheckText(FootingCheck::BendingX), "โมเมนต์ดัดด้านขนานแกน X ที่หน้าตัดวิกฤตมากกว่าค่าที่ยอมให้");
    EXPECT_STREQ(FootingCheckText(FootingCheck::BendingY), "โมเมนต์ดัดด้านขนานแกน Y ที่หน้าตัดวิกฤตมากกว่าค่าที่ยอมให้");
    EXPECT_STREQ(FootingCheckText(FootingCheck::ShearX),
                 "หน่วยแรงเฉือนแบบคานด้านขนานแกน X ที่หน้าตัดวิกฤตมากกว่าค่าที่ยอมให้");
    EXPECT_STREQ(FootingCheckText(FootingCheck::ShearY),
                 "หน่วยแรงเฉือนแบบคานด้านขนานแกน Y ที่หน้าตัดวิกฤตมากกว่าค่าที่ยอมให้");
    EXPECT_STREQ(FootingCheckText(FootingCheck::Punching), "หน่วยแรงเฉือนแบบเจาะทะลุที่หน้าตัดวิกฤตมากกว่าค่าที่ยอมให้");
}

// A rectangle is the square's rules with its own sides: the moment of the X bars spans Y.
TEST(FootingRules, RectangleTakesEachSideWhereItBelongs) {
    const FootingMaterial m = DefaultMaterial();
    const FootingGeometry g{3.6f, 2.6f, 0.3f, 0.4f};
    const FootingLoad load = FootingLoadAtDepth(g, 30.0f, 0.05f, 0.25f);
    EXPECT_FLOAT_EQ(load.T, 0.3f);
    EXPECT_EQ(formatFixed(load.q, 2), "3.93");
    const FootingStresses s = FootingStressesAt(g, load.q, 0.25f, m.RDB, m.RDB);
    EXPECT_EQ(formatFixed(s.MRx, 3), "14.540");
    EXPECT_EQ(formatFixed(s.Mx, 3), "13.892");
    EXPECT_EQ(formatFixed(s.MRy, 3), "20.133");
    EXPECT_EQ(formatFixed(s.My, 3), "8.549");
    EXPECT_EQ(DesignBars(m, kBarDB, 16, s.Mx, s.Vx, 0.25f).n, 21);
    EXPECT_EQ(DesignBars(m, kBarDB, 12, s.My, s.Vy, 0.25f).n, 23);
}

TEST(FootingRules, DepthEstimatesTakeTheLargestInOrder) {
    const FootingMaterial m = DefaultMaterial();
    // 2.5 m under 30 t on a 0.25 m column: punching governs.
    const FootingGeometry g{2.5f, 2.5f, 0.25f, 0.25f};
    const DepthEstimates e = EstimateDepths(g, FootingPressure(g, 30.0f), m.RDB, m.RDB, m.vcb, m.vcp);
    EXPECT_EQ(formatFixed(e.DepthMomentX, 4), "0.1842");
    EXPECT_EQ(e.DepthMomentX, e.DepthMomentY);
    EXPECT_EQ(formatFixed(e.DepthShearX, 4), "0.1257");
    EXPECT_EQ(formatFixed(e.DepthPunching, 4), "0.2205");
    EXPECT_EQ(e.d0, e.DepthPunching);
    EXPECT_EQ(RoundUpDepth(e.d0), 0.3f);
}

// What the arithmetic cannot do ends the design with RunError, never with a NaN.
struct FailureCase {
    const char* name;
    uint8_t kind;
    int16_t dia;
    float vcp;
    RunErrorKind error;
};
class FootingFailures : public ::testing::TestWithParam<FailureCase> {};
TEST_P(FootingFailures, RaiseRunError) {
    const FailureCase& c = GetParam();
    FootingMaterial m = DefaultMaterial();
    m.vcp = c.vcp;
    const FootingGeometry g{2.0f, 2.0f, 0.3f, 0.3f};
    try {
        const float R = BarConstantsOf(m, c.kind).R;
        const DepthEstimates e = EstimateDepths(g, 5.0f, R, R, m.vcb, m.vcp);
        const FootingStresses s = FootingStressesAt(g, 5.0f, RoundUpDepth(e.d0), R, R);
        DesignBars(m, c.kind, c.dia, s.Mx, s.Vx, 0.3f);
        ADD_FAILURE() << "no failure";
    } catch (const RunError& e) {
        EXPECT_EQ(e.kind(), c.error);
    }
}
INSTANTIATE_TEST_SUITE_P(
    Table, FootingFailures,
    ::testing::Values(FailureCase{"NoBarKind", 0, 12, 6.97f, RunErrorKind::BadData},
                      FailureCase{"ZeroDiameter", kBarDB, 0, 6.97f, RunErrorKind::DivisionByZero},
                      // b² − 4ac < 0: no punching depth exists
                      FailureCase{"NegativePunchingDiscriminant", kBarDB, 12, -2.0f, RunErrorKind::InvalidCall}),
    [](const auto& row) { return std::string(row.param.name); });

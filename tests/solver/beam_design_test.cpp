// Section and stirrup design of beams by working stresses. The constants of the worked
// example: b = 0.20 m, h = 0.40 m, covers 0.03 m (d = 0.37 m), k = 0.384, j = 0.872,
// R = 10.85 ksc, fs = 1200 ksc, fc' = 173 ksc: Mc = 10 R b d^2 = 2.971 t-m.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/analysis_tables.h"
#include "tests/support/floors.h"
#include "tests/support/param_names.h"
#include "solver/beamdesign.h"
#include "solver/stages.h"

using namespace dorvek;
using dorvek::test::ProjectBuilder;

namespace {

const BeamSection kSection{0.20f, 0.40f, 0.03f, 0.03f};
const BarConstants kBars{0.384f, 0.872f, 10.85f, 1200.0f};

struct MomentCase {
    float m;          // t-m
    double bottom;    // sq.cm
    double top;
};

void PrintTo(const MomentCase& c, std::ostream* os) { *os << "M = " << c.m; }

class MomentRule : public ::testing::TestWithParam<MomentCase> {};

TEST_P(MomentRule, Areas) {
    const SteelAreas a = DesignMoment(GetParam().m, kSection, kBars);
    EXPECT_NEAR(a.bottom, GetParam().bottom, 1e-3);
    EXPECT_NEAR(a.top, GetParam().top, 1e-3);
}

// 2500 / (1200 * 0.872 * 0.37) = 6.457; above Mc: As1 = 7.673, M2 = 0.529,
// fs' = 2 * 1200 * (0.384 - 0.03/0.37) / 0.616 = 1180.204,
// As = 7.673 + 529 / (1200 * 0.34) = 8.970, As' = 529 / (1180.204 * 0.34) = 1.319.
INSTANTIATE_TEST_SUITE_P(WorkedExample, MomentRule,
                         ::testing::Values(MomentCase{0.0f, 0, 0}, MomentCase{2.5f, 6.457, 0},
                                           MomentCase{-2.5f, 0, 6.457}, MomentCase{-3.5f, 1.319, 8.970},
                                           MomentCase{3.5f, 8.970, 1.319}),
                         test::nameFrom(&MomentCase::m, "M_"));

TEST(MomentRule, BalancedCapacityItselfIsSinglyReinforced) {
    const float mc = static_cast<float>(10.0 * 10.85f * 0.20f * 0.37f * 0.37f);
    const SteelAreas a = DesignMoment(mc, kSection, kBars);
    EXPECT_EQ(a.top, 0.0f);
    EXPECT_NEAR(a.bottom, 7.673, 1e-3);
    // The next moment up needs compression steel.
    EXPECT_GT(DesignMoment(std::nextafter(mc, 10.0f), kSection, kBars).top, 0.0f);
}

// b = 0.30, h = 0.60 (d = 0.57, d' = 0.03), k = 0.45, j = 0.85, R = 12, fs = 1200:
// Mc = 11.696 t-m; for 15 t-m fs' = 2 * 1200 * (0.45 - 0.0526) / 0.55 = 1734 ksc,
// which the steel cannot reach: with fs' = fs, As' = 3304 / (1200 * 0.54) = 5.098.
TEST(MomentRule, CompressionSteelStressCappedAtTheTensionStress) {
    const BeamSection deep{0.30f, 0.60f, 0.03f, 0.03f};
    const BarConstants bars{0.45f, 0.85f, 12.0f, 1200.0f};
    const SteelAreas a = DesignMoment(15.0f, deep, bars);
    EXPECT_NEAR(a.top, 5.098, 1e-3);
    EXPECT_NEAR(a.bottom, 1000 * 11.6964 / (1200 * 0.85 * 0.57) + 3303.6 / (1200 * 0.54), 1e-3);
}

// Compression steel 0.20 m below the top of a section whose neutral axis lies at
// 0.3 * 0.37 = 0.11 m: it would be in tension, not compression.
TEST(MomentRule, CompressionSteelBelowTheNeutralAxisFailsTheRun) {
    const BeamSection s{0.20f, 0.40f, 0.20f, 0.03f};
    const BarConstants bars{0.3f, 0.9f, 5.0f, 1200.0f};
    try {
        DesignMoment(5.0f, s, bars);
        FAIL();
    } catch (const RunError& e) {
        EXPECT_EQ(e.kind(), RunErrorKind::BadData);
    }
}

// Vc = 0.29 * sqrt(173) * 20 * 37 = 2822.6 kg; 5 t: 2 * (22/7) * 0.36 / 4 * 1200 * 0.37
// / (5000 - 2822.6) = 0.115 m for 6 mm, the 9 and 12 mm spacings cut at dv / 2.
TEST(ShearRule, WorkedExample) {
    for (const float v : {5.0f, -5.0f}) {
        const StirrupSpacings s = DesignShear(v, kSection, 1200.0f, AllowableBeamShearStress(173));
        EXPECT_NEAR(s.s6, 0.11536, 1e-4);
        EXPECT_FLOAT_EQ(s.s9, 0.185f);
        EXPECT_FLOAT_EQ(s.s12, 0.185f);
    }
}

TEST(ShearRule, WithinTheConcreteHalfTheDepthAtMostThirtyCentimetres) {
    const StirrupSpacings shallow = DesignShear(0.0f, kSection, 1200.0f, AllowableBeamShearStress(173));
    EXPECT_FLOAT_EQ(shallow.s6, 0.185f);
    EXPECT_FLOAT_EQ(shallow.s12, 0.185f);
    const StirrupSpacings deep = DesignShear(2.0f, {0.20f, 0.80f, 0.03f, 0.03f}, 1200.0f, AllowableBeamShearStress(173));
    EXPECT_FLOAT_EQ(deep.s6, 0.3f);
    EXPECT_FLOAT_EQ(deep.s9, 0.3f);
}

TEST(ShearRule, LargerStirrupsNeverCloser) {
    const StirrupSpacings s = DesignShear(25.0f, kSection, 1200.0f, AllowableBeamShearStress(173));
    EXPECT_LT(s.s6, s.s9);
    EXPECT_LT(s.s9, s.s12);
    // (22/7) * 1.44 / 2 * 1200 * 0.37 / (25000 - 2822.6)
    EXPECT_NEAR(s.s12, 2 * (22.0 / 7) * 1.44 / 4 * 1200 * 0.37 / (25000 - 2822.6), 1e-5);
}

TEST(BarKind, OnlyRoundOrDeformed) {
    DesignParameters d;
    d.kRB = 1;
    d.kDB = 2;
    d.fsColRB = 3;
    d.fsColDB = 4;
    EXPECT_EQ(BarConstantsOfKind(d, 1, "beam").k, 1.0f);
    EXPECT_EQ(BarConstantsOfKind(d, 2, "beam").k, 2.0f);
    EXPECT_EQ(BarConstantsOfKind(d, 1, "column").fsColumn, 3.0f);
    EXPECT_EQ(BarConstantsOfKind(d, 2, "column").fsColumn, 4.0f);
    EXPECT_THROW(BarConstantsOfKind(d, 0, "beam"), RunError);
    EXPECT_THROW(BarConstantsOfKind(d, 3, "beam"), RunError);
}

// A project of the lines given, with the design constants of the worked example for
// round bars and those of deformed bars of fy 3000 ksc.
Project designed(ProjectBuilder f, int barKind = 1) {
    Project p = test::ReadyForAnalysis(f.build());
    p.change([&](Model& m) {
        m.Parameters.fcu = 173;
        m.Parameters.BeamMainType = static_cast<uint8_t>(barKind);
    });
    DesignParameters& d = p.results().Design;
    d.kRB = 0.384f, d.jRB = 0.872f, d.RRB = 10.85f, d.fsRB = 1200;
    d.kDB = 0.3073f, d.jDB = 0.8976f, d.RDB = 8.948f, d.fsDB = 1500;
    BeamAnalysis(p, {});
    BeamDesign(p);
    return p;
}

// 0.8 t/m over 5 m: 2.5 t-m at midspan, 2 t at the ends (within Vc).
TEST(BeamDesignRun, SpanWithoutOverhangs) {
    ProjectBuilder f;
    f.lineAlongX({0, 5}, {1, 1}, {0.8f});
    const Project p = designed(f);
    const BeamDesignResult& d = p.results().BeamDesignResults[1];
    EXPECT_NEAR(d.AsBotMid[1], 6.457, 1e-3);
    EXPECT_EQ(d.AsTopMid[1], 0.0f);
    EXPECT_EQ(d.AsBotLeft[1], 0.0f);
    EXPECT_EQ(d.AsTopRight[1], 0.0f);
    EXPECT_FLOAT_EQ(d.StirLeft6[1], 0.185f);
    EXPECT_FLOAT_EQ(d.StirRight12[1], 0.185f);
    // No overhangs: their entries stay empty.
    for (int s : {0, 2}) {
        EXPECT_EQ(d.StirLeft6[s], 0.0f);
        EXPECT_EQ(d.StirRight6[s], 0.0f);
        EXPECT_EQ(d.AsTopLeft[s], 0.0f);
    }
}

// Overhangs of 1 m under 1 t/m: -0.5 t-m at both supports, top steel
// 500 / 387.168 = 1.291 sq.cm at the support ends of the overhangs and the span.
TEST(BeamDesignRun, OverhangsAreDesigned) {
    ProjectBuilder f;
    f.lineAlongX({0, 1, 5, 6}, {0, 1, 1, 0}, {1, 1, 1});
    const Project p = designed(f);
    const BeamDesignResult& d = p.results().BeamDesignResults[1];
    EXPECT_NEAR(d.AsTopRight[0], 1.291, 1e-3);
    EXPECT_NEAR(d.AsTopLeft[1], 1.291, 1e-3);
    EXPECT_NEAR(d.AsTopRight[1], 1.291, 1e-3);
    EXPECT_NEAR(d.AsTopLeft[2], 1.291, 1e-3);
    // Free ends carry no moment.
    EXPECT_EQ(d.AsTopLeft[0], 0.0f);
    EXPECT_EQ(d.AsTopRight[2], 0.0f);
    EXPECT_FLOAT_EQ(d.StirLeft6[0], 0.185f);
    EXPECT_FLOAT_EQ(d.StirRight6[2], 0.185f);
}

// Deformed main bars take the deformed-bar constants: 2 t-m on d = 0.37 gives
// 2000 / (1500 * 0.8976 * 0.37) = 4.015; stirrups keep fsRB: 5 t at the ends gives
// 0.115 m (with fsDB it would be 0.144 m).
TEST(BeamDesignRun, DeformedBarsStirrupsWithRoundBarStress) {
    ProjectBuilder f;
    f.lineAlongX({0, 5}, {1, 1}, {0.64f});
    f.lineAlongX({0, 5}, {1, 1}, {2.0f}, 10);
    const Project p = designed(f, 2);
    EXPECT_NEAR(p.results().BeamDesignResults[1].AsBotMid[1], 4.015, 1e-3);
    EXPECT_NEAR(p.results().BeamDesignResults[2].StirLeft6[1], 0.11536, 1e-4);
}

TEST(BeamDesignRun, BarKindOtherThanOneOrTwoFailsTheRun) {
    ProjectBuilder f;
    f.lineAlongX({0, 5}, {1, 1}, {0.8f});
    try {
        designed(f, 3);
        FAIL();
    } catch (const RunError& e) {
        EXPECT_EQ(e.kind(), RunErrorKind::BadData);
    }
}

// A line entered with several sections is designed with the type of its first one.
TEST(BeamDesignRun, SeveralSectionsUseTheFirstSectionType) {
    ProjectBuilder f;
    f.lineAlongX({0, 5}, {1, 1}, {0.8f});
    Project p = test::ReadyForAnalysis(f.build());
    p.change([&](Model& m) {
        m.Heading.BeamSecTypeCount = 2;
        m.BeamSectionTypes.resize(2);
        m.BeamSectionTypes[2] = {0.20f, 0.50f, 0.03f, 0.03f};  // d = 0.47
        m.Beams[1].SectionCount = 2;
        m.Beams[1].SecType[1] = 2;
        m.Beams[1].SecType[2] = 1;
        m.Parameters.fcu = 173;
        m.Parameters.BeamMainType = 1;
    });
    p.results().Design = {0, 0, 0.384f, 0.872f, 10.85f, 0, 0, 0, 1200, 0, 0, 0, 0, 0};
    BeamAnalysis(p, {});
    BeamDesign(p);
    EXPECT_NEAR(p.results().BeamDesignResults[1].AsBotMid[1], 2500 / (1200 * 0.872 * 0.47), 1e-3);
}

// The empty section type 0 has no depth: its steel would come out negative.
TEST(BeamDesignRun, SectionWithoutDepthFailsTheRun) {
    ProjectBuilder f;
    f.lineAlongX({0, 5}, {1, 1}, {0.8f});
    Project p = test::ReadyForAnalysis(f.build());
    p.change([&](Model& m) {
        m.Beams[1].SecType[1] = 0;
        m.Parameters.fcu = 173;
        m.Parameters.BeamMainType = 1;
    });
    p.results().Design.kRB = 0.384f, p.results().Design.jRB = 0.872f;
    p.results().Design.RRB = 10.85f, p.results().Design.fsRB = 1200;
    BeamAnalysis(p, {});
    try {
        BeamDesign(p);
        FAIL();
    } catch (const RunError& e) {
        EXPECT_EQ(e.kind(), RunErrorKind::BadData);
    }
}

}  // namespace

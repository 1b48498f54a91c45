/*
 * Tests the design constants that PropertySolve computes and stores in results().Design, and the
 * RunError kinds that ComputeDesignConstants raises for unusable parameters. The worked example
 * pins each constant to a hand-derived figure. The tests also check that a yield stress of 0 still
 * gives finite constants, and that a failing solve keeps the constants it stored before the fault.
 */
#include <gtest/gtest.h>

#include "common/runerror.h"
#include "tests/support/project_builder.h"
#include "solver/constants.h"
#include "solver/stages.h"

using namespace dorvek;

// The example gives fc = CF x fc' = 0.375 x 173 = 64.875, and steel stresses of fy x SF (2400 x
// 0.5 = 1200) and fy x SFc (2400 x 0.4 = 960).
TEST(PropertySolve, WorkedExample) {
    Project p;
    p.change([&](Model& m) { m.Parameters = test::ExampleParameters(); });
    PropertySolve(p);
    const DesignParameters& d = p.results().Design;
    EXPECT_FLOAT_EQ(d.fc, 64.875f);
    // n = 2040000 / (2.323^1.5 x 4270 x sqrt(173)) = 2040000 / 198852.2
    EXPECT_NEAR(d.n, 10.259, 0.0005);
    EXPECT_FLOAT_EQ(d.fsRB, 1200);
    EXPECT_FLOAT_EQ(d.fsDB, 1500);
    EXPECT_FLOAT_EQ(d.fsColRB, 960);
    EXPECT_FLOAT_EQ(d.fsColDB, 1200);
    // k = 1 / (1200 / (10.259 x 64.875) + 1) = 1 / 2.80302
    EXPECT_NEAR(d.kRB, 0.3568, 0.00005);
    EXPECT_NEAR(d.jRB, 0.8811, 0.00005);
    EXPECT_NEAR(d.RRB, 10.196, 0.0005);
    EXPECT_NEAR(d.kDB, 0.3073, 0.00005);
    EXPECT_NEAR(d.jDB, 0.8976, 0.00005);
    EXPECT_NEAR(d.RDB, 8.948, 0.0005);
    EXPECT_NEAR(d.vcb, 3.814, 0.0005);
    EXPECT_NEAR(d.vcp, 6.971, 0.0005);
    // Later steps read the stored 32-bit values.
    EXPECT_EQ(d.jRB, static_cast<float>(1.0 - static_cast<double>(d.kRB) / 3.0));
}

// With fy 0 the ratio fs / (n x fc) is 0, so k = 1 / (0 + 1) = 1 and j = 1 - 1/3 = 2/3. R = fc x k
// x j / 2 = 64.875 / 3, which matches the example: 64.875 x 0.3568 x 0.8811 / 2 = 10.196.
TEST(PropertySolve, ZeroYieldGivesKOne) {
    Project p;
    p.change([&](Model& m) {
        m.Parameters = test::ExampleParameters();
        m.Parameters.fyRB = 0;
        m.Parameters.fyDB = 0;
    });
    ASSERT_NO_THROW(PropertySolve(p));
    const DesignParameters& d = p.results().Design;
    EXPECT_EQ(d.kRB, 1.0f);
    EXPECT_EQ(d.kDB, 1.0f);
    EXPECT_FLOAT_EQ(d.jRB, 2.0f / 3.0f);
    EXPECT_FLOAT_EQ(d.RRB, 64.875f / 3.0f);
    EXPECT_FLOAT_EQ(d.RDB, 64.875f / 3.0f);
    EXPECT_EQ(d.fsRB, 0.0f);
}

namespace {

// Each row gives the test name, the change that spoils a valid ParameterBlock, and the
// RunErrorKind expected.
struct BadParameters {
    const char* name;
    void (*spoil)(ParameterBlock&);
    RunErrorKind kind;
};

class PropertySolveFails : public testing::TestWithParam<BadParameters> {};

}  // namespace

TEST_P(PropertySolveFails, RaisesRunError) {
    ParameterBlock b = test::ExampleParameters();
    GetParam().spoil(b);
    DesignParameters d;
    try {
        // This calls ComputeDesignConstants directly on a local block, so the failing cases need
        // no Project.
        ComputeDesignConstants(b, d);
        FAIL() << "no error";
    } catch (const RunError& e) {
        EXPECT_EQ(e.kind(), GetParam().kind);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Parameters, PropertySolveFails,
    testing::Values(BadParameters{"ZeroUnitWeight", [](ParameterBlock& b) { b.w = 0; }, RunErrorKind::DivisionByZero},
                    BadParameters{"NegativeUnitWeight", [](ParameterBlock& b) { b.w = -2.4f; }, RunErrorKind::InvalidCall},
                    BadParameters{"ZeroFcu", [](ParameterBlock& b) { b.fcu = 0; }, RunErrorKind::DivisionByZero},
                    BadParameters{"NegativeFcu", [](ParameterBlock& b) { b.fcu = -173; }, RunErrorKind::InvalidCall},
                    BadParameters{"ZeroCF", [](ParameterBlock& b) { b.CF = 0; }, RunErrorKind::DivisionByZero}),
    [](const testing::TestParamInfo<BadParameters>& i) { return i.param.name; });

// With CF 0, fc is stored as 0 while n and fsRB are already set. kRB stays at its initial 0
// because the solve throws first.
TEST(PropertySolve, ConstantsBeforeTheFaultStay) {
    Project p;
    p.change([&](Model& m) {
        m.Parameters = test::ExampleParameters();
        m.Parameters.CF = 0;  // fc = 0: k divides by n x fc
    });
    EXPECT_THROW(PropertySolve(p), RunError);
    EXPECT_EQ(p.results().Design.fc, 0.0f);
    EXPECT_NEAR(p.results().Design.n, 10.259, 0.0005);
    EXPECT_FLOAT_EQ(p.results().Design.fsRB, 1200);
    EXPECT_EQ(p.results().Design.kRB, 0.0f);
}

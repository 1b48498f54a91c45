// The run's one failure path: whatever goes wrong inside a run, and whatever input would
// make it report unsound numbers, ends it with ResultsValid false and no exception
// escaping. The faulty inputs are those a fuzzer of the run found.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/runerror.h"
#include "solver/run.h"
#include "solver/soundness.h"
#include "solver/takedown.h"
#include "tests/support/analysis_tables.h"
#include "tests/support/floors.h"

using namespace dorvek;

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// Runs the design of `p`, which holds the results of an earlier run; the run must fail
// and leave them marked invalid.
void ExpectRunFails(Project& p, const char* what) {
    p.results().ResultsValid = true;
    std::string error;
    EXPECT_FALSE(RunDesign(p, {}, &error)) << what;
    EXPECT_FALSE(p.results().ResultsValid) << what;
    EXPECT_FALSE(error.empty()) << what;
}

// -- exceptions of every kind --

struct Thrower {
    const char* name;
    std::function<void()> doThrow;
};

class RunCatchesEverything : public testing::TestWithParam<Thrower> {};

}  // namespace

// A stage that throws (here through the status text it shows) ends the run, as does
// the footing step of a run with footings.
TEST_P(RunCatchesEverything, InAStageAndInTheFootingStep) {
    {
        Project p = test::SmallFloor();
        p.results().ResultsValid = true;
        RunObserver o;
        o.status = [&](const std::string& text) {
            if (text == "ออกแบบแผ่นพื้น") GetParam().doThrow();
        };
        std::string error;
        EXPECT_FALSE(RunDesign(p, o, &error));
        EXPECT_FALSE(p.results().ResultsValid);
        EXPECT_FALSE(error.empty());
    }
    {
        Project p = test::SmallFloor();
        RunObserver o;
        o.footingStep = GetParam().doThrow;
        EXPECT_FALSE(RunDesign(p, o));
        EXPECT_FALSE(p.results().ResultsValid);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Exceptions, RunCatchesEverything,
    testing::Values(Thrower{"RunError", [] { raiseRunError(RunErrorKind::Overflow, "overflow"); }},
                    Thrower{"BadAlloc", [] { throw std::bad_alloc(); }},
                    Thrower{"LengthError", [] { throw std::length_error("vector"); }},
                    Thrower{"OtherStdException", [] { throw std::runtime_error("other"); }},
                    Thrower{"NotAnException", [] { throw 42; }}),
    [](const testing::TestParamInfo<Thrower>& row) { return std::string(row.param.name); });

// -- parameters and sections the run takes --

namespace {

struct BadInput {
    const char* name;
    std::function<void(Project&)> spoil;
};

class RunRefusesUnsoundInput : public testing::TestWithParam<BadInput> {};

}  // namespace

TEST(RunRefusesUnsoundInput, TheExampleFloorIsSound) {
    Project p = test::SmallFloor();
    std::string error;
    ASSERT_TRUE(RunDesign(p, {}, &error)) << error;
    EXPECT_TRUE(p.results().ResultsValid);
}

// Each of these once gave negative steel areas or spacings of 0 or less, or ran for ever,
// and the run ended "เสร็จ".
TEST_P(RunRefusesUnsoundInput, EndsThroughTheFailurePath) {
    Project p = test::SmallFloor();
    GetParam().spoil(p);
    ExpectRunFails(p, GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(
    Fuzzed, RunRefusesUnsoundInput,
    testing::Values(
        BadInput{"RoundBarsYieldZero", [](Project& p) { p.change([&](Model& m) { m.Parameters.fyRB = 0; }); }},
        BadInput{"RoundBarsYieldNegative", [](Project& p) { p.change([&](Model& m) { m.Parameters.fyRB = -2400; }); }},
        BadInput{"DeformedBarsYieldNegative",
                 [](Project& p) { p.change([&](Model& m) { m.Parameters.fyDB = -3000; }); }},
        BadInput{"SlabBarDiameterZero", [](Project& p) { p.change([&](Model& m) { m.Parameters.SlabMainDia = 0; }); }},
        BadInput{"ConcreteStrengthNegative", [](Project& p) { p.change([&](Model& m) { m.Parameters.fcu = -173; }); }},
        BadInput{"SteelFactorNegative", [](Project& p) { p.change([&](Model& m) { m.Parameters.SF = -0.5f; }); }},
        BadInput{"ColumnSteelFactorZero", [](Project& p) { p.change([&](Model& m) { m.Parameters.SFc = 0; }); }},
        BadInput{"ConcreteFactorNotANumber", [](Project& p) { p.change([&](Model& m) { m.Parameters.CF = kNaN; }); }},
        BadInput{"UnitWeightInfinite", [](Project& p) { p.change([&](Model& m) { m.Parameters.w = kInf; }); }},
        BadInput{"SlabCoverNegative", [](Project& p) { p.change([&](Model& m) { m.Parameters.Cover = -0.02f; }); }},
        BadInput{"ContinuityAboveAHundred",
                 [](Project& p) { p.change([&](Model& m) { m.Parameters.PercentCont = 101; }); }},
        BadInput{"ContinuityNegative", [](Project& p) { p.change([&](Model& m) { m.Parameters.PercentCont = -1; }); }},
        BadInput{"ColumnSideNegative",
                 [](Project& p) { p.change([&](Model& m) { m.ColumnSectionTypes[2].SideA = -0.25f; }); }},
        BadInput{"ColumnBothSidesNegative",
                 [](Project& p) {
                     p.change([&](Model& m) { m.ColumnSectionTypes[1] = {-0.2f, -0.2f, 0, 0, 0, 0.025f}; });
                 }},
        BadInput{"BeamCoverNegative",
                 [](Project& p) { p.change([&](Model& m) { m.BeamSectionTypes[2].TopCover = -0.025f; }); }},
        BadInput{"BeamCoverDeeperThanTheBeam",
                 [](Project& p) { p.change([&](Model& m) { m.BeamSectionTypes[1].BottomCover = 0.40f; }); }},
        BadInput{"BeamWidthNegative",
                 [](Project& p) { p.change([&](Model& m) { m.BeamSectionTypes[1].Width = -0.2f; }); }},
        // A stored thickness far below 0: adding 0.01 m changed nothing and the slab
        // design never ended.
        BadInput{"SlabThicknessHugeNegative",
                 [](Project& p) { p.change([&](Model& m) { m.Slabs[3].Thickness = -1e30f; }); }},
        BadInput{"SlabThicknessNegative",
                 [](Project& p) { p.change([&](Model& m) { m.Slabs[3].Thickness = -0.01f; }); }},
        BadInput{"SlabThicknessBeyondTenMetres",
                 [](Project& p) { p.change([&](Model& m) { m.Slabs[3].Thickness = 10.5f; }); }},
        BadInput{"SlabThicknessNotANumber",
                 [](Project& p) { p.change([&](Model& m) { m.Slabs[1].Thickness = kNaN; }); }},
        BadInput{"PrecastSlabThicknessNegative",
                 [](Project& p) { p.change([&](Model& m) { m.Slabs[2].Thickness = -0.05f; }); }}),
    [](const testing::TestParamInfo<BadInput>& row) { return std::string(row.param.name); });

// The deformed bars' yield matters only where a member takes deformed bars.
TEST(RunRefusesUnsoundInput, DeformedBarsNobodyTakes) {
    Project p = test::SmallFloor();
    p.change([&](Model& m) {
        m.Parameters.fyDB = 0;
        m.Parameters.BeamMainType = kBarRB;
        m.Parameters.ColMainType = kBarRB;
    });
    std::string error;
    EXPECT_TRUE(RunDesign(p, {}, &error)) << error;
}

// A stored thickness of exactly 10 m is kept: the slab design takes it as it is.
TEST(RunRefusesUnsoundInput, TenMetresIsStillAThickness) {
    Project p = test::SmallFloor();
    p.change([&](Model& m) { m.Slabs[3].Thickness = 10; });
    std::string error;
    ASSERT_TRUE(RunDesign(p, {}, &error)) << error;
    EXPECT_EQ(p.results().SlabResults[3].Thickness, 10.0f);
}

// -- the results a run leaves --

namespace {

struct BadResult {
    const char* name;
    std::function<void(DesignTables&)> spoil;
};

class CheckedResults : public testing::TestWithParam<BadResult> {};

Project DesignedExample() {
    Project p = test::SmallFloor();
    RunDesign(p, {});
    return p;
}

}  // namespace

// The example floor's results pass, though they hold the empty entries of precast S2,
// of overhangs its lines do not have and of the bar sizes of the other kind.
TEST(CheckedResults, SoundResultsPass) {
    const Project p = DesignedExample();
    ASSERT_TRUE(p.results().ResultsValid);
    ASSERT_EQ(p.results().SlabResults[2].As[1], 0.0f);
    ASSERT_EQ(p.results().BeamDesignResults[2].StirLeft6[0], 0.0f);
    ASSERT_EQ(p.results().ColumnResults[1].Pg[2], 0.0f);
    EXPECT_NO_THROW(CheckDesignResults(p));
}

TEST_P(CheckedResults, UnsoundFiguresAreRefused) {
    Project p = DesignedExample();
    GetParam().spoil(p.results());
    EXPECT_THROW(CheckDesignResults(p), RunError);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, CheckedResults,
    testing::Values(BadResult{"SlabSteelNegative", [](DesignTables& r) { r.SlabResults[1].As[3] = -0.5f; }},
                    BadResult{"SlabSpacingZero", [](DesignTables& r) { r.SlabResults[4].Spacing[6] = 0; }},
                    BadResult{"BeamSteelNotANumber", [](DesignTables& r) { r.BeamDesignResults[1].AsTopMid[1] = kNaN; }},
                    BadResult{"OverhangStirrupsZero",
                              [](DesignTables& r) { r.BeamDesignResults[1].StirRight12[3] = 0; }},
                    BadResult{"ColumnSteelNegative", [](DesignTables& r) { r.ColumnResults[2].AsReq = -9; }},
                    BadResult{"ColumnRatioNegative", [](DesignTables& r) { r.ColumnResults[3].Pg[1] = -0.01f; }},
                    BadResult{"ColumnTiesInfinite",
                              [](DesignTables& r) { r.ColumnResults[1].TieSpacing[12] = kInf; }}),
    [](const testing::TestParamInfo<BadResult>& row) { return std::string(row.param.name); });

// -- large floors and long spans --

// Kilometre spans under a heavy wall: every span is sampled each centimetre, then the
// columns cannot be designed (more bars than a count holds).
TEST(RunOfLongSpans, KilometreSpansAreRefused) {
    test::ProjectBuilder f;
    const int a = f.node(0, 0), b = f.node(50000, 0), c = f.node(100000, 0);
    for (int n : {a, b, c}) f.column(n);
    f.beam(a, c);
    f.wall(a, c, 2000);
    Project p = f.build();
    ExpectRunFails(p, "kilometre spans");
}

// 128 x 128 bays: 16,384 slabs give 32,768 pieces of slab edges each way, one more than
// 16 bits count; every slab, beam and column is designed, and the columns carry the
// whole floor.
TEST(RunOfLargeFloors, SixteenThousandSlabs) {
    Project p = test::RegularFloor(128).build();
    ASSERT_EQ(p.model().Heading.NodeCount, 16641);
    ASSERT_EQ(p.model().Heading.SlabCount, 16384);
    std::string error;
    ASSERT_TRUE(RunDesign(p, {}, &error)) << error;

    Project pieces = p;
    TakedownPieces t;
    FindNodeEachSpan(pieces);
    FindSlabLoad(pieces, t);
    EXPECT_EQ(t.HorizontalEdgeCount, 32768);
    EXPECT_EQ(t.VerticalEdgeCount, 32768);

    EXPECT_EQ(p.results().ColumnCount, 16641);
    const double loads = test::FloorLoad(p);
    EXPECT_NEAR(test::ColumnLoadSum(p), loads, 1e-5 * loads);
}

// A run replaces the results whatever its end: the windows that show them are told once,
// when the run is over (with ResultsValid as the run left it), never part way.
TEST(RunTellsTheListeners, OnceAtTheEndOfARunThatSucceedsOrFails) {
    for (const bool fails : {false, true}) {
        Project p = test::SmallFloor();
        std::vector<bool> told;
        p.Listeners.add([&] { told.push_back(p.results().ResultsValid); });
        RunObserver o;
        o.status = [&](const std::string& text) {
            EXPECT_TRUE(told.empty()) << text;
            if (fails && text == "ออกแบบเสา") throw RunError(RunErrorKind::BadData, "stopped");
        };
        EXPECT_EQ(RunDesign(p, o), !fails);
        EXPECT_EQ(told, std::vector<bool>{!fails}) << (fails ? "failed run" : "run");
    }
}

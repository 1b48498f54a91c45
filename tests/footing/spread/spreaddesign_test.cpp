// The design of the frame's spread footings: the two columns worked by hand in both modes,
// warnings in order, a bearing failure part way, the failures of the arithmetic.
#include <cmath>

#include <gtest/gtest.h>

#include "common/numtext.h"
#include "footing/spread/spreaddesign.h"
#include "tests/footing/spread_frame.h"

using namespace dorvek;
using dorvek::test::HandWorkedFrame;
using dorvek::test::SpreadFootingFrame;

namespace {

SpreadDesignOutcome Design(const Project& p, bool grouped) {
    return DesignSpreadFootings(p, InitialDesign(p), grouped);
}

std::string f2(float v) { return formatFixed(v, 2); }
std::string f3(float v) { return formatFixed(v, 3); }

}  // namespace

// One group of 2.50 m for both columns, designed for 30 t (the heavier column) with the
// smaller column's 0.25 x 0.25 m.
TEST(SpreadDesign, HandWorkedFrameGrouped) {
    const Project p = HandWorkedFrame();
    const SpreadDesignOutcome o = Design(p, true);
    ASSERT_EQ(o.End, SpreadDesignEnd::Designed) << o.Error;
    EXPECT_TRUE(o.Warnings.empty());
    const SpreadFootingDesign& d = o.Design;
    EXPECT_TRUE(d.Grouped);
    EXPECT_EQ(d.ColumnCount, 2);
    EXPECT_EQ(d.FootingGroupCount, 1);
    const GroundFootingResult& r = d.GroundFootingResults[1];
    EXPECT_EQ(r.Name, "F1");
    EXPECT_EQ(r.Node, 0);
    EXPECT_EQ(r.C1, 0.25f);
    EXPECT_EQ(r.C2, 0.25f);
    EXPECT_EQ(r.B, 2.5f);
    EXPECT_EQ(r.EstLoad, 30.0f);
    EXPECT_EQ(f3(r.DesignLoad), "30.625");
    EXPECT_EQ(r.D, 0.3f);
    EXPECT_EQ(f3(r.T), "0.375");
    EXPECT_EQ(f2(r.Q), "4.90");
    EXPECT_EQ(f3(r.Mx), "7.752");
    EXPECT_EQ(r.My, r.Mx);
    EXPECT_EQ(f3(r.MRx), "20.133");
    EXPECT_EQ(f2(r.PunchStress), "4.42");
    EXPECT_EQ(f2(r.Asx), "19.19");
    EXPECT_EQ(r.Asy, r.Asx);
    EXPECT_EQ(r.ux, 35.0f);
    EXPECT_EQ(r.nX, 17);
    EXPECT_EQ(r.nY, 17);
    EXPECT_EQ(r.LongBarType, kBarDB);
    EXPECT_EQ(r.ShortBarDia, 12);
    // The second record is no footing: zero, no name.
    EXPECT_EQ(d.GroundFootingResults[2], GroundFootingResult{});
    // Both columns carry the group's footing.
    for (int k = 1; k <= 2; ++k) {
        const GroundFootingColumn& c = d.GroundFootingColumns[k];
        EXPECT_EQ(c.Node, k);
        EXPECT_EQ(c.TypeName, "F1");
        EXPECT_EQ(c.GroupEstLoad, r.EstLoad);
        EXPECT_EQ(c.GroupDesignLoad, r.DesignLoad);
        EXPECT_EQ(c.Side, 2.5f);
        EXPECT_EQ(c.T, r.T);
        EXPECT_EQ(c.nX, 17);
        EXPECT_EQ(c.nY, 17);
        EXPECT_EQ(c.LongBarType, kBarDB);
        EXPECT_EQ(c.LongBarDia, 12);
        EXPECT_EQ(c.ShortBarType, kBarDB);
        EXPECT_EQ(c.ShortBarDia, 12);
    }
}

// One footing per column, each on its own side in steps of 0.1 m.
TEST(SpreadDesign, HandWorkedFrameEveryFooting) {
    const Project p = HandWorkedFrame();
    const SpreadDesignOutcome o = Design(p, false);
    ASSERT_EQ(o.End, SpreadDesignEnd::Designed) << o.Error;
    EXPECT_TRUE(o.Warnings.empty());
    const GroundFootingResult& f1 = o.Design.GroundFootingResults[1];
    EXPECT_EQ(f1.Name, "F1");
    EXPECT_EQ(f1.Node, 1);
    EXPECT_EQ(f1.B, 2.1f);
    EXPECT_EQ(f3(f1.T), "0.375");
    EXPECT_EQ(f1.nX, 12);
    EXPECT_EQ(f1.nY, 12);
    const GroundFootingResult& f2r = o.Design.GroundFootingResults[2];
    EXPECT_EQ(f2r.Name, "F2");
    EXPECT_EQ(f2r.Node, 2);
    EXPECT_EQ(f2r.C1, 0.3f);
    EXPECT_EQ(f2r.C2, 0.4f);
    EXPECT_EQ(f2r.B, 2.3f);
    EXPECT_EQ(f2r.D, 0.2f);
    EXPECT_EQ(f3(f2r.T), "0.275");
    EXPECT_EQ(f2(f2r.Q), "5.39");
    EXPECT_EQ(f3(f2r.Mx), "6.194");
    EXPECT_EQ(f3(f2r.My), "5.590");
    EXPECT_EQ(f2r.nX, 21);
    EXPECT_EQ(f2r.nY, 19);
    // The columns keep their sizing; no group fields in this mode.
    EXPECT_TRUE(o.Design.GroundFootingColumns[1].TypeName.empty());
}

// Three columns of 12.5 t on a thick footing estimated at 1 %: the real weight pushes every
// check but bearing over its limit, footing by footing, in the order of the checks.
TEST(SpreadDesign, WarningsComeInOrderAndTheDesignGoesOn) {
    const Project p = SpreadFootingFrame({{12.5f, 0.3f, 0.3f}, {12.5f, 0.25f, 0.5f}, {12.5f, 0.5f, 0.25f}}, 15, 0.8f, 0.01f);
    const SpreadDesignOutcome o = Design(p, false);
    ASSERT_EQ(o.End, SpreadDesignEnd::Designed) << o.Error;
    const std::vector<std::pair<int, FootingCheck>> expected = {
        {1, FootingCheck::BendingX}, {1, FootingCheck::BendingY}, {1, FootingCheck::Punching},
        {2, FootingCheck::BendingX}, {2, FootingCheck::ShearX},   {3, FootingCheck::BendingY},
        {3, FootingCheck::ShearY}};
    ASSERT_EQ(o.Warnings.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(o.Warnings[i].Footing, expected[i].first) << i;
        EXPECT_EQ(o.Warnings[i].Text, FootingCheckText(expected[i].second)) << i;
    }
    // A warned footing keeps its results.
    EXPECT_GT(o.Design.GroundFootingResults[3].nY, 0);
}

// Groups of 1.5, 2.0, 2.5 and 3.0 m estimated at 1 %: the real weight of group 2 raises its
// pressure above 6 t/sq.m. Group 1 is designed, groups 3 and 4 are not.
TEST(SpreadDesign, BearingFailureStopsAtTheFailingGroup) {
    const Project p =
        SpreadFootingFrame({{6.06f, 0.3f, 0.3f}, {23.5f, 0.3f, 0.3f}, {34.2f, 0.3f, 0.3f}, {49.9f, 0.3f, 0.3f}}, 6, 0.075f, 0.01f);
    const SpreadDesignOutcome o = Design(p, true);
    ASSERT_EQ(o.End, SpreadDesignEnd::BearingFailure);
    EXPECT_EQ(o.FailedFooting, 2);
    EXPECT_EQ(o.Design.FootingGroupCount, 4);
    EXPECT_GT(o.Design.GroundFootingResults[1].nX, 0);
    EXPECT_GT(o.Design.GroundFootingResults[2].Q, 6.0f);
    EXPECT_EQ(o.Design.GroundFootingResults[3], GroundFootingResult{});
    EXPECT_TRUE(o.Design.GroundFootingColumns[1].TypeName.empty());  // nothing transferred
    EXPECT_EQ(FootingMessageTitle(2), "ฐานรากหมายเลข 2");
}

TEST(SpreadDesign, PressureEqualToTheBearingPasses) {
    // The hand-worked group with the bearing set to its own pressure, 4.90 t/sq.m.
    Project p = HandWorkedFrame();
    const SpreadFootingSizing sizing = InitialDesign(p);
    const float q = DesignSpreadFootings(p, sizing, true).Design.GroundFootingResults[1].Q;
    p.session().Footing.AllowableBearing = q;
    EXPECT_EQ(DesignSpreadFootings(p, sizing, true).End, SpreadDesignEnd::Designed);
    p.session().Footing.AllowableBearing = std::nextafter(q, 0.0f);
    EXPECT_EQ(DesignSpreadFootings(p, sizing, true).End, SpreadDesignEnd::BearingFailure);
}

// What ends the design through the run-time-error path: nothing of it is committed.
struct ErrorCase {
    const char* name;
    bool grouped;
    std::vector<dorvek::test::FrameColumn> columns;
    void (*spoil)(Project&);
};
class SpreadDesignErrors : public ::testing::TestWithParam<ErrorCase> {};
TEST_P(SpreadDesignErrors, EndTheDesign) {
    const ErrorCase& c = GetParam();
    Project p = SpreadFootingFrame(c.columns);
    if (c.spoil) c.spoil(p);
    const SpreadDesignOutcome o = DesignSpreadFootings(p, InitialDesign(p), c.grouped);
    EXPECT_EQ(o.End, SpreadDesignEnd::DesignError);
    EXPECT_FALSE(o.Error.empty());
}
INSTANTIATE_TEST_SUITE_P(
    Table, SpreadDesignErrors,
    ::testing::Values(
        // 28.8 t gives a 2.5 m footing: no larger than the column's 2.5 m side.
        ErrorCase{"FootingNotLargerThanItsColumn", false, {{28.8f, 0.3f, 2.5f}}, nullptr},
        // The governing column is small, but the lighter member of the 2.5 m group is 2.6 m long.
        ErrorCase{"GroupMemberWiderThanTheFooting", true, {{26, 0.3f, 2.6f}, {30, 0.3f, 0.3f}}, nullptr},
        ErrorCase{"NegativePunchingDiscriminant", true, {{25, 0.3f, 0.3f}},
                  [](Project& p) { p.results().Design.vcp = -2; }},
        ErrorCase{"NoKindOfYBars", false, {{25, 0.3f, 0.3f}},
                  [](Project& p) { p.session().Footing.FootShortBarType = 0; }},
        ErrorCase{"ColumnOfNoSectionTable", false, {{25, 0.3f, 0.3f}},
                  [](Project& p) { p.change([&](Model& m) { m.NodeRecords[1].ColSecType = 9; }); }}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(SpreadDesign, CommitMakesTheDesignTheProjectsAndSetsTheFlag) {
    Project p = HandWorkedFrame();
    SpreadDesignOutcome o = Design(p, true);
    const SpreadFootingDesign copy = o.Design;
    CommitSpreadFootings(p, std::move(o.Design));
    EXPECT_TRUE(p.results().FootingDoneFlag);
    EXPECT_EQ(p.results().SpreadFootings, copy);
    EXPECT_TRUE(p.results().SpreadFootings.exists());
    EXPECT_EQ(p.results().SpreadFootings.footingCount(), 1);
}

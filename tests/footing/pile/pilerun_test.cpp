// The frame's pile-cap run: what it publishes, and what it refuses to publish.
#include <gtest/gtest.h>

#include <vector>

#include "common/scripted_prompt.h"
#include "footing/pile/pilerun.h"
#include "tests/footing/pile_fixture.h"

namespace dorvek {
namespace {

struct ColumnSpec {
    float load;    // t
    float a, b;    // m
};

// Columns at nodes 1..n, each on a section type of its own, with the run's constants.
Project FloorOnPiles(const std::vector<ColumnSpec>& cols) {
    Project p;
    const int n = static_cast<int>(cols.size());
    p.change([&](Model& m) {
        m.Parameters = DefaultParameters();
        m.NodeRecords.reset(n);
        m.ColumnSectionTypes.reset(n);
        for (int i = 1; i <= n; ++i) {
            const ColumnSpec& c = cols[static_cast<std::size_t>(i - 1)];
            m.NodeRecords[i].Status = kNodeColumn;
            m.NodeRecords[i].ColSecType = static_cast<int16_t>(i);
            m.ColumnSectionTypes[i].SideA = c.a;
            m.ColumnSectionTypes[i].SideB = c.b;
        }
    });
    p.results().Design = test::DefaultDesignParameters();
    p.results().ColumnCount = static_cast<int16_t>(n);
    p.results().ColumnLoads.reset(n);
    for (int i = 1; i <= n; ++i)
        p.results().ColumnLoads[i] = {static_cast<int16_t>(i), cols[static_cast<std::size_t>(i - 1)].load};
    return p;
}

// Catalogue row 11: 0.26 m piles of 30 t; deformed 16 mm bars, 7.5 cm cover.
PileCapSettings Row11() {
    return PileCapSettings{PileRow(11).Name, 30.0f, 0.26f, 0.075f, kBarDB, 16};
}

struct CapsRun {
    Project p;
    ScriptedPrompt prompt{};
    PileCountTables counts{};
    bool ok = false;
};

void Design(CapsRun& r, bool grouped, float fraction = 0.2f, PileCapSettings s = Row11()) {
    r.counts = InitialDesign(r.p.results().ColumnLoads, r.p.results().ColumnCount, fraction, s.PileSafeLoad);
    r.ok = RunPileCapDesign(r.p, r.counts, grouped, s, r.prompt);
}

// Estimated design loads 80, 12, 61, 20, 40 t (1 % cap weight): 3, 1, 3, 1, 2 piles.
std::vector<ColumnSpec> FiveColumns() {
    const float w = 1.01f;
    return {{80 / w, 0.3f, 0.3f}, {12 / w, 0.3f, 0.3f}, {61 / w, 0.3f, 0.3f},
            {20 / w, 0.3f, 0.3f}, {40 / w, 0.3f, 0.3f}};
}

TEST(PileRun, GroupedCapsAndTheirMembers) {
    CapsRun r{FloorOnPiles(FiveColumns())};
    Design(r, true, 0.01f);
    ASSERT_TRUE(r.ok);
    ASSERT_TRUE(r.p.results().PileCaps.exists());
    EXPECT_TRUE(r.p.results().FootingDoneFlag);
    const PileCapRun& run = r.p.results().PileCaps;
    EXPECT_TRUE(run.Grouped);
    EXPECT_EQ(run.PileGroupCount, 3);
    EXPECT_EQ(run.ColumnCount, 5);
    const char* names[] = {"F1", "F2", "F3"};
    const int16_t piles[] = {1, 2, 3};
    const int16_t governingNode[] = {4, 5, 1};
    for (int g = 1; g <= 3; ++g) {
        const PileFootingResult& c = run.PileFootingResults[g];
        EXPECT_EQ(c.Name, names[g - 1]);
        EXPECT_EQ(c.PileCount, piles[g - 1]);
        EXPECT_EQ(c.Node, governingNode[g - 1]);
        EXPECT_EQ(c.Status, PileCapStatus::Designed);
        EXPECT_FLOAT_EQ(c.AllowLoad, 30.0f * piles[g - 1]);
        EXPECT_EQ(c.PileType, PileRow(11).Name);
    }
    EXPECT_EQ(run.PileFootingResults[4], PileFootingResult{});
    EXPECT_EQ(run.PileFootingResults[5], PileFootingResult{});
    const char* memberNames[] = {"F1", "F1", "F2", "F3", "F3"};
    for (int k = 1; k <= 5; ++k) {
        const PileFootingColumn& c = run.PileFootingColumns[k];
        const PileFootingResult& cap = run.PileFootingResults[c.Group];
        EXPECT_EQ(c.Name, memberNames[k - 1]) << k;
        EXPECT_EQ(c.GroupActualLoad, cap.DesignLoad);
        EXPECT_EQ(c.GroupEstLoad, cap.EstLoad);
        EXPECT_EQ(c.CapWidth, cap.CapWidth);
        EXPECT_EQ(c.T, cap.T);
    }
    EXPECT_TRUE(r.prompt.asked.empty());
}

TEST(PileRun, EveryFootingInTheOrderOfTheColumnLoads) {
    CapsRun r{FloorOnPiles(FiveColumns())};
    Design(r, false, 0.01f);
    ASSERT_TRUE(r.ok);
    const PileCapRun& run = r.p.results().PileCaps;
    EXPECT_FALSE(run.Grouped);
    const int16_t piles[] = {3, 1, 3, 1, 2};
    for (int i = 1; i <= 5; ++i) {
        const PileFootingResult& c = run.PileFootingResults[i];
        EXPECT_EQ(c.Name, "F" + std::to_string(i));
        EXPECT_EQ(c.Node, i);
        EXPECT_EQ(c.PileCount, piles[i - 1]);
        EXPECT_EQ(c.EstLoad, r.counts.DesignLoads[i]);
        EXPECT_EQ(run.PileFootingColumns[i].Name, "");  // group fields stay empty
        EXPECT_EQ(run.PileFootingColumns[i].T, 0.0f);
    }
    // A one-pile cap has no moments or steel; a three-pile cap no ties.
    EXPECT_EQ(run.PileFootingResults[2].Mc, 0.0f);
    EXPECT_EQ(run.PileFootingResults[2].AsReq, 0.0f);
    EXPECT_EQ(run.PileFootingResults[1].TieText, "");
    EXPECT_EQ(run.PileFootingResults[1].Bars2, 0);
}

TEST(PileRun, AFailedCapCarriesNoValuesOfTheCapBefore) {
    // Column 1 designs a full four-pile cap; column 2's load fails its check (118.8 t, 1 %).
    CapsRun r{FloorOnPiles({{100, 0.4f, 0.4f}, {118.8f, 0.4f, 0.4f}})};
    Design(r, false, 0.01f);
    ASSERT_TRUE(r.ok);
    EXPECT_TRUE(r.p.results().FootingDoneFlag);
    const PileFootingResult& good = r.p.results().PileCaps.PileFootingResults[1];
    const PileFootingResult& bad = r.p.results().PileCaps.PileFootingResults[2];
    ASSERT_EQ(good.Status, PileCapStatus::Designed);
    ASSERT_GT(good.T, 0.0f);
    EXPECT_EQ(bad.Status, PileCapStatus::LoadCheckFailed);
    EXPECT_NEAR(bad.DesignLoad, 120.799, 5e-4);
    EXPECT_FLOAT_EQ(bad.CapLength, 1.40f);
    EXPECT_EQ(bad.T, 0.0f);
    EXPECT_EQ(bad.Bars, 0);
    EXPECT_EQ(bad.Mc, 0.0f);
    EXPECT_EQ(bad.M, 0.0f);
    EXPECT_EQ(bad.vp, 0.0f);
    EXPECT_EQ(bad.AsReq, 0.0f);
    ASSERT_EQ(r.prompt.asked.size(), 1u);
    EXPECT_EQ(r.prompt.asked[0].text, kMsgPileLoadCheck);
    EXPECT_EQ(r.prompt.asked[0].title, "");
    EXPECT_EQ(r.prompt.asked[0].icon, MsgIcon::Critical);
}

// A run with a cap its design refuses, or a column without piles, shows one message naming
// the footing and why, and publishes nothing: the step stays unticked.
struct FrameRefusal {
    const char* name;
    std::vector<ColumnSpec> columns;
    bool grouped;
    float cover;       // m
    float safeLoad;    // t
    std::string text;  // the message
};
void PrintTo(const FrameRefusal& c, std::ostream* os) { *os << c.name; }

class RefusedRun : public ::testing::TestWithParam<FrameRefusal> {};

TEST_P(RefusedRun, ShowsOneMessageNamingTheFootingAndPublishesNothing) {
    const FrameRefusal& c = GetParam();
    CapsRun r{FloorOnPiles(c.columns)};
    r.p.results().PileCaps.ColumnCount = 7;  // an earlier run
    PileCapSettings s = Row11();
    s.Cover = c.cover;
    s.PileSafeLoad = c.safeLoad;
    Design(r, c.grouped, 0.2f, s);
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.p.results().FootingDoneFlag);
    EXPECT_EQ(r.p.results().PileCaps.ColumnCount, 7);
    ASSERT_EQ(r.prompt.asked.size(), 1u);
    EXPECT_EQ(r.prompt.asked[0].text, c.text);
    EXPECT_EQ(r.prompt.asked[0].title, kTitleError);
    EXPECT_EQ(r.prompt.asked[0].icon, MsgIcon::Critical);
}

// Row 11: 30 t piles of 0.26 m. 20 t on a column is one pile, 50 t two, 55 t three.
INSTANTIATE_TEST_SUITE_P(
    Caps, RefusedRun,
    ::testing::Values(
        // 2 piles 0.80 m apart under a column 1.0 m long: a moment below 0.
        FrameRefusal{"ColumnBeyondTheTwoPiles", {{20, 0.3f, 0.3f}, {50, 1.0f, 0.3f}}, false, 0.075f, 30,
                     PileCapFailureText("F2", kPileCapBelowZero)},
        // A column 4.0 x 0.25 m on three piles: its circle widens the spacing, but the cap
        // stays shorter than the column.
        FrameRefusal{"ColumnLongerThanItsThreePileCap", {{20, 0.3f, 0.3f}, {55, 4.0f, 0.25f}}, false, 0.075f, 30,
                     PileCapFailureText("F2", kPileCapColumnNotHeld)},
        FrameRefusal{"GroupedColumnLongerThanItsThreePileCap", {{55, 4.0f, 0.25f}, {20, 0.3f, 0.3f}}, true, 0.075f,
                     30, PileCapFailureText("F2", kPileCapColumnNotHeld)},
        // The group's cap is designed on the 0.3 m sides; its other column is 3.0 m deep.
        FrameRefusal{"GroupMemberDeeperThanTheCap", {{55, 0.3f, 0.3f}, {56, 0.3f, 3.0f}}, true, 0.075f, 30,
                     PileCapFailureText("F1", kPileCapColumnNotHeld)},
        // A one-pile cap 0.60 m thick under a cover of 0.60 m.
        FrameRefusal{"CoverAsThickAsTheOnePileCap", {{20, 0.3f, 0.3f}}, true, 0.6f, 30,
                     PileCapFailureText("F1", kPileCapCoverNotHeld)},
        FrameRefusal{"LoadOfZero", {{20, 0.3f, 0.3f}, {0, 0.3f, 0.3f}}, false, 0.075f, 30,
                     ColumnWithoutPilesText({2, 2, kMsgPileLoadNotAboveZero})},
        FrameRefusal{"NegativeLoad", {{-100, 0.3f, 0.3f}}, true, 0.075f, 30,
                     ColumnWithoutPilesText({1, 1, kMsgPileLoadNotAboveZero})},
        FrameRefusal{"SafeLoadGivingNoPile", {{20, 0.3f, 0.3f}}, false, 0.075f, 1e30f,
                     ColumnWithoutPilesText({1, 1, kMsgPileSafeLoadGivesNoPile})}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(PileRun, AFailedCapIsNamedWithItsGroupsName) {
    EXPECT_EQ(PileCapFailureText("F3", kPileCapCoverNotHeld),
              std::string(kMsgBadInput) + "\r\nฐานราก F3 : " + kPileCapCoverNotHeld);
    EXPECT_EQ(PileCapFailureText("F3", ""), std::string(kMsgBadInput) + "\r\nฐานราก F3");
}

TEST(PileRun, AColumnWithoutASectionPublishesNothing) {
    CapsRun r{FloorOnPiles({{20, 0.3f, 0.3f}})};
    r.p.change([&](Model& m) { m.NodeRecords[1].ColSecType = 0; });
    Design(r, true);
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.p.results().PileCaps.exists());
    // The empty section type of slot 0: a column of no sides under cap F1.
    EXPECT_EQ(r.prompt.messages(), std::vector<std::string>{PileCapFailureText("F1", "")});
}

TEST(PileRun, RecordsKeepWhatTheyWereDesignedWith) {
    CapsRun r{FloorOnPiles({{20, 0.3f, 0.3f}})};
    Design(r, true);
    ASSERT_TRUE(r.ok);
    const PileFootingResult before = r.p.results().PileCaps.PileFootingResults[1];
    EXPECT_EQ(before.BarType, kBarDB);
    EXPECT_EQ(before.BarDia, 16);
    EXPECT_FLOAT_EQ(before.PileSafeLoad, 30.0f);
    EXPECT_FLOAT_EQ(before.PileSize, 0.26f);
    EXPECT_FLOAT_EQ(before.Cover, 0.075f);
    EXPECT_FLOAT_EQ(before.vcb, r.p.results().Design.vcb);
    EXPECT_FLOAT_EQ(before.vcp, r.p.results().Design.vcp);
    // Later settings and a later solver run change nothing of the published caps.
    r.p.session().Footing.PileSafeLoad = 99;
    r.p.session().Footing.PileCapCover = 0.1f;
    r.p.session().Footing.FootLongBarDia = 25;
    r.p.results().Design.vcp = 1;
    EXPECT_EQ(r.p.results().PileCaps.PileFootingResults[1], before);
}

TEST(PileRun, AGroupOfTwoSectionsHoldsForEveryMember) {
    // Two columns on two piles each: 0.30 x 0.30 (governing, heavier) and 0.25 x 0.50.
    CapsRun r{FloorOnPiles({{40, 0.30f, 0.30f}, {38, 0.25f, 0.50f}})};
    Design(r, true);
    ASSERT_TRUE(r.ok);
    const PileCapRun& run = r.p.results().PileCaps;
    ASSERT_EQ(run.PileGroupCount, 1);
    const PileFootingResult& cap = run.PileFootingResults[1];
    EXPECT_EQ(cap.Node, 1);
    EXPECT_FLOAT_EQ(cap.ColA, 0.25f);
    EXPECT_FLOAT_EQ(cap.ColB, 0.30f);
    // The same cap as a design at the governing load for a 0.25 x 0.30 column whose plan
    // must hold 0.30 x 0.50 m.
    PileCapInputs in;
    in.P = 40;
    in.Pd = r.counts.DesignLoads[1];
    in.Pa = 60;
    in.PileSize = 0.26f;
    in.Cover = 0.075f;
    in.ColA = 0.25f;
    in.ColB = 0.30f;
    in.HoldColA = 0.30f;
    in.HoldColB = 0.50f;
    in.k = SolveParameter(r.p.model().Parameters.fcu, r.p.results().Design, kBarDB, 16);
    const PileCapWorking w = DesignTwopile(in);
    EXPECT_EQ(cap.T, w.T);
    EXPECT_EQ(cap.CapWidth, w.CapWidth);
    EXPECT_EQ(cap.M, w.M);
    // Wide enough for the 0.50 m column with its depth and covers.
    EXPECT_GE(cap.CapWidth + 1e-6, (cap.T - 0.075f) + 0.50f + 0.15f);
    // The governing column alone would have been designed narrower and with less moment.
    in.ColA = 0.30f;
    in.HoldColB = 0;
    const PileCapWorking alone = DesignTwopile(in);
    EXPECT_LT(alone.CapWidth, cap.CapWidth);
    EXPECT_LT(alone.M, cap.M);
}

TEST(PileRun, NoColumnsPublishAnEmptyRun) {
    CapsRun r{FloorOnPiles({})};
    Design(r, true);
    ASSERT_TRUE(r.ok);
    EXPECT_TRUE(r.p.results().PileCaps.exists());
    EXPECT_EQ(r.p.results().PileCaps.PileGroupCount, 0);
    EXPECT_EQ(r.p.results().PileCaps.PileFootingResults.count(), 0);
}

}  // namespace
}  // namespace dorvek

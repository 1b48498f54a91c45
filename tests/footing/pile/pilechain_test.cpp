// The order in which the pile-cap step shows its windows.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "common/scripted_prompt.h"
#include "footing/pile/pilechain.h"

namespace dorvek {
namespace {

// Windows that answer from a script and record what was shown.
class ScriptedWindows : public PileCapWindows {
public:
    Project& p;
    // Each parameters showing: the safe load Next stores, or 0 for Exit.
    std::deque<float> params;
    std::deque<CountOutcome> counts;
    std::vector<std::string> shown;

    explicit ScriptedWindows(Project& project) : p(project) {}
    bool showParameters() override {
        shown.push_back("parameters");
        const float safe = params.front();
        params.pop_front();
        if (safe <= 0) return false;
        p.session().Footing.PileSafeLoad = safe;
        p.session().Footing.PileCapWeightFraction = 0.2f;
        return true;
    }
    CountOutcome showCount(const PileCountTables& c) override {
        shown.push_back("count " + std::to_string(c.PileGroupCount));
        const CountOutcome o = counts.front();
        counts.pop_front();
        if (o == CountOutcome::Designed) p.results().FootingDoneFlag = true;
        return o;
    }
};

Project TwoColumns() {
    Project p;
    p.results().ColumnCount = 2;
    p.results().ColumnLoads.reset(2);
    p.results().ColumnLoads[1] = {1, 10};
    p.results().ColumnLoads[2] = {2, 125};  // 150 t estimated: 6 piles of 30 t, 2 of 120 t
    return p;
}

TEST(PileChain, MoreThanFivePilesGoesBackToTheParameters) {
    Project p = TwoColumns();
    ScriptedPrompt prompt;
    ScriptedWindows w(p);
    w.params = {30, 120};
    w.counts = {PileCapWindows::CountOutcome::Designed};
    RunPileCapStep(p, prompt, w);
    EXPECT_EQ(w.shown, (std::vector<std::string>{"parameters", "parameters", "count 2"}));
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].text, std::string("จำนวนเสาเข็มบางต้นมากกว่า 5 ซึ่งเกินขอบเขตของโปรแกรม\r\n"
                                                 "กรุณาเปลี่ยนแปลงชนิดเสาเข็มให้รับน้ำหนักปลอดภัยต่อต้นมากขึ้น"));
    EXPECT_EQ(prompt.asked[0].title, kTitleError);
    EXPECT_EQ(prompt.asked[0].icon, MsgIcon::Critical);
    EXPECT_TRUE(p.results().FootingDoneFlag);
}

// A column the step cannot put on piles is refused before any design, named with its
// cause; the parameters come back, and leaving them leaves the step unticked.
struct NoPileCase {
    const char* name;
    float load;  // t, column 2
    float safe;  // t
    int column;  // the column named
    const char* cause;
};
class NoPiles : public ::testing::TestWithParam<NoPileCase> {};
TEST_P(NoPiles, GoBackToTheParametersNamingTheColumn) {
    const NoPileCase& c = GetParam();
    Project p = TwoColumns();
    p.results().ColumnLoads[2].Load = c.load;
    ScriptedPrompt prompt;
    ScriptedWindows w(p);
    w.params = {c.safe, 0};
    RunPileCapStep(p, prompt, w);
    EXPECT_EQ(w.shown, (std::vector<std::string>{"parameters", "parameters"}));
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].text, ColumnWithoutPilesText({c.column, static_cast<int16_t>(c.column), c.cause}));
    EXPECT_EQ(prompt.asked[0].title, kTitleError);
    EXPECT_EQ(prompt.asked[0].icon, MsgIcon::Critical);
    EXPECT_FALSE(p.results().FootingDoneFlag);
    EXPECT_FALSE(p.results().PileCaps.exists());
}
INSTANTIATE_TEST_SUITE_P(
    Columns, NoPiles,
    ::testing::Values(NoPileCase{"LoadOfZero", 0, 30, 2, kMsgPileLoadNotAboveZero},
                      NoPileCase{"PointLoadLifting", -100, 30, 2, kMsgPileLoadNotAboveZero},
                      // Also above five piles elsewhere: the column without piles comes first.
                      NoPileCase{"NegativeBeforeTooMany", -100, 1, 2, kMsgPileLoadNotAboveZero},
                      // Neither column gets a pile: the first is named.
                      NoPileCase{"SafeLoadOf1e30", 125, 1e30f, 1, kMsgPileSafeLoadGivesNoPile}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(NoPiles, TheMessageNamesTheColumnItsNodeAndTheCause) {
    EXPECT_EQ(ColumnWithoutPilesText({3, 12, kMsgPileLoadNotAboveZero}),
              std::string("ฐานรากของเสาที่ 3 (จุดต่อที่ 12) : ") + kMsgPileLoadNotAboveZero);
}

TEST(PileChain, BackShowsTheParametersAgainAndExitEndsTheStep) {
    Project p = TwoColumns();
    p.results().PileCaps.PileFootingResults.reset(2);  // an earlier run goes when the step starts
    p.results().PileCaps.PileFootingColumns.reset(2);
    ScriptedPrompt prompt;
    ScriptedWindows w(p);
    w.params = {120, 120};
    w.counts = {PileCapWindows::CountOutcome::Back, PileCapWindows::CountOutcome::Exit};
    RunPileCapStep(p, prompt, w);
    EXPECT_EQ(w.shown, (std::vector<std::string>{"parameters", "count 2", "parameters", "count 2"}));
    EXPECT_TRUE(prompt.asked.empty());
    EXPECT_FALSE(p.results().PileCaps.exists());
    EXPECT_FALSE(p.results().FootingDoneFlag);
}

TEST(PileChain, ExitFromTheParametersShowsNothingElse) {
    Project p = TwoColumns();
    ScriptedPrompt prompt;
    ScriptedWindows w(p);
    w.params = {0};
    RunPileCapStep(p, prompt, w);
    EXPECT_EQ(w.shown, (std::vector<std::string>{"parameters"}));
}

}  // namespace
}  // namespace dorvek

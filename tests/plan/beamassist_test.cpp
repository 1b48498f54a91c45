// The beam-line assistants on the grid x = 0, 4, 8 and y = 0, 5 (nodes 1..6 row by row
// from the lower left) and on odd grids, with scripted answers.
#include <gtest/gtest.h>

#include <cmath>

#include "common/recording_surface.h"
#include "common/scripted_prompt.h"
#include "plan/beamassist.h"
#include "tests/plan/layers_support.h"
#include "tests/support/param_names.h"
#include "tests/support/project_builder.h"

using namespace dorvek;
using namespace dorvek::test;

namespace {

using Lines = std::vector<BeamCandidate>;

Project grid(int beams = 10) {
    Project p = test::ProjectBuilder::Plan({{0, 0}, {4, 0}, {8, 0}, {0, 5}, {4, 5}, {8, 5}}, 0, beams);
    // Old lines 90 -> 91 everywhere, section types 2, to see what is written.
    p.change([&](Model& m) { for (int k = 1; k <= beams; ++k) m.Beams[k] = test::OneSectionBeam(90, 91, 2); });
    return p;
}

Lines written(const Project& p) {
    Lines out;
    for (int k = 1; k <= p.model().Heading.BeamCount; ++k)
        out.push_back({p.model().Beams[k].Node[0], p.model().Beams[k].Node[1]});
    return out;
}

const Lines kGridLines = {{1, 4}, {2, 5}, {3, 6}, {1, 3}, {4, 6}};

struct Assisting {
    Project p;
    ScriptedPrompt prompt;
    RecordingSurface s = planSurface();
    int redraws = 0;
    explicit Assisting(Project project) : p(std::move(project)) {}
    void run() {
        CheckBeamConnect(p, prompt, s, [this] { ++redraws; });
    }
};

}  // namespace

struct CandidateCase {
    const char* name;
    std::vector<std::pair<float, float>> nodes;
    Lines lines;
};

class CandidateLines : public ::testing::TestWithParam<CandidateCase> {};

TEST_P(CandidateLines, ColumnsThenRowsFromEndToEnd) {
    Project p;
    p.change([&](Model& m) {
        m.Heading.NodeCount = static_cast<int16_t>(GetParam().nodes.size());
        m.Nodes.reset(m.Heading.NodeCount);
        for (std::size_t i = 0; i < GetParam().nodes.size(); ++i) {
            m.Nodes[static_cast<long long>(i) + 1] = {GetParam().nodes[i].first, GetParam().nodes[i].second};
        }
    });
    EXPECT_EQ(dorvek::BeamLineCandidates(p), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Grids, CandidateLines,
    ::testing::Values(
        CandidateCase{"PartGrid", {{0, 0}, {4, 0}, {8, 0}, {0, 5}, {4, 5}, {8, 5}}, kGridLines},
        // Numbered in no order: the sort finds the same lines.
        CandidateCase{"Shuffled", {{8, 5}, {0, 0}, {4, 5}, {8, 0}, {0, 5}, {4, 0}}, {{2, 5}, {6, 3}, {4, 1}, {2, 4}, {5, 1}}},
        // A cantilever tip alone in its column: no line there, its row runs to it.
        CandidateCase{"CantileverTip", {{0, 0}, {4, 0}, {0, 5}, {4, 5}, {10, 0}}, {{1, 3}, {2, 4}, {1, 5}, {3, 4}}},
        // Two nodes at one point: a line ending there takes the higher number; a column
        // of nothing but the pair runs from that node to itself.
        CandidateCase{"TwoNodesAtOnePoint", {{0, 0}, {4, 0}, {4, 0}, {9, 3}, {9, 3}}, {{3, 3}, {5, 5}, {1, 3}, {5, 5}}},
        // 4.0 and 4.000001 are two columns, each alone.
        CandidateCase{"NearlyOneColumn", {{4, 0}, {4.000001f, 5}}, {}},
        // An inner node does not cut the line: it spans its column end to end.
        CandidateCase{"ThreeInAColumn", {{0, 5}, {0, 0}, {0, 2.5f}}, {{2, 1}}},
        // A node without a position is on no line.
        CandidateCase{"NodeWithoutPosition", {{0, 0}, {NAN, 0}, {0, 5}}, {{1, 3}}}),
    dorvek::test::caseName);

TEST(CheckBeamConnectContinue, WritesEveryLineAtOnceAndLeavesTheRest) {
    Project p = grid(10);
    p.results().ResultsValid = true;
    ScriptedPrompt prompt;
    EXPECT_TRUE(CheckBeamConnectContinue(p, prompt));
    EXPECT_FALSE(p.results().ResultsValid);  // the lines are in the model, accepted or not
    Lines expected = kGridLines;
    expected.resize(10, {90, 91});
    EXPECT_EQ(written(p), expected);
    EXPECT_EQ(p.model().Heading.BeamCount, 10);
    EXPECT_EQ(p.model().Beams[1].SecType[1], 2);  // section types stay
    EXPECT_TRUE(prompt.asked.empty());
}

TEST(CheckBeamConnectContinue, MoreLinesThanTheTableHoldsWritesNothingAndSaysHowMany) {
    Project p = grid(4);
    p.results().ResultsValid = true;
    ScriptedPrompt prompt;
    EXPECT_FALSE(CheckBeamConnectContinue(p, prompt));
    EXPECT_EQ(written(p), Lines(4, {90, 91}));
    EXPECT_TRUE(p.results().ResultsValid);
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].text, "คาน ต้องมีอย่างน้อย 5 คาน");
    EXPECT_EQ(prompt.asked[0].title, "");
    EXPECT_EQ(prompt.asked[0].icon, MsgIcon::None);

    Assisting t(grid(4));
    t.run();
    EXPECT_EQ(written(t.p), Lines(4, {90, 91}));
    EXPECT_EQ(t.prompt.messages(), std::vector<std::string>{"คาน ต้องมีอย่างน้อย 5 คาน"});
}

TEST(CheckBeamConnect, YesTakesEachProposalOverItsBand) {
    Assisting t(grid(6));
    t.prompt.messageAnswers.assign(5, MsgResult::Yes);
    t.run();
    Lines expected = kGridLines;
    expected.push_back({90, 91});
    EXPECT_EQ(written(t.p), expected);
    ASSERT_EQ(t.prompt.asked.size(), 5u);
    EXPECT_EQ(t.prompt.asked[0].text, kAskBeamLine);
    EXPECT_EQ(t.prompt.asked[0].title, "จุดเชื่อมต่อของคานที่ 1");
    EXPECT_EQ(t.prompt.asked[4].title, "จุดเชื่อมต่อของคานที่ 5");
    EXPECT_EQ(t.prompt.asked[4].buttons, MsgButtons::YesNoCancel);
    EXPECT_EQ(t.prompt.asked[4].icon, MsgIcon::None);
    EXPECT_EQ(t.redraws, 6);  // after each line and at the end
    const auto bands = t.s.of(Primitive::FilledBox);
    ASSERT_EQ(bands.size(), 5u);
    // Line 4: 1 (0,0) to 3 (8,0), 0.1 m beyond on every side, light red.
    EXPECT_EQ(bands[3].colour, Palette::LightRed);
    EXPECT_DOUBLE_EQ(bands[3].x1, -0.1);
    EXPECT_DOUBLE_EQ(bands[3].y1, -0.1);
    EXPECT_DOUBLE_EQ(bands[3].x2, 8.1);
    EXPECT_DOUBLE_EQ(bands[3].y2, 0.1);
}

TEST(CheckBeamConnect, NoAsksForBothNodesAndRefusesNumbersOutsideThePlan) {
    Assisting t(grid(5));
    t.prompt.messageAnswers = {MsgResult::No, MsgResult::Cancel};
    t.prompt.inputAnswers = {"2.5", "0", "3"};
    t.run();
    EXPECT_EQ(written(t.p), (Lines{{2, 3}, {90, 91}, {90, 91}, {90, 91}, {90, 91}}));
    using In = std::tuple<std::string, std::string, std::string>;
    std::vector<In> inputs;
    for (const auto& a : t.prompt.asked)
        if (a.kind == ScriptedPrompt::Asked::Input) inputs.emplace_back(a.text, a.title, a.defaultText);
    const std::string title = "แก้ไขจุดต่อของคานที่ 1";
    EXPECT_EQ(inputs, (std::vector<In>{{"จุดต่อแรก = ", title, "1"},
                                       {"จุดต่อปลาย = ", title, "4"},
                                       {"จุดต่อปลาย = ", title, "0"}}));
    EXPECT_EQ(t.prompt.asked[3].text, kMsgBadInput);
    EXPECT_EQ(t.prompt.asked[3].icon, MsgIcon::Critical);
    EXPECT_EQ(t.prompt.asked[3].title, "");
    // Bands: the proposal, then from the typed first node, then the typed line.
    const auto bands = t.s.of(Primitive::FilledBox);
    ASSERT_EQ(bands.size(), 4u);  // and the second proposal before Cancel
    EXPECT_DOUBLE_EQ(bands[1].x1, 3.9);   // from node 2 (4, 0) ...
    EXPECT_DOUBLE_EQ(bands[1].y2, 5.1);   // ... to node 4 (0, 5), as typed
    EXPECT_DOUBLE_EQ(bands[2].x2, 8.1);   // node 2 to node 3 (8, 0)
    EXPECT_DOUBLE_EQ(bands[2].y2, 0.1);
}

TEST(CheckBeamConnect, CancelAtTheThirdLineKeepsTheFirstTwo) {
    Assisting t(grid(6));
    t.prompt.messageAnswers = {MsgResult::Yes, MsgResult::Yes, MsgResult::Cancel};
    t.run();
    EXPECT_EQ(written(t.p), (Lines{{1, 4}, {2, 5}, {90, 91}, {90, 91}, {90, 91}, {90, 91}}));
    EXPECT_EQ(t.prompt.asked.size(), 3u);
    EXPECT_EQ(t.redraws, 3);
}

TEST(CheckBeamConnect, CancellingANodesBoxKeepsThatLineAndEnds) {
    Assisting t(grid(6));
    t.prompt.messageAnswers = {MsgResult::Yes, MsgResult::No};
    t.prompt.inputAnswers = {"5", std::nullopt};
    t.run();
    EXPECT_EQ(written(t.p), (Lines{{1, 4}, {90, 91}, {90, 91}, {90, 91}, {90, 91}, {90, 91}}));
    EXPECT_EQ(t.prompt.asked.size(), 4u);  // no further proposal
}

// The order in which beam lines are analysed, the hand-over of reactions from lines
// resting on other lines, and the plans that cannot be analysed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/analysis_tables.h"
#include "tests/support/floors.h"
#include "solver/stages.h"

using namespace dorvek;
using dorvek::test::ProjectBuilder;

namespace {

// The lines in the order the analysis took them, read from its status texts.
std::vector<int> analysisOrder(Project& p) {
    std::vector<int> order;
    const std::string prefix = "วิเคราะห์คานหมายเลข ";
    BeamAnalysis(p, [&](const std::string& text) {
        EXPECT_EQ(text.rfind(prefix, 0), 0u) << text;
        order.push_back(std::stoi(text.substr(prefix.size())));
    });
    for (int i = 1; i <= p.model().Heading.BeamCount; ++i) EXPECT_TRUE(p.results().BeamAnalysisResults[i].Analysed);
    return order;
}

// The analysis stops with BadData for the reason named.
void expectBadData(Project& p, const std::string& reason) {
    try {
        BeamAnalysis(p, {});
        FAIL() << "the run went on";
    } catch (const RunError& e) {
        EXPECT_EQ(e.kind(), RunErrorKind::BadData);
        EXPECT_NE(std::string(e.what()).find(reason), std::string::npos) << e.what();
    }
}

TEST(BeamAnalysisOrder, LinesOnColumnsOnlyGoInTableOrder) {
    ProjectBuilder f;
    for (int i = 0; i < 12; ++i) f.lineAlongX({0, 4}, {1, 1}, {1}, static_cast<float>(i));
    Project p = test::ReadyForAnalysis(f.build());
    std::vector<std::string> texts;
    BeamAnalysis(p, [&](const std::string& t) { texts.push_back(t); });
    ASSERT_EQ(texts.size(), 12u);
    EXPECT_EQ(texts[0], "วิเคราะห์คานหมายเลข 1");
    EXPECT_EQ(texts[11], "วิเคราะห์คานหมายเลข 12");
}

// Line 2 (x = 4, two 3 m spans on columns, 1 t/m) rests at its middle on line 1
// (y = 0, 8 m, 1 t/m): it hands 10/8 * 3 = 3.75 t over, and line 1 then stands on
// 4 + 3.75 / 2 = 5.875 t at each end.
ProjectBuilder crossing(bool girderFirst) {
    ProjectBuilder f;
    auto girder = [&] { f.line({f.nodeAt(0, 0), f.nodeAt(4, 0), f.nodeAt(8, 0)}, {1, 3, 1}, {1, 1}); };
    auto joist = [&] { f.line({f.nodeAt(4, -3), f.nodeAt(4, 0), f.nodeAt(4, 3)}, {1, 2, 1}, {1, 1}); };
    if (girderFirst) {
        girder();
        joist();
    } else {
        joist();
        girder();
    }
    return f;
}

TEST(BeamAnalysisOrder, CarryingLineWaitsForTheNextCycle) {
    Project p = test::ReadyForAnalysis(crossing(true).build());
    EXPECT_EQ(analysisOrder(p), (std::vector<int>{2, 1}));
    EXPECT_NEAR(p.results().BeamReactions[2].Reaction[2], 3.75, 1e-5);
    EXPECT_EQ(p.results().BeamLines[1].NodeLoad[2], p.results().BeamReactions[2].Reaction[2]);
    EXPECT_NEAR(p.results().BeamReactions[1].Reaction[1], 5.875, 1e-5);
    EXPECT_NEAR(p.results().BeamReactions[1].Reaction[2], 5.875, 1e-5);
}

TEST(BeamAnalysisOrder, RestingLineFirstTakesOneCycle) {
    Project p = test::ReadyForAnalysis(crossing(false).build());
    EXPECT_EQ(analysisOrder(p), (std::vector<int>{1, 2}));
    EXPECT_NEAR(p.results().BeamReactions[2].Reaction[1], 5.875, 1e-5);
}

TEST(BeamAnalysisOrder, ChainTakesThreeCycles) {
    Project p = test::ReadyForAnalysis(test::ChainOfThree().build());
    EXPECT_EQ(analysisOrder(p), (std::vector<int>{3, 2, 1}));
    EXPECT_NEAR(p.results().BeamLines[2].NodeLoad[2], 3.0, 1e-5);
    EXPECT_NEAR(p.results().BeamLines[1].NodeLoad[2], 5.5, 1e-5);
    EXPECT_NEAR(p.results().BeamReactions[1].Reaction[1], 8.75, 1e-5);
    EXPECT_NEAR(p.results().BeamReactions[1].Reaction[2], 8.75, 1e-5);
}

// A resting line without load hands over a reaction of exactly 0; the carrying line is
// analysed all the same.
TEST(BeamAnalysisOrder, ZeroReactionStillReleasesTheCarryingLine) {
    ProjectBuilder f;
    f.line({f.nodeAt(0, 0), f.nodeAt(4, 0), f.nodeAt(8, 0)}, {1, 3, 1}, {1, 1});
    f.line({f.nodeAt(4, -3), f.nodeAt(4, 0), f.nodeAt(4, 3)}, {1, 2, 1}, {0, 0});
    Project p = test::ReadyForAnalysis(f.build());
    EXPECT_EQ(analysisOrder(p), (std::vector<int>{2, 1}));
    EXPECT_EQ(p.results().BeamLines[1].NodeLoad[2], 0.0f);
    EXPECT_NEAR(p.results().BeamReactions[1].Reaction[1], 4.0, 1e-5);
}

// Two lines resting on one node of a carrying line numbered between them: line 1
// (x = 4, y 0..3, 1 t/m) gives 1.5 t, line 3 (x = 4, y -3..0, 2 t/m) gives 3 t, and
// line 2 (y = 0, 8 m, 1 t/m) waits for both and carries 4.5 t at midspan:
// 4 + 2.25 = 6.25 t at each end.
TEST(BeamAnalysisOrder, ReactionsOfLinesRestingOnOneNodeAddUp) {
    ProjectBuilder f;
    f.line({f.nodeAt(4, 0), f.nodeAt(4, 3)}, {2, 1}, {1});
    f.line({f.nodeAt(0, 0), f.nodeAt(4, 0), f.nodeAt(8, 0)}, {1, 3, 1}, {1, 1});
    f.line({f.nodeAt(4, -3), f.nodeAt(4, 0)}, {1, 2}, {2});
    Project p = test::ReadyForAnalysis(f.build());
    EXPECT_EQ(analysisOrder(p), (std::vector<int>{1, 3, 2}));
    EXPECT_NEAR(p.results().BeamLines[2].NodeLoad[2], 4.5, 1e-5);
    EXPECT_NEAR(p.results().BeamReactions[2].Reaction[1], 6.25, 1e-5);
    EXPECT_NEAR(p.results().BeamReactions[2].Reaction[2], 6.25, 1e-5);
}

// Two collinear lines overlapping between x = 4 and 6, each resting on the other.
TEST(BeamAnalysisFailure, LinesRestingOnEachOther) {
    ProjectBuilder f;
    f.lineAlongX({0, 4, 6, 10}, {1, 2, 3, 1}, {1, 1, 1});
    f.lineAlongX({4, 6, 12}, {3, 2, 1}, {1, 1});
    Project p = test::ReadyForAnalysis(f.build());
    expectBadData(p, "rest on one another");
}

// Two collinear lines meeting end to end at a node without a column, each resting
// there: nothing carries them.
TEST(BeamAnalysisFailure, RestingWithoutCarrier) {
    ProjectBuilder f;
    f.lineAlongX({0, 4}, {1, 2}, {1});
    f.lineAlongX({4, 8}, {2, 1}, {1});
    Project p = test::ReadyForAnalysis(f.build());
    expectBadData(p, "on no other line");
}

// A line that carries at a node where no line rests on it.
TEST(BeamAnalysisFailure, CarryingNodeServedByNoLine) {
    ProjectBuilder f;
    f.lineAlongX({0, 4, 8}, {1, 3, 1}, {1, 1});
    Project p = test::ReadyForAnalysis(f.build());
    expectBadData(p, "carries no line");
}

TEST(BeamAnalysisFailure, LineWithOneSupport) {
    ProjectBuilder f;
    f.lineAlongX({0, 4}, {1, 1}, {1});
    f.lineAlongX({0, 3, 8}, {0, 1, 0}, {1, 1}, 5);
    Project p = test::ReadyForAnalysis(f.build());
    ASSERT_EQ(p.results().BeamAnalysisResults[2].SpanCount, 0);
    expectBadData(p, "fewer than two supports");
}

TEST(BeamAnalysisFailure, NoBeamLines) {
    Project p = test::ReadyForAnalysis(ProjectBuilder().build());
    expectBadData(p, "no beam lines");
}

}  // namespace

// The beam-crossing status editor without its window: the guard of a typed status and
// its restore, the accept that rebuilds the beam lines and refuses a line with fewer
// than two supports, and the rebuild on the example floor.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/scripted_prompt.h"
#include "editors/beameditor.h"
#include "editors/nodestatus.h"
#include "tests/editors/editor_fixtures.h"
#include "tests/support/floors.h"
#include "tests/support/table_values.h"

using namespace dorvek;
using dorvek::test::values;
using namespace dorvek::test;

namespace {

// Two bays with columns at the four corners and three beam lines: 1 along y = 0 from
// node 1 to 3, 2 along y = 5 from 4 to 6, and 3 along x = 4 from 2 to 5, ending on the
// middles of the other two.
//   4 (0,5) ---- 5 (4,5) ---- 6 (8,5)
//                |
//   1 (0,0) ---- 2 (4,0) ---- 3 (8,0)
Project Frame() {
    Project p = TwoBays(3);
    p.change([&](Model& m) {
        for (int n : {1, 3, 4, 6}) {
            m.NodeRecords[n].Status = kNodeColumn;
            m.NodeRecords[n].ColSecType = 1;
        }
    });
    const int16_t ends[3][2] = {{1, 3}, {4, 6}, {2, 5}};
    p.change([&](Model& m) {
        for (int k = 1; k <= 3; ++k) {
            m.Beams[k].SectionCount = 1;
            m.Beams[k].Node[0] = ends[k - 1][0];
            m.Beams[k].Node[1] = ends[k - 1][1];
            m.Beams[k].SecType[1] = 1;
        }
    });
    return p;
}

// -- the guard of a typed status --

struct GuardCase {
    const char* name;
    const char* typed;
    int16_t section;       // the node's column section
    uint8_t before;        // its status before
    const char* message;   // "" when the entry is taken
    uint8_t after;
};
void PrintTo(const GuardCase& c, std::ostream* os) { *os << c.name; }

class StatusGuard : public ::testing::TestWithParam<GuardCase> {};

TEST_P(StatusGuard, TakesOrRefusesAndRestores) {
    const GuardCase& c = GetParam();
    Project p = Frame();
    p.change([&](Model& m) {
        m.NodeRecords[5].ColSecType = c.section;
        m.NodeRecords[5].Status = c.before;
    });
    ScriptedPrompt prompt;
    TableEditor ed(p, prompt, NodeStatusEditorSetup());
    ed.Load();
    ed.Click(5, 1);
    const std::optional<std::string> restored = ed.Change(c.typed);
    EXPECT_EQ(p.model().NodeRecords[5].Status, c.after);
    if (*c.message == '\0') {
        EXPECT_TRUE(prompt.asked.empty());
        EXPECT_FALSE(restored);
        EXPECT_EQ(ed.grid().text(5, 1), c.typed);  // as typed
        return;
    }
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].text, std::string(c.message) + "5");
    EXPECT_EQ(prompt.asked[0].title, kTitleError);
    EXPECT_EQ(prompt.asked[0].icon, MsgIcon::Critical);
    const std::string previous = std::to_string(c.before);
    EXPECT_EQ(restored, previous);
    EXPECT_EQ(ed.grid().text(5, 1), previous);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, StatusGuard,
    ::testing::Values(GuardCase{"EmptyAtACrossing", "", 0, 2, "", 0},
                      GuardCase{"EmptyAtAColumn", "", 1, 1, kMsgStatusOfColumn, 1},
                      GuardCase{"OneAndAHalfRoundsToTwo", "1.5", 0, 0, "", 2},
                      GuardCase{"TwoAndAHalfRoundsToTwo", "2.5", 0, 0, "", 2},
                      GuardCase{"MinusFourTenthsIsZero", "-0.4", 0, 2, "", 0},
                      GuardCase{"ThreeIsOutOfRange", "3", 0, 0, kMsgStatusRange, 0},
                      GuardCase{"MinusOneIsOutOfRange", "-1", 0, 2, kMsgStatusRange, 2},
                      GuardCase{"BeyondSixteenBits", "70000", 0, 0, kMsgStatusRange, 0},
                      GuardCase{"BeyondAllNumbers", "1e400", 0, 0, kMsgStatusRange, 0},
                      // Every section number but 0 marks a column.
                      GuardCase{"TwoAtSectionThree", "2", 3, 1, kMsgStatusOfColumn, 1},
                      GuardCase{"OneAtAColumnStays", "1", 3, 1, "", 1},
                      GuardCase{"OneAtACrossing", "1", 0, 2, kMsgStatusOfBeam, 2}),
    [](const ::testing::TestParamInfo<GuardCase>& i) { return std::string(i.param.name); });

// A status stored outside 0..2, or a crossing status at a column (both from a file), is
// put back once as it is: restoring never asks again.
TEST(StatusGuard, AStoredValueTheGuardWouldRefuseComesBackOnce) {
    Project p = Frame();
    p.change([&](Model& m) {
        m.NodeRecords[2].Status = 7;
        m.NodeRecords[3].Status = kNodeCrossing;  // a column's node
    });
    ScriptedPrompt prompt;
    TableEditor ed(p, prompt, NodeStatusEditorSetup());
    ed.Load();
    EXPECT_EQ(ed.grid().text(2, 1), "7");
    ed.Click(2, 1);
    EXPECT_EQ(ed.Change("9"), "7");
    ed.Click(3, 1);
    EXPECT_EQ(ed.Change("2"), "0");
    EXPECT_EQ(prompt.messages(), (std::vector<std::string>{std::string(kMsgStatusRange) + "2",
                                                           std::string(kMsgStatusOfColumn) + "3"}));
    EXPECT_EQ(p.model().NodeRecords[2].Status, 7);
    EXPECT_EQ(p.model().NodeRecords[3].Status, kNodeCrossing);
}

TEST(NodeStatusGrid, NodeNumbersAndStatusesTheStatusColumnCurrent) {
    Project p = Frame();
    p.change([&](Model& m) { m.NodeRecords[5].Status = kNodeCrossingRests; });
    ScriptedPrompt prompt;
    TableEditor ed(p, prompt, NodeStatusEditorSetup());
    ed.Load();
    const Grid& g = ed.grid();
    EXPECT_EQ(g.rows(), 7);
    EXPECT_EQ(g.cols(), 2);
    EXPECT_EQ(g.fixedCols(), 1);
    EXPECT_EQ(g.text(0, 0), "จุดต่อที่");
    EXPECT_EQ(g.text(0, 1), "สถานะ");
    EXPECT_EQ(g.colWidth(0), 800);
    EXPECT_EQ(g.colWidth(1), 1000);
    EXPECT_EQ(g.alignment(0, 1), kAlignCenterBottom);
    EXPECT_EQ(g.alignment(3, 1), kAlignCenterCenter);
    EXPECT_EQ(g.text(1, 1), "1");
    EXPECT_EQ(g.text(5, 1), "2");
    EXPECT_EQ(g.text(6, 0), "6");
    // Typing before any click edits the last node's status.
    EXPECT_EQ(g.row(), 6);
    EXPECT_EQ(g.col(), 1);
}

// -- the accept --

struct AcceptStatusCase {
    const char* name;
    std::function<void(Project&)> edit;
    std::string message;  // "" when the window closes
    bool rebuilt;         // the beam lines were made anew (ResultsValid cleared)
};
void PrintTo(const AcceptStatusCase& c, std::ostream* os) { *os << c.name; }

class AcceptStatus : public ::testing::TestWithParam<AcceptStatusCase> {};

TEST_P(AcceptStatus, RebuildsAndChecksTheSupports) {
    const AcceptStatusCase& c = GetParam();
    Project p = Frame();
    c.edit(p);
    p.results().ResultsValid = true;
    p.results().BeamLines.reset(9);  // a run's tables
    int told = 0;
    p.Listeners.add([&] { ++told; });
    ScriptedPrompt prompt;
    const bool closes = AcceptNodeStatus(p, prompt);
    EXPECT_EQ(closes, c.message.empty());
    if (c.message.empty()) {
        EXPECT_TRUE(prompt.asked.empty()) << prompt.asked[0].text;
    } else {
        ASSERT_EQ(prompt.asked.size(), 1u);
        EXPECT_EQ(prompt.asked[0].text, c.message);
        EXPECT_EQ(prompt.asked[0].title, kTitleError);
        EXPECT_EQ(prompt.asked[0].icon, MsgIcon::Critical);
    }
    EXPECT_EQ(p.results().ResultsValid, !c.rebuilt);
    EXPECT_EQ(told, c.rebuilt ? 1 : 0);
    if (!c.rebuilt) {
        EXPECT_EQ(p.results().BeamLines.count(), 9);  // left as they were
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AcceptStatus,
    ::testing::Values(
        AcceptStatusCase{"EveryLineOnTwoSupports", [](Project&) {}, "", true},
        AcceptStatusCase{"NoBeamLines",
                         [](Project& p) { p.change([&](Model& m) { m.Heading.BeamCount = 0; }); }, "", true},
        // Line 1 is left on its column at node 1 alone: a cantilever.
        AcceptStatusCase{"CantileverRefused",
                         [](Project& p) { p.change([&](Model& m) { m.NodeRecords[3].Status = kNodeCrossing; }); },
                         std::string(kMsgFewSupports) + "1", true},
        AcceptStatusCase{"OnlyTheFirstFailingLine",
                         [](Project& p) {
                             p.change([&](Model& m) {
                                 m.NodeRecords[3].Status = m.NodeRecords[6].Status = kNodeCrossing;
                             });
                         },
                         std::string(kMsgFewSupports) + "1", true},
        // Status 2 at node 2: line 3 carries line 1 there and rests on line 2 only.
        AcceptStatusCase{"StatusTwoTurnsTheRoles",
                         [](Project& p) { p.change([&](Model& m) { m.NodeRecords[2].Status = kNodeCrossingRests; }); },
                         std::string(kMsgFewSupports) + "3", true},
        AcceptStatusCase{"NodeOutsideTheNodeTable",
                         [](Project& p) { p.change([&](Model& m) { m.Beams[2].Node[1] = 9; }); },
                         std::string(kMsgBeamNodeNumber) + "2", false},
        AcceptStatusCase{"OneNodeAtBothEnds", [](Project& p) { p.change([&](Model& m) { m.Beams[3].Node[1] = 2; }); },
                         std::string(kMsgBeamHorizontal) + "3", false},
        AcceptStatusCase{"SectionCountBeyondTheRecord",
                         [](Project& p) { p.change([&](Model& m) { m.Beams[1].SectionCount = 7; }); },
                         std::string(kMsgBeamNodeNumber) + "1", false},
        // Fewer node records than nodes: the rebuild stops half way, through the door.
        AcceptStatusCase{"NodeRecordsShorterThanTheNodes",
                         [](Project& p) { p.change([&](Model& m) { m.NodeRecords.reset(3); }); },
                         kMsgRunFailed, true}),
    [](const ::testing::TestParamInfo<AcceptStatusCase>& i) { return std::string(i.param.name); });

// The example floor: the accept passes, and the beam-line tables are those of the
// floor's load paths, the design tables left alone and no moment table made.
TEST(AcceptStatus, RebuildsTheExampleFloor) {
    Project p;
    p = dorvek::test::SmallFloor();
    p.results().BeamDesignResults.reset(4);
    ScriptedPrompt prompt;
    ASSERT_TRUE(AcceptNodeStatus(p, prompt));
    ASSERT_EQ(p.results().BeamLines.count(), 8);
    ASSERT_EQ(p.results().BeamAnalysisResults.count(), 8);
    struct Expect {
        std::vector<int16_t> nodes, status;
        bool left, right;
        std::vector<float> lengths;
    };
    // 2 and 4 carry the secondary beams 6 and 8 on girder 1, which ends in the cantilever
    // to node 6; 8 rests on 7 at node 13, as the node's status 2 says.
    const Expect want[8] = {
        {{1, 2, 3, 4, 5, 6}, {1, 3, 1, 3, 1, 0}, false, true, {0, 4, 4, 1.5f}},
        {{7, 8, 9, 10, 11}, {1, 3, 1, 3, 1}, false, false, {0, 4, 4, 0}},
        {{1, 7}, {1, 1}, false, false, {0, 5, 0}},
        {{3, 12, 9}, {1, 3, 1}, false, false, {0, 5, 0}},
        {{5, 14, 11}, {1, 3, 1}, false, false, {0, 5, 0}},
        {{2, 8}, {2, 2}, false, false, {0, 5, 0}},
        {{12, 13, 14}, {2, 3, 2}, false, false, {0, 4, 0}},
        {{4, 13, 10}, {2, 2, 2}, false, false, {0, 2.5f, 2.5f, 0}},
    };
    for (int i = 1; i <= 8; ++i) {
        const Expect& e = want[i - 1];
        const BeamLine& l = p.results().BeamLines[i];
        std::vector<int16_t> nodes{0}, status{0};
        nodes.insert(nodes.end(), e.nodes.begin(), e.nodes.end());
        status.insert(status.end(), e.status.begin(), e.status.end());
        EXPECT_EQ(values(l.NodeNo), nodes) << "B" << i;
        EXPECT_EQ(values(l.NodeStatus), status) << "B" << i;
        const BeamAnalysisResult& r = p.results().BeamAnalysisResults[i];
        EXPECT_EQ(r.LeftOverhang, e.left) << "B" << i;
        EXPECT_EQ(r.RightOverhang, e.right) << "B" << i;
        EXPECT_EQ(r.SpanCount, static_cast<int16_t>(e.lengths.size()) - 2) << "B" << i;
        EXPECT_EQ(values(r.SpanLength), e.lengths) << "B" << i;
        EXPECT_FALSE(r.MLeft.allocated());
        EXPECT_FALSE(r.Analysed);
    }
    EXPECT_EQ(p.results().BeamDesignResults.count(), 4);
}

}  // namespace

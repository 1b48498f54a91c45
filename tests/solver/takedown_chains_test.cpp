// Beam-line chains: the plan nodes on each line, in order along it.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "common/runerror.h"
#include "solver/takedown.h"
#include "tests/support/floors.h"

using namespace dorvek;
using test::ProjectBuilder;

namespace {

// Nodes are created in order, so node k is nodes[k-1]; a and b are the beam's end nodes, and chain
// holds the node numbers expected along the line from a to b.
struct ChainCase {
    const char* name;
    std::vector<NodeCoord> nodes;
    int a, b;
    std::vector<int> chain;
};
// Lets gtest print a failing case by its name instead of by its raw bytes.
void PrintTo(const ChainCase& c, std::ostream* os) { *os << c.name; }

class ChainTest : public testing::TestWithParam<ChainCase> {};

TEST_P(ChainTest, NodesInOrder) {
    const ChainCase& c = GetParam();
    ProjectBuilder f;
    for (const NodeCoord& n : c.nodes) f.node(n.X, n.Y);
    f.beam(c.a, c.b);
    Project p = f.build();
    FindNodeEachSpan(p);
    const BeamLine& l = p.results().BeamLines[1];
    const int count = static_cast<int>(c.chain.size());
    ASSERT_EQ(l.NodeCount, count);
    EXPECT_EQ(l.SegmentCount, count - 1);
    ASSERT_EQ(l.NodeNo.count(), count);
    ASSERT_EQ(l.Coords.count(), count);
    // Tables run from slot 0 to count(), and slot 0 is left at its default: node 0 and a zero
    // coordinate.
    EXPECT_EQ(l.NodeNo[0], 0);
    EXPECT_EQ(l.Coords[0], NodeCoord{});
    for (int k = 1; k <= count; ++k) {
        EXPECT_EQ(l.NodeNo[k], c.chain[static_cast<std::size_t>(k) - 1]) << "position " << k;
        EXPECT_EQ(l.Coords[k], p.model().Nodes[l.NodeNo[k]]) << "position " << k;
    }
    // Loads, statuses and direction come later.
    EXPECT_FALSE(l.SegLoad.allocated());
    EXPECT_FALSE(l.NodeStatus.allocated());
    EXPECT_FALSE(l.Vertical);
}

// Worked for VerticalByY: the beam runs from node 3 at (2,0) to node 5 at (2,12), and nodes 2, 4
// and 1 at Y 3, 6 and 9 lie between, so sorting by Y gives 3, 2, 4, 1, 5. In
// NodeBelowIsNotOnAVerticalLine, node 3 is 0.0001 off X = 1 and node 4 lies below the start, which
// leaves only node 5.
INSTANTIATE_TEST_SUITE_P(
    Lines, ChainTest,
    testing::Values(
        ChainCase{"NoInnerNode", {{0, 0}, {5, 0}, {5, 3}}, 1, 2, {1, 2}},
        ChainCase{"InnerNodesByX", {{0, 0}, {8, 0}, {4, 0}, {12, 0}}, 1, 4, {1, 3, 2, 4}},
        ChainCase{"VerticalByY", {{2, 9}, {2, 3}, {2, 0}, {2, 6}, {2, 12}}, 3, 5, {3, 2, 4, 1, 5}},
        // A hair off the line, on its extension or at its ends' positions: not on it.
        ChainCase{"OffLineAndBeyond",
                  {{0, 0}, {12, 0}, {4, 0.001f}, {14, 0}, {-2, 0}, {6, 0}, {0, 0}, {12, 0}},
                  1, 2, {1, 6, 2}},
        // Two nodes at one position: both, the lower number first; a zero-length segment.
        ChainCase{"TwoNodesAtOnePosition", {{0, 0}, {9, 0}, {6, 0}, {3, 0}, {3, 0}}, 1, 2, {1, 4, 5, 3, 2}},
        ChainCase{"MinusZeroIsZero", {{0, 0}, {6, -0.0f}, {3, -0.0f}, {-0.0f, 4}}, 1, 2, {1, 3, 2}},
        ChainCase{"NodeBelowIsNotOnAVerticalLine", {{1, 0}, {1, 4}, {1.0001f, 2}, {1, -1}, {1, 2}}, 1, 2, {1, 5, 2}}),
    [](const testing::TestParamInfo<ChainCase>& i) { return i.param.name; });

TEST(FindNodeEachSpan, RebuildsEveryLineFresh) {
    ProjectBuilder f;
    const int n1 = f.node(0, 0), n2 = f.node(4, 0), n3 = f.node(0, 4);
    f.beam(n1, n2);
    f.beam(n1, n3);
    Project p = f.build();
    // Seven stale lines, one with a direction and loads set, show that the stage resizes the table
    // to the beam count and resets every line rather than updating it in place.
    p.results().BeamLines.reset(7);
    p.results().BeamLines[2].Vertical = true;
    p.results().BeamLines[2].SegLoad.reset(3);
    FindNodeEachSpan(p);
    ASSERT_EQ(p.results().BeamLines.count(), 2);
    EXPECT_EQ(p.results().BeamLines[2].NodeCount, 2);
    EXPECT_FALSE(p.results().BeamLines[2].Vertical);
    EXPECT_FALSE(p.results().BeamLines[2].SegLoad.allocated());
    EXPECT_EQ(p.results().BeamLines[0], BeamLine{});
}

TEST(FindNodeEachSpan, NoBeamLines) {
    ProjectBuilder f;
    f.node(0, 0);
    Project p = f.build();
    FindNodeEachSpan(p);
    // With no beams, the stage leaves an empty table and throws nothing.
    EXPECT_EQ(p.results().BeamLines.count(), 0);
}

// A record of several sections (older files) is one line from Node(0) to
// Node(SectionCount); the nodes in between play no part.
TEST(FindNodeEachSpan, SeveralSectionsAreOneLine) {
    ProjectBuilder f;
    for (float x : {0.f, 3.f, 6.f, 9.f}) f.node(x, 0);
    f.beam(1, 2);
    Project p = f.build();
    p.change([&](Model& m) {
        BeamRecord& r = m.Beams[1];
        r.SectionCount = 3;
        r.Node[0] = 1;
        r.Node[1] = 999;
        r.Node[2] = 2;
        // Only Node(0) = 1 and Node(3) = 4 count, which makes a line from (0,0) to (9,0); nodes 2
        // and 3 at X 3 and 6 join it by their position, not because Node(2) names node 2.
        r.Node[3] = 4;
    });
    FindNodeEachSpan(p);
    const BeamLine& l = p.results().BeamLines[1];
    ASSERT_EQ(l.NodeCount, 4);
    EXPECT_EQ(l.NodeNo[1], 1);
    EXPECT_EQ(l.NodeNo[2], 2);
    EXPECT_EQ(l.NodeNo[3], 3);
    EXPECT_EQ(l.NodeNo[4], 4);
}

// sectionCount goes into the second beam, a and b become its Node(0) and Node(sectionCount), and
// kind is the error the run must raise.
struct BadLineCase {
    const char* name;
    int sectionCount;
    int a, b;
    RunErrorKind kind;
};
void PrintTo(const BadLineCase& c, std::ostream* os) { *os << c.name; }

class BadLineTest : public testing::TestWithParam<BadLineCase> {};

// Nodes: 1 (0,0), 2 (5,0), 3 (0,5), 4 (5,5), 5 (0,0) at node 1's position.
TEST_P(BadLineTest, EndsTheRun) {
    const BadLineCase& c = GetParam();
    ProjectBuilder f;
    f.node(0, 0);
    f.node(5, 0);
    f.node(0, 5);
    f.node(5, 5);
    f.node(0, 0);
    f.beam(1, 2);  // a sound line before the bad one
    // This is the beam under test; the change below overwrites its section count and end nodes.
    f.beam(1, 2);
    Project p = f.build();
    p.change([&](Model& m) {
        BeamRecord& r = m.Beams[2];
        r.SectionCount = static_cast<int16_t>(c.sectionCount);
        // For counts outside 0 to 5 the nodes are left as built, so SixSections and
        // NegativeSectionCount fail on the count alone, with SubscriptOutOfRange rather than
        // BadData.
        if (c.sectionCount >= 0 && c.sectionCount <= 5) {
            r.Node[0] = static_cast<int16_t>(c.a);
            r.Node[c.sectionCount] = static_cast<int16_t>(c.b);
        }
    });
    try {
        FindNodeEachSpan(p);
        // Reached only if the stage returns normally.
        FAIL() << "no error";
    } catch (const RunError& e) {
        EXPECT_EQ(e.kind(), c.kind) << e.what();
    }
    EXPECT_EQ(p.results().BeamLines[1].NodeCount, 2);  // lines before the bad one are built
}

// Against the nodes above: 2 to 1 runs right to left, 3 to 1 runs top to bottom, 1 to 4 runs on a
// slant, 1 to 5 joins two nodes at one point, and 6 is one past the five nodes.
INSTANTIATE_TEST_SUITE_P(
    Lines, BadLineTest,
    testing::Values(BadLineCase{"RightToLeft", 1, 2, 1, RunErrorKind::BadData},
                    BadLineCase{"TopToBottom", 1, 3, 1, RunErrorKind::BadData},
                    BadLineCase{"Slanting", 1, 1, 4, RunErrorKind::BadData},
                    BadLineCase{"OneNode", 1, 2, 2, RunErrorKind::BadData},
                    BadLineCase{"TwoNodesAtOnePoint", 1, 1, 5, RunErrorKind::BadData},
                    BadLineCase{"NoSection", 0, 1, 1, RunErrorKind::BadData},
                    BadLineCase{"FirstNodeZero", 1, 0, 2, RunErrorKind::BadData},
                    BadLineCase{"EndNodeBeyondTheNodes", 1, 1, 6, RunErrorKind::BadData},
                    BadLineCase{"NegativeNode", 1, -1, 2, RunErrorKind::BadData},
                    BadLineCase{"SixSections", 6, 1, 2, RunErrorKind::SubscriptOutOfRange},
                    BadLineCase{"NegativeSectionCount", -1, 1, 2, RunErrorKind::SubscriptOutOfRange}),
    [](const testing::TestParamInfo<BadLineCase>& i) { return i.param.name; });

}  // namespace

// Spans, overhangs and support lists of a beam line from its node statuses.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "common/runerror.h"
#include "solver/takedown.h"
#include "tests/support/table_values.h"

using namespace dorvek;
using dorvek::test::values;

namespace {

// A line whose positions lie at `along` (m) on X, or on Y when vertical, with node
// numbers 11, 12, ... and the given statuses.
BeamLine line(const std::vector<float>& along, const std::vector<int16_t>& status, bool vertical = false) {
    // Tables are indexed from 1 to NodeCount. Slot 0 also exists, as the leading zero the tests
    // expect in the support tables shows.
    BeamLine l;
    l.NodeCount = static_cast<int16_t>(along.size());
    l.SegmentCount = static_cast<int16_t>(l.NodeCount - 1);
    l.NodeNo.reset(l.NodeCount);
    l.Coords.reset(l.NodeCount);
    l.NodeStatus.reset(l.NodeCount);
    l.NodeLoad.reset(l.NodeCount);
    l.Vertical = vertical;
    for (int k = 1; k <= l.NodeCount; ++k) {
        const float c = along[static_cast<std::size_t>(k) - 1];
        // Node numbers are 10 + position, so position k always appears as node 10 + k in the
        // expected support lists (11, 12, ...).
        l.NodeNo[k] = static_cast<int16_t>(10 + k);
        // The cross coordinate is held at 3, so only `along` varies. Span lengths then come from
        // differences along X, or along Y when vertical.
        l.Coords[k] = vertical ? NodeCoord{3, c} : NodeCoord{c, 3};
        l.NodeStatus[k] = status[static_cast<std::size_t>(k) - 1];
    }
    return l;
}

Project withLines(const std::vector<BeamLine>& lines) {
    Project p;
    // BeamCount must be set through change() first, because the next line sizes the result table
    // from that heading value.
    p.change([&](Model& m) { m.Heading.BeamCount = static_cast<int16_t>(lines.size()); });
    p.results().BeamLines.reset(p.model().Heading.BeamCount);
    // Line i of the vector goes to slot i + 1, since result tables start at 1.
    for (std::size_t i = 0; i < lines.size(); ++i) p.results().BeamLines[static_cast<long long>(i) + 1] = lines[i];
    return p;
}

struct SpanCase {
    const char* name;
    BeamLine line;
    bool left, right;
    int spans;
    // Slot 0 holds the left overhang, slots 1..SpanCount the spans, and the last slot the right
    // overhang. With positions 0, 1.5, 7.5, 9 and statuses 0, 1, 1, 0 this gives 1.5, 6, 1.5.
    std::vector<float> lengths;  // slots 0..SpanCount+1
    std::vector<int16_t> supportNodes, supportStatus;  // slots 1..SupportCount
};
void PrintTo(const SpanCase& c, std::ostream* os) { *os << c.name; }

class SpanTest : public testing::TestWithParam<SpanCase> {};

TEST_P(SpanTest, SpansAndSupports) {
    const SpanCase& c = GetParam();
    Project p = withLines({c.line});
    // FindNameandStatusReaction runs after FindDataforBeam here, as in every test below that
    // checks both, so the support lists are built from the span records it just made.
    FindDataforBeam(p);
    FindNameandStatusReaction(p);
    ASSERT_EQ(p.results().BeamAnalysisResults.count(), 1);
    const BeamAnalysisResult& r = p.results().BeamAnalysisResults[1];
    EXPECT_EQ(r.LeftOverhang, c.left);
    EXPECT_EQ(r.RightOverhang, c.right);
    ASSERT_EQ(r.SpanCount, c.spans);
    EXPECT_EQ(values(r.SpanLength), c.lengths);
    // Moment, shear and reinforcement tables have the same SpanCount + 2 slots as SpanLength and
    // must all be zero. For two spans that is 4 zeros.
    const std::vector<float> zeros(static_cast<std::size_t>(c.spans) + 2, 0.0f);
    for (const Table<float>* t : {&r.MLeft, &r.MRight, &r.MMax, &r.VLeft, &r.VRight}) EXPECT_EQ(values(*t), zeros);
    // XMax has one slot fewer than the other span tables.
    EXPECT_EQ(values(r.XMax), std::vector<float>(static_cast<std::size_t>(c.spans) + 1, 0.0f));
    EXPECT_FALSE(r.Analysed);

    const BeamDesignResult& d = p.results().BeamDesignResults[1];
    EXPECT_EQ(d.SpanCount, c.spans);
    for (const Table<float>* t : {&d.AsBotLeft, &d.AsTopLeft, &d.AsBotRight, &d.AsTopRight, &d.AsBotMid,
                                  &d.AsTopMid, &d.StirLeft6, &d.StirLeft9, &d.StirLeft12, &d.StirRight6,
                                  &d.StirRight9, &d.StirRight12})
        EXPECT_EQ(values(*t), zeros);

    const BeamSupports& s = p.results().BeamReactions[1];
    const int supports = static_cast<int>(c.supportNodes.size());
    ASSERT_EQ(s.SupportCount, supports);
    // Slot 0 of SupportNode and SupportStatus is expected to be 0, so it is put in front of the
    // listed supports.
    std::vector<int16_t> nodes{0}, status{0};
    nodes.insert(nodes.end(), c.supportNodes.begin(), c.supportNodes.end());
    status.insert(status.end(), c.supportStatus.begin(), c.supportStatus.end());
    EXPECT_EQ(values(s.SupportNode), nodes);
    EXPECT_EQ(values(s.SupportStatus), status);
    EXPECT_EQ(values(s.Reaction), std::vector<float>(static_cast<std::size_t>(supports) + 1, 0.0f));
}

// InnerRestsSplits traced: positions 0, 3, 5, 8 with statuses 1, 2, 3, 1. Status 2 at 3 m is a
// support, while status 3 at 5 m is not. The spans are therefore 3 and 8 - 3 = 5, on supports 11,
// 12, 14. When no span lies between supports, as in OnlyTheMiddle, slots 0 and 1 hold the two
// overhangs (3 and 5).
INSTANTIATE_TEST_SUITE_P(
    Lines, SpanTest,
    testing::Values(
        SpanCase{"ThreeColumns", line({0, 4, 10}, {1, 1, 1}), false, false, 2, {0, 4, 6, 0}, {11, 12, 13}, {1, 1, 1}},
        SpanCase{"OverhangsBothEnds", line({0, 1.5f, 7.5f, 9}, {0, 1, 1, 0}), true, true, 1, {1.5f, 6, 1.5f},
                 {12, 13}, {1, 1}},
        // A free end that carries a crossing line is an overhang too.
        SpanCase{"CarryingEndIsOverhang", line({0, 2, 7}, {3, 1, 1}), true, false, 1, {2, 5, 0}, {12, 13}, {1, 1}},
        // A node resting on a crossing line is a support and splits the span; a node
        // carrying one does not.
        SpanCase{"InnerRestsSplits", line({0, 3, 5, 8}, {1, 2, 3, 1}), false, false, 2, {0, 3, 5, 0},
                 {11, 12, 14}, {1, 2, 1}},
        SpanCase{"OnlyTheMiddle", line({0, 3, 8}, {0, 1, 0}), true, true, 0, {3, 5}, {12}, {1}},
        SpanCase{"OnlyTheFirst", line({0, 5}, {2, 0}), false, true, 0, {0, 5}, {11}, {2}},
        SpanCase{"OnlyTheLast", line({0, 5}, {0, 1}), true, false, 0, {5, 0}, {12}, {1}},
        SpanCase{"AlongY", line({-2, 1, 4.5f}, {1, 0, 2}, true), false, false, 1, {0, 6.5f, 0}, {11, 13}, {1, 2}},
        SpanCase{"RestingEnds", line({10, 12, 16, 20}, {2, 0, 0, 2}), false, false, 1, {0, 10, 0}, {11, 14},
                 {2, 2}}),
    [](const testing::TestParamInfo<SpanCase>& i) { return i.param.name; });

// A line without any support cannot be analysed: the run stops, with the lines before
// it done.
TEST(FindDataforBeam, LineWithoutSupportEndsTheRun) {
    Project p = withLines({line({0, 4}, {1, 1}), line({0, 4}, {0, 3}), line({0, 4}, {1, 1})});
    try {
        FindDataforBeam(p);
        FAIL() << "no error";
    } catch (const RunError& e) {
        EXPECT_EQ(e.kind(), RunErrorKind::SubscriptOutOfRange);
    }
    EXPECT_EQ(p.results().BeamAnalysisResults[1].SpanCount, 1);
    EXPECT_EQ(p.results().BeamDesignResults[1].SpanCount, 1);
    EXPECT_EQ(p.results().BeamAnalysisResults[2].SpanCount, -1);
    EXPECT_FALSE(p.results().BeamAnalysisResults[2].XMax.allocated());
    EXPECT_EQ(p.results().BeamAnalysisResults[3].SpanCount, 0);
}

// Every record is made anew: nothing of an earlier run survives.
TEST(FindDataforBeam, TablesMadeAnew) {
    Project p = withLines({line({0, 4}, {1, 1})});
    // Stale tables with five records, a set Analysed flag, an oversized MLeft and a non-zero
    // reaction. After the run they must all be replaced by records sized for one line.
    p.results().BeamAnalysisResults.reset(5);
    p.results().BeamAnalysisResults[1].Analysed = true;
    p.results().BeamAnalysisResults[1].MLeft.reset(9);
    p.results().BeamDesignResults.reset(5);
    p.results().BeamReactions.reset(5);
    p.results().BeamReactions[1].Reaction.reset(3);
    p.results().BeamReactions[1].Reaction[1] = 4;
    FindDataforBeam(p);
    FindNameandStatusReaction(p);
    EXPECT_EQ(p.results().BeamAnalysisResults.count(), 1);
    EXPECT_EQ(p.results().BeamDesignResults.count(), 1);
    EXPECT_EQ(p.results().BeamReactions.count(), 1);
    EXPECT_FALSE(p.results().BeamAnalysisResults[1].Analysed);
    // One span gives MLeft a count of 2.
    EXPECT_EQ(p.results().BeamAnalysisResults[1].MLeft.count(), 2);
    EXPECT_EQ(p.results().BeamReactions[1].Reaction[1], 0);
    // Slot 0 of BeamReactions must equal a default-built BeamSupports.
    EXPECT_EQ(p.results().BeamReactions[0], BeamSupports{});
}

// The editors' support check leaves the design tables alone.
TEST(FindSpansEachBeam, LeavesDesignTables) {
    // The middle node has status 0, so it is not a support. The single span runs from 0 to 9.
    Project p = withLines({line({0, 4, 9}, {1, 0, 1})});
    p.results().BeamDesignResults.reset(4);
    FindSpansEachBeam(p);
    EXPECT_EQ(p.results().BeamAnalysisResults[1].SpanCount, 1);
    EXPECT_EQ(values(p.results().BeamAnalysisResults[1].SpanLength), (std::vector<float>{0, 9, 0}));
    // FindSpansEachBeam must not resize BeamDesignResults, so the count of 4 set above survives.
    EXPECT_EQ(p.results().BeamDesignResults.count(), 4);
}

// The support check must see a line without supports to report it: the editors' spans
// take it without stopping, its whole length in SpanLength(0), no moment table made.
TEST(FindSpansEachBeam, LineWithoutSupportIsKept) {
    // The second line has positions 1, 3, 7 and statuses 0, 3, 0, so it has no support. Its whole
    // length, 7 - 1 = 6, is kept in SpanLength(0).
    Project p = withLines({line({0, 4}, {1, 1}), line({1, 3, 7}, {0, 3, 0})});
    FindSpansEachBeam(p);
    const BeamAnalysisResult& r = p.results().BeamAnalysisResults[2];
    EXPECT_TRUE(r.LeftOverhang);
    EXPECT_TRUE(r.RightOverhang);
    EXPECT_EQ(r.SpanCount, -1);
    EXPECT_EQ(values(r.SpanLength), (std::vector<float>{6}));
    EXPECT_FALSE(r.MLeft.allocated());
    EXPECT_FALSE(r.XMax.allocated());
    EXPECT_EQ(p.results().BeamAnalysisResults[1].SpanCount, 1);
}

}  // namespace

// Node statuses along the beam lines: columns, and which line rests on which at a
// crossing.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "common/runerror.h"
#include "solver/takedown.h"
#include "tests/support/floors.h"

using namespace dorvek;
using test::ProjectBuilder;

namespace {

// A 3 x 3 grid, 4 m bays; node number 3 * row + column + 1, so the centre is node 5.
ProjectBuilder grid() {
    ProjectBuilder f;
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) f.node(4.0f * static_cast<float>(i), 4.0f * static_cast<float>(j));
    return f;
}
int at(int i, int j) { return 3 * j + i + 1; }
constexpr int kCentre = 5;

// Status of the centre node on `line` after the statuses of the whole plan.
int16_t centreStatus(ProjectBuilder f, int line) {
    Project p = f.build();
    FindNodeEachSpan(p);
    FindNodeStatusEachSpan(p);
    const BeamLine& l = p.results().BeamLines[line];
    for (int k = 1; k <= l.NodeCount; ++k)
        if (l.NodeNo[k] == kCentre) return l.NodeStatus[k];
    ADD_FAILURE() << "centre not on line " << line;
    return -1;
}

enum class Place { Inner, End };
enum class Crossing { Passes, Ends };

struct StatusRow {
    const char* name;
    bool vertical;  // this line runs along Y
    Place place;
    Crossing crossing;
    uint8_t nodeStatus;
    int16_t expected;
};
void PrintTo(const StatusRow& c, std::ostream* os) { *os << c.name; }

class StatusTableTest : public testing::TestWithParam<StatusRow> {};

// Every row of the table, each end variant of "end" and "ends" tried: this line's first
// or last position, the crossing line's first or last position.
TEST_P(StatusTableTest, Row) {
    const StatusRow& r = GetParam();
    // Stretches through the centre along X (rows) or Y (columns): inner, ending there
    // from the low side, ending there from the high side.
    auto stretch = [](bool vertical, int kind) {
        auto node = [&](int k) { return vertical ? at(1, k) : at(k, 1); };
        if (kind == 0) return std::pair{node(0), node(2)};
        if (kind == 1) return std::pair{node(1), node(2)};
        return std::pair{node(0), node(1)};
    };
    const std::vector<int> mine = r.place == Place::Inner ? std::vector{0} : std::vector{1, 2};
    const std::vector<int> theirs = r.crossing == Crossing::Passes ? std::vector{0} : std::vector{1, 2};
    for (int m : mine)
        for (int t : theirs) {
            ProjectBuilder f = grid();
            f.status(kCentre, r.nodeStatus);
            const auto [a, b] = stretch(r.vertical, m);
            const auto [c, d] = stretch(!r.vertical, t);
            f.beam(a, b);
            f.beam(c, d);
            EXPECT_EQ(centreStatus(f, 1), r.expected) << "variant " << m << t;
        }
}

INSTANTIATE_TEST_SUITE_P(
    Crossings, StatusTableTest,
    testing::Values(
        StatusRow{"XInnerPasses0", false, Place::Inner, Crossing::Passes, 0, kStatusRests},
        StatusRow{"XInnerPasses2", false, Place::Inner, Crossing::Passes, 2, kStatusCarries},
        StatusRow{"XInnerEnds0", false, Place::Inner, Crossing::Ends, 0, kStatusCarries},
        StatusRow{"XInnerEnds2", false, Place::Inner, Crossing::Ends, 2, kStatusRests},
        StatusRow{"XEndPasses0", false, Place::End, Crossing::Passes, 0, kStatusRests},
        StatusRow{"XEndPasses2", false, Place::End, Crossing::Passes, 2, kStatusCarries},
        StatusRow{"XEndEnds0", false, Place::End, Crossing::Ends, 0, kStatusRests},
        StatusRow{"XEndEnds2", false, Place::End, Crossing::Ends, 2, kStatusCarries},
        StatusRow{"YInnerPasses0", true, Place::Inner, Crossing::Passes, 0, kStatusCarries},
        StatusRow{"YInnerPasses2", true, Place::Inner, Crossing::Passes, 2, kStatusRests},
        StatusRow{"YInnerEnds0", true, Place::Inner, Crossing::Ends, 0, kStatusCarries},
        StatusRow{"YInnerEnds2", true, Place::Inner, Crossing::Ends, 2, kStatusRests},
        StatusRow{"YEndPasses0", true, Place::End, Crossing::Passes, 0, kStatusRests},
        StatusRow{"YEndPasses2", true, Place::End, Crossing::Passes, 2, kStatusCarries},
        StatusRow{"YEndEnds0", true, Place::End, Crossing::Ends, 0, kStatusCarries},
        StatusRow{"YEndEnds2", true, Place::End, Crossing::Ends, 2, kStatusRests},
        // A node status other than 0, 1 and 2 makes a crossing change nothing.
        StatusRow{"OtherNodeStatusX", false, Place::Inner, Crossing::Passes, 3, kStatusFree},
        StatusRow{"OtherNodeStatusY", true, Place::End, Crossing::Ends, 7, kStatusFree}),
    [](const testing::TestParamInfo<StatusRow>& i) { return i.param.name; });

// Two lines along one axis meeting end to end rest on each other (X) or carry each
// other (Y) with status 0, the other way round with status 2.
TEST(FindNodeStatusEachSpan, EndToEndOnOneAxis) {
    for (bool vertical : {false, true})
        for (uint8_t s : {kNodeCrossing, kNodeCrossingRests}) {
            ProjectBuilder f = grid();
            f.status(kCentre, s);
            if (vertical) {
                f.beam(at(1, 0), kCentre);
                f.beam(kCentre, at(1, 2));
            } else {
                f.beam(at(0, 1), kCentre);
                f.beam(kCentre, at(2, 1));
            }
            const int16_t expected = (vertical == (s == kNodeCrossingRests)) ? kStatusRests : kStatusCarries;
            EXPECT_EQ(centreStatus(f, 1), expected) << vertical << int(s);
            EXPECT_EQ(centreStatus(f, 2), expected) << vertical << int(s);
        }
}

// The last crossing line in table order decides. Line 1 runs along X through the
// centre; one line along Y passes through it (alone: 2), another ends there (alone: 3).
TEST(FindNodeStatusEachSpan, LastMatchWinsWithThreeLines) {
    const std::pair<int, int> passes{at(1, 0), at(1, 2)}, ends{kCentre, at(1, 2)};
    ProjectBuilder f = grid();
    f.beam(at(0, 1), at(2, 1));
    f.beam(passes.first, passes.second);
    f.beam(ends.first, ends.second);
    EXPECT_EQ(centreStatus(f, 1), kStatusCarries);
    // The lines along Y do not depend on the order here: the one passing carries, the
    // one ending rests, whichever of the others comes last.
    EXPECT_EQ(centreStatus(f, 2), kStatusCarries);
    EXPECT_EQ(centreStatus(f, 3), kStatusRests);

    ProjectBuilder g = grid();
    g.beam(at(0, 1), at(2, 1));
    g.beam(ends.first, ends.second);
    g.beam(passes.first, passes.second);
    EXPECT_EQ(centreStatus(g, 1), kStatusRests);
    EXPECT_EQ(centreStatus(g, 2), kStatusRests);
    EXPECT_EQ(centreStatus(g, 3), kStatusCarries);
}

TEST(FindNodeStatusEachSpan, ColumnsFreeNodesAndDirection) {
    ProjectBuilder f = grid();
    f.column(at(0, 1), 12.5f);
    f.column(kCentre, 3.0f);
    f.pointLoad(at(2, 1), 7.0f);  // not a column
    f.beam(at(0, 1), at(2, 1));
    f.beam(at(1, 0), at(1, 2));
    Project p = f.build();
    FindNodeEachSpan(p);
    FindNodeStatusEachSpan(p);
    const BeamLine& x = p.results().BeamLines[1];
    EXPECT_FALSE(x.Vertical);
    ASSERT_EQ(x.NodeStatus.count(), 3);
    ASSERT_EQ(x.NodeLoad.count(), 3);
    EXPECT_EQ(x.NodeStatus[1], kStatusColumn);
    EXPECT_EQ(x.NodeLoad[1], 12.5f);
    EXPECT_EQ(x.NodeStatus[2], kStatusColumn);  // a column whatever crosses it
    EXPECT_EQ(x.NodeLoad[2], 3.0f);
    EXPECT_EQ(x.NodeStatus[3], kStatusFree);  // a free end keeps no point load
    EXPECT_EQ(x.NodeLoad[3], 0.0f);
    const BeamLine& y = p.results().BeamLines[2];
    EXPECT_TRUE(y.Vertical);
    EXPECT_EQ(y.NodeStatus[2], kStatusColumn);
    EXPECT_EQ(y.NodeLoad[2], 3.0f);
    EXPECT_EQ(y.NodeStatus[1], kStatusFree);
}

// The editors' rebuild may meet a line whose ends are on no common axis: it stays free.
TEST(FindNodeStatusOfLine, SlantingLineStaysFree) {
    ProjectBuilder f = grid();
    f.column(1);
    f.column(9);
    f.beam(1, 3);
    Project p = f.build();
    FindNodeEachSpan(p);
    BeamLine& l = p.results().BeamLines[1];
    l.NodeNo[2] = 9;
    l.Coords[2] = p.model().Nodes[9];
    l.NodeCount = 2;
    l.Vertical = true;
    const LineCrossingIndex index(p);
    FindNodeStatusOfLine(p, 1, index);
    EXPECT_EQ(l.NodeStatus[1], kStatusFree);
    EXPECT_EQ(l.NodeStatus[2], kStatusFree);
    EXPECT_TRUE(l.Vertical);
}

TEST(FindNodeStatusEachSpan, NodeRecordsShorterThanTheNodesEndTheRun) {
    ProjectBuilder f = grid();
    f.beam(at(0, 2), at(2, 2));
    Project p = f.build();
    p.change([&](Model& m) {
        m.Heading.NodeRecordCount = 7;
        m.NodeRecords.resize(7);
    });
    FindNodeEachSpan(p);
    EXPECT_THROW(FindNodeStatusEachSpan(p), RunError);
}

}  // namespace

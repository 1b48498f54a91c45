// One-span lines with and without overhangs: end shears, end moments and the support
// reactions the analysis forms from them. Hand-worked numbers in each case.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "tests/support/analysis_tables.h"
#include "tests/support/floors.h"
#include "solver/stages.h"

using namespace dorvek;
using dorvek::test::ProjectBuilder;

namespace {

struct SingleSpanCase {
    const char* name;
    std::vector<float> xs;          // positions along X, m
    std::vector<int16_t> status;    // per position
    std::vector<float> seg;         // t/m per segment
    std::vector<float> loads;       // point load per position, t
    std::array<float, 3> vl, vr, ml, mr;  // span indices 0..2
    std::vector<float> reactions;
};

void PrintTo(const SingleSpanCase& c, std::ostream* os) { *os << c.name; }

class SingleSpan : public ::testing::TestWithParam<SingleSpanCase> {};

TEST_P(SingleSpan, ShearsMomentsAndReactions) {
    const SingleSpanCase& c = GetParam();
    ProjectBuilder f;
    const int line = f.lineAlongX(c.xs, c.status, c.seg);
    Project p = test::ReadyForAnalysis(f.build());
    for (std::size_t k = 0; k < c.loads.size(); ++k) {
        const int node = p.results().BeamLines[line].NodeNo[static_cast<int>(k) + 1];
        p.change([&](Model& m) { m.NodeRecords[node].PointLoad = c.loads[k]; });
        // A column holds its own point load as the takedown puts it.
        if (c.status[k] == 1) p.results().BeamLines[line].NodeLoad[static_cast<int>(k) + 1] = c.loads[k];
    }
    BeamAnalysis(p, {});

    const BeamAnalysisResult& r = p.results().BeamAnalysisResults[line];
    ASSERT_EQ(r.SpanCount, 1);
    for (int s = 0; s <= 2; ++s) {
        SCOPED_TRACE(s);
        EXPECT_NEAR(r.VLeft[s], c.vl[s], 1e-5);
        EXPECT_NEAR(r.VRight[s], c.vr[s], 1e-5);
        EXPECT_NEAR(r.MLeft[s], c.ml[s], 1e-5);
        EXPECT_NEAR(r.MRight[s], c.mr[s], 1e-5);
    }
    const BeamSupports& sup = p.results().BeamReactions[line];
    ASSERT_EQ(sup.SupportCount, 2);
    EXPECT_NEAR(sup.Reaction[1], c.reactions[0], 1e-5);
    EXPECT_NEAR(sup.Reaction[2], c.reactions[1], 1e-5);
    EXPECT_TRUE(r.Analysed);
}

const float third = 1.0f / 3.0f;

INSTANTIATE_TEST_SUITE_P(
    Cases, SingleSpan,
    ::testing::Values(
        // 2 t/m on 5 m: wL/2 at each end; loads on the two end nodes play no part.
        SingleSpanCase{"TwoNodes", {0, 5}, {1, 1}, {2}, {7, 9},
                       {0, 5, 0}, {0, -5, 0}, {0, 0, 0}, {0, 0, 0}, {5, 5}},
        // 2 t at 2 m of a 6 m span: 2*4/6 and 2*2/6.
        SingleSpanCase{"PointLoadInSpan", {0, 2, 6}, {1, 0, 1}, {0, 0}, {5, 2, 5},
                       {0, 4 * third, 0}, {0, -2 * third, 0}, {0, 0, 0}, {0, 0, 0},
                       {4 * third, 2 * third}},
        // 3 t at the free end of a 1.5 m overhang: -4.5 t-m at the support, carried
        // over the 6 m span as 0.75 t; reactions 3.75 and -0.75 (uplift).
        SingleSpanCase{"LeftOverhangEndLoad", {0, 1.5f, 7.5f}, {0, 1, 1}, {0, 0}, {3, 4, 4},
                       {-3, 0.75f, 0}, {-3, 0.75f, 0}, {0, -4.5f, 0}, {-4.5f, 0, 0},
                       {3.75f, -0.75f}},
        // 1 t/m on a 2 m right overhang: -2 t-m at the support; -1/3 t in the span.
        SingleSpanCase{"RightOverhangUniform", {0, 6, 8}, {1, 1, 0}, {0, 1}, {},
                       {0, -third, 2}, {0, -third, 0}, {0, 0, -2}, {0, -2, 0},
                       {-third, 2 + third}},
        // Equal overhangs of 1 m, 1 t/m everywhere, 0.5 t at both free ends:
        // end moments -(0.5 + 0.5) = -1 cancel in the shears; 3.5 t at each support.
        SingleSpanCase{"EqualOverhangs", {0, 1, 5, 6}, {0, 1, 1, 0}, {1, 1, 1}, {0.5f, 0, 0, 0.5f},
                       {-0.5f, 2, 1.5f}, {-1.5f, -2, 0.5f}, {0, -1, -1}, {-1, -1, 0},
                       {3.5f, 3.5f}},
        // Left overhang of two segments with loads at its nodes, a 4 m span with an
        // inner load of 3 t at 2 m and 0.5 t/m:
        //   overhang: VRight(0) = -(1 + 2 + 1*1 + 2*1) = -6,
        //   MRight(0) = -(1*2 + 2*1 + 1*1.5 + 2*0.5) = -6.5;
        //   span: simple shears 1.5 + 1 each, end moment term 6.5/4 = 1.625:
        //   VLeft(1) = 4.125, VRight(1) = -(2.5 - 1.625) = -0.875;
        //   reactions 4.125 + 6 = 10.125 and 0.875 (sum 11 = all loads).
        SingleSpanCase{"OverhangWithInnerNodes", {0, 1, 2, 4, 6}, {0, 0, 1, 0, 1},
                       {1, 2, 0.5f, 0.5f}, {1, 2, 0, 3, 0},
                       {-1, 4.125f, 0}, {-6, -0.875f, 0}, {0, -6.5f, 0}, {-6.5f, 0, 0},
                       {10.125f, 0.875f}}),
    [](const auto& row) { return std::string(row.param.name); });

// Two nodes at one position cut a segment of zero length: their loads count, the
// segment's own load does not.
TEST(SingleSpan, ZeroLengthSegmentAddsNodeLoadsOnly) {
    ProjectBuilder f;
    const int a = f.nodeAt(0, 0), b = f.nodeAt(2, 0), c = f.node(2, 0), d = f.nodeAt(6, 0);
    f.pointLoad(b, 1);
    f.pointLoad(c, 1);
    const int line = f.line({a, b, c, d}, {1, 0, 0, 1}, {1, 5, 1});
    Project p = test::ReadyForAnalysis(f.build());
    BeamAnalysis(p, {});
    const BeamAnalysisResult& r = p.results().BeamAnalysisResults[line];
    // 2 t at 2 m and 1 t/m over 6 m.
    EXPECT_NEAR(r.VLeft[1], 2.0 * 4 / 6 + 3, 1e-5);
    EXPECT_NEAR(r.VRight[1], -(2.0 * 2 / 6 + 3), 1e-5);
    // Largest moment right of the node: 13/3 x - x^2/2 - 2 (x - 2), zero shear at 7/3 m.
    EXPECT_NEAR(r.MMax[1], 13.0 / 3 * 2.33 - 2.33 * 2.33 / 2 - 2 * 0.33, 1e-4);
    EXPECT_FLOAT_EQ(r.XMax[1], 2.33f);
}

// A line whose second support is not on its node chain cannot be solved.
TEST(SingleSpan, SupportMissingFromTheLineFailsTheRun) {
    ProjectBuilder f;
    const int line = f.lineAlongX({0, 1, 5}, {0, 1, 1}, {1, 1});
    Project p = test::ReadyForAnalysis(f.build());
    p.results().BeamReactions[line].SupportNode[2] = 99;
    try {
        BeamAnalysis(p, {});
        FAIL();
    } catch (const RunError& e) {
        EXPECT_EQ(e.kind(), RunErrorKind::BadData);
    }
}

}  // namespace

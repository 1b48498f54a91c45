// Lines of two or more spans: support moments, end shears and reactions, worked by
// hand (three-moment equation for the support moments, statics for the shears).
#include <gtest/gtest.h>

#include <vector>

#include "tests/support/analysis_tables.h"
#include "tests/support/floors.h"
#include "solver/beamsolvers.h"
#include "solver/stages.h"

using namespace dorvek;
using dorvek::test::ProjectBuilder;

namespace {

struct ContinuousCase {
    const char* name;
    std::vector<float> xs;
    std::vector<int16_t> status;
    std::vector<float> seg;
    std::vector<float> loads;  // point load per position, t
    // Span indices 0..SpanCount + 1.
    std::vector<double> ml, mr, vl, vr;
    std::vector<double> reactions;
};

void PrintTo(const ContinuousCase& c, std::ostream* os) { *os << c.name; }

Project build(const ContinuousCase& c, int* line) {
    ProjectBuilder f;
    *line = f.lineAlongX(c.xs, c.status, c.seg);
    Project p = test::ReadyForAnalysis(f.build());
    for (std::size_t k = 0; k < c.loads.size(); ++k) {
        const int pos = static_cast<int>(k) + 1;
        p.change([&](Model& m) { m.NodeRecords[p.results().BeamLines[*line].NodeNo[pos]].PointLoad = c.loads[k]; });
        if (c.status[k] == 1) p.results().BeamLines[*line].NodeLoad[pos] = c.loads[k];
    }
    return p;
}

void expectResults(const Project& p, int line, const ContinuousCase& c) {
    const BeamAnalysisResult& r = p.results().BeamAnalysisResults[line];
    ASSERT_EQ(r.SpanCount + 2, static_cast<int>(c.ml.size()));
    for (int s = 0; s < static_cast<int>(c.ml.size()); ++s) {
        SCOPED_TRACE(s);
        EXPECT_NEAR(r.MLeft[s], c.ml[s], 2e-5);
        EXPECT_NEAR(r.MRight[s], c.mr[s], 2e-5);
        EXPECT_NEAR(r.VLeft[s], c.vl[s], 2e-5);
        EXPECT_NEAR(r.VRight[s], c.vr[s], 2e-5);
    }
    const BeamSupports& sup = p.results().BeamReactions[line];
    ASSERT_EQ(sup.SupportCount, static_cast<int>(c.reactions.size()));
    for (int k = 1; k <= sup.SupportCount; ++k) EXPECT_NEAR(sup.Reaction[k], c.reactions[k - 1], 2e-5) << k;
}

class Continuous : public ::testing::TestWithParam<ContinuousCase> {};

TEST_P(Continuous, MomentsShearsAndReactions) {
    int line = 0;
    Project p = build(GetParam(), &line);
    BeamAnalysis(p, {});
    expectResults(p, line, GetParam());
}

// The stiffness is relative and the same for every span, also for a line entered with
// several sections.
TEST_P(Continuous, SeveralSectionsGiveTheSameResults) {
    int line = 0;
    Project p = build(GetParam(), &line);
    p.change([&](Model& m) { m.Beams[line].SectionCount = 3; });
    BeamAnalysis(p, {});
    expectResults(p, line, GetParam());
}

const ContinuousCase kTwoEqualSpans{
    "TwoEqualSpans", {0, 4, 8}, {1, 1, 1}, {1, 1}, {},
    {0, 0, -2, 0}, {0, -2, 0, 0}, {0, 1.5, 2.5, 0}, {0, -2.5, -1.5, 0}, {1.5, 5, 1.5}};

INSTANTIATE_TEST_SUITE_P(
    Cases, Continuous,
    ::testing::Values(
        // -wL^2/8 at the inner support.
        kTwoEqualSpans,
        // The same with the first span cut by a node at 2 m.
        ContinuousCase{"FirstSpanCut", {0, 2, 4, 8}, {1, 0, 1, 1}, {1, 1, 1}, {},
                       kTwoEqualSpans.ml, kTwoEqualSpans.mr, kTwoEqualSpans.vl, kTwoEqualSpans.vr,
                       kTwoEqualSpans.reactions},
        // Loads on the supports (columns) change nothing.
        ContinuousCase{"LoadsOnSupports", {0, 4, 8}, {1, 1, 1}, {1, 1}, {3, 4, 5},
                       kTwoEqualSpans.ml, kTwoEqualSpans.mr, kTwoEqualSpans.vl, kTwoEqualSpans.vr,
                       kTwoEqualSpans.reactions},
        // wL^2/10 = 5 at both inner supports; reactions 0.4, 1.1, 1.1, 0.4 wL.
        ContinuousCase{"ThreeEqualSpans", {0, 5, 10, 15}, {1, 1, 1, 1}, {2, 2, 2}, {},
                       {0, 0, -5, -5, 0}, {0, -5, -5, 0, 0}, {0, 4, 5, 6, 0}, {0, -6, -5, -4, 0},
                       {4, 11, 11, 4}},
        // 2 t at the middle of the first of two 4 m spans: 16 M = -2*2*(16 - 4)/4 gives
        // M = -0.75; the far end lifts by 0.75/4.
        ContinuousCase{"PointLoadFirstSpan", {0, 2, 4, 8}, {1, 0, 1, 1}, {0, 0, 0}, {0, 2, 0, 0},
                       {0, 0, -0.75, 0}, {0, -0.75, 0, 0}, {0, 0.8125, 0.1875, 0},
                       {0, -1.1875, 0.1875, 0}, {0.8125, 1.375, -0.1875}},
        // 1.5 m overhang under 2 t/m with 1 t at its end: -(1*1.5 + 3*0.75) = -3.75 at
        // the first support; 4 M1 + 16 M2 = -64 gives M2 = -3.0625.
        ContinuousCase{"LeftOverhang", {0, 1.5f, 5.5f, 9.5f}, {0, 1, 1, 1}, {2, 2, 2}, {1, 0, 0, 0},
                       {0, -3.75, -3.0625, 0}, {-3.75, -3.0625, 0, 0},
                       {-1, 4.171875, 4.765625, 0}, {-4, -3.828125, -3.234375, 0},
                       {8.171875, 8.59375, 3.234375}},
        // 1 m overhangs, spans 5 and 3, 1.5 t/m everywhere, 0.5 t at the right end:
        // -0.75 and -1.25 at the end supports, 16 M2 = -57 + 7.5 gives M2 = -3.09375.
        ContinuousCase{"BothOverhangs", {0, 1, 6, 9, 10}, {0, 1, 1, 1, 0}, {1.5f, 1.5f, 1.5f, 1.5f},
                       {0, 0, 0, 0, 0.5f},
                       {0, -0.75, -3.09375, -1.25}, {-0.75, -3.09375, -1.25, 0},
                       {0, 3.28125, 2.25 + 1.84375 / 3, 2.0}, {-1.5, -4.21875, -(2.25 - 1.84375 / 3), 0.5},
                       {4.78125, 2.25 + 1.84375 / 3 + 4.21875, 2.0 + 2.25 - 1.84375 / 3}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(Continuous, ZeroLengthSpanFailsTheRun) {
    ProjectBuilder f;
    const int a = f.nodeAt(0, 0), b = f.nodeAt(4, 0), c = f.node(4, 0), d = f.nodeAt(8, 0);
    f.line({a, b, c, d}, {1, 1, 1, 1}, {1, 0, 1});
    Project p = test::ReadyForAnalysis(f.build());
    EXPECT_THROW(BeamAnalysis(p, {}), RunError);
}

}  // namespace

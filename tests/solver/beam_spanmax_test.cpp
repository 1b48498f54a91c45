// Span maxima: the largest moment of every span sampled each centimetre, and its
// distance from the span's own left support.
#include <gtest/gtest.h>

#include "beam_floor.h"
#include "solver/beamsolvers.h"
#include "solver/stages.h"

using namespace dorvek;
using dorvek::testing::BeamFloor;

namespace {

TEST(SpanMax, UniformLoadPeaksAtMidspan) {
    BeamFloor f;
    const int line = f.lineAlongX({0, 5}, {1, 1}, {2});
    Project p = f.finish();
    BeamAnalysis(p, {});
    // M = 5x - x^2: 6.25 t-m at 2.5 m.
    EXPECT_NEAR(p.Results.BeamAnalysisResults[line].MMax[1], 6.25, 1e-5);
    EXPECT_FLOAT_EQ(p.Results.BeamAnalysisResults[line].XMax[1], 2.5f);
}

TEST(SpanMax, PointLoadPeaksAtItsNode) {
    BeamFloor f;
    const int line = f.lineAlongX({0, 2, 6}, {1, 0, 1}, {0, 0});
    Project p = f.finish();
    p.NodeRecords[p.Results.BeamLines[line].NodeNo[2]].PointLoad = 2;
    BeamAnalysis(p, {});
    // 4/3 * 2 = 2.667 t-m at the node, the last sample of the first segment; the
    // moments after it fall.
    EXPECT_NEAR(p.Results.BeamAnalysisResults[line].MMax[1], 8.0 / 3, 1e-5);
    EXPECT_FLOAT_EQ(p.Results.BeamAnalysisResults[line].XMax[1], 2.0f);
}

// A span hogging throughout, at a constant moment: the first of the equal largest
// samples is the left-end value itself.
TEST(SpanMax, HoggingSpanKeepsTheFirstOfEqualSamples) {
    BeamFloor f;
    const int line = f.lineAlongX({0, 2, 3, 5}, {0, 1, 1, 0}, {0, 0, 0});
    Project p = f.finish();
    const BeamLine& bl = p.Results.BeamLines[line];
    p.NodeRecords[bl.NodeNo[1]].PointLoad = 10;
    p.NodeRecords[bl.NodeNo[4]].PointLoad = 10;
    BeamAnalysis(p, {});
    const BeamAnalysisResult& r = p.Results.BeamAnalysisResults[line];
    EXPECT_FLOAT_EQ(r.MLeft[1], -20.0f);
    EXPECT_FLOAT_EQ(r.MMax[1], -20.0f);
    EXPECT_FLOAT_EQ(r.XMax[1], 0.0f);
    // The overhangs have no maximum of their own.
    EXPECT_EQ(r.MMax[0], 0.0f);
    EXPECT_EQ(r.MMax[2], 0.0f);
}

// Loads on the two supports of a span (a column's point load, a reaction carried into
// a node) change neither the maximum nor its place.
TEST(SpanMax, LoadsOnSupportsChangeNothing) {
    BeamFloor f;
    const int line = f.lineAlongX({0, 5}, {1, 1}, {2});
    Project p = f.finish();
    BeamLine& bl = p.Results.BeamLines[line];
    p.NodeRecords[bl.NodeNo[1]].PointLoad = 4;
    p.NodeRecords[bl.NodeNo[2]].PointLoad = 6;
    bl.NodeLoad[1] = 4;
    bl.NodeLoad[2] = 6;
    BeamAnalysis(p, {});
    EXPECT_NEAR(p.Results.BeamAnalysisResults[line].MMax[1], 6.25, 1e-5);
    EXPECT_FLOAT_EQ(p.Results.BeamAnalysisResults[line].XMax[1], 2.5f);
}

// Two 4 m spans under 1 t/m: the second span starts at -2 t-m with 2.5 t and peaks
// at 2.5 m from its own left support.
TEST(SpanMax, SecondSpanMeasuredFromItsOwnSupport) {
    BeamFloor f;
    const int line = f.lineAlongX({0, 4, 8}, {1, 1, 1}, {1, 1});
    Project p = f.finish();
    BeamAnalysis(p, {});
    const BeamAnalysisResult& r = p.Results.BeamAnalysisResults[line];
    EXPECT_NEAR(r.MMax[1], 1.125, 1e-5);
    EXPECT_FLOAT_EQ(r.XMax[1], 1.5f);
    EXPECT_NEAR(r.MMax[2], 1.125, 1e-5);
    EXPECT_FLOAT_EQ(r.XMax[2], 2.5f);
}

// A line along Y measures along Y.
TEST(SpanMax, LineAlongY) {
    BeamFloor f;
    const int line = f.line({f.node(3, 1), f.node(3, 6)}, {1, 1}, {2});
    Project p = f.finish();
    ASSERT_TRUE(p.Results.BeamLines[line].Vertical);
    BeamAnalysis(p, {});
    EXPECT_NEAR(p.Results.BeamAnalysisResults[line].MMax[1], 6.25, 1e-5);
    EXPECT_FLOAT_EQ(p.Results.BeamAnalysisResults[line].XMax[1], 2.5f);
}

// A line running along neither axis has no distances to measure.
TEST(SpanMax, SlantingLineFailsTheRun) {
    BeamFloor f;
    f.line({f.node(0, 0), f.node(4, 3)}, {1, 1}, {1});
    Project p = f.finish();
    try {
        BeamAnalysis(p, {});
        FAIL();
    } catch (const RunError& e) {
        EXPECT_EQ(e.kind(), RunErrorKind::BadData);
    }
}

}  // namespace

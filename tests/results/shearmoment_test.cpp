// The shear-force and bending-moment diagrams of lines with overhangs and of a span of
// one segment, on the design-size band (351 px from x 23). Every line is statically
// determinate, its end values worked by hand, and its lengths and largest values chosen
// so that the scales come out whole: 3 m of line give 117 px per m, a largest shear of
// 5 t gives 8 px per t, a largest moment of 2 t-m 20 px per t-m.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "common/recording_surface.h"
#include "diagram_fixture.h"
#include "results/beamdiagram.h"
#include "tests/support/drawing_golden.h"

using namespace dorvek;
using test::FixtureLine;

namespace {

using Points = std::vector<std::pair<double, double>>;

struct PartExpect {
    Points shear;             // the polyline, px
    std::vector<float> values;  // its labelled values, t
    double markerLength;      // px; spans only (0 for an overhang)
    std::pair<double, double> momentStart;
    bool startLabel;
    int columns;              // after the start point
    std::pair<double, double> momentEnd;
    std::pair<double, double> maxLabel;  // x and the bottom of the label's room; spans only
    float farShear, farMoment;
};

struct PartsCase {
    const char* name;
    FixtureLine line;
    float xScale, shearScale, momentScale;
    std::vector<PartExpect> parts;
};

FixtureLine Line(std::vector<test::FixtureNode> nodes, std::vector<float> segLoads,
                 std::vector<std::vector<float>> results) {
    FixtureLine l;
    l.nodes = std::move(nodes);
    l.segLoads = std::move(segLoads);
    l.spanLength = results[0];
    l.mLeft = results[1];
    l.mRight = results[2];
    l.mMax = results[3];
    l.xMax = results[4];
    l.vLeft = results[5];
    l.vRight = results[6];
    return l;
}

constexpr int16_t F = kStatusFree, C = kStatusColumn;

// A span of 2 m under 4 t/m right of a support moment of -2 t-m: VLeft 5, VRight -3,
// MMax 1.125 t-m at 1.25 m; it starts 117 px from PlotLeft.
const PartExpect kSpanAfterOverhang{{{140, 280}, {140, 240}, {374, 304}, {374, 280}},
                                    {5, -3},
                                    146,  // floor(117 x 1.25)
                                    {140, 480},
                                    true,
                                    234,
                                    {374, 440},
                                    {286, 418},  // 440 - floor(22.5)
                                    -3,
                                    0};

const PartsCase kCases[] = {
    {"LeftOverhangWithoutEndLoad",
     // 1 m overhang under 4 t/m: -2 t-m at the support, -4 t shear there.
     Line({{0, F}, {1, C}, {3, C}}, {4, 4},
          {{1, 2, 0}, {0, -2, 0}, {-2, 0, 0}, {0, 1.125f, 0}, {0, 1.25f}, {0, 5, 0}, {-4, -3, 0}}),
     117, 8, 20,
     {{{{23, 280}, {23, 280}, {140, 312}, {140, 280}},  // a zero-length stroke: "0.000"
       {0, -4},
       0,
       {23, 440},
       false,
       117,  // floor(0) + 1 .. floor(117)
       {140, 480},
       {0, 0},
       -4,
       -2},
      kSpanAfterOverhang}},
    {"LeftOverhangOfTwoSegmentsWithEndLoad",
     // 0.5 t at the free end, 1 t at the inner node 0.5 m in, 2 t/m on both halves.
     Line({{0, F, 0.5f}, {0.5f, F, 1}, {1, C}, {3, C}}, {2, 2, 4},
          {{1, 2, 0}, {0, -2, 0}, {-2, 0, 0}, {0, 1.125f, 0}, {0, 1.25f}, {-0.5f, 5, 0}, {-3.5f, -3, 0}}),
     117, 8, 20,
     {{{{23, 280}, {23, 284}, {81, 292}, {81, 300}, {140, 308}, {140, 280}},  // the node at floor(58.5)
       {-0.5f, -1.5f, -2.5f, -3.5f},
       0,
       {23, 440},
       false,
       117,  // 1..58, then 59..117: counted by floor, no column twice
       {140, 480},
       {0, 0},
       -3.5f,
       -2},
      kSpanAfterOverhang}},
    {"RightOverhang",
     // A 2 m span under 4 t/m, then 1 m under 2 t/m with 1 t at the free end.
     Line({{0, C}, {2, C}, {3, F, 1}}, {4, 2},
          {{0, 2, 1}, {0, 0, -2}, {0, -2, 0}, {0, 1.125f, 0}, {0, 0.75f}, {0, 3, 3}, {0, -5, 1}}),
     117, 8, 20,
     {{{{23, 280}, {23, 256}, {257, 320}, {257, 280}},
       {3, -5},
       87,  // floor(117 x 0.75)
       {23, 440},
       false,  // no left overhang: the first support's moment is not printed
       234,
       {257, 480},
       {110, 418},
       -5,
       -2},
      // Starts at round(117 x 2); ends at the load of its free end, which is never
      // subtracted, and its support moment is always printed.
      {{{257, 280}, {257, 256}, {374, 272}, {374, 280}}, {3, 1}, 0, {257, 480}, true, 117, {374, 440}, {0, 0}, 1, 0}}},
    {"SpanOfOneSegment",
     // 4 m under 2 t/m between two columns that carry 7 t each: the support loads take
     // no part. 87.75 px per m, 10 px per t and per t-m.
     Line({{0, C, 7}, {4, C, 7}}, {2}, {{0, 4, 0}, {0, 0, 0}, {0, 0, 0}, {0, 4, 0}, {0, 2}, {0, 4, 0}, {0, -4, 0}}),
     87.75f, 10, 10,
     {{{{23, 280}, {23, 240}, {374, 320}, {374, 280}}, {4, -4}, 175, {23, 440}, false, 351, {374, 440}, {198, 400},
       -4, 0}}},
};

class ShearMomentParts : public ::testing::TestWithParam<PartsCase> {};

TEST_P(ShearMomentParts, PlacedAsWorkedByHand) {
    const PartsCase& c = GetParam();
    const Project p = test::DiagramProject({c.line});
    const ShearMomentDiagrams d = BuildShearMoment(p, 1, BandOf(468, 644));
    ASSERT_TRUE(d.drawn);
    EXPECT_EQ(d.xScale, c.xScale);
    EXPECT_EQ(d.shearScale, c.shearScale);
    EXPECT_EQ(d.momentScale, c.momentScale);
    ASSERT_EQ(d.parts.size(), c.parts.size());
    for (std::size_t i = 0; i < c.parts.size(); ++i) {
        SCOPED_TRACE("part " + std::to_string(i));
        const PartDiagram& g = d.parts[i];
        const PartExpect& e = c.parts[i];
        Points shear;
        for (const DiagramPoint& v : g.shear) shear.emplace_back(v.x, v.y);
        EXPECT_EQ(shear, e.shear);
        std::vector<float> values;
        for (std::size_t k = 1; k + 1 < g.shear.size(); ++k) values.push_back(g.shear[k].value);
        EXPECT_EQ(values, e.values);
        EXPECT_EQ(g.marker, g.part.kind == PartKind::Span);
        EXPECT_EQ(g.markerLength, e.markerLength);

        ASSERT_FALSE(g.moment.empty());
        EXPECT_EQ(std::make_pair(g.moment.front().x, g.moment.front().y), e.momentStart);
        EXPECT_EQ(g.startLabel, e.startLabel);
        EXPECT_EQ(static_cast<int>(g.moment.size()) - 1, e.columns);
        EXPECT_EQ(std::make_pair(g.moment.back().x, g.moment.back().y), e.momentEnd);
        // One column after another, none skipped, none twice here.
        for (std::size_t k = 1; k < g.moment.size(); ++k) EXPECT_EQ(g.moment[k].x, g.moment[k - 1].x + 1);
        EXPECT_EQ(g.maxLabel, g.part.kind == PartKind::Span);
        if (g.maxLabel) { EXPECT_EQ(std::make_pair(g.maxLabelX, g.maxLabelBottom), e.maxLabel); }
        EXPECT_FLOAT_EQ(g.farShear, e.farShear);
        EXPECT_NEAR(g.farMoment, e.farMoment, 1e-5);
    }
}

INSTANTIATE_TEST_SUITE_P(Lines, ShearMomentParts, ::testing::ValuesIn(kCases),
                         [](const auto& row) { return std::string(row.param.name); });

// The one-segment span at its peak: column 176 (2.0057 m) and column 175 both stand at
// 4.000 t-m to the pixel, 40 px above the baseline, where the label's floor puts MMax.
TEST(ShearMomentDiagrams, TheLargestMomentReachesFortyPixels) {
    const Project p = test::DiagramProject({kCases[3].line});
    const ShearMomentDiagrams d = BuildShearMoment(p, 1, BandOf(468, 644));
    const std::vector<DiagramPoint>& m = d.parts.at(0).moment;
    EXPECT_EQ(m.at(175).y, 400);
    EXPECT_EQ(m.at(176).y, 400);
    EXPECT_NEAR(m.at(176).value, 4 * 2.0056980f - 2.0056980f * 2.0056980f, 1e-5);
}

TEST(ShearMomentDiagrams, ALineAlongYDrawsAsTheSameLineAlongX) {
    FixtureLine alongY = test::HandWorkedSpan();
    alongY.alongY = true;
    RecordingSurface x(468, 644), y(468, 644);
    RedrawBeamDiagrams(x, test::DiagramProject({test::HandWorkedSpan()}), 1, 468, 644);
    RedrawBeamDiagrams(y, test::DiagramProject({alongY}), 1, 468, 644);
    EXPECT_EQ(test::describeDrawing(y.primitives()), test::describeDrawing(x.primitives()));
    EXPECT_GT(y.of(Primitive::Polyline).size(), 0u);
}

}  // namespace

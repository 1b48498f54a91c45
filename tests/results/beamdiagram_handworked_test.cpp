// The hand-worked line on the window's design size (468 x 644 px): one span of 6 m
// between two columns, a free node at 3 m, 2 t/m on both segments. Every number below
// was worked by hand from the rules of the three diagrams.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/recording_surface.h"
#include "diagram_fixture.h"
#include "results/beamdiagram.h"
#include "tests/support/drawing_golden.h"

using namespace dorvek;

namespace {

struct HandWorked : ::testing::Test {
    Project p = test::DiagramProject({test::HandWorkedSpan()});
    RecordingSurface s{468, 644};
    void SetUp() override { ASSERT_EQ(RedrawBeamDiagrams(s, p, 1, 468, 644), 1); }

    // Primitives of one kind and colour drawn at pen width `width`.
    std::vector<Primitive> drawn(Primitive::Kind kind, Colour colour, int width) const {
        std::vector<Primitive> out;
        for (const Primitive& q : s.primitives())
            if (q.kind == kind && q.colour == colour && q.drawWidth == width) out.push_back(q);
        return out;
    }
    // Texts of the diagrams (left of the band labels) whose top-left corner lies in the
    // rows top..bottom.
    std::vector<Primitive> textsIn(double top, double bottom) const {
        std::vector<Primitive> out;
        for (const Primitive& q : s.of(Primitive::Text))
            if (q.y2 >= top && q.y2 <= bottom && q.x1 < 0.85 * 468) out.push_back(q);
        return out;
    }
};

std::vector<WorldPoint> pts(std::initializer_list<std::pair<double, double>> xy) {
    std::vector<WorldPoint> out;
    for (const auto& [x, y] : xy) out.push_back({x, y});
    return out;
}

TEST_F(HandWorked, TheBandTakesThreeQuartersOfTheWidthFromOneTwentieth) {
    const DiagramBand b = BandOf(468, 644);
    EXPECT_EQ(b.plotWidth, 351);
    EXPECT_EQ(b.plotLeft, 23);
    EXPECT_EQ(b.plotRight, 374);
}

TEST_F(HandWorked, FreeBodyScalesRoundToEvenAndTheInnerNodeFollowsTheWholeNumberScale) {
    const FreeBodyDiagram d = BuildFreeBody(p, 1, BandOf(468, 644));
    EXPECT_EQ(d.lengthScale, 58);  // 351 / 6 = 58.5, to even
    EXPECT_EQ(d.loadScale, 0);     // no point load
    EXPECT_EQ(d.blockScale, 12);   // 25 / 2 = 12.5, to even
    ASSERT_EQ(d.nodes.size(), 3u);
    EXPECT_EQ(d.nodes[1].x, 197);  // 23 + 58 x 3, not the band's middle

    const auto blocks = s.of(Primitive::Box);
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_EQ(std::vector<double>({blocks[0].x1, blocks[0].y1, blocks[0].x2, blocks[0].y2}),
              std::vector<double>({23, 96, 197, 120}));
    EXPECT_EQ(std::vector<double>({blocks[1].x1, blocks[1].y1, blocks[1].x2, blocks[1].y2}),
              std::vector<double>({197, 96, 374, 120}));
    EXPECT_EQ(blocks[0].colour, Colour(Palette::Red));
}

TEST_F(HandWorked, ShearRisesFallsThroughTheFreeNodeWithAZeroStepAndDropsBack) {
    const auto lines = drawn(Primitive::Polyline, Palette::Red, 2);
    ASSERT_EQ(lines.size(), 2u);  // the shear, then the moment
    EXPECT_EQ(lines[0].points, pts({{23, 280}, {23, 240}, {198, 280}, {198, 280}, {374, 320}, {374, 280}}));

    std::vector<std::string> labels;
    for (const Primitive& t : textsIn(230, 330)) labels.push_back(t.text);
    EXPECT_EQ(labels, (std::vector<std::string>{"6.000", "0.000", "0.000", "-6.000"}));
    EXPECT_EQ(textsIn(230, 330)[1].x1, 198);
    EXPECT_EQ(textsIn(230, 330)[2].x1, 198);

    // The zero-shear marker from the left support to XMax, its value above it.
    const auto marker = drawn(Primitive::Line, Palette::Red, 1);
    ASSERT_EQ(marker.size(), 3u);
    EXPECT_EQ(std::vector<double>({marker[0].x1, marker[0].y1, marker[0].x2, marker[0].y2}),
              std::vector<double>({23, 360, 198, 360}));
    EXPECT_EQ(std::vector<double>({marker[1].x1, marker[1].y1, marker[1].x2, marker[1].y2}),
              std::vector<double>({23, 350, 23, 370}));
    EXPECT_EQ(std::vector<double>({marker[2].x1, marker[2].y1, marker[2].x2, marker[2].y2}),
              std::vector<double>({198, 350, 198, 370}));
    const auto xmax = textsIn(330, 360);
    ASSERT_EQ(xmax.size(), 1u);
    EXPECT_EQ(xmax[0].text, "3.00");
}

TEST_F(HandWorked, MomentTakesEveryColumnTheBoundaryColumnTwiceAndLabelsOnlyTheMaximum) {
    const auto start = drawn(Primitive::Point, Palette::Red, 2);
    ASSERT_EQ(start.size(), 1u);
    EXPECT_EQ(start[0].x1, 23);
    EXPECT_EQ(start[0].y1, 440);

    const std::vector<WorldPoint> curve = drawn(Primitive::Polyline, Palette::Red, 2).at(1).points;
    // The start point, columns 1..176, then 176..351.
    ASSERT_EQ(curve.size(), 1u + 176u + 176u);
    std::vector<double> xs;
    for (const WorldPoint& w : curve) xs.push_back(w.x - 23);
    std::vector<double> want{0};
    for (int c = 1; c <= 176; ++c) want.push_back(c);
    for (int c = 176; c <= 351; ++c) want.push_back(c);
    EXPECT_EQ(xs, want);
    EXPECT_EQ(curve[176].y, 400);  // column 176, 3.0085 m: 8.9999 t-m, 40 px above
    EXPECT_EQ(curve[177].y, 400);
    EXPECT_EQ(curve.back().y, 440);
    // Sagging lies above the baseline all along.
    EXPECT_TRUE(std::all_of(curve.begin(), curve.end(), [](const WorldPoint& w) { return w.y <= 440; }));

    // Only MMax is printed: no MLeft on a line without a left overhang, never MRight.
    const auto labels = textsIn(380, 445);
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0].text, "9.000");
    EXPECT_EQ(labels[0].x1, 198);  // 23 + floor(58.5 x 3)
}

// The three procedures of the window, called one after the other on a cleared surface,
// draw what the redraw draws.
TEST_F(HandWorked, TheWindowsProceduresDrawWhatTheRedrawDraws) {
    RecordingSurface t(468, 644);
    t.setWorld(0, 0, 468, 644);
    t.clear();
    t.setFontName("MS Sans Serif");
    t.setFontSize(8);
    PlotBeamAnalysis(t, p, 1, 468, 644);
    PlotShear(t, p, 1, 468, 644);
    PlotMoment(t, p, 1, 468, 644);
    EXPECT_EQ(test::describeDrawing(t.primitives()), test::describeDrawing(s.primitives()));
}

TEST_F(HandWorked, PrimitiveByPrimitive) { test::expectGoldenDrawing("beamdiagram_handworked.txt", s.primitives()); }

}  // namespace

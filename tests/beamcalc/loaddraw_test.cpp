// The loads on the beam drawing: blocks and arrows in proportion to the largest load,
// their values, the dimension chains on the spans that get them, and the colours.
#include <gtest/gtest.h>

#include <cmath>

#include "beamcalc/loaddraw.h"
#include "common/recording_surface.h"
#include "tests/beamcalc/beam_builder.h"

using namespace dorvek;
using namespace dorvek::beam;
using namespace dorvek::test;

namespace {

constexpr double kEps = 1e-6;

// Overhangs of 2 and 3 m around spans of 5 and 5 m: XL 0, 2, 7, 12; BeamY 7.
Varibles twoSpansWithOverhangs() {
    Varibles v = MakeBeam({5, 5}, 2, 3);
    SetDrawScale(v, 1024, 768);
    return v;
}

struct Drawn {
    RecordingSurface s{1024, 768};
    explicit Drawn(const Varibles& v) {
        s.setWorld(v.DrawXL, v.DrawYT, v.DrawXR, v.DrawYB);
        s.setTextColour(Palette::Red);  // as the beam drawing leaves it
    }
    std::vector<std::string> texts() const { return s.texts(); }
    double h() const { return s.textHeight("M"); }
};

// The centre (to 1e-4) and text of every label standing on level y, in order.
std::vector<std::pair<double, std::string>> labelsOn(const Drawn& d, double y) {
    std::vector<std::pair<double, std::string>> out;
    for (const Primitive& p : d.s.of(Primitive::Text))
        if (std::abs(p.y2 - (y + d.h())) < kEps)
            out.emplace_back(std::round((p.x2 + d.s.textWidth(p.text) / 2) * 1e4) / 1e4, p.text);
    return out;
}

// Everything drawn after the world window was set.
size_t drawnCount(const Drawn& d) { return d.s.primitives().size() - d.s.of(Primitive::World).size(); }

}  // namespace

TEST(UniformLoadDrawing, NothingWithoutAnIntensityAboveZero) {
    Varibles v = twoSpansWithOverhangs();
    AddUniform(v, 0, 0, 0.5f, 0);  // an overhang load of 0 with a start: not even its dimension
    AddUniform(v, 1, 0, 1, 1);
    Drawn d(v);
    PlotUniformLoad(d.s, v, FindXref(v));
    EXPECT_EQ(drawnCount(d), 0u);
}

TEST(UniformLoadDrawing, BlocksInProportionWithEndMarksAndValues) {
    Varibles v = twoSpansWithOverhangs();
    AddUniform(v, 1, 2, 1, 1);    // x 3..6, the largest: 1 high
    AddUniform(v, 2, 1, 0, 2.5f); // x 7..9.5, half as large: 0.5 high
    Drawn d(v);
    PlotUniformLoad(d.s, v, FindXref(v));
    const std::vector<Primitive> boxes = d.s.of(Primitive::Box);
    ASSERT_EQ(boxes.size(), 2u);
    const double want[2][4] = {{3, 8, 6, 7}, {7, 7.5, 9.5, 7}};
    for (int i = 0; i < 2; ++i) {
        EXPECT_NEAR(boxes[i].x1, want[i][0], kEps);
        EXPECT_NEAR(boxes[i].y1, want[i][1], kEps);
        EXPECT_NEAR(boxes[i].x2, want[i][2], kEps);
        EXPECT_NEAR(boxes[i].y2, want[i][3], kEps);
        EXPECT_EQ(boxes[i].colour, Colour(Palette::LightBlue));
    }
    // Two strokes down to the beam at each end of each block.
    const std::vector<Primitive> marks = d.s.of(Primitive::Line);
    ASSERT_EQ(marks.size(), 8u);
    EXPECT_NEAR(marks[0].x1, 2.9, kEps);
    EXPECT_NEAR(marks[0].y1, 7.1, kEps);
    EXPECT_NEAR(marks[0].x2, 3, kEps);
    EXPECT_NEAR(marks[0].y2, 7, kEps);
    EXPECT_NEAR(marks[3].x1, 6.1, kEps);
    // Values centred on the blocks, in the current colour; no chain on interior spans.
    EXPECT_EQ(labelsOn(d, 8), (std::vector<std::pair<double, std::string>>{{4.5, "2.000"}}));
    EXPECT_EQ(labelsOn(d, 7.5), (std::vector<std::pair<double, std::string>>{{8.25, "1.000"}}));
    for (const Primitive& t : d.s.of(Primitive::Text)) EXPECT_EQ(t.colour, Colour(Palette::Red));
}

// On an overhang the starts are chained at BeamY - 3 = 4: a load starting at its end
// gets no dimension, the next is measured from the one before (a zero load included).
TEST(UniformLoadDrawing, StartsOnTheOverhangsAreChained) {
    Varibles v = twoSpansWithOverhangs();
    AddUniform(v, 0, 1, 0, 1);       // a = 0: no dimension
    AddUniform(v, 0, 0, 0.5f, 0);    // zero: no block, but its start
    AddUniform(v, 0, 1, 0.5f, 0);    // the same start: "0.000"
    AddUniform(v, 3, 1, 1.2f, 0.3f); // right overhang from x 13.2
    Drawn d(v);
    PlotUniformLoad(d.s, v, FindXref(v));
    EXPECT_EQ(d.s.of(Primitive::Box).size(), 3u);
    EXPECT_EQ(labelsOn(d, 4), (std::vector<std::pair<double, std::string>>{
                                   {0.25, "0.500"}, {0.5, "0.000"}, {12.6, "1.200"}}));
    std::vector<Primitive> chain;
    for (const Primitive& l : d.s.of(Primitive::Line))
        if (l.colour == Colour(Palette::Red)) chain.push_back(l);
    ASSERT_EQ(chain.size(), 9u);  // tick, line, tick for each
    EXPECT_NEAR(chain[0].y1, 3.7, kEps);
    EXPECT_NEAR(chain[0].y2, 4.3, kEps);
    EXPECT_NEAR(chain[7].x1, 12, kEps);
    EXPECT_NEAR(chain[7].x2, 13.2, kEps);
}

// Arrows 2 long for the largest load; values at the arrow's top, green; positions
// chained at BeamY - 4 = 3 except at an overhang's free end; a zero load skipped.
TEST(PointLoadDrawing, ArrowsValuesAndPositions) {
    Varibles v = twoSpansWithOverhangs();
    AddPoint(v, 0, 2, 0);     // at the left free end
    AddPoint(v, 1, 4, 1);     // x 3, the largest
    AddPoint(v, 1, 0, 2);     // nothing drawn ...
    AddPoint(v, 1, 1, 3.5f);  // ... but the next measured from it
    AddPoint(v, 3, 1, 3);     // at the right free end
    Drawn d(v);
    PlotPointload(d.s, v, FindXref(v));
    std::vector<Primitive> shafts;
    for (const Primitive& l : d.s.of(Primitive::Line))
        if (l.colour == Colour(Palette::LightBlue) && l.x1 == l.x2) shafts.push_back(l);
    ASSERT_EQ(shafts.size(), 4u);
    const double want[4][2] = {{0, 8}, {3, 9}, {5.5, 7.5}, {15, 7.5}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(shafts[i].x1, want[i][0], kEps) << i;
        EXPECT_NEAR(shafts[i].y1, want[i][1], kEps) << i;
        EXPECT_NEAR(shafts[i].y2, 7, kEps) << i;
    }
    const std::vector<Primitive> values = d.s.of(Primitive::Text);
    ASSERT_EQ(values[0].text, "2.000");
    EXPECT_NEAR(values[0].x2, 0.1, kEps);
    EXPECT_NEAR(values[0].y2, 8 + d.h(), kEps);
    for (const Primitive& t : values) EXPECT_EQ(t.colour, Colour(Palette::Green));
    // The chain: only the interior span's loads, the second from the zero load's place.
    EXPECT_EQ(labelsOn(d, 3), (std::vector<std::pair<double, std::string>>{{2.5, "1.000"}, {4.75, "1.500"}}));
    EXPECT_EQ(d.s.textColour(), Colour(Palette::Green));
}

TEST(PointLoadDrawing, NothingAndNoColourChangeWithoutALoadAboveZero) {
    Varibles v = twoSpansWithOverhangs();
    AddPoint(v, 1, 0, 2);
    Drawn d(v);
    PlotPointload(d.s, v, FindXref(v));
    EXPECT_EQ(drawnCount(d), 0u);
    EXPECT_EQ(d.s.textColour(), Colour(Palette::Red));
}

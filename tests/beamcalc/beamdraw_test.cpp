// The main window's picture on the recording surface: grid, beam with dimensions and
// supports, reactions, and the order of a redraw.
#include <gtest/gtest.h>

#include <cmath>

#include "beamcalc/beamdraw.h"
#include "beamcalc/commands.h"
#include "common/recording_surface.h"
#include "common/scripted_prompt.h"
#include "tests/support/drawing_golden.h"
#include "tests/beamcalc/beam_builder.h"

using namespace dorvek;
using namespace dorvek::beam;
using namespace dorvek::test;

namespace {

// Tolerance for coordinates reached by arithmetic rather than given directly.
constexpr double kEps = 1e-9;

struct Seg {
    double x1, y1, x2, y2;
};

// The lines of one colour, in drawing order.
std::vector<Seg> linesOf(const RecordingSurface& s, Colour c) {
    // Drawing order is kept so a test can pick lines by position, as the grid and base-line checks
    // do.
    std::vector<Seg> out;
    for (const Primitive& p : s.of(Primitive::Line))
        if (p.colour == c) out.push_back({p.x1, p.y1, p.x2, p.y2});
    return out;
}

void expectSegs(const std::vector<Seg>& got, const std::vector<Seg>& want) {
    // The ASSERT stops the test on a count mismatch before the loop can index past got; each
    // failure names its index.
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_NEAR(got[i].x1, want[i].x1, kEps) << i;
        EXPECT_NEAR(got[i].y1, want[i].y1, kEps) << i;
        EXPECT_NEAR(got[i].x2, want[i].x2, kEps) << i;
        EXPECT_NEAR(got[i].y2, want[i].y2, kEps) << i;
    }
}

const Primitive* textOf(const RecordingSurface& s, const std::string& t, int nth = 0) {
    // The post-decrement skips the first nth matches, so nth = 1 returns the second occurrence;
    // nullptr when there are fewer.
    for (const Primitive& p : s.primitives())
        if (p.kind == Primitive::Text && p.text == t && nth-- == 0) return &p;
    return nullptr;
}

// Three spans of 5 m between overhangs of 1 and 1.5 m on a 4:3 screen: BeamY 7.
Varibles threeSpans() {
    // The total length is 1 + 5 + 5 + 5 + 1.5 = 17.5 m; with no grid, grid lines do not mix into
    // the line checks.
    Varibles v = MakeBeam({5, 5, 5}, 1, 1.5f);
    v.BeamGridStyle = kGridNone;
    SetDrawScale(v, 1024, 768);
    return v;
}

}  // namespace

TEST(BeamPicture, StartUpShowsOnlyTheLineGrid) {
    Varibles v;
    v.BeamGridStyle = kGridLines;
    SetDrawScale(v, 1024, 768);
    RecordingSurface s(1024, 768);
    RedrawBeamWindow(s, v);
    const auto& prims = s.primitives();
    ASSERT_GE(prims.size(), 2u);
    EXPECT_EQ(prims[0].kind, Primitive::World);
    // The frame runs -3..40 across and 15.875 down to -16.125, recorded as the first primitive
    // before the clear.
    EXPECT_EQ(prims[0].x1, -3);
    EXPECT_EQ(prims[0].y1, 15.875);
    EXPECT_EQ(prims[0].x2, 40);
    EXPECT_EQ(prims[0].y2, -16.125);
    EXPECT_EQ(prims[1].kind, Primitive::Clear);
    // Vertical lines at x = -3..40, horizontal ones at the whole numbers -16..16.
    const Colour grey = Colour::fromRgb(224, 224, 224);
    const std::vector<Seg> grid = linesOf(s, grey);
    // There are 44 verticals for x = -3..40 and 33 horizontals for y = -16..16.
    ASSERT_EQ(grid.size(), 44u + 33u);
    EXPECT_EQ(prims.size(), 2u + 1u + grid.size());  // and one more clear by the grid
    // Verticals come first and span the full frame height; horizontals follow from the lowest
    // whole number up.
    expectSegs({grid[0], grid[43], grid[44], grid[76]},
               {{-3, -16.125, -3, 15.875}, {40, -16.125, 40, 15.875}, {-3, -16, 40, -16}, {-3, 16, 40, 16}});
    EXPECT_TRUE(s.texts().empty());
}

TEST(BeamPicture, DotsStandOnTheFramesLowerLeftCorner) {
    Varibles v;
    v.BeamGridStyle = kGridDots;
    SetDrawScale(v, 1024, 768);
    RecordingSurface s(1024, 768);
    grEdit(s, v);
    const std::vector<Primitive> dots = s.of(Primitive::Point);
    // There is one dot per grid crossing, 44 columns of 33; dots go up a column first, so dots[33]
    // opens the column at x = -2.
    ASSERT_EQ(dots.size(), 44u * 33u);
    EXPECT_EQ(dots[0].x1, -3);
    EXPECT_EQ(dots[0].y1, -16.125);
    EXPECT_EQ(dots[1].y1, -15.125);
    EXPECT_EQ(dots[33].x1, -2);
    EXPECT_EQ(dots[0].colour, Colour(Palette::Red));
}

TEST(BeamPicture, NoGridOrAGridFinerThanAScreenIsOnlyACleanSurface) {
    // An empty beam with no grid and a single 5000 m span with a line grid both end with one Clear
    // and nothing more.
    for (Varibles v : {Varibles{}, MakeBeam({5000})}) {
        v.BeamGridStyle = v.NumSpan == 0 ? kGridNone : kGridLines;
        SetDrawScale(v, 1024, 768);
        RecordingSurface s(1024, 768);
        grEdit(s, v);
        ASSERT_EQ(s.primitives().size(), 1u);
        EXPECT_EQ(s.primitives()[0].kind, Primitive::Clear);
    }
}

TEST(BeamPicture, SupportSymbols) {
    RecordingSurface s;
    s.setWorld(0, 10, 10, 0);
    HingeSup(s, 2, 3);
    const Colour magenta = Palette::LightMagenta;
    expectSegs(linesOf(s, magenta), {{1.88, 2.7, 2, 3},
                                      {2.12, 2.7, 2, 3},
                                      {1.76, 2.7, 2.24, 2.7},
                                      {1.76, 2.64, 1.82, 2.7},
                                      {1.88, 2.64, 1.94, 2.7},
                                      {2, 2.64, 2.06, 2.7},
                                      {2.12, 2.64, 2.18, 2.7}});
    s.reset();
    // The roller's triangle is shorter, with its base at 2.772 closed by a line, over the same
    // ground line and hatches.
    RollerSup(s, 2, 3);
    expectSegs(linesOf(s, magenta), {{1.88, 2.772, 2, 3},
                                      {2.12, 2.772, 2, 3},
                                      {1.88, 2.772, 2.12, 2.772},
                                      {1.76, 2.7, 2.24, 2.7},
                                      {1.76, 2.64, 1.82, 2.7},
                                      {1.88, 2.64, 1.94, 2.7},
                                      {2, 2.64, 2.06, 2.7},
                                      {2.12, 2.64, 2.18, 2.7}});
    // Wheels touching the triangle's base (2.772) and the ground line (2.7).
    const std::vector<Primitive> wheels = s.of(Primitive::Circle);
    ASSERT_EQ(wheels.size(), 2u);
    for (const Primitive& w : wheels) {
        // Centre y plus radius meets 2.772 and centre y minus radius meets 2.7, so each wheel has
        // radius 0.036 and centre 2.736.
        EXPECT_NEAR(w.y1 + w.x2, 2.772, kEps);
        EXPECT_NEAR(w.y1 - w.x2, 2.7, kEps);
        EXPECT_EQ(w.colour, magenta);
    }
    EXPECT_NEAR(wheels[0].x1, 1.88, kEps);
    EXPECT_NEAR(wheels[1].x1, 2.12, kEps);
}

TEST(BeamPicture, BeamWithDimensionsSupportsAndLevels) {
    const Varibles v = threeSpans();
    ASSERT_EQ(v.BeamY, 7);
    RecordingSurface s(1024, 768);
    s.setWorld(v.DrawXL, v.DrawYT, v.DrawXR, v.DrawYB);
    const SpanEnds ends = PlotBeam(s, v);
    EXPECT_EQ(ends.XL[0], 0);
    EXPECT_EQ(ends.XR[4], 17.5f);

    // The spans as thin boxes, colour 1.
    const double x[] = {0, 1, 6, 11, 16, 17.5};
    std::vector<Primitive> boxes = s.of(Primitive::Box);
    ASSERT_EQ(boxes.size(), 5u);
    // There are five boxes, two overhangs and three spans, each 0.1 deep under the beam line at 7.
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(boxes[i].x1, x[i], kEps);
        EXPECT_NEAR(boxes[i].x2, x[i + 1], kEps);
        EXPECT_EQ(boxes[i].y1, 7);
        EXPECT_NEAR(boxes[i].y2, 6.9, kEps);
        EXPECT_EQ(boxes[i].colour, Colour(Palette::Blue));
    }
    // Lengths hanging below the dimension line at 2, centred on their spans, green.
    const char* lengths[] = {"1.000", "5.000", "5.000", "5.000", "1.500"};
    for (int i = 0; i < 5; ++i) {
        // The text 5.000 occurs three times, so spans 2 and 3 take its second and third
        // occurrence.
        const Primitive* t = textOf(s, lengths[i], i >= 2 && i <= 3 ? i - 1 : 0);
        ASSERT_NE(t, nullptr) << i;
        // The left edge plus half the text width lands on the span's middle, e.g. 0.5 for the left
        // overhang; the looser tolerance allows for the measured width.
        EXPECT_NEAR(t->x2 + s.textWidth(lengths[i]) / 2, (x[i] + x[i + 1]) / 2, 1e-6) << i;
        EXPECT_NEAR(t->y2, 1.9, kEps);
        EXPECT_EQ(t->colour, Colour(Palette::Green));
    }
    // A pin at the first support, rollers at the others, nothing at the free ends.
    const std::vector<Seg> symbol = linesOf(s, Palette::LightMagenta);
    std::vector<double> apexes;
    // Leg ends on the underside at 6.9 mark the symbols: four supports with two legs each, paired
    // in order to x = 1, 6, 11 and 16; the free ends at 0 and 17.5 get none.
    for (const Seg& l : symbol)
        if (std::fabs(l.y2 - 6.9) < kEps) apexes.push_back(l.x2);
    EXPECT_EQ(apexes.size(), 8u);  // two legs a symbol
    for (size_t k = 0; k < apexes.size(); ++k) EXPECT_NEAR(apexes[k], x[1 + k / 2], kEps);
    EXPECT_EQ(s.of(Primitive::Circle).size(), 6u);  // three rollers

    // Base lines of the three levels with their titles at TotalLength + 1, standing on them.
    const double h = s.textHeight("M");
    const std::pair<double, const char*> levels[] = {{7, "FBD, Reaction (T)"}, {-2, "SFD (T)"}, {-9, "BMD (T-m)"}};
    for (const auto& [y, title] : levels) {
        const Primitive* t = textOf(s, title);
        ASSERT_NE(t, nullptr) << title;
        // Titles start 1 past the 17.5 m length, with their reference point one text height above
        // the level line.
        EXPECT_NEAR(t->x2, 18.5, kEps);
        EXPECT_NEAR(t->y2, y + h, 1e-9);
        EXPECT_EQ(t->colour, Colour(Palette::Red));
    }
    std::vector<Seg> blue = linesOf(s, Palette::Blue);
    // The three base lines are the last blue lines drawn.
    const std::vector<Seg> base(blue.end() - 3, blue.end());
    expectSegs(base, {{0, 7, 17.5, 7}, {0, -2, 17.5, -2}, {0, -9, 17.5, -9}});
    // Drawing leaves the text colour red.
    EXPECT_EQ(s.textColour(), Colour(Palette::Red));
}

TEST(BeamPicture, ReactionArrowsAndValues) {
    Varibles v = threeSpans();
    v.Reaction[1] = 2.5f;
    v.Reaction[2] = 0;     // neither arrow nor value
    v.Reaction[3] = -2.5f; // held down: arrow pointing down, value without its sign
    v.Reaction[4] = 2.5f;
    v.Rmax = 2.5f;
    RecordingSurface s(1024, 768);
    s.setWorld(v.DrawXL, v.DrawYT, v.DrawXR, v.DrawYB);
    ShowReaction(s, v);
    const std::vector<Primitive> lines = s.of(Primitive::Line);
    // Three arrows of one shaft and two head strokes each; the zero reaction at support 2 draws
    // nothing.
    ASSERT_EQ(lines.size(), 9u);
    for (const Primitive& l : lines) {
        EXPECT_EQ(l.drawWidth, 2);
        EXPECT_EQ(l.colour, Colour(Palette::Black));
    }
    // t = 6.3: shafts to 5.5; heads at the top (up) or at the bottom (down).
    expectSegs(linesOf(s, Palette::Black), {{1, 6.3, 1, 5.5},
                                             {1, 6.3, 0.9, 6.2},
                                             {1, 6.3, 1.1, 6.2},
                                             {11, 6.3, 11, 5.5},
                                             {11, 5.5, 10.9, 5.6},
                                             {11, 5.5, 11.1, 5.6},
                                             {16, 6.3, 16, 5.5},
                                             {16, 6.3, 15.9, 6.2},
                                             {16, 6.3, 16.1, 6.2}});
    const std::vector<Primitive> values = s.of(Primitive::Text);
    ASSERT_EQ(values.size(), 3u);
    const double h = s.textHeight("M");
    // Values sit 0.2 right of the arrows at x = 1, 11 and 16, for supports 1, 3 and 4.
    const double xs[] = {1.2, 11.2, 16.2};
    const bool bold[] = {true, false, true};  // the same magnitude with the other sign is not the extreme
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(values[i].text, "2.500");
        EXPECT_NEAR(values[i].x2, xs[i], kEps);
        EXPECT_NEAR(values[i].y2, 5.5 + h, 1e-9);
        EXPECT_EQ(values[i].font.bold, bold[i]) << i;
    }
    // Bold and width 2 hold only while reactions are drawn; the surface ends at normal weight and
    // width 1, with black text.
    EXPECT_FALSE(s.font().bold);
    EXPECT_EQ(s.drawWidth(), 1);
    EXPECT_EQ(s.textColour(), Colour(Palette::Black));
}

TEST(BeamPicture, RedrawDrawsResultsOnlyWhileAnalysed) {
    Varibles v = threeSpans();
    v.BeamGridStyle = kGridLines;
    v.Reaction[1] = 1;
    v.Rmax = 1;
    v.BeamDefined = false;
    RecordingSurface s(1024, 768);
    RedrawBeamWindow(s, v);
    EXPECT_TRUE(s.texts().empty());  // no beam yet

    v.BeamDefined = true;
    s.reset();
    RedrawBeamWindow(s, v);
    EXPECT_NE(textOf(s, "FBD, Reaction (T)"), nullptr);
    EXPECT_EQ(textOf(s, "1.000", 1), nullptr);  // only the overhang's length

    v.Analysed = true;
    s.reset();
    RedrawBeamWindow(s, v);
    // Once analysed, the bold reaction value is a second 1.000 beside the overhang length.
    ASSERT_NE(textOf(s, "1.000", 1), nullptr);
    // The grid first, then the reactions, then the shear diagram (light magenta) and
    // the moment diagram last.
    const auto& prims = s.primitives();
    // World and clear come first, then the grid's own clear at index 2 and its first grey line
    // right after.
    EXPECT_EQ(prims[2].kind, Primitive::Clear);
    EXPECT_EQ(prims[3].colour, Colour::fromRgb(224, 224, 224));
    auto firstIndex = [&](auto&& pred) {
        for (size_t i = 0; i < prims.size(); ++i)
            if (pred(prims[i])) return i;
        return prims.size();
    };
    // Rmax is 1, so the reaction at support 1 is the bold 1.000.
    const size_t reaction = firstIndex([](const Primitive& p) { return p.kind == Primitive::Text && p.text == "1.000" && p.font.bold; });
    const size_t shear = firstIndex([](const Primitive& p) { return p.colour == Colour(Palette::LightMagenta) && p.kind == Primitive::Polyline; });
    // The moment diagram is found by a point on its base level MomentY.
    const size_t moment = firstIndex([&](const Primitive& p) { return p.kind == Primitive::Point && p.y1 == v.MomentY; });
    EXPECT_LT(reaction, shear);
    EXPECT_LT(shear, moment);
    // firstIndex returns prims.size() when nothing matches, so this also proves a moment point was
    // drawn.
    EXPECT_LT(moment, prims.size());
}

TEST(BeamPicture, HighlightOfTheSpanUnderThePointer) {
    Varibles v = threeSpans();
    RecordingSurface s(1024, 768);
    const SpanEnds ends = FindXref(v);
    // FindXref gives the span ends without drawing; span index 2, counted from the left overhang
    // at 0, covers 6 to 11.
    HighlightSpan(s, v, ends, 2);
    const std::vector<Primitive> boxes = s.of(Primitive::Box);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].x1, 6);
    EXPECT_EQ(boxes[0].x2, 11);
    EXPECT_EQ(boxes[0].y1, 7);
    EXPECT_NEAR(boxes[0].y2, 6.9, kEps);
    // The highlight repeats the span's box, 0.1 deep under 7, in light red.
    EXPECT_EQ(boxes[0].colour, Colour(Palette::LightRed));
}

// The whole picture of a calculated three-span beam with overhangs: a checked-in
// record, primitive by primitive.
TEST(BeamPicture, ThreeSpansWithOverhangsAfterACalculation) {
    Varibles v = threeSpans();
    // Uniform 2 T/m on every interior span, 2 t on the left overhang at distance 0, and 3 t on the
    // right overhang at 1.5 m.
    for (int i = 1; i <= 3; ++i) AddUniform(v, i, 2, 0, 0);
    AddPoint(v, 0, 2, 0);
    AddPoint(v, 4, 3, 1.5f);
    v.BeamDefined = true;
    ScriptedPrompt prompt;
    // Calculate must succeed with an empty ScriptedPrompt before there are results to draw.
    ASSERT_TRUE(Calculate(v, prompt));
    RecordingSurface s(1024, 768);
    // The font is set first, as the redraw measures text when placing it.
    SetBeamWindowFont(s);
    RedrawBeamWindow(s, v);
    dorvek::test::expectGoldenDrawing("beam_threespans.txt", s.primitives());
}

// The recording surface: every primitive with its colour, width, style and font,
// anchored text placed by the metrics, page scales, fake metrics, and the arc rule.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "common/recording_surface.h"
#include "tests/support/param_names.h"

using namespace dorvek;

namespace {

// A full turn, 2π, is used by the arc sweep cases.
constexpr double kPi = std::numbers::pi;

// A page of 800 x 600 pixels, one world unit per pixel, y down.
RecordingSurface page() {
    // The world window matches the pixel size, so world coordinates and pixels are the same in
    // these tests.
    RecordingSurface s(800, 600);
    s.setWorld(0, 0, 800, 600);
    s.reset();
    return s;
}

// ---- shapes carry the state they were drawn in ----

struct ShapeCase {
    const char* name;
    Primitive::Kind kind;
    void (*draw)(Surface&);
};

// The last point, (40, 30), is where a polyline or polygon drawn through these points leaves the
// position.
const std::vector<WorldPoint> kZigzag{{10, 10}, {20, 30}, {30, 10}, {40, 30}};

class RecordedShape : public ::testing::TestWithParam<ShapeCase> {};

// Each shape is drawn twice, with different state each time. This shows each primitive keeps the
// width and style in force when it was drawn, not the state set later.
TEST_P(RecordedShape, KeepsColourWidthAndStyle) {
    RecordingSurface s = page();
    s.setDrawWidth(3);
    s.setLineStyle(LineStyle::Dotted);
    GetParam().draw(s);
    s.setDrawWidth(1);
    s.setLineStyle(LineStyle::Solid);
    GetParam().draw(s);
    const auto& d = s.primitives();
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d[0].kind, GetParam().kind);
    // The colour comes from the draw call itself, not from surface state.
    EXPECT_EQ(d[0].colour, Palette::LightMagenta);
    EXPECT_EQ(d[0].drawWidth, 3);
    EXPECT_EQ(d[0].lineStyle, LineStyle::Dotted);
    EXPECT_EQ(d[1].drawWidth, 1);
    EXPECT_EQ(d[1].lineStyle, LineStyle::Solid);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, RecordedShape,
    ::testing::Values(
        ShapeCase{"Polyline", Primitive::Polyline, [](Surface& s) { s.polyline(kZigzag, Palette::LightMagenta); }},
        ShapeCase{"Polygon", Primitive::Polygon, [](Surface& s) { s.polygon(kZigzag, Palette::LightMagenta); }},
        ShapeCase{"FilledPolygon", Primitive::FilledPolygon,
                  [](Surface& s) { s.filledPolygon(kZigzag, Palette::LightMagenta); }},
        ShapeCase{"Circle", Primitive::Circle, [](Surface& s) { s.circle(5, 6, 7, Palette::LightMagenta); }},
        ShapeCase{"FilledCircle", Primitive::FilledCircle,
                  [](Surface& s) { s.filledCircle(5, 6, 7, Palette::LightMagenta); }},
        ShapeCase{"Arc", Primitive::Arc, [](Surface& s) { s.arc(5, 6, 7, Palette::LightMagenta, 4.71, 1.57); }},
        ShapeCase{"Line", Primitive::Line, [](Surface& s) { s.line(1, 2, 3, 4, Palette::LightMagenta); }},
        ShapeCase{"HatchedBox", Primitive::HatchedBox,
                  [](Surface& s) { s.hatchedBox(1, 2, 3, 4, Palette::LightMagenta, HatchStyle::Cross); }}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(RecordingSurface, PointsAndArcAnglesAsGiven) {
    RecordingSurface s = page();
    s.polyline(kZigzag, Palette::Black);
    // The angles are passed as floats and compared exactly. They are stored as given, even when
    // the start is past the end, and are not turned into a sweep.
    s.arc(100, 200, 40, Palette::LightMagenta, 4.71f, 1.57f);
    const auto& d = s.primitives();
    EXPECT_EQ(d[0].points, kZigzag);
    EXPECT_EQ(s.currentX(), 100);  // a circle or arc leaves the position at its centre
    EXPECT_EQ(s.currentY(), 200);
    EXPECT_EQ(d[1].x1, 100);
    EXPECT_EQ(d[1].y1, 200);
    // For a circle or arc, x2 holds the radius rather than a second point.
    EXPECT_EQ(d[1].x2, 40);  // radius
    EXPECT_EQ(d[1].start, 4.71f);
    EXPECT_EQ(d[1].end, 1.57f);
}

TEST(RecordingSurface, PolylineLeavesThePositionAtItsLastPoint) {
    RecordingSurface s = page();
    s.polygon(kZigzag, Palette::Black);
    EXPECT_EQ(s.currentX(), 40);
    EXPECT_EQ(s.currentY(), 30);
    // An empty polyline is still recorded as a primitive, with no points.
    s.polyline({}, Palette::Black);  // nothing to go by: the position stays
    EXPECT_EQ(s.currentX(), 40);
    EXPECT_TRUE(s.primitives()[1].points.empty());
}

TEST(RecordingSurface, DrawWidthBelowOneIsOne) {
    RecordingSurface s = page();
    // Any width below one, zero or negative, is stored and recorded as 1.
    s.setDrawWidth(0);
    EXPECT_EQ(s.drawWidth(), 1);
    s.setDrawWidth(-4);
    s.line(0, 0, 1, 1, Palette::Black);
    EXPECT_EQ(s.primitives().back().drawWidth, 1);
}

TEST(RecordingSurface, ClearRecordsTheBackground) {
    RecordingSurface s = page();
    // Before a background is set, clearing records white.
    s.clear();
    s.setBackground(Colour::fromRgb(128, 128, 255));
    s.clear();
    EXPECT_EQ(s.primitives()[0].colour, Palette::White);
    EXPECT_EQ(s.primitives()[1].colour, Colour::fromRgb(128, 128, 255));
}

// ---- text ----

TEST(RecordingSurface, TextKeepsTheWholeFont) {
    RecordingSurface s = page();
    s.setFontName("Tahoma");
    s.setFontSize(20);
    s.setFontBold(true);
    s.setFontUnderline(true);
    s.setTextColour(Palette::LightBlue);
    // The text primitive takes name, size, bold, underline and text colour from the surface state
    // at the moment of the call.
    s.textAt(10, 20, "ทดสอบ");
    s.setFontUnderline(false);
    s.textAt(10, 20, "x");
    const auto& d = s.primitives();
    EXPECT_EQ(d[0].font, (FontSpec{"Tahoma", 20, true, true}));
    EXPECT_EQ(d[0].colour, Palette::LightBlue);
    EXPECT_EQ(d[0].text, "ทดสอบ");
    EXPECT_FALSE(d[1].font.underline);
    EXPECT_TRUE(d[1].font.bold);
}

struct AnchorCase {
    const char* name;
    TextAnchor anchor;
    bool yUp;
    // left and top are the expected top-left corner. y1 keeps the anchor point itself.
    double left, top;  // where the text's top-left corner lands
};

class AnchoredText : public ::testing::TestWithParam<AnchorCase> {};

// 12 pt: a line 16 pixels high with its baseline 12.8 down; "ABCD" is 4 x 8 = 32 wide.
TEST_P(AnchoredText, TopLeftCornerFromTheAnchor) {
    const AnchorCase& c = GetParam();
    RecordingSurface s(800, 600);
    // Giving the world a top of 600 and a bottom of 0 makes y grow upward. A baseline anchor then
    // puts the top at 50 + 12.8 instead of 50 − 12.8.
    if (c.yUp)
        s.setWorld(0, 600, 800, 0);
    else
        s.setWorld(0, 0, 800, 600);
    s.setFontSize(12);
    s.textAt(100, 50, "ABCD", c.anchor);
    const Primitive& t = s.primitives().back();
    EXPECT_EQ(t.anchor, c.anchor);
    EXPECT_DOUBLE_EQ(t.x1, 100);
    EXPECT_DOUBLE_EQ(t.y1, 50);
    EXPECT_DOUBLE_EQ(t.x2, c.left);
    EXPECT_DOUBLE_EQ(t.y2, c.top);
    // The next line goes one line height down as seen, from the anchor.
    EXPECT_DOUBLE_EQ(s.currentX(), 100);
    // The next line is one 16-pixel line on from the anchor: 50 + 16 = 66 with y down, 50 − 16 =
    // 34 with y up.
    EXPECT_DOUBLE_EQ(s.currentY(), c.yUp ? 34 : 66);
}

INSTANTIATE_TEST_SUITE_P(
    Anchors, AnchoredText,
    ::testing::Values(AnchorCase{"LeftTop", {HAlign::Left, VAlign::Top}, false, 100, 50},
                      AnchorCase{"CentreTop", {HAlign::Centre, VAlign::Top}, false, 84, 50},
                      AnchorCase{"RightTop", {HAlign::Right, VAlign::Top}, false, 68, 50},
                      AnchorCase{"LeftBaseline", {HAlign::Left, VAlign::Baseline}, false, 100, 50 - 12.8},
                      AnchorCase{"RightBaselineYUp", {HAlign::Right, VAlign::Baseline}, true, 68, 50 + 12.8},
                      AnchorCase{"CentreTopYUp", {HAlign::Centre, VAlign::Top}, true, 84, 50}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(RecordingSurface, RoundMetricsCountCodePageCharacters) {
    RecordingSurface s(800, 600);
    // 9 pt is 12 pixels, which is 1.2 world units; each character is half that, 6 pixels, or 0.6.
    s.setWorld(0, 0, 80, 60);  // 0.1 world unit per pixel
    s.setFontSize(9);          // a line of 12 pixels
    EXPECT_DOUBLE_EQ(s.textHeight("x"), 1.2);
    // Thai vowels and tone marks are characters of the code page too: 5 of them.
    EXPECT_DOUBLE_EQ(s.textWidth("ทดสอบ"), 5 * 0.6);
    EXPECT_DOUBLE_EQ(s.textWidth("กี่"), 3 * 0.6);
}

TEST(RecordingSurface, TestsCanSetOtherMetrics) {
    RecordingSurface s = page();
    // A face whose bold is wider, the way a drawing might need distinct measures.
    s.setTextMetrics([](const std::string& t, const FontSpec& f) {
        const double w = (f.bold ? 10.0 : 7.0) * static_cast<double>(t.size());
        return TextExtent{w, 2 * f.points, f.points};
    });
    s.setFontSize(10);
    EXPECT_DOUBLE_EQ(s.textWidth("abc"), 21);
    EXPECT_DOUBLE_EQ(s.textHeight("abc"), 20);
    s.setFontBold(true);
    s.textAt(100, 100, "abc", {HAlign::Right, VAlign::Baseline});
    EXPECT_DOUBLE_EQ(s.primitives().back().x2, 70);
    EXPECT_DOUBLE_EQ(s.primitives().back().y2, 90);
}

TEST(RecordingSurface, PageScalesAtNinetySixPixelsPerInch) {
    // 794 × 2.54 / 96 = 21.008 cm and 1123 × 2.54 / 96 = 29.713 cm, hence the 0.02 tolerance.
    // Twips are 15 to a pixel.
    RecordingSurface s(794, 1123);  // A4 at 96 dpi
    s.setPageScale(PageUnit::Centimetres);
    EXPECT_EQ(s.worldLeft(), 0);
    EXPECT_EQ(s.worldTop(), 0);
    EXPECT_NEAR(s.worldRight(), 21.0, 0.02);
    EXPECT_NEAR(s.worldBottom(), 29.7, 0.02);
    s.setPageScale(PageUnit::Twips);
    EXPECT_DOUBLE_EQ(s.worldRight(), 794 * 15);
    EXPECT_DOUBLE_EQ(s.worldBottom(), 1123 * 15);
    // Each change of the world window is recorded.
    EXPECT_EQ(s.of(Primitive::World).size(), 2u);
}

// ---- colours and the arc rule ----

TEST(Colour, PaletteNamesAndColoursOfTheirOwn) {
    EXPECT_EQ(paletteColour(Palette::LightRed), (Rgb{255, 0, 0}));
    EXPECT_EQ(paletteColour(Palette::DarkYellow), (Rgb{128, 128, 0}));
    EXPECT_EQ(Colour(Palette::LightGrey).rgb(), (Rgb{192, 192, 192}));
    // Components outside 0 to 255 are clamped: 300 becomes 255 and −5 becomes 0.
    EXPECT_EQ(Colour::fromRgb(300, -5, 224).rgb(), (Rgb{255, 0, 224}));
    // A colour of its own is not the palette colour of the same components.
    EXPECT_NE(Colour::fromRgb(255, 0, 0), Colour(Palette::LightRed));
    // Palette colours are written as their number and colours of their own as lower-case hex.
    EXPECT_EQ(colourText(Palette::LightMagenta), "13");
    EXPECT_EQ(colourText(Colour::fromRgb(224, 224, 224)), "#e0e0e0");
}

struct SweepCase {
    const char* name;
    double start, end, sweep;
};

class ArcSweep : public ::testing::TestWithParam<SweepCase> {};

// The sweep runs counter-clockwise from start to end and is kept between 0 and a full turn.
TEST_P(ArcSweep, CounterClockwiseFromStartToEnd) {
    const SweepCase& c = GetParam();
    EXPECT_NEAR(arcSweep(c.start, c.end), c.sweep, 1e-12) << c.start << " to " << c.end;
}

// From 4.71 to 1.57 passes zero, so the sweep is 2π − 3.14. A span of 10 or more radians is capped
// at 2π. A span of exactly 2π stays 2π, while equal angles give 0. From −0.5 to −2π is −5.783, and
// adding a turn gives 0.5.
INSTANTIATE_TEST_SUITE_P(Angles, ArcSweep,
                         ::testing::Values(SweepCase{"UpperHalf", 0, 3.14, 3.14},
                                           SweepCase{"LeftHalf", 1.57, 4.71, 3.14},
                                           SweepCase{"RightHalfPastZero", 4.71, 1.57, 2 * kPi - 3.14},
                                           SweepCase{"WholeCircle", 0, 2 * kPi, 2 * kPi},
                                           SweepCase{"MoreThanATurn", -1, 9, 2 * kPi},
                                           SweepCase{"Nothing", 1, 1, 0},
                                           SweepCase{"ManyTurns", 6, 6 + 4 * kPi + 0.5, 2 * kPi},
                                           SweepCase{"MinusHalfRoundToZero", -0.5, -2 * kPi, 0.5}),
                         test::caseName);             // -0.5 round to 0

TEST(ArcSweep, AngleThatIsNoNumber) {
    // A NaN or infinite angle gives NaN rather than a clamped sweep.
    EXPECT_TRUE(std::isnan(arcSweep(std::nan(""), 1)));
    EXPECT_TRUE(std::isnan(arcSweep(0, INFINITY)));
}

}  // namespace

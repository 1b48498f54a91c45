// The Qt image surface's shapes beyond lines and boxes: polylines, polygons, circles and
// arcs, line styles, colours of their own, the background, anchored and underlined text,
// and the drawing cache (shaped texts, stamps of repeated lines and boxes) drawing the
// same pixels as plain drawing.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <numbers>
#include <string>

#include "common/scripted_prompt.h"
#include "common/ui/qtsurface.h"
#include "plan/redraw.h"
#include "tests/common/ui/image_test_util.h"
#include "tests/support/floors.h"

using namespace dorvek;

namespace {

constexpr double kPi = std::numbers::pi;

using test::inked;
using test::isWhite;

// 200 x 200 pixels, one world unit per pixel, y up or y down.
struct Square : ImageSurface {
    explicit Square(bool yUp) : ImageSurface(QSize(200, 200)) {
        if (yUp)
            setWorld(0, 200, 200, 0);
        else
            setWorld(0, 0, 200, 200);
        clear();
    }
};

// ---- arcs: counter-clockwise as seen, whatever the world's y direction ----

struct ArcCase {
    const char* name;
    double start, end;
    bool above, below, left, right;  // which sides of the centre get ink
};

class ArcDirection : public ::testing::TestWithParam<std::tuple<ArcCase, bool>> {};

}  // namespace

TEST_P(ArcDirection, RunsCounterClockwiseAsSeen) {
    const auto& [c, yUp] = GetParam();
    Square s(yUp);
    // Centre (100, 100) on the device either way; radius 60.
    s.arc(100, 100, 60, Palette::Black, c.start, c.end);
    const QRect r = inked(s.image());
    ASSERT_FALSE(r.isEmpty());
    EXPECT_EQ(r.top() < 95, c.above) << c.name;
    EXPECT_EQ(r.bottom() > 105, c.below) << c.name;
    EXPECT_EQ(r.left() < 95, c.left) << c.name;
    EXPECT_EQ(r.right() > 105, c.right) << c.name;
    EXPECT_EQ(s.currentX(), 100);
}

INSTANTIATE_TEST_SUITE_P(
    Arcs, ArcDirection,
    ::testing::Combine(::testing::Values(ArcCase{"upper half", 0, 3.14, true, false, true, true},
                                         ArcCase{"left half", 1.57, 4.71, true, true, true, false},
                                         ArcCase{"right half past 0", 4.71, 1.57, true, true, false, true},
                                         ArcCase{"first quarter", 0, kPi / 2, true, false, false, true},
                                         ArcCase{"lower half", kPi, 2 * kPi, false, true, true, true}),
                       ::testing::Bool()),
    [](const auto& row) {
        std::string n = std::get<0>(row.param).name;
        for (char& ch : n)
            if (ch == ' ') ch = '_';
        return n + (std::get<1>(row.param) ? "_YUp" : "_YDown");
    });

TEST(ImageSurfaceArc, QuarterLiesOnTheCircle) {
    Square s(true);
    s.arc(100, 100, 50, Palette::LightMagenta, 0, kPi / 2);
    const QImage& img = s.image();
    // At 45 degrees: (135.4, 64.6) on the device; the ends at (150, 100) and (100, 50).
    EXPECT_EQ(img.pixelColor(135, 64), QColor(255, 0, 255));
    EXPECT_FALSE(isWhite(img, 149, 99));
    EXPECT_FALSE(isWhite(img, 100, 50));
    EXPECT_TRUE(isWhite(img, 64, 135));  // the opposite quarter
}

TEST(ImageSurfaceArc, EqualAnglesAndBadNumbersDrawNothing) {
    Square s(true);
    s.arc(100, 100, 50, Palette::Black, 1, 1);
    s.arc(100, 100, 50, Palette::Black, std::nan(""), 1);
    s.arc(100, 100, std::nan(""), Palette::Black, 0, 1);
    s.arc(1e300, 100, 50, Palette::Black, 0, 1);
    EXPECT_TRUE(inked(s.image()).isEmpty());
}

// ---- circles, polygons, polylines ----

TEST(ImageSurfaceShapes, FilledCircleFillsOutlineDoesNot) {
    Square s(true);
    s.circle(50, 100, 30, Palette::Blue);
    s.filledCircle(150, 100, 30, Palette::LightRed);
    const QImage& img = s.image();
    EXPECT_TRUE(isWhite(img, 50, 100));
    EXPECT_FALSE(isWhite(img, 20, 100));
    EXPECT_EQ(img.pixelColor(150, 100), QColor(255, 0, 0));
    EXPECT_EQ(img.pixelColor(170, 100), QColor(255, 0, 0));
    EXPECT_TRUE(isWhite(img, 150, 60));  // outside the radius
}

TEST(ImageSurfaceShapes, PolygonClosesAndFillsPolylineStaysOpen) {
    Square s(false);
    const std::vector<WorldPoint> tri{{20, 20}, {80, 20}, {20, 80}};
    s.polyline(tri, Palette::Black);
    const QImage& open = s.image();
    EXPECT_FALSE(isWhite(open, 50, 20));  // first side
    EXPECT_FALSE(isWhite(open, 50, 50));  // second side, x + y = 100
    EXPECT_TRUE(isWhite(open, 20, 50));   // no side back to the start
    EXPECT_EQ(s.currentX(), 20);
    EXPECT_EQ(s.currentY(), 80);

    s.clear();
    s.polygon(tri, Palette::Black);
    EXPECT_FALSE(isWhite(s.image(), 20, 50));  // closed
    EXPECT_TRUE(isWhite(s.image(), 35, 35));   // not filled

    s.clear();
    s.filledPolygon(tri, Palette::Green);
    EXPECT_EQ(s.image().pixelColor(35, 35), QColor(0, 128, 0));
    EXPECT_TRUE(isWhite(s.image(), 70, 70));  // beyond the hypotenuse
}

TEST(ImageSurfaceShapes, FarAwayPolygonIsClippedAndStillFills) {
    Square s(false);
    // A triangle whose corners lie far outside; the image lies wholly inside it.
    s.filledPolygon({{-1e12, -1e12}, {1e13, -1e12}, {-1e12, 1e13}}, Palette::Yellow);
    const QImage& img = s.image();
    EXPECT_EQ(img.pixelColor(0, 0), QColor(255, 255, 0));
    EXPECT_EQ(img.pixelColor(199, 199), QColor(255, 255, 0));
    s.clear();
    s.polyline({{-1e30, 100}, {1e30, 100}, {1e30, 1e30}}, Palette::Black);
    EXPECT_FALSE(isWhite(s.image(), 0, 100));
    EXPECT_FALSE(isWhite(s.image(), 199, 100));
    s.clear();
    s.filledPolygon({{0, 0}, {std::nan(""), 5}, {5, 5}}, Palette::Black);
    s.polygon({}, Palette::Black);
    s.polyline({{5, 5}}, Palette::Black);
    EXPECT_TRUE(inked(s.image()).isEmpty());
}

namespace {

// ---- line styles, colours of their own, background ----

// Runs of ink and of white along row y from x0 to x1.
std::vector<int> runs(const QImage& img, int y, int x0, int x1) {
    std::vector<int> out;
    bool ink = !isWhite(img, x0, y);
    int n = 0;
    for (int x = x0; x <= x1; ++x) {
        if (!isWhite(img, x, y) == ink) {
            ++n;
        } else {
            out.push_back(n);
            ink = !ink;
            n = 1;
        }
    }
    out.push_back(n);
    return out;
}

}  // namespace

TEST(ImageSurfaceStyles, DashesAndDotsOfAThinLine) {
    Square s(false);
    s.setLineStyle(LineStyle::Dashed);
    s.line(10, 50, 190, 50, Palette::Black);
    s.setLineStyle(LineStyle::Dotted);
    s.line(10, 100, 190, 100, Palette::Black);
    s.setLineStyle(LineStyle::Solid);
    s.line(10, 150, 190, 150, Palette::Black);
    const QImage& img = s.image();
    const std::vector<int> dash = runs(img, 50, 10, 57);
    ASSERT_GE(dash.size(), 3u);
    EXPECT_EQ(dash[0], 18);  // dash, gap, dash
    EXPECT_EQ(dash[1], 6);
    const std::vector<int> dot = runs(img, 100, 10, 27);
    EXPECT_EQ(dot, (std::vector<int>{3, 3, 3, 3, 3, 3}));
    EXPECT_EQ(runs(img, 150, 10, 190).size(), 1u);
}

TEST(ImageSurfaceStyles, StyleReachesOutlinesAndCircles) {
    Square s(false);
    s.setLineStyle(LineStyle::Dashed);
    s.box(10, 10, 190, 190, Palette::Black);
    s.circle(100, 100, 50, Palette::Black);
    const QImage& img = s.image();
    EXPECT_GT(runs(img, 10, 12, 188).size(), 10u);
    // The circle's rim along its right side has gaps too.
    int ink = 0;
    for (int y = 80; y <= 120; ++y) ink += !isWhite(img, 150, y) || !isWhite(img, 149, y);
    EXPECT_LT(ink, 38);
}

TEST(ImageSurfaceColours, OwnColoursAndTheBackground) {
    Square s(false);
    s.setBackground(Colour::fromRgb(128, 128, 255));
    s.clear();
    s.line(0, 100, 200, 100, Colour::fromRgb(224, 224, 224));
    const QImage& img = s.image();
    EXPECT_EQ(img.pixelColor(5, 5), QColor(128, 128, 255));
    EXPECT_EQ(img.pixelColor(50, 100), QColor(224, 224, 224));
}

// ---- text ----

TEST(ImageSurfaceText, AnchorsPlaceTheInk) {
    ImageSurface s(QSize(300, 120));
    s.setWorld(0, 0, 300, 120);
    s.clear();
    s.setFontSize(20);
    const double w = s.textWidth("MMMM");
    ASSERT_GT(w, 20);
    s.textAt(150, 10, "MMMM", {HAlign::Right, VAlign::Top});
    QRect r = inked(s.image());
    EXPECT_NEAR(r.right() + 1, 150, 3);
    EXPECT_NEAR(r.left(), 150 - w, 3);
    EXPECT_EQ(s.currentX(), 150);
    EXPECT_DOUBLE_EQ(s.currentY(), 10 + s.textHeight("MMMM"));

    s.clear();
    s.textAt(150, 10, "MMMM", {HAlign::Centre, VAlign::Top});
    r = inked(s.image());
    EXPECT_NEAR((r.left() + r.right() + 1) / 2.0, 150, 2);

    s.clear();
    // "M" has no descender: its ink stands on the baseline.
    s.textAt(20, 80, "MMMM", {HAlign::Left, VAlign::Baseline});
    r = inked(s.image());
    EXPECT_NEAR(r.bottom() + 1, 80, 1);
    EXPECT_LT(r.top(), 80 - 8);
}

TEST(ImageSurfaceText, UnderlineRunsUnderTheText) {
    ImageSurface s(QSize(300, 80));
    s.setWorld(0, 0, 300, 80);
    s.clear();
    s.setFontSize(20);
    s.textAt(20, 10, "MMMM", {HAlign::Left, VAlign::Top});
    const QRect plain = inked(s.image());
    s.clear();
    s.setFontUnderline(true);
    s.textAt(20, 10, "MMMM", {HAlign::Left, VAlign::Top});
    const QRect under = inked(s.image());
    EXPECT_GT(under.bottom(), plain.bottom());
    // The underline is one unbroken run across the text.
    const QImage& img = s.image();
    EXPECT_EQ(runs(img, under.bottom(), plain.left() + 1, plain.right() - 1).size(), 1u);
}

namespace {

// Labels like the plan's, in several fonts and anchors, at fractional positions.
void drawLabels(ImageSurface& s) {
    s.setWorld(-6, 14, 18, -4);
    s.clear();
    const char* const texts[] = {"N12", "(0.720)", "B3<2>", "S14", "ทดสอบ", "พิกัดแกน", "-5.000"};
    for (int font = 0; font < 4; ++font) {
        s.setFontSize(font < 2 ? 8 : 12.5);
        s.setFontBold(font == 1);
        s.setFontUnderline(font == 3);
        s.setFontName(font == 2 ? "Tahoma" : "AngsanaUPC");
        s.setTextColour(font == 0 ? Palette::Blue : Palette::LightRed);
        for (int i = 0; i < 60; ++i) {
            const TextAnchor anchor{static_cast<HAlign>(i % 3), static_cast<VAlign>(i / 3 % 2)};
            s.textAt(-6.3 + 0.417 * i, 13 - 4 * font - 0.0731 * i, texts[i % 7], anchor);
        }
    }
}

}  // namespace

TEST(ImageSurfaceCache, CachedTextsDrawTheSamePixels) {
    ImageSurface cached(QSize(480, 360)), plain(QSize(480, 360));
    plain.setDrawingCache(false);
    drawLabels(cached);
    drawLabels(plain);
    EXPECT_EQ(cached.image(), plain.image());
    // Drawn again from the cache, after other fonts were used in between.
    drawLabels(cached);
    EXPECT_EQ(cached.image(), plain.image());
    EXPECT_FALSE(inked(plain.image()).isEmpty());
}

namespace {

// Lines and boxes of every width, style and fill, each drawn again and again at whole
// and fractional pixel offsets across the image, so that most come from their stamps.
void drawRepeatedShapes(ImageSurface& s) {
    s.setWorld(0, 0, 640, 480);
    s.clear();
    const HatchStyle hatches[] = {HatchStyle::Horizontal, HatchStyle::Vertical, HatchStyle::UpwardDiagonal,
                                  HatchStyle::DownwardDiagonal, HatchStyle::Cross, HatchStyle::DiagonalCross};
    for (int shape = 0; shape < 12; ++shape) {
        s.setDrawWidth(1 + shape % 3);
        s.setLineStyle(static_cast<LineStyle>(shape / 3 % 3));
        const double fx = 0.37 * shape, fy = 0.61 * shape;  // the same fractions each time
        for (int i = 0; i < 40; ++i) {
            const double x = 4 + (i * 53 + shape * 7) % 620 + fx, y = 4 + (i * 37 + shape * 29) % 460 + fy;
            const Colour c = static_cast<Palette>((i + shape) % 15);
            s.line(x, y, x + 9.5 + shape, y + 3.25 - shape * 0.75, c);
            s.box(x - 3.3, y + 2, x + 4.6, y + 7.9, c);
            s.filledBox(x + 2.2, y - 6.1, x + 8.7, y - 1.4, c);
            s.hatchedBox(x - 8.4, y - 8.8, x + 12.1, y + 9.3, c, hatches[(i + shape) % 6]);
            // Exactly 8 pixels on: a hatch whose pattern lines up with the last one's.
            s.hatchedBox(x - 0.4, y - 8.8, x + 20.1, y + 9.3, c, hatches[(i + shape) % 6]);
        }
    }
}

}  // namespace

namespace {

// Labels in every palette colour over boxes of every colour, over one another and across
// the edges of the image, Thai marks above and below included: the stamps lay each glyph
// over what lies under it as the painter does.
void drawLabelsOverShapes(ImageSurface& s) {
    s.setWorld(0, 0, 320, 240);
    s.clear();
    for (int i = 0; i < 16; ++i)
        s.filledBox(20 * i, 0, 20 * i + 20, 240, static_cast<Palette>(i));
    s.hatchedBox(0, 100, 320, 140, Palette::Yellow, HatchStyle::DiagonalCross);
    const char* const texts[] = {"N12", "(0.720)", "ปูน", "พื้นที่", "ฐานราก", "W", "-5.000"};
    s.setFontName("AngsanaUPC");
    for (int i = 0; i < 120; ++i) {
        s.setFontSize(i % 2 ? 8 : 14);
        s.setFontBold(i % 5 == 0);
        s.setTextColour(static_cast<Palette>((i * 7) % 16));
        const TextAnchor anchor{static_cast<HAlign>(i % 3), static_cast<VAlign>(i / 3 % 2)};
        // From 10 pixels left of the image to 10 right of it, and as far above and below.
        s.textAt(-10 + 2.83 * i, -10 + (i * 61 % 260) + 0.37 * (i % 4), texts[i % 7], anchor);
    }
}

}  // namespace

TEST(ImageSurfaceCache, TextsOverShapesAndEdgesDrawTheSamePixels) {
    ImageSurface cached(QSize(320, 240)), plain(QSize(320, 240));
    plain.setDrawingCache(false);
    drawLabelsOverShapes(plain);
    // The first time drawn as they come, the second from the stamps then made, the third
    // from the stamps kept.
    for (int pass = 0; pass < 3; ++pass) {
        drawLabelsOverShapes(cached);
        ASSERT_EQ(cached.image(), plain.image()) << "pass " << pass;
    }
}

// Past its limit of glyph stamps the cache starts again, while texts keep being drawn
// from stamps: 1,800 texts of their own colour, a dozen glyphs each, are more glyph
// stamps than it keeps.
TEST(ImageSurfaceCache, StartingAgainKeepsThePixels) {
    auto draw = [](ImageSurface& s) {
        s.setWorld(0, 0, 200, 60);
        s.clear();
        s.setFontName("AngsanaUPC");
        s.setFontSize(10);
        for (int c = 0; c < 1800; ++c) {
            s.setTextColour(Colour::fromRgb(c % 256, c / 256 * 30, 77));
            const std::string digits = "0123456789:" + std::to_string(c);
            for (int twice = 0; twice < 2; ++twice) s.textAt(10 + c % 7, 10 + c % 5, digits);
        }
    };
    ImageSurface cached(QSize(200, 60)), plain(QSize(200, 60));
    plain.setDrawingCache(false);
    draw(cached);
    draw(plain);
    EXPECT_EQ(cached.image(), plain.image());
}

// The caches follow the order of the last redraw; a redraw that asks for other labels and
// shapes, or for the same in another order, draws what it asks for.
TEST(ImageSurfaceCache, ARedrawOfOtherLabelsAndShapesDrawsThem) {
    auto draw = [](ImageSurface& s, int variant) {
        s.setWorld(0, 0, 320, 240);
        s.clear();
        s.setFontName("AngsanaUPC");
        s.setFontSize(8);
        for (int i = 0; i < 40; ++i) {
            // Variant 1 leaves one out and writes another in its place; variant 2 writes
            // all of them backwards.
            const int k = variant == 2 ? 39 - i : i;
            if (variant == 1 && k == 17) continue;
            const double x = 8 + 7.5 * k, y = 12 + 5.25 * k;
            s.box(x - 3, y - 3, x + 3, y + 3, Palette::Blue);
            s.textAt(x + 4, y, "N" + std::to_string(k));
        }
        if (variant == 1) s.textAt(100, 200, "N17");
    };
    ImageSurface cached(QSize(320, 240)), plain(QSize(320, 240));
    plain.setDrawingCache(false);
    for (int variant : {0, 0, 0, 1, 1, 0, 2, 2, 0}) {
        draw(cached, variant);
        draw(plain, variant);
        ASSERT_EQ(cached.image(), plain.image()) << "variant " << variant;
    }
}

TEST(ImageSurfaceCache, StampedShapesDrawTheSamePixels) {
    ImageSurface cached(QSize(640, 480)), plain(QSize(640, 480));
    plain.setDrawingCache(false);
    drawRepeatedShapes(cached);
    drawRepeatedShapes(plain);
    EXPECT_EQ(cached.image(), plain.image());
    drawRepeatedShapes(cached);
    EXPECT_EQ(cached.image(), plain.image());
}

TEST(ImageSurfaceCache, PlanRedrawsWithTheSamePixels) {
    struct Case {
        const char* name;
        Project floor;
        WindowEdges view;
        QSize size;
    };
    const Case cases[] = {
        {"small floor, large", test::SmallFloor(), WindowEdges{-1.5, 11, -1.2, 7.3}, QSize(800, 600)},
        // 12 x 12 nodes 4 m by 3 m apart, every label of every layer, a few pixels apart.
        {"grid floor, whole", test::GridFloor(12), WindowEdges{-3, 48, -2, 36}, QSize(700, 520)},
    };
    for (const Case& c : cases) {
        PlanViewState v = StartUpViewState();
        v.PlanView = PlanViewKind::All;
        v.ViewWindow = c.view;
        ScriptedPrompt prompt;
        ImageSurface cached(c.size), plain(c.size);
        plain.setDrawingCache(false);
        // The first time drawn as they come, the second with the stamps of what was seen
        // before, the third all from the stamps kept.
        for (int pass = 0; pass < 3; ++pass) {
            RedrawPlan(c.floor, v, plain, prompt);
            RedrawPlan(c.floor, v, cached, prompt);
            EXPECT_EQ(cached.image(), plain.image()) << c.name << ", pass " << pass;
        }
        EXPECT_FALSE(inked(plain.image()).isEmpty());
        EXPECT_TRUE(prompt.asked.empty()) << c.name;
    }
}

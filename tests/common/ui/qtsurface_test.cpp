// The Qt drawing surface: world mapping, where primitives land in the image, text
// placement and metrics, the stand-in face, page scales and far-away coordinates.
#include <QApplication>
#include <QFontInfo>
#include <gtest/gtest.h>

#include <cmath>

#include "common/ui/qtsurface.h"
#include "tests/common/ui/image_test_util.h"

using namespace dorvek;

namespace {

using test::inked;
using test::isWhite;

class ImageSurfaceTest : public ::testing::Test {
protected:
    // 240 x 180 pixels showing the start-up plan window: 10 pixels per metre.
    ImageSurfaceTest() : s(QSize(240, 180)) {
        // The window spans 24 m by 18 m on 240 by 180 pixels, so both axes get 10 pixels per
        // metre. Clear comes after it because clear resets the current position to the window's
        // top-left corner.
        s.setWorld(-6, 14, 18, -4);
        s.clear();
    }
    ImageSurface s;
};

}  // namespace

TEST_F(ImageSurfaceTest, WorldWindowMapsOntoTheWholeImageWithYUp) {
    EXPECT_EQ(s.toDevice(-6, 14), QPointF(0, 0));
    EXPECT_EQ(s.toDevice(18, -4), QPointF(240, 180));
    // x = (0 - -6) * 10 = 60; because y grows upward, the row is (14 - 0) * 10 = 140.
    EXPECT_EQ(s.toDevice(0, 0), QPointF(60, 140));
    double x = 0, y = 0;
    // Going back, column 180 gives -6 + 180 / 10 = 12 and row 90 gives 14 - 90 / 10 = 5. The call
    // returns false for a zero-size window (see the last surface test).
    ASSERT_TRUE(s.toWorld(QPointF(180, 90), x, y));
    EXPECT_DOUBLE_EQ(x, 12);
    EXPECT_DOUBLE_EQ(y, 5);
}

TEST_F(ImageSurfaceTest, LinesBoxesAndPointsLandWhereTheWorldSays) {
    s.line(0, -4, 0, 14, Palette::LightRed);  // vertical red line at x = 0 m: pixel column 60
    const QImage& a = s.image();
    EXPECT_EQ(a.pixelColor(60, 90), QColor(255, 0, 0));
    // Two pixels to the right must stay white, so the line is drawn thin rather than wide.
    EXPECT_TRUE(isWhite(a, 62, 90));

    s.clear();
    // Rows run from (14 - 2) * 10 = 120 to (14 - 1) * 10 = 130, and columns from 70 to 90.
    s.filledBox(1, 1, 3, 2, Palette::LightBlue);  // 20 x 10 pixels from (70, 120)
    const QImage& b = s.image();
    EXPECT_EQ(b.pixelColor(80, 125), QColor(0, 0, 255));
    const QRect r = inked(b);
    // A tolerance of one pixel lets either edge round either way.
    EXPECT_NEAR(r.left(), 70, 1);
    EXPECT_NEAR(r.right(), 90, 1);
    EXPECT_NEAR(r.top(), 120, 1);
    EXPECT_NEAR(r.bottom(), 130, 1);

    s.clear();
    s.point(2, 3, Palette::Red);
    // (2, 3) lands on column 80, row (14 - 3) * 10 = 110, as a single pixel. Palette::Red is the
    // darker red, unlike LightRed's 255.
    EXPECT_EQ(inked(s.image()), QRect(80, 110, 1, 1));
    EXPECT_EQ(s.image().pixelColor(80, 110), QColor(128, 0, 0));
}

TEST_F(ImageSurfaceTest, CurrentPositionFollowsTheDrawing) {
    s.line(1, 2, 3, 4, Palette::Black);
    EXPECT_EQ(s.currentX(), 3);
    EXPECT_EQ(s.currentY(), 4);
    s.clear();
    EXPECT_EQ(s.currentX(), -6);  // top-left corner of the world window
    EXPECT_EQ(s.currentY(), 14);
}

TEST_F(ImageSurfaceTest, UpwardDiagonalHatchRunsUpToTheRight) {
    s.hatchedBox(-5, -3, 5, 7, Palette::Black, HatchStyle::UpwardDiagonal);
    const QImage& img = s.image();
    // Inside the box, inked pixels continue up and to the right, not down.
    int inkedInside = 0, up = 0, down = 0;
    // Each inked pixel in the scanned region is checked against its up-right and down-right
    // neighbours. Ink that rises to the right mostly continues up-right.
    for (int y = 60; y < 120; ++y)
        for (int x = 20; x < 100; ++x)
            if (!isWhite(img, x, y)) {
                ++inkedInside;
                up += !isWhite(img, x + 1, y - 1);
                down += !isWhite(img, x + 1, y + 1);
            }
    EXPECT_GT(inkedInside, 100);
    // The 3/4 and 1/4 margins leave room for stroke ends at the box edges.
    EXPECT_GT(up, inkedInside * 3 / 4);
    EXPECT_LT(down, inkedInside / 4);
}

TEST_F(ImageSurfaceTest, TextHasItsTopLeftAtTheCurrentPosition) {
    s.setFontSize(12);
    s.setTextColour(Palette::Black);
    s.textAt(2, 8, "M");
    const QRect r = inked(s.image());
    ASSERT_FALSE(r.isEmpty());
    const QPointF at = s.toDevice(2, 8);
    EXPECT_GE(r.left(), at.x() - 1);
    EXPECT_GE(r.top(), at.y());
    EXPECT_LT(r.left(), at.x() + 4);
    // textHeight is in world units; at 10 pixels per metre it becomes pixels.
    const double h = s.textHeight("M") * 10;  // pixels
    EXPECT_LE(r.bottom(), at.y() + h);
    // The next text goes one text height below.
    EXPECT_DOUBLE_EQ(s.currentY(), 8 - s.textHeight("M"));
    EXPECT_DOUBLE_EQ(s.currentX(), 2);
}

TEST_F(ImageSurfaceTest, TextSizeInWorldUnitsGrowsWithTheFont) {
    s.setFontSize(8);
    const double w8 = s.textWidth("พิกัดแกน"), h8 = s.textHeight("พิกัดแกน");
    s.setFontSize(16);
    // Doubling the point size should double both measures, within 0.25.
    EXPECT_NEAR(s.textWidth("พิกัดแกน") / w8, 2.0, 0.25);
    EXPECT_NEAR(s.textHeight("พิกัดแกน") / h8, 2.0, 0.25);
    EXPECT_GT(h8, 0);
    // Bold is wider.
    const double regular = s.textWidth("B12<3>");
    s.setFontBold(true);
    EXPECT_GT(s.textWidth("B12<3>"), regular);
}

TEST(SurfaceFont, AngsanaStandsInScaled) {
    // The requested face is replaced and its size scaled: 12 * 0.67 = 8.04 points, with bold kept.
    const QFont f = surfaceFont(FontSpec{"AngsanaUPC", 12, true});
    EXPECT_EQ(f.family(), QStringLiteral("Norasi"));
    EXPECT_NEAR(f.pointSizeF(), 12 * 0.67, 1e-9);
    EXPECT_TRUE(f.bold());
    // QFontInfo reports the face actually resolved, so this check needs that font on the machine.
    EXPECT_EQ(QFontInfo(f).family(), QStringLiteral("Norasi"));  // installed
    // Any other family and size pass through unchanged.
    const QFont other = surfaceFont(FontSpec{"Tahoma", 10, false});
    EXPECT_EQ(other.family(), QStringLiteral("Tahoma"));
    EXPECT_EQ(other.pointSizeF(), 10);
}

TEST_F(ImageSurfaceTest, FarAwayCoordinatesAreClippedNotDrawnOutOfRange) {
    // World y = 0 is row 140, so the first and last columns must both be inked.
    s.line(-1e30, 0, 1e30, 0, Palette::Black);  // the x axis, across the whole image
    const QImage& img = s.image();
    EXPECT_FALSE(isWhite(img, 0, 140));
    EXPECT_FALSE(isWhite(img, 239, 140));
    s.clear();
    // The box covers the whole window and inks the centre; the huge circle and text must draw
    // without harm.
    s.filledBox(-1e20, -1e20, 1e20, 1e20, Palette::Black);
    s.circle(1e25, 0, 1e24, Palette::Black);
    s.textAt(1e30, 1e30, "x");
    EXPECT_FALSE(isWhite(s.image(), 120, 90));
}

TEST(ImageSurface, WindowOfZeroSizeDrawsAndMeasuresNothing) {
    ImageSurface s(QSize(100, 100));
    // Left equals right, so the window has no width.
    s.setWorld(1, 5, 1, 0);
    s.clear();
    s.line(0, 0, 5, 5, Palette::Black);
    s.textAt(1, 1, "x");
    EXPECT_EQ(s.textWidth("x"), 0);
    EXPECT_TRUE(inked(s.image()).isEmpty());
    double x, y;
    EXPECT_FALSE(s.toWorld(QPointF(1, 1), x, y));
}

TEST(ImageSurface, PageScalesInCentimetresAndTwips) {
    // 378 / 96 * 2.54 ≈ 10.001 cm and 189 / 96 * 2.54 ≈ 5.0006 cm, within the 0.01 tolerance.
    ImageSurface s(QSize(378, 189));  // 3.9375 x 1.96875 inches at 96 dpi
    s.setPageScale(PageUnit::Centimetres);
    EXPECT_NEAR(s.worldRight(), 10.0, 0.01);
    EXPECT_NEAR(s.worldBottom(), 5.0, 0.01);
    EXPECT_EQ(s.worldLeft(), 0);
    EXPECT_EQ(s.worldTop(), 0);
    s.setPageScale(PageUnit::Twips);
    // At 96 dpi, 1440 twips per inch give 15 twips per pixel.
    EXPECT_DOUBLE_EQ(s.worldRight(), 378 * 15);
    EXPECT_DOUBLE_EQ(s.worldBottom(), 189 * 15);
}

TEST(SurfaceCanvas, KeepsItsImageUntilTheNextFit) {
    SurfaceCanvas c;
    c.resize(200, 150);
    c.fitImageToWidget();
    ImageSurface& s = c.surface();
    s.setWorld(0, 15, 20, 0);
    s.clear();
    s.filledBox(0, 0, 10, 15, Palette::Black);
    const QImage first = c.grab().toImage();
    EXPECT_FALSE(isWhite(first, 50, 75));
    // Painting again shows the same picture without drawing it again.
    EXPECT_EQ(c.grab().toImage(), first);
    // A larger widget shows the old picture with white around it until the next fit.
    c.resize(260, 150);
    // The image stays 200 pixels wide, so column 230 falls outside it and shows white.
    const QImage grown = c.grab().toImage();
    EXPECT_FALSE(isWhite(grown, 50, 75));
    EXPECT_TRUE(isWhite(grown, 230, 75));
    c.fitImageToWidget();
    // Fitting resizes the surface to the widget and clears the old drawing.
    EXPECT_EQ(s.size(), QSize(260, 150));
    EXPECT_TRUE(inked(s.image()).isEmpty());
}
